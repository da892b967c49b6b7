/*
 * Accepts item 155 at progress 74, walking the hero to the computer and answering the game
 * interface. The walk uses the handles that ON_CREATE looked up.
 */
#include "sc-hdr/05_08_az_comp.h"

#include "objects/ObjectLookup.h"
#include "sc-hdr/Notify.h"
#include "sc-hdr/family/Zone.h"

namespace {

constexpr int kAt = 74;
constexpr int kDisk = 155;
constexpr int kComment = 5031;

}  // namespace

Script_05_08_az_comp::Script_05_08_az_comp() = default;

Script_05_08_az_comp::~Script_05_08_az_comp() = default;

void Script_05_08_az_comp::ON_CREATE() {
  KRO_TRACE(" Script_05_08_az_comp::ON_CREATE");
  hero = getObjectHandleByName("01_guy");
  walkMesh = getObjectHandleByName("05_08_wp_01");
}

void Script_05_08_az_comp::ON_LBUTTONUP() {
  KRO_TRACE(" Script_05_08_az_comp::ON_LBUTTONUP");
  const int item = getVarI("current_item");
  // Away from progress 74 an empty-handed click does nothing, while a held item gets a random
  // comment.
  if (getVarI("game_progress") != kAt) {
    if (item != 0) zone::randomComment(owner);
    return;
  }
  if (item == 0) {
    zone::comment(kComment, owner);
  } else if (item == kDisk) {
    zone::walkThere(hero, vec3{-175, -60, 0}, walkMesh, vec3{0, 0, -45}, true);
    // Sent in the same click as the walk; neither `game_progress` nor `current_item` is changed
    // here.
    sendNotifyByName(notify::kGameInterface, notify::gi::kAnswer1, owner);
  } else {
    zone::randomComment(owner);
  }
}

void Script_05_08_az_comp::ON_SETFOCUS() {
  KRO_TRACE(" Script_05_08_az_comp::ON_SETFOCUS");
  zone::focusWhen(getVarI("game_progress") == kAt);
}

void Script_05_08_az_comp::ON_KILLFOCUS() {
  KRO_TRACE(" Script_05_08_az_comp::ON_KILLFOCUS");
  zone::leave();
}
