// What the mouse points at: the ray query under the cursor, the polygon test, focus
// messages and the left button's messages to the hovered object.
#pragma once

#include "objects/MeshTriangles.h"

#include <OgreRay.h>
#include <OgreVector.h>

#include <cstdint>

class CGameObject;

// Finds the hovered object and sends focus lost / gained when it changes; called by the
// frame and by scripts that need the answer at once.
void updatePick();
// Sets the query mask; an existing query is re-created with it.
void createPickQuery(std::uint32_t mask);
// Posts the left button's down or up message to the hovered object, with the hit point.
void sendMouseButton(bool down);
// The wheel's movement (relative steps / 1000) as a camera notify while the inventory is shown.
void notifyCameraMove(float value);

// The viewport point of the object's node as the current camera projects it: fractions,
// x to the right, y downwards, not clamped. False, and x, y untouched, without an object,
// node or camera.
bool objectScreenPos(const CGameObject* object, float& x, float& y);
