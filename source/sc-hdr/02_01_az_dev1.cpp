/*
 * Turns a click into a message to the scenario, and a later scenario cue into the hero's walk and
 * a change of view. The mouse and the kAsIfClicked notification both go through ON_LBUTTONUP, so
 * the same checks hold for both. The camera is moved only by arrive(), when the hero's handle
 * comes back or when he cannot walk.
 */
#include "sc-hdr/02_01_az_dev1.h"

#include "objects/ObjectLookup.h"
#include "sc-hdr/Notify.h"
#include "sc-hdr/family/Zone.h"

namespace {

constexpr int kAsksScenario = 26;  // the progress at which a click tells the scenario
constexpr int kNotYet = 25;        // the progress at which the hero only comments
constexpr int kCommentNotYet = 2008;
constexpr vec3 kWalkTo{-200, 985, 194};
constexpr float kWalkTurn = 180;
constexpr int kPuzzleRoom = 12;

}  // namespace

Script_02_01_az_dev1::Script_02_01_az_dev1() = default;

Script_02_01_az_dev1::~Script_02_01_az_dev1() = default;

void Script_02_01_az_dev1::ON_CREATE() {
  KRO_TRACE(" Script_02_01_az_dev1::ON_CREATE");
  hero = getObjectHandleByName("01_guy");
  walkMesh = getObjectHandleByName("02_01_wp_02");
}

void Script_02_01_az_dev1::ON_SETFOCUS() {
  KRO_TRACE(" Script_02_01_az_dev1::ON_SETFOCUS");
  zone::focus();
}

void Script_02_01_az_dev1::ON_KILLFOCUS() {
  KRO_TRACE(" Script_02_01_az_dev1::ON_KILLFOCUS");
  zone::leave();
}

void Script_02_01_az_dev1::ON_LBUTTONUP() {
  KRO_TRACE(" Script_02_01_az_dev1::ON_LBUTTONUP");
  // An item in use gets a random comment at every progress; without one, only progress 25 and 26
  // have an effect.
  if (getVarI("current_item") != 0) {
    zone::randomComment(owner);
    return;
  }
  const int gp = getVarI("game_progress");
  if (gp == kAsksScenario)
    sendNotifyByName(notify::kGameInterface, notify::gi::kAnswer11, owner);
  else if (gp == kNotYet)
    zone::comment(kCommentNotYet, owner);
}

void Script_02_01_az_dev1::ON_NOTIFY(int param) {
  KRO_TRACE(" Script_02_01_az_dev1::ON_NOTIFY");
  if (param == notify::zones::kAsIfClicked) {
    ON_LBUTTONUP();
  } else if (param == notify::story::kCue12) {
    if (walkMesh && hero) {
      // The zone waits for the hero: his arrival comes back with his handle.
      zone::walkThere(hero, kWalkTo, walkMesh, vec3{0, 0, kWalkTurn}, true, owner);
    } else {
      printLog("\nWARNING: 02_01_az_dev1: no walk mesh [02_01_wp_02] or hero, the hero does not walk");
      // With no walk there is no arrival to wait for, so without this call the view would not move
      // to room 12.
      arrive();
    }
    // Sent as soon as the walk is requested, not when the hero arrives.
    sendNotifyByName(notify::kGameInterface, notify::gi::kAnswer12, owner);
  } else if (hero != 0 && param == hero) {
    arrive();
  }
}

void Script_02_01_az_dev1::arrive() { sendNotifyByName(notify::kCamMove, notify::cam::roomMove(kPuzzleRoom), owner); }
