// What every location-1 script shares: the zone's pointer rule, the hero's comments, the
// walk that runs its arrival at once, the per-frame timer, and checked access to the
// hero and to animatable objects by handle.
//
// The zone rule: on focus the active-zone cursor (3, or the mode a zone asks for) shows
// while "az_sparkle" is not 0; on focus loss the normal cursor (1). Clicks count whatever
// hangs on the pointer (the zones read "current_item" themselves), and no hint text is
// sent to "00_hint".
#pragma once

#include "objects/ObjectRef.h"
#include "services/ScriptTypes.h"

class CAnimatableObject;
class CGameObject;
class CHero;

namespace loc1 {

constexpr int kZoneCursor = 3;
constexpr int kNormalCursor = 1;
constexpr int kRandomCommentFirst = 6001;
constexpr int kRandomComments = 4;

void focus(int cursor = kZoneCursor);
void leave();

// The name of the comment object of the current location ("cur_loc"), "01_perscomments"
// to "05_perscomments"; location 1's outside that range.
String commentObjectName();
// Sends the comment number to the current location's comment object.
void comment(int number, OBJECT_HANDLE sender);
// One of the four comments on an item that does not fit: 6001 + randomValue() % 4.
int randomCommentNumber();
void randomComment(OBJECT_HANDLE sender);

// The hero by handle: 0 stands for the hero (the first object of the hero's kind);
// another handle must name an object of the hero's kind. Null otherwise.
CHero* hero(OBJECT_HANDLE h);
// The animatable object (or hero) of a handle by the services' rule: 0 and a plain object
// give null.
CAnimatableObject* animatable(OBJECT_HANDLE h);

// The walk of a zone: the character `walker` (0: the hero) walks to `target` over the
// walk object `walkMesh`, turns to `rotation` (Euler degrees) at the end when
// `finalTurn`, and reports its arrival to `requester` (0: nobody). A walker that is no
// hero logs a warning and nobody walks; a walk mesh of 0 leaves the hero standing. The
// zone runs its arrival action right after this returns.
void walkThere(OBJECT_HANDLE walker, vec3 target, OBJECT_HANDLE walkMesh, vec3 rotation, bool finalTurn,
               OBJECT_HANDLE requester = 0);

// The relay scripts: 100 becomes 777 to "00_game_interface" from `sender`; every other
// number does nothing.
void relay(int param, OBJECT_HANDLE sender);

// A timer of 1 ms repeated until killed, on the script's own object: one tick a frame.
struct FrameTimer {
  int id = 0;

  void start(OBJECT_HANDLE owner);  // a running timer is replaced
  void stop(OBJECT_HANDLE owner);
  bool running() const { return id != 0; }
  bool is(int timerId) const { return id != 0 && timerId == id; }
  // The frame step in seconds: the frame time / 1000.
  static float step();
};

}  // namespace loc1
