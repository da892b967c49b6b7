/*
 * Answers a click on a room exit, either with a refusal or with the hero's walk and the camera's
 * move to the next room. ON_LBUTTONUP asks `shut` first, then starts the walk, calls `onTheWay`
 * and reaches `arrive` directly or through ON_NOTIFY. The gate's game variable links the steps:
 * `arrive` sets it, while ON_CREATE and `shut` read it through `opened`.
 */
#include "sc-hdr/family/PassageZone.h"

#include "objects/ObjectLookup.h"
#include "sc-hdr/Notify.h"
#include "sc-hdr/family/Zone.h"

using namespace notify;

void PassageZone::ON_CREATE() {
  KRO_TRACE(" PassageZone::ON_CREATE");
  hero = getObjectHandleByName("01_guy");
  walkMesh = getObjectHandleByName(row.walkMesh);
  if (const PassageGate* g = row.gate) {
    const char* hidden = opened() ? g->hiddenOnOpen : g->shownOnOpen;
    if (hidden) setVisible(getObjectHandleByName(hidden), 0);
  }
}

void PassageZone::ON_SETFOCUS() {
  KRO_TRACE(" PassageZone::ON_SETFOCUS");
  if (!inert()) zone::focus();
}

void PassageZone::ON_KILLFOCUS() {
  KRO_TRACE(" PassageZone::ON_KILLFOCUS");
  if (!inert()) zone::leave();
}

bool PassageZone::opened() const { return !row.gate || getVarI(row.gate->variable) == 1; }

bool PassageZone::shut(int, int item) {
  const PassageGate* g = row.gate;
  // With the way open, an empty hand (item 0) passes. A held item passes only on a row with
  // neither a gate nor `randomWhenHeld`; otherwise the click is refused, with a comment only where
  // `randomWhenHeld` is set.
  if (!g || opened()) {
    if (item == 0 || (!g && !row.randomWhenHeld)) return false;
    if (row.randomWhenHeld) zone::randomComment(owner);
    return true;
  }
  // The right item lets the click through, but the gate still counts as closed until `arrive` sets
  // its variable.
  if (item == g->item) {
    if (g->openSound) sendNotifyByName(kMovies, g->openSound, owner);
    return false;
  }
  if (g->shutSound) sendNotifyByName(kMovies, g->shutSound, owner);
  if (g->shutComment) zone::comment(g->shutComment, owner);
  if (g->shutTold) sendNotifyByName(kGameInterface, g->shutTold, owner);
  if (g->shutRelay) sendNotifyByName(g->shutRelay, zones::kRelayReport, owner);
  if (g->clickedVariable) setVarI(g->clickedVariable, 1);
  return true;
}

void PassageZone::ON_LBUTTONUP(vec3) {
  KRO_TRACE(" PassageZone::ON_LBUTTONUP");
  if (inert()) return;
  const int gp = getVarI("game_progress");
  // Set anew before the hooks run, so a room picked by a hook on an earlier click does not linger.
  targetRoom = row.room;
  if (shut(gp, getVarI("current_item"))) return;
  zone::walkThere(hero, vec3{row.x, row.y, row.z}, walkSurface(), vec3{0, 0, row.turn}, row.finalTurn);
  onTheWay(gp);
  // The move is handled at once: the fade has begun before the tutorial hears anything.
  if (row.heroNotify)
    ON_NOTIFY(hero);
  else
    arrive();
  if (row.tutorial) sendNotifyByName(kTutorial, row.tutorial, owner);
}

void PassageZone::ON_NOTIFY(int param) {
  KRO_TRACE(" PassageZone::ON_NOTIFY");
  // The camera manager's answer at full black carries the camera number: nothing to do.
  if (row.heroNotify && param == hero) arrive();
}

void PassageZone::arrive() {
  if (const PassageGate* g = row.gate; g && !opened()) {
    if (g->shownOnOpen) setVisible(getObjectHandleByName(g->shownOnOpen), 1);
    if (g->hiddenOnOpen) setVisible(getObjectHandleByName(g->hiddenOnOpen), 0);
    if (g->usedRelay) sendNotifyByName(g->usedRelay, zones::kRelayReport, 0);
    setVarI(g->variable, 1);
    if (g->openedTold) sendNotifyByName(kGameInterface, g->openedTold, owner);
    if (g->openedSound) sendNotifyByName(kMovies, g->openedSound, owner);
  }
  moveCamera();
  if (row.reached) setVarI(row.reached, 1);
}

void PassageZone::walkThenArrive(vec3 target, float turn, bool finalTurn) {
  // When no walk starts, the hero's handle is passed on by hand. The base ON_NOTIFY acts on it
  // only when the row has `heroNotify`.
  if (!zone::walkAwaited(hero, target, walkMesh, vec3{0, 0, turn}, finalTurn, owner)) ON_NOTIFY(hero);
}

void PassageZone::moveCamera() { sendNotifyByName(kCamMove, cam::roomMove(targetRoom), owner); }
