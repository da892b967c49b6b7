/*
 * Keeps a character hidden below progress 42 and lets his talks carry the story from 42 to 44. The
 * threshold is applied both at creation and on room notifications, so he turns up whether the
 * progress was reached before loading or during play.
 */
#include "sc-hdr/01_02_az_director.h"

#include "sc-hdr/Notify.h"

namespace {

constexpr Place kDirectorPlace{-457.7f, -296.7f, 3.2f, -94};
constexpr int kHere = 42;  // from this progress on the director waits in room 02

}  // namespace

Script_01_02_az_director::Script_01_02_az_director() : CharZone("01_02_az_director.sc") {}

Script_01_02_az_director::~Script_01_02_az_director() = default;

void Script_01_02_az_director::ON_CREATE() {
  KRO_TRACE(" Script_01_02_az_director::ON_CREATE");
  CharZone::ON_CREATE();
  if (getVarI("game_progress") >= kHere)
    UpdateDirectorPos();
  else
    showZone(false);
}

void Script_01_02_az_director::StartAnimCycle() {
  KRO_TRACE(" Script_01_02_az_director::StartAnimCycle");
  startIdle(kDirectorIdle, true);
}

void Script_01_02_az_director::UpdateDirectorPos() {
  KRO_TRACE(" Script_01_02_az_director::UpdateDirectorPos");
  placePerson(kDirectorPlace);
}

void Script_01_02_az_director::ON_NOTIFY(int param) {
  KRO_TRACE(" Script_01_02_az_director::ON_NOTIFY");
  if (isHero(param)) {
    UpdateGuy1Pos();
    // Each talk tells the story its step and moves it on, the last one leaves it be.
    switch (getVarI("game_progress")) {
      // Starting at 42, three talks send kAnswer1, kAnswer2 and kAnswer3, and a fourth sends
      // kAnswer3 again. In the first two cases the story is told before the progress changes.
      case 42:
        tellStory(notify::gi::kAnswer1);
        setVarI("game_progress", 43);
        break;
      case 43:
        tellStory(notify::gi::kAnswer2);
        setVarI("game_progress", 44);
        break;
      case 44:
        tellStory(notify::gi::kAnswer3);
        break;
      default:
        break;
    }
    return;
  }
  if (restartIdle(param)) return;
  if (param != notify::room::kOtherEntered && param != notify::room::kEntered) return;
  if (getVarI("game_progress") < kHere) {
    showZone(false);
    return;
  }
  showAll(true);
  // Only kEntered puts him back in place and restarts his idle; kOtherEntered just updates what is
  // visible.
  if (param == notify::room::kEntered) {
    UpdateDirectorPos();
    StartAnimCycle();
  }
}
