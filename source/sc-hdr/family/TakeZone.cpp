/*
 * Turns a click on a zone into one action, driven by the zone's table row. A click goes either to
 * the story path or through the progress, hands and `counts` checks, and both paths end in `act`,
 * which hides, records and reports. The handles found in `ON_CREATE` serve the later turn and
 * walk.
 */
#include "sc-hdr/family/TakeZone.h"

#include "objects/ObjectLookup.h"
#include "sc-hdr/Notify.h"
#include "sc-hdr/family/Zone.h"

using namespace notify;

void TakeZone::ON_CREATE() {
  KRO_TRACE(" TakeZone::ON_CREATE");
  const StoryStep& story = row.story;
  if (story.at < 0 || story.walkMesh) hero = getObjectHandleByName("01_guy");
  if (story.walkMesh) walkMesh = getObjectHandleByName(story.walkMesh);
  // A zone already used up stays hidden when its script is created again.
  if (story.once && getVarI(row.taken) == 1) setVisible(owner, 0);
}

void TakeZone::ON_SETFOCUS() {
  KRO_TRACE(" TakeZone::ON_SETFOCUS");
  if (row.story.at >= 0)
    zone::focusWhen(getVarI("game_progress") == row.story.at);
  else
    zone::focus();
}

void TakeZone::ON_KILLFOCUS() {
  KRO_TRACE(" TakeZone::ON_KILLFOCUS");
  zone::leave();
}

void TakeZone::ON_LBUTTONUP(vec3) {
  KRO_TRACE(" TakeZone::ON_LBUTTONUP");
  if (row.story.at >= 0) {
    storyClick();
    return;
  }
  if (row.progressAbove >= 0 && getVarI("game_progress") <= row.progressAbove) {
    if (row.earlyComment) zone::comment(row.earlyComment, owner);
    return;
  }
  // `counts` comes after the progress and hands checks, so an override can rely on both having
  // passed.
  if (row.emptyHands && getVarI("current_item") != 0) return;
  if (!counts()) return;
  if (row.turn) zone::turnToward(hero, row.turnTo ? getObjectHandleByName(row.turnTo) : owner);
  // The turn ends on its own; the zone acts at once.
  if (row.heroNotify)
    ON_NOTIFY(hero);
  else
    act();
}

// Called directly by the click with the hero's own handle; other numbers are ignored.
void TakeZone::ON_NOTIFY(int param) {
  KRO_TRACE(" TakeZone::ON_NOTIFY");
  if (row.heroNotify && param == hero) act();
}

void TakeZone::storyClick() {
  const StoryStep& story = row.story;
  const int item = getVarI("current_item");
  if (getVarI("game_progress") != story.at) {
    if (item != 0 && story.commentOthers) zone::randomComment(owner);
    return;
  }
  if (item != story.item) {
    if (item == 0 && story.emptyComment)
      zone::comment(story.emptyComment, owner);
    else if (item != 0 && story.commentOthers)
      zone::randomComment(owner);
    return;
  }
  // The story path never asks `counts`; here the `taken` variable alone stops a second click, and
  // `act` sets it.
  if (story.once && getVarI(row.taken) != 0) return;
  act();
}

void TakeZone::act() {
  for (const char* name : row.hide)
    if (name) setVisible(getObjectHandleByName(name), 0);
  if (row.taken) setVarI(row.taken, 1);
  const StoryStep& story = row.story;
  // No requester is given, so the report below goes out without waiting for the hero to arrive.
  if (story.walkMesh)
    zone::walkThere(hero, vec3{story.walkTo[0], story.walkTo[1], story.walkTo[2]}, walkMesh, vec3{0, 0, story.angle},
                    true);
  if (story.at >= 0)
    sendNotifyByName(kGameInterface, gi::kAnswer1, owner);
  else if (row.relay)
    sendNotifyByName(row.relay, zones::kRelayTaken, owner);
  else
    sendNotifyByName(kGameInterface, gi::kCounted, owner);
}
