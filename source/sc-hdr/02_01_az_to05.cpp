#include "sc-hdr/02_01_az_to05.h"

#include "base/Log.h"
#include "objects/ObjectLookup.h"
#include "sc-hdr/Notify.h"
#include "sc-hdr/family/Zone.h"

#include <OgreException.h>

using namespace notify;

namespace {
constexpr const char* kGate = "02_01_gate";
constexpr const char* kOpenedVar = "02_01_az_to05";
constexpr int kCraneStep = 25;   // the gate opens once the crane is done ("02_01_crane" 4)
constexpr int kDeviceStep = 26;  // the device's step: a click here is a click on the device
constexpr int kOpenStep = 27;    // from here on the gate stands open
constexpr int kCraneDone = 4;
constexpr int kShutComment = 2005;
constexpr int kGateSound = 2002;
constexpr vec3 kGatePoint{15, 65, 58};
constexpr float kGateTurn = 90;

// The gate's linked animation, or 0 when it did not start.
int startGate(const char* skeleton, const char* anim, OBJECT_HANDLE notifyTarget) {
  try {
    return AnimationServices::startLinkedAnimation(getObjectHandleByName(kGate), skeleton, anim, 1, notifyTarget);
  } catch (const Ogre::Exception& e) {
    printLog("\nWARNING: 02_01_az_to05: the gate's %s did not start: %s", skeleton, e.getDescription().c_str());
    return 0;
  }
}
}  // namespace

Script_02_01_az_to05::Script_02_01_az_to05() : PassageZone("02_01_az_to05.sc") {}

Script_02_01_az_to05::~Script_02_01_az_to05() = default;

void Script_02_01_az_to05::ON_CREATE() {
  KRO_TRACE(" Script_02_01_az_to05::ON_CREATE");
  PassageZone::ON_CREATE();
  // The gate stands open once it has been opened, also in a restored game.
  if (getVarI(kOpenedVar) == 1 || getVarI("game_progress") >= kOpenStep) startGate("02_01_gate_02.skeleton", "02", 0);
}

void Script_02_01_az_to05::ON_LBUTTONUP(vec3) {
  KRO_TRACE(" Script_02_01_az_to05::ON_LBUTTONUP");
  walkPending = 0;
  const int progress = getVarI("game_progress");
  const int item = getVarI("current_item");
  if (progress == kCraneStep) {
    if (item != 0 || getVarI("02_01_crane") != kCraneDone) {
      zone::comment(kShutComment, owner);
      return;
    }
    walkPending = 1;
    zone::walkThere(hero, kGatePoint, walkMesh, vec3{0, 0, kGateTurn}, true);
    ON_NOTIFY(hero);
  } else if (progress == kDeviceStep && item == 0) {
    sendNotifyByName("02_01_az_dev1", zones::kAsIfClicked, owner);
  } else if (progress > kDeviceStep && item == 0) {
    if (getVarI(kOpenedVar) != 0) {
      zone::walkThere(hero, vec3{row.x, row.y, row.z}, walkMesh, vec3{0, 0, row.turn}, true);
      ON_NOTIFY(hero);
    } else {
      // The first time the view goes through without the walk.
      setVarI(kOpenedVar, 1);
      moveCamera();
    }
  }
}

void Script_02_01_az_to05::ON_NOTIFY(int param) {
  KRO_TRACE(" Script_02_01_az_to05::ON_NOTIFY");
  if (param == story::kCue2) {
    sendNotifyByName(kMovies, kGateSound, owner);
    gateAnim = startGate("02_01_gate_01.skeleton", "01", owner);
    // The scenario waits for the gate: a gate that cannot open must not hold it up.
    if (gateAnim == 0) {
      printLog("\nWARNING: 02_01_az_to05: the gate did not open, the scenario goes on");
      gateOpened();
    }
  } else if (gateAnim != 0 && param == gateAnim) {
    gateOpened();
  } else if (param == hero) {
    if (walkPending) {
      walkPending = 0;
      sendNotifyByName(kGameInterface, gi::kAnswer1, owner);
    } else {
      moveCamera();
    }
  }
}

void Script_02_01_az_to05::gateOpened() {
  gateAnim = 0;
  sendNotifyByName(kGameInterface, gi::kAnswer2, owner);
}
