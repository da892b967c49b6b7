// Script services for skeletal animations: the linked animation of plain objects and the hero
// (start, time, speed), animations borrowed from other skeleton files, the camera glide between
// two camera transforms, and the points of animatable objects.
//
// Handles follow the rule of the object services: 0 and empty slots name no object, and the
// service does nothing and returns 0. The animObj services do nothing on an object that is not
// an animatable object.
#pragma once

#include "objects/ObjectRef.h"
#include "services/ScriptTypes.h"

#include <cstdint>

struct AnimationServices {
  // Stops the object's linked animation ("\nstopping ani") and plays the animation of that name
  // of its entity `loops` times (0 or less: forever), notifying `notifyTarget` at the end. The
  // value the end notify will carry (animationEndValue), or 0 when the object has no entity.
  // An animation name the entity lacks raises the engine's not-found exception.
  static std::int32_t startAnimation(OBJECT_HANDLE h, const char* name, int loops, OBJECT_HANDLE notifyTarget);
  // Drops the entity's animation states and linked files, links the skeleton file, takes its
  // pose and starts the animation as startAnimation does. 0 when nothing was started.
  static std::int32_t startLinkedAnimation(OBJECT_HANDLE h, const char* skeletonFile, const char* name, int loops,
                                           OBJECT_HANDLE notifyTarget);
  // Builds "InterpolateAnimation" on the rig's skeleton, carrying its first bone from the start
  // object's node transform to the end object's with an ease-in and ease-out, and starts it. It
  // lasts length × (1 − d / 2), d the dot product of the two transforms' x axes.
  static void startInterpolateAnimation(OBJECT_HANDLE rig, OBJECT_HANDLE from, OBJECT_HANDLE to, float length,
                                        int loops, OBJECT_HANDLE notifyTarget);
  // t >= 0: seconds; -2: the end; -1: mirrored (length - time); at the object's next update.
  static void setObjAnimTime(OBJECT_HANDLE h, float time);
  // Speed in thousandths (1000 normal, 0 frozen); the easing becomes linear.
  static void setObjAnimSpeed(OBJECT_HANDLE h, int speed);

  // Animatable objects.
  static void animObjStart(OBJECT_HANDLE h);
  static void animObjClear(OBJECT_HANDLE h);
  static void animObjNextPoint(OBJECT_HANDLE h);
  static void animObjAddPoint(OBJECT_HANDLE h, const char* name, int plays, OBJECT_HANDLE notifyTarget,
                              int notifyParam);
  // A null body name adds only the lip animation; a null lip name adds nothing. Logs which check
  // failed when the handle names no valid animatable object with an entity.
  static void animObjAddBlendPoint(OBJECT_HANDLE h, const char* bodyName, int plays, const char* lipName, int soundId,
                                   OBJECT_HANDLE notifyTarget, int notifyParam);
  // Position local to the parent node; Euler angles in degrees (XYZ). turn != 0: turn to the
  // orientation on arrival; move != 0: walk there. The animation repeats while the point lasts.
  static void animObjAddMovePoint(OBJECT_HANDLE h, const char* name, vec3 position, vec3 angles, int turn, int move,
                                  OBJECT_HANDLE notifyTarget, int notifyParam);
};
