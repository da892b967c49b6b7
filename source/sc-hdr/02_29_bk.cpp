/*
 * Plays a car ride as a chain of timers, animation ends and a dialog, then asks the loader for the
 * next location. rideStep carries the state in two ways: negative values name the step the timer
 * runs next, and a positive value is the animation end value being waited for. nextLoc stays unset
 * until a ride is due, which keeps other messages from triggering the load. The first ride goes
 * through firstDriveEnded, the dialog and a last drive; the second runs its drives together, with
 * the motor sounds on their own timers.
 */
#include "sc-hdr/02_29_bk.h"

#include "base/Log.h"
#include "objects/MessageQueue.h"
#include "objects/ObjectLookup.h"
#include "objects/Timer.h"
#include "sc-hdr/Notify.h"
#include "sc-hdr/family/CutIn.h"

namespace {

constexpr int kDialog = 2018;
// Each ride starts at its first story value and sets the second.
constexpr int kFirstRideProgress = 31, kFirstRideAfter = 40;
constexpr int kSecondRideProgress = 81, kSecondRideAfter = 82;
constexpr int kTargetLoc = 4;
constexpr int kStartMs = 1000, kMotorOnMs = 600, kMotorOffMs = 1800;
// The timed steps.
constexpr int kFirstRide = -1, kSecondRide = -2, kMotorOn = -3, kMotorOff = -4;
// The sounds and loops of the ride.
constexpr int kLoopCar = 7001, kLoopCarOff = 7002, kLoopRoad = 7003, kLoopRoadOff = 7004;
constexpr int kLoopMotor = 7005, kLoopMotorOff = 7006;
constexpr int kSoundDoor = 2031, kSoundStart = 6008, kSoundStop = 6010;

const char* const kScript = "02_29_bk";
const char* const kCar = "02_29_moveobj1";
const char* const kCarEnd = "02_29_car_end";
const char* const kRoad = "02_29_moveobj4";

}  // namespace

Script_02_29_bk::Script_02_29_bk() = default;

Script_02_29_bk::~Script_02_29_bk() = default;

void Script_02_29_bk::ON_CREATE() {
  KRO_TRACE(" Script_02_29_bk::ON_CREATE");
  for (const char* name : {kCar, "02_29_moveobj3", kRoad, kCarEnd}) setVisible(getObjectHandleByName(name), 0);
}

void Script_02_29_bk::ON_NOTIFY(int p, OBJECT_HANDLE) {
  KRO_TRACE(" Script_02_29_bk::ON_NOTIFY");
  if (p == notify::room::kEnteredAt) {
    sendNotifyByName(notify::kGameInterface, notify::gi::kHideInterface, owner);
    const int progress = getVarI("game_progress");
    if (progress != kFirstRideProgress && progress != kSecondRideProgress) return;
    CGameObject* self = serviceObject(owner);
    timer = createTimer(self, kStartMs, 1, self);
    rideStep = progress == kFirstRideProgress ? kFirstRide : kSecondRide;
    nextLoc = kTargetLoc;
    // The story moves on before the ride begins, so entering the room again finds 40 or 82 and
    // starts no second ride.
    setVarI("game_progress", progress == kFirstRideProgress ? kFirstRideAfter : kSecondRideAfter);
    return;
  }
  // End values are above 0, the timed steps below.
  if (rideStep > 0 && p == rideStep) {
    firstDriveEnded();
  } else if (p == kDialog) {
    // The dialog's end counts only while a ride is under way.
    if (nextLoc <= 0) return;
    sendNotifyByName(notify::kMovies, kLoopCar, owner);
    const std::int32_t end =
        cutin::startLinked(kScript, getObjectHandleByName(kCar), "01_20_moveobj1_02_3.skeleton", "02_3", 1, owner);
    sendNotifyByName(notify::kMovies, kSoundDoor, owner);
    // A result of 0 means there is no end to wait for, so the ride finishes at once instead of
    // hanging.
    if (end == 0) lastDriveEnded();
  } else if (nextLoc > 0) {
    // The last drive's end value is not compared. With nextLoc set, any number that matched
    // neither test above finishes the ride, so this object should get no unrelated messages during
    // one.
    lastDriveEnded();
  }
}

// The car rolls on while the dialog runs; the dialog player answers 2018 at its end.
void Script_02_29_bk::firstDriveEnded() {
  sendNotifyByName(notify::kMovies, kLoopCarOff, owner);
  sendNotifyByName("02_dialogs", kDialog, owner);
  cutin::startLinked(kScript, getObjectHandleByName(kCar), "01_20_moveobj1_02_2.skeleton", "02_2", -1, 0);
  // Clears the awaited end value, so the same number cannot start the dialog twice.
  rideStep = 0;
}

void Script_02_29_bk::lastDriveEnded() {
  sendNotifyByName(notify::kMovies, kLoopCarOff, owner);
  sendNotifyByName(notify::kMovies, kLoopRoadOff, owner);
  sendNotifyByName(notify::kLoader, notify::loader::kLoadLocation + nextLoc, 0);
}

void Script_02_29_bk::ON_TIME(int id) {
  KRO_TRACE(" Script_02_29_bk::ON_TIME");
  // Only the latest timer counts: each step stores its new handle over the old one.
  if (id == 0 || id != timer) return;
  CGameObject* self = serviceObject(owner);
  switch (rideStep) {
    case kFirstRide:
      setVisible(getObjectHandleByName(kCar), 1);
      // The returned end value replaces the step number, which moves the wait from ON_TIME to
      // ON_NOTIFY.
      rideStep =
          cutin::startLinked(kScript, getObjectHandleByName(kCar), "01_20_moveobj1_02_1.skeleton", "02_1", 1, owner);
      sendNotifyByName(notify::kMovies, kLoopCar, owner);
      if (rideStep == 0) firstDriveEnded();
      break;
    case kSecondRide: {
      for (const char* name : {kCar, kRoad, kCarEnd}) setVisible(getObjectHandleByName(name), 1);
      for (int sound : {kLoopCar, kLoopRoad, kSoundStart}) sendNotifyByName(notify::kMovies, sound, owner);
      rideStep = kMotorOn;
      // Counted from the start of this ride, the motor comes on after 600 ms and goes off 1800 ms
      // later, at 2400 ms.
      timer = createTimer(self, kMotorOnMs, 1, self);
      const std::int32_t end =
          cutin::startLinked(kScript, getObjectHandleByName(kCar), "01_20_moveobj1_07.skeleton", "07", 1, owner);
      // The end of the ride is judged by the car's drive alone; the results of these two are not
      // kept.
      cutin::startLinked(kScript, getObjectHandleByName(kCarEnd), "01_20_car_end_07.skeleton", "07", 1, 0);
      cutin::startLinked(kScript, getObjectHandleByName(kRoad), "01_20_moveobj4_07.skeleton", "07", 1, 0);
      if (end == 0) lastDriveEnded();
      break;
    }
    case kMotorOn:
      rideStep = kMotorOff;
      printLog("\n start motor");
      sendNotifyByName(notify::kMovies, kLoopMotor, owner);
      timer = createTimer(self, kMotorOffMs, 1, self);
      break;
    case kMotorOff:
      printLog("\n stop motor");
      sendNotifyByName(notify::kMovies, kLoopMotorOff, owner);
      sendNotifyByName(notify::kMovies, kSoundStop, owner);
      break;
    default:
      break;
  }
}
