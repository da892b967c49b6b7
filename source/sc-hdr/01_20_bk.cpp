#include "sc-hdr/01_20_bk.h"

#include "base/Log.h"
#include "objects/GameObject.h"
#include "objects/MessageQueue.h"
#include "objects/Timer.h"
#include "sc-hdr/Notify.h"
#include "sc-hdr/family/CutIn.h"

#include <OgreSceneNode.h>

namespace {

constexpr int kRoomEntered = 100;
constexpr int kRideSoundOn = 7001, kRideSoundOff = 7002;
constexpr int kRideToLoc2Progress = 25;
constexpr int kWaitMs = 1000;
const char* const kRideObject = "01_20_moveobj1";
const char* const kCar = "04_31_moveobj1";

}  // namespace

Script_01_20_bk::Script_01_20_bk() = default;

Script_01_20_bk::~Script_01_20_bk() = default;

// The car and whatever hangs on its node.
void Script_01_20_bk::showCar(int show) {
  CGameObject* car = serviceObject(getObjectHandleByName(kCar));
  if (car && car->node) car->node->setVisible(show != 0, true);
}

void Script_01_20_bk::ON_CREATE() {
  KRO_TRACE(" Script_01_20_bk::ON_CREATE");
  showCar(0);
}

void Script_01_20_bk::ON_NOTIFY(int p, OBJECT_HANDLE) {
  KRO_TRACE(" Script_01_20_bk::ON_NOTIFY");
  CGameObject* self = serviceObject(owner);
  if (p == kRoomEntered) {
    // Once the ride is under way the room entry is not run again.
    if (targetLoc != 0) return;
    sendNotifyByName("00_game_interface", notify::gi::kHideInterface, owner);
    rideTimer = createTimer(self, kWaitMs, 1, self);
    if (getVarI("game_progress") == kRideToLoc2Progress) {
      rideStep = 0;
      targetLoc = 2;
      showCar(1);
    } else {
      rideStep = -1;
      targetLoc = 4;
    }
    return;
  }
  // Only the end of the ride animation ends the ride; other numbers change nothing.
  if (targetLoc == 0 || rideStep != 1 || rideEnd == 0 || p != rideEnd) return;
  rideEnded();
}

void Script_01_20_bk::rideEnded() {
  CGameObject* self = serviceObject(owner);
  rideEnd = 0;
  sendNotifyByName("00_movies", kRideSoundOff, owner);
  rideTimer = createTimer(self, kWaitMs, 1, self);
  rideStep = 2;
}

void Script_01_20_bk::startRide(const char* skeleton, const char* anim) {
  sendNotifyByName("00_movies", kRideSoundOn, owner);
  rideStep = 1;
  rideEnd = cutin::startLinked("01_20_bk", getObjectHandleByName(kRideObject), skeleton, anim, 1, owner);
  // A ride that cannot start goes on as if it had ended.
  if (rideEnd == 0) rideEnded();
}

void Script_01_20_bk::ON_TIME(int id) {
  KRO_TRACE(" Script_01_20_bk::ON_TIME");
  if (id == 0 || id != rideTimer) return;
  rideTimer = 0;
  switch (rideStep) {
    case -1:
      startRide("01_20_moveobj1_04.skeleton", "04");
      showCar(1);
      break;
    case 0:
      startRide("01_20_moveobj1_01.skeleton", "01");
      break;
    case 2:
      rideStep = 3;
      sendNotifyByName("00_loader", notify::loader::kLoadLocation + targetLoc, 0);
      break;
    default:
      break;
  }
}
