/*
 * Slides the clip between two fixed places and switches the zones that belong to them. A click
 * only sets the moving flag; the frame timer then advances progress in ON_TIME, and SetPosition
 * ends the slide. The position field holds the place last reached, so during a slide it names the
 * start.
 */
#include "sc-hdr/02_08_az_clip.h"

#include "objects/ObjectLookup.h"
#include "sc-hdr/family/Easing.h"

namespace {
constexpr int kRoom = 8;
constexpr vec3 kPlaceA{564, 0, -221};
constexpr vec3 kPlaceB{628, 0, -221};
constexpr const char* kBottleTaken = "02_08_az_bottle_03";
constexpr const char* kFlowerTaken = "02_08_az_flower_05";
}  // namespace

Script_02_08_az_clip::Script_02_08_az_clip() = default;

Script_02_08_az_clip::~Script_02_08_az_clip() = default;

void Script_02_08_az_clip::ON_CREATE() {
  KRO_TRACE(" Script_02_08_az_clip::ON_CREATE");
  clip = getObjectHandleByName("02_08_clip");
  flowerZone = getObjectHandleByName("02_08_az_flower_05");
  bottleZone = getObjectHandleByName("02_08_az_bottle_03");
  timer.start(owner);
  posA = kPlaceA;
  posB = kPlaceB;
}

void Script_02_08_az_clip::ON_LBUTTONUP() {
  KRO_TRACE(" Script_02_08_az_clip::ON_LBUTTONUP");
  if (moving) return;
  moving = 1;
  progress = 0;
}

void Script_02_08_az_clip::ON_TIME(int param) {
  KRO_TRACE(" Script_02_08_az_clip::ON_TIME");
  if (getVarI("cur_room") != kRoom || !timer.is(param)) return;
  dt = zone::FrameTimer::step();
  if (!moving) return;
  // The step is in seconds, so progress reaches 1 after one second whatever the frame rate: 50
  // steps of 0.02, for example.
  progress += dt;
  if (progress >= 1) {
    // The last step may overshoot 1, so SetPosition puts the clip exactly on its place.
    SetPosition(position == 1 ? 2 : 1);
    return;
  }
  vec3 at;
  if (position == 1)
    ease::vec3_lerp(at, posA, posB, ease::cosFunc(progress));
  else
    ease::vec3_lerp(at, posB, posA, ease::cosFunc(progress));
  setObjPosition(clip, at);
}

void Script_02_08_az_clip::ON_SETFOCUS() {
  KRO_TRACE(" Script_02_08_az_clip::ON_SETFOCUS");
  zone::focus();
}

void Script_02_08_az_clip::ON_KILLFOCUS() {
  KRO_TRACE(" Script_02_08_az_clip::ON_KILLFOCUS");
  zone::leave();
}

void Script_02_08_az_clip::SetPosition(int np) {
  KRO_TRACE(" Script_02_08_az_clip::SetPosition");
  position = np;
  // Both zones are hidden first, so at most the one of the new place is shown, and none if its
  // object was taken.
  setVisible(flowerZone, 0);
  setVisible(bottleZone, 0);
  if (np == 1) {
    setObjPosition(clip, posA);
    if (getVarI(kBottleTaken) == 0) setVisible(bottleZone, 1);
  } else {
    setObjPosition(clip, posB);
    if (getVarI(kFlowerTaken) == 0) setVisible(flowerZone, 1);
  }
  moving = 0;
}
