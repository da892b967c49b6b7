// The zone kit: what every zone script of the game shares, whatever its location.
//
// The focus rule: on focus the active-zone cursor (3, or the mode a zone asks for) shows
// while "az_sparkle" is not 0 and the zone's own condition holds; on focus loss the normal
// cursor (1). The close-up and moving-parts zones use the form with a hint: the second
// cursor always, and the zone's hint text (a string number, 0 for none) shown by "00_hint".
//
// Beside it: the hero's comments to the current location's comment object, the walk that
// runs its arrival at once, the turn on the spot, the per-frame timer, and checked access
// to the hero and to animatable objects by handle.
#pragma once

#include "objects/ObjectRef.h"
#include "services/ScriptTypes.h"

class CAnimatableObject;
class CHero;

namespace zone {

constexpr int kZoneCursor = 3;
constexpr int kNormalCursor = 1;
constexpr int kRandomCommentFirst = 6001;
constexpr int kRandomComments = 4;

// The focus rule: the cursor while "az_sparkle" is not 0.
void focus(int cursor = kZoneCursor);
// The same, only while the zone's own condition holds.
void focusWhen(bool holds, int cursor = kZoneCursor);
void leave();

// The focus with a hint: the second cursor with the cursor particle, and the hint text
// (0: none) sent to "00_hint"; leaving gives back the normal cursor and hides the hint.
void hintFocus(OBJECT_HANDLE zone, int hint = 0);
void hintLeave(OBJECT_HANDLE zone, int hint = 0);
// No item hangs on the pointer ("drag_item").
bool handsFree();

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
// zone runs its arrival action right after this returns, unless it waits for the hero.
void walkThere(OBJECT_HANDLE walker, vec3 target, OBJECT_HANDLE walkMesh, vec3 rotation, bool finalTurn,
               OBJECT_HANDLE requester = 0);
// The walk of a cut scene: the hero walks there with `requester` (the zone) told when he
// arrives, which then runs its arrival. False, with a warning, when nobody can walk (no
// walk mesh, no hero): the zone then runs its arrival at once, or the scene that waits
// for it would wait for ever.
bool walkAndWait(OBJECT_HANDLE walker, vec3 target, OBJECT_HANDLE walkMesh, vec3 rotation, bool finalTurn,
                 OBJECT_HANDLE requester);
// The turn of turn-and-act: the hero turns on the spot to face `target`, reporting to
// nobody; the zone runs its action right after this returns.
void turnToward(OBJECT_HANDLE hero, OBJECT_HANDLE target);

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

}  // namespace zone
