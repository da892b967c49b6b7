/*
 * Swings an object between two resting places by way of a middle point. A click starts the frame
 * timer; advance carries progress from 0 to 1 for each segment and steps cylState, and
 * updatePosByLerp turns the two into a position. States 0 and 2 mean both a rest and the first
 * segment of a motion, and only timer.running() tells these apart.
 */
#include "sc-hdr/01_16_az_cylinder.h"

#include "objects/ObjectLookup.h"

#include "sc-hdr/Notify.h"
#include "sc-hdr/family/Easing.h"

namespace {
constexpr int kSound = 1008;
constexpr int kStillProgress = 44;  // the story holds the cylinder: clicks only count
constexpr float kOuterRate = 2.5f;  // closed to the middle and back: 0.4 s
constexpr float kInnerRate = 1.5f;  // the middle to open and back: two thirds of a second
}  // namespace

Script_01_16_az_cylinder::Script_01_16_az_cylinder() = default;

Script_01_16_az_cylinder::~Script_01_16_az_cylinder() = default;

void Script_01_16_az_cylinder::ON_CREATE() {
  KRO_TRACE(" Script_01_16_az_cylinder::ON_CREATE");
  closedPos = vec3{630.8f, -1.5f, -389.7f};
  midPos = vec3{630.8f, -87.2f, -265.6f};
  openPos = vec3{630.8f, -1.5f, -562.4f};
  cylinderHandle = getObjectHandleByName("01_16_cylinder");
  zoneHandle = getObjectHandleByName("01_16_az_cylinder");
  UpdateDiskVisible();
}

void Script_01_16_az_cylinder::ON_SETFOCUS() {
  KRO_TRACE(" Script_01_16_az_cylinder::ON_SETFOCUS");
  zone::focus();
}

void Script_01_16_az_cylinder::ON_KILLFOCUS() {
  KRO_TRACE(" Script_01_16_az_cylinder::ON_KILLFOCUS");
  zone::leave();
}

void Script_01_16_az_cylinder::ON_LBUTTONUP(vec3) {
  KRO_TRACE(" Script_01_16_az_cylinder::ON_LBUTTONUP");
  // Tested before the timer, so a click at this progress is reported even during a motion.
  if (getVarI("game_progress") == kStillProgress) {
    sendNotifyByName(notify::kGameInterface, notify::gi::kCounted, owner);
    return;
  }
  // A click during the swing is dropped; setting progress back to 0 would make the cylinder jump.
  if (timer.running()) return;
  sendNotifyByName(notify::kMovies, kSound, owner);
  timer.start(owner);
  progress = 0;
}

void Script_01_16_az_cylinder::ON_TIME(int param) {
  KRO_TRACE(" Script_01_16_az_cylinder::ON_TIME");
  if (timer.is(param)) advance(zone::FrameTimer::step());
}

void Script_01_16_az_cylinder::advance(float seconds) {
  const bool outer = cylState == 0 || cylState == 3;
  // A step of 0.1 s adds 0.25 in an outer segment and 0.15 in an inner one.
  progress += seconds * (outer ? kOuterRate : kInnerRate);
  if (progress >= 1.0f) {
    progress = 0;
    // The first half of a motion runs straight on into the second, 0 to 1 or 2 to 3; the second
    // half ends it, 1 to 2 or 3 to 0.
    if (cylState == 0 || cylState == 2) {
      ++cylState;
    } else {
      // Must come before updatePosByLerp, which takes a stopped timer as the sign to set the exact
      // resting place and bring the zone along.
      timer.stop(owner);
      cylState = cylState == 1 ? 2 : 0;
      UpdateDiskVisible();
    }
  }
  updatePosByLerp();
}

void Script_01_16_az_cylinder::updatePosByLerp() {
  KRO_TRACE(" Script_01_16_az_cylinder::updatePosByLerp");
  if (!timer.running()) {
    // The motion has just ended: the zone follows the cylinder.
    const vec3 rest = cylState == 2 ? openPos : closedPos;
    setObjPosition(cylinderHandle, rest);
    setObjPosition(zoneHandle, rest);
    return;
  }
  // This pair serves state 0, which reaches the default case.
  const vec3* from = &closedPos;
  const vec3* to = &midPos;
  switch (cylState) {
    case 1:
      from = &midPos;
      to = &openPos;
      break;
    case 2:
      from = &openPos;
      to = &midPos;
      break;
    case 3:
      from = &midPos;
      to = &closedPos;
      break;
    default:
      break;
  }
  setObjPosition(cylinderHandle, ease::lerp(*from, *to, ease::cosFunc(progress)));
}

void Script_01_16_az_cylinder::UpdateDiskVisible() {
  KRO_TRACE(" Script_01_16_az_cylinder::UpdateDiskVisible");
  const OBJECT_HANDLE disk = getObjectHandleByName("01_16_az_disk_02");
  if (cylState != 0)
    setVisible(disk, 0);
  else
    setVisible(disk, getVarI("01_16_disk_02") == 1 ? 0 : 1);
}
