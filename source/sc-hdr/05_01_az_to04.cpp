/*
 * Lets the hero through by story progress and tells the game interface of his arrival. shut()
 * decides whether a click may pass, and arrive() moves the story on or moves the camera. ON_NOTIFY
 * can bypass shut(): one cue starts the walk directly, another sets `released` and arrives at
 * once.
 */
#include "sc-hdr/05_01_az_to04.h"

#include "objects/ObjectLookup.h"
#include "sc-hdr/Notify.h"
#include "sc-hdr/family/Zone.h"

namespace {

constexpr int kWayBackFrom = 69;  // from here on room 04 has its way back and this zone is done
constexpr const char* kWayBack = "05_04_az_to01";
constexpr int kNotNow = 5002;
constexpr int kPass = 146;

}  // namespace

Script_05_01_az_to04::Script_05_01_az_to04() : PassageZone("05_01_az_to04.sc") {}

Script_05_01_az_to04::~Script_05_01_az_to04() = default;

void Script_05_01_az_to04::ON_CREATE() {
  KRO_TRACE(" Script_05_01_az_to04::ON_CREATE");
  PassageZone::ON_CREATE();
  if (getVarI("game_progress") < kWayBackFrom) setVisible(getObjectHandleByName(kWayBack), 0);
}

void Script_05_01_az_to04::ON_SETFOCUS() {
  KRO_TRACE(" Script_05_01_az_to04::ON_SETFOCUS");
  zone::focusWhen(getVarI("game_progress") < kWayBackFrom);
}

// True refuses the way. At 60 only an empty hand passes, at 61 nothing does, and from 63 to 68
// everything does.
bool Script_05_01_az_to04::shut(int progress, int item) {
  if (progress < 60 || progress >= kWayBackFrom) return true;
  if (progress >= 63) return false;
  if (progress == 60) return item != 0;
  // 61 and 62: without an item the hero says why not; at 62 item 146 lets him through.
  if (item == 0) {
    zone::comment(kNotNow, owner);
    return true;
  }
  return !(progress == 62 && item == kPass);
}

void Script_05_01_az_to04::ON_NOTIFY(int param) {
  KRO_TRACE(" Script_05_01_az_to04::ON_NOTIFY");
  if (param == notify::story::kCue2) {
    walkThenArrive(vec3{-100, 100, 10.5f}, 180);
    return;
  }
  if (param == notify::gi::kAnswer4) {
    // Set before arrive(), which reads it to choose the answer over the camera move.
    released = 1;
    arrive();
    setVisible(getObjectHandleByName(kWayBack), 0);
    return;
  }
  PassageZone::ON_NOTIFY(param);
}

void Script_05_01_az_to04::UpdateGuy1Pos() {
  const OBJECT_HANDLE guy1 = getObjectHandleByName("01_guy1");
  if (!guy1) return;
  setObjPosition(guy1, vec3{-12.4f, 122.3f, 10.4f});
  setObjRotation(guy1, vec3{0, 0, 0});
}

void Script_05_01_az_to04::arrive() {
  using namespace notify::gi;
  UpdateGuy1Pos();
  // One branch runs per arrival: at 60 the story becomes 61 with kAnswer1, while an arrival at 61
  // sends kAnswer2 and leaves the progress alone.
  const int gp = getVarI("game_progress");
  if (gp == 60) {
    setVarI("game_progress", 61);
    sendNotifyByName(notify::kGameInterface, kAnswer1, owner);
  } else if (gp == 61) {
    sendNotifyByName(notify::kGameInterface, kAnswer2, owner);
  } else if (gp == 62) {
    setVarI("game_progress", 63);
    sendNotifyByName(notify::kGameInterface, kAnswer3, owner);
  } else if (gp >= 63) {
    if (released)
      sendNotifyByName(notify::kGameInterface, kAnswer4, owner);
    else
      moveCamera();
  }
}
