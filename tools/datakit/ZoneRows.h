// Rows of the zones that the parts of locations 2 to 5 share: a clickable zone in front of its
// room's pieces, a piece that a zone shows or hides, and an object that only carries a relay.
#pragma once

#include <string>
#include <vector>

#include "Kit.h"
#include "LocRows.h"

namespace kit {
namespace loc {

// A clickable zone of a room, x from the room's middle, in front of the room's other pieces.
inline Row frontZone(const char* name, int room, float x, const char* script) {
  return {
      name, In::Dyn, room, "", "00_box.mesh", nullptr, script, "", box(roomX(room) + x, -150, 40, 0.4f, 0.4f, 0.4f)};
}

// A piece that a zone shows or hides, behind the zones; `z` and `height` for a flat one.
inline Row backPiece(const char* name, int room, float x, float z = 40, float height = 0.2f) {
  return {
      name, In::Dyn, room, "", "00_box.mesh", nullptr, nullptr, "", box(roomX(room) + x, 200, z, 0.2f, 0.2f, height)};
}

// An object that only carries a relay script: no mesh, far behind its room (a take zone turns
// the hero toward it, away from the zone itself).
inline Row relayObject(const char* name, int room, const char* script) {
  return {name, In::Dyn, room, "", nullptr, nullptr, script, "", at(roomX(room), 1500, 0)};
}

}  // namespace loc
}  // namespace kit
