// Poses of the game's people: a pose is a path of one point on an animatable object (its
// points cleared, the one point added, the path started), so the person plays one animation,
// or a body animation with a mouth animation beside it (a blend point), until the next pose.
// A handle that names no animatable object gets the animation services' own log lines and
// nothing plays.
#pragma once

#include "objects/ObjectRef.h"
#include "services/ScriptTypes.h"

namespace pose {

constexpr int kForever = -1;  // plays: over and over until the next pose
constexpr int kNoSound = -1;  // a blend point's sound id: no voice drives the mouth

// The person plays `anim` `plays` times, then tells `notifyTarget` `notifyParam` (0:
// nobody).
void set(OBJECT_HANDLE person, const char* anim, int plays = kForever, OBJECT_HANDLE notifyTarget = 0,
         int notifyParam = 0);
// The same with the mouth animation `lip` on the second layer; both play `plays` times.
void setBlend(OBJECT_HANDLE person, const char* body, const char* lip, int plays = kForever,
              OBJECT_HANDLE notifyTarget = 0, int notifyParam = 0);

}  // namespace pose
