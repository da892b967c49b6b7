#include "sc-hdr/family/Pose.h"

#include "services/AnimationServices.h"

namespace pose {

namespace {
constexpr int kNoSound = -1;
}  // namespace

void onePoint(OBJECT_HANDLE h, const char* anim, int count) {
  AnimationServices::animObjClear(h);
  AnimationServices::animObjAddPoint(h, anim, count, 0, 0);
  AnimationServices::animObjStart(h);
}

void blend(OBJECT_HANDLE h, const char* body, int count, const char* lip) {
  AnimationServices::animObjClear(h);
  AnimationServices::animObjAddBlendPoint(h, body, count, lip, kNoSound, 0, 0);
  AnimationServices::animObjStart(h);
}

}  // namespace pose
