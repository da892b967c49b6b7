// The pointer on a clickable zone of a room: while it rests there the second cursor
// shows with the cursor particle, and the zone's hint text (a string number, 0 for
// none) is shown by "00_hint"; leaving the zone gives back the normal cursor.
#pragma once

#include "objects/ObjectRef.h"

namespace zone {

void focus(OBJECT_HANDLE zone, int hint = 0);
void leave(OBJECT_HANDLE zone, int hint = 0);
// No item hangs on the pointer.
bool handsFree();

}  // namespace zone
