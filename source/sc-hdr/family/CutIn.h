// What the scene scripts of the cut-in rooms share: the start of a linked skeleton animation
// that a scene step waits for. A drive, path or scene animation that cannot start (no
// object, no skeleton, no file, no such animation) is told in the log and gives end value 0;
// the scene then goes on as if it had ended, so that it never waits for ever.
#pragma once

#include "objects/ObjectRef.h"

#include <cstdint>

namespace cutin {

// Starts `anim` of `skeleton` on the object `h`, `count` times (-1: without end), notifying
// `target` at its end (0: nobody). The end value of the animation, or 0 with a warning
// naming `script` when nothing started.
std::int32_t startLinked(const char* script, OBJECT_HANDLE h, const char* skeleton, const char* anim, int count,
                         OBJECT_HANDLE target);

}  // namespace cutin
