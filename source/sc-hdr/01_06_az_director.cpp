/*
 * Shows, places and hides a character according to game_progress, on top of CharZone. ON_NOTIFY
 * tries its cases in a fixed order: the hero, then what restartIdle accepts, then what
 * takeProgress accepts, and last the two room entries. The first case that matches ends the
 * handling.
 */
#include "sc-hdr/01_06_az_director.h"

#include "sc-hdr/Notify.h"

namespace {

constexpr Place kDirectorPlace{184.5f, -100, 1, 82};
constexpr int kGone = 42;  // from this progress on the director has left room 06
constexpr int kLastTalk = 1124;
constexpr int kAmbienceOn = 100;

}  // namespace

Script_01_06_az_director::Script_01_06_az_director() : CharZone("01_06_az_director.sc") {}

Script_01_06_az_director::~Script_01_06_az_director() = default;

void Script_01_06_az_director::ON_CREATE() {
  KRO_TRACE(" Script_01_06_az_director::ON_CREATE");
  CharZone::ON_CREATE();
  const int gp = getVarI("game_progress");
  if (gp == kGone) showZone(false);
  if (gp >= 1) {
    startIdle({{"sstatic", -1}}, false);
    if (personHandle) setVisible(personHandle, 0);
  }
}

void Script_01_06_az_director::StartAnimCycle() {
  KRO_TRACE(" Script_01_06_az_director::StartAnimCycle");
  startIdle(kDirectorIdle, true);
}

void Script_01_06_az_director::ON_NOTIFY(int param) {
  KRO_TRACE(" Script_01_06_az_director::ON_NOTIFY");
  if (isHero(param)) {
    UpdateGuy1Pos();
    const int gp = getVarI("game_progress");
    // Only progress 22 and 23 have something to tell; at other values the hero's notification ends
    // after UpdateGuy1Pos.
    if (gp == 22 || gp == 23) tellStory(notify::gi::kCounted);
    return;
  }
  if (restartIdle(param)) return;
  if (takeProgress(param)) {
    // The last step of the talks here is answered at once, and the room's ambience comes on.
    if (param == kLastTalk) {
      tellStory(kLastTalk);
      sendNotifyByName(notify::kAmbience, kAmbienceOn, 0);
    }
    return;
  }
  if (param != notify::room::kOtherEntered && param != notify::room::kEntered) return;
  // With kGone at 42, progress 41 still shows the director and 42 hides the zone.
  if (getVarI("game_progress") > kGone - 1) {
    showZone(false);
    return;
  }
  showAll(true);
  // kOtherEntered only makes things visible; the placing and the idle wait for kEntered.
  if (param == notify::room::kEntered) {
    placePerson(kDirectorPlace);
    StartAnimCycle();
  }
}
