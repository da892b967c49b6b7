// Poses of animatable characters: a one-point path, and a blend point.
#pragma once

#include "objects/ObjectRef.h"

namespace pose {

// The character's path becomes one point that plays `anim` `count` times (-1: without end).
void onePoint(OBJECT_HANDLE h, const char* anim, int count);
// The character's path becomes one blend point: `body` `count` times with the mouth
// animation `lip` that no sound drives.
void blend(OBJECT_HANDLE h, const char* body, int count, const char* lip);

}  // namespace pose
