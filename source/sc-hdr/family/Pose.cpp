/*
 * Replaces whatever path a person is playing with a single new point, with or without a mouth
 * animation.
 */
#include "sc-hdr/family/Pose.h"

#include "services/AnimationServices.h"

namespace pose {

void set(OBJECT_HANDLE person, const char* anim, int plays, OBJECT_HANDLE notifyTarget, int notifyParam) {
  // The clear must come first and the start last, so that the path started holds the new point
  // alone.
  AnimationServices::animObjClear(person);
  AnimationServices::animObjAddPoint(person, anim, plays, notifyTarget, notifyParam);
  AnimationServices::animObjStart(person);
}

void setBlend(OBJECT_HANDLE person, const char* body, const char* lip, int plays, OBJECT_HANDLE notifyTarget,
              int notifyParam) {
  AnimationServices::animObjClear(person);
  AnimationServices::animObjAddBlendPoint(person, body, plays, lip, kNoSound, notifyTarget, notifyParam);
  AnimationServices::animObjStart(person);
}

}  // namespace pose
