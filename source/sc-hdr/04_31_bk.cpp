/*
 * Starts a car drive on room entry and loads the next location when it ends. ON_NOTIFY picks the
 * direction and sets a timer, ON_TIME starts the drive, and its end value comes back to ON_NOTIFY,
 * which calls driveEnded(). The shared `state` holds a negative wait code, then that end value,
 * then 0.
 */
#include "sc-hdr/04_31_bk.h"

#include "objects/ObjectLookup.h"
#include "objects/Timer.h"
#include "sc-hdr/Notify.h"
#include "sc-hdr/family/CutIn.h"

namespace {

constexpr int kBackProgress = 41, kBackAfter = 42, kOnProgress = 52, kOnAfter = 60;
constexpr int kStartMs = 1000;
// Negative, so the `state > 0` test in ON_NOTIFY cannot take a waiting ride for a running drive.
constexpr int kWaitBack = -1, kWaitOn = -2;
constexpr int kLoopCar = 7001, kLoopCarOff = 7002;
const char* const kScript = "04_31_bk";
const char* const kCar = "04_31_moveobj1";

}  // namespace

Script_04_31_bk::Script_04_31_bk() = default;

Script_04_31_bk::~Script_04_31_bk() = default;

void Script_04_31_bk::ON_CREATE() {
  KRO_TRACE(" Script_04_31_bk::ON_CREATE");
  setVisible(getObjectHandleByName(kCar), 0);
}

void Script_04_31_bk::ON_NOTIFY(int p, OBJECT_HANDLE) {
  KRO_TRACE(" Script_04_31_bk::ON_NOTIFY");
  if (p == notify::room::kEnteredAt) {
    sendNotifyByName(notify::kGameInterface, notify::gi::kHideInterface, owner);
    const int progress = getVarI("game_progress");
    if (progress != kBackProgress && progress != kOnProgress) return;
    CGameObject* self = serviceObject(owner);
    timer = createTimer(self, kStartMs, 1, self);
    const bool back = progress == kBackProgress;
    state = back ? kWaitBack : kWaitOn;
    nextLoc = back ? 1 : 5;
    // Moved on at entry, before the drive: a second entry at 42 or 60 returns above.
    setVarI("game_progress", back ? kBackAfter : kOnAfter);
    return;
  }
  // Only the end of the drive ends the ride.
  if (nextLoc > 0 && state > 0 && p == state) driveEnded();
}

void Script_04_31_bk::ON_TIME(int id) {
  KRO_TRACE(" Script_04_31_bk::ON_TIME");
  // `timer` is 0 when none is pending, so an id of 0 must not match it.
  if (id == 0 || id != timer || (state != kWaitBack && state != kWaitOn)) return;
  timer = 0;
  const bool back = state == kWaitBack;
  sendNotifyByName(notify::kMovies, kLoopCar, owner);
  const OBJECT_HANDLE car = getObjectHandleByName(kCar);
  setVisible(car, 1);
  state = cutin::startLinked(kScript, car, back ? "01_20_moveobj1_03.skeleton" : "01_20_moveobj1_05.skeleton",
                             back ? "03" : "05", 1, owner);
  // A drive that cannot start counts as ended at once.
  if (state == 0) driveEnded();
}

void Script_04_31_bk::driveEnded() {
  state = 0;
  sendNotifyByName(notify::kMovies, kLoopCarOff, owner);
  // Must go out before `nextLoc` is cleared: after step 41 it adds 1, after step 52 it adds 5.
  sendNotifyByName(notify::kLoader, notify::loader::kLoadLocation + nextLoc, 0);
  nextLoc = 0;
}
