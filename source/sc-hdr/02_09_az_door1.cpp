/*
 * Plays the door's part in the story on top of CharZone. Notifications drive it: cues 0 and 3 come
 * from the scenario, and the hero's handle picks a scene by the current progress. Cue 3 only
 * starts a timer, and ON_TIME then opens the door and moves the story to 81.
 */
#include "sc-hdr/02_09_az_door1.h"

#include "objects/ObjectLookup.h"
#include "sc-hdr/Notify.h"
#include "sc-hdr/family/Pose.h"
#include "sc-hdr/family/Zone.h"

namespace {

constexpr int kFirstTalk = 27;
constexpr int kAfterFirstTalk = 28;
constexpr int kLastScene = 80;
constexpr int kDoorOpen = 81;
constexpr int kSoundDoor = 2015;

}  // namespace

Script_02_09_az_door1::Script_02_09_az_door1() : CharZone("02_09_az_door1.sc") {}

Script_02_09_az_door1::~Script_02_09_az_door1() = default;

void Script_02_09_az_door1::ON_CREATE() {
  KRO_TRACE(" Script_02_09_az_door1::ON_CREATE");
  // The base runs first, as its row and personHandle are used below.
  CharZone::ON_CREATE();
  door = getObjectHandleByName("02_09_door1");
  walkMesh = getObjectHandleByName(row.walkMesh);
  pose::set(personHandle, "static");
}

void Script_02_09_az_door1::ON_NOTIFY(int param) {
  KRO_TRACE(" Script_02_09_az_door1::ON_NOTIFY");
  if (param == notify::story::kCue0) {
    tellStory(notify::gi::kAnswer0);
  } else if (param == notify::story::kCue3) {
    timer = zone::timerOnce(owner, kOpenAfterMs);
  } else if (isHero(param)) {
    const int gp = getVarI("game_progress");
    if (gp == kFirstTalk) {
      UpdateGuy1Pos();
      // At 28 neither branch matches, so the first talk cannot be told twice.
      setVarI("game_progress", kAfterFirstTalk);
      tellStory(notify::gi::kAnswer1);
      sendNotifyByName("02_showingredients", notify::zones::kRelayReport, owner);
    } else if (gp == kLastScene) {
      tellStory(notify::gi::kAnswer2);
    }
  }
}

void Script_02_09_az_door1::ON_TIME(int param) {
  KRO_TRACE(" Script_02_09_az_door1::ON_TIME");
  // Clearing the timer below lets the door open once for each cue 3.
  if (timer == 0 || param != timer) return;
  timer = 0;
  UpdateGuy1Pos();
  setVisible(getObjectHandleByName("02_26_door1"), 0);
  startLinkedAnimation(door, "02_09_door1_01.skeleton", "01", 1, 0);
  sendNotifyByName(notify::kMovies, kSoundDoor, owner);
  setVarI("game_progress", kDoorOpen);
  tellStory(notify::gi::kAnswer3);
}
