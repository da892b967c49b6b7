/*
 * Lifts an object frame by frame after a click, then swaps the visible zones. The click turns the
 * hero and calls ON_NOTIFY with the hero's own handle, which starts the frame timer. ON_TIME
 * passes each step to rise, which moves planPos up and stops the timer at the top.
 */
#include "sc-hdr/01_06_az_plan.h"

#include "objects/ObjectLookup.h"
#include "sc-hdr/Notify.h"

namespace {
constexpr int kLiftSound = 1016;
}

Script_01_06_az_plan::Script_01_06_az_plan() = default;

Script_01_06_az_plan::~Script_01_06_az_plan() = default;

void Script_01_06_az_plan::ON_CREATE() {
  KRO_TRACE(" Script_01_06_az_plan::ON_CREATE");
  // The lift counts from this position, not from the object's own: 184.652 up to kTop at 215 is
  // 30.348 units, about one second at kSpeed.
  planPos = vec3{107.942f, 184.652f, 160.056f};
  hero = getObjectHandleByName("01_guy");
  pictureZoneHandle = getObjectHandleByName("01_06_az_picture_01");
  planHandle = getObjectHandleByName("01_06_plan");
  planZoneHandle = getObjectHandleByName("01_06_az_plan");
  walkMesh = getObjectHandleByName("01_06_wp_01");
}

void Script_01_06_az_plan::ON_SETFOCUS() {
  KRO_TRACE(" Script_01_06_az_plan::ON_SETFOCUS");
  zone::focus();
}

void Script_01_06_az_plan::ON_KILLFOCUS() {
  KRO_TRACE(" Script_01_06_az_plan::ON_KILLFOCUS");
  zone::leave();
}

void Script_01_06_az_plan::ON_LBUTTONUP(vec3) {
  KRO_TRACE(" Script_01_06_az_plan::ON_LBUTTONUP");
  // The plan stays clickable while it rises: a second lift would leave a timer behind.
  if (timer.running()) return;
  zone::turnToward(hero, pictureZoneHandle);
  ON_NOTIFY(hero);
}

void Script_01_06_az_plan::ON_NOTIFY(int param) {
  KRO_TRACE(" Script_01_06_az_plan::ON_NOTIFY");
  // The timer is tested here too, because a notification with the hero's handle can come without a
  // click.
  if (param != hero || timer.running()) return;
  sendNotifyByName(notify::kMovies, kLiftSound, owner);
  timer.start(owner);
}

void Script_01_06_az_plan::ON_TIME(int param) {
  KRO_TRACE(" Script_01_06_az_plan::ON_TIME");
  if (timer.is(param)) rise(zone::FrameTimer::step());
}

void Script_01_06_az_plan::rise(float seconds) {
  planPos.y += seconds * kSpeed;
  setObjPosition(planHandle, planPos);
  // The last step may overshoot kTop; that does not show, as the plan is hidden next.
  if (planPos.y < kTop) return;
  setVisible(planHandle, 0);
  setVisible(planZoneHandle, 0);
  setVisible(pictureZoneHandle, 1);
  timer.stop(owner);
}
