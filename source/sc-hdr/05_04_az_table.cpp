/*
 * Sends the hero to the table at progress 67 when he holds nothing. ON_CREATE finds the hero and
 * the walk mesh that the click handler needs.
 */
#include "sc-hdr/05_04_az_table.h"

#include "objects/ObjectLookup.h"
#include "sc-hdr/Notify.h"
#include "sc-hdr/family/Zone.h"

namespace {

constexpr int kAt = 67;

}  // namespace

Script_05_04_az_table::Script_05_04_az_table() = default;

Script_05_04_az_table::~Script_05_04_az_table() = default;

void Script_05_04_az_table::ON_CREATE() {
  KRO_TRACE(" Script_05_04_az_table::ON_CREATE");
  hero = getObjectHandleByName("01_guy");
  walkMesh = getObjectHandleByName("05_04_wp_01");
}

void Script_05_04_az_table::ON_LBUTTONUP() {
  KRO_TRACE(" Script_05_04_az_table::ON_LBUTTONUP");
  // Tested before the progress, so a held item gets a random comment at any point of the story.
  if (getVarI("current_item") != 0) {
    zone::randomComment(owner);
    return;
  }
  if (getVarI("game_progress") != kAt) return;
  zone::walkThere(hero, vec3{180, 230, 0}, walkMesh, vec3{0, 0, 90}, true);
  // Only reports the click; `game_progress` is not changed here.
  sendNotifyByName(notify::kGameInterface, notify::gi::kAnswer1, owner);
}

void Script_05_04_az_table::ON_SETFOCUS() {
  KRO_TRACE(" Script_05_04_az_table::ON_SETFOCUS");
  zone::focusWhen(getVarI("game_progress") == kAt);
}

void Script_05_04_az_table::ON_KILLFOCUS() {
  KRO_TRACE(" Script_05_04_az_table::ON_KILLFOCUS");
  zone::leave();
}
