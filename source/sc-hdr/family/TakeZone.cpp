#include "sc-hdr/family/TakeZone.h"

#include "objects/ObjectLookup.h"
#include "sc-hdr/Notify.h"
#include "sc-hdr/family/Zone.h"

using namespace notify;

void TakeZone::ON_CREATE() {
  KRO_TRACE(" TakeZone::ON_CREATE");
  hero = getObjectHandleByName("01_guy");
}

void TakeZone::ON_SETFOCUS() {
  KRO_TRACE(" TakeZone::ON_SETFOCUS");
  zone::focus();
}

void TakeZone::ON_KILLFOCUS() {
  KRO_TRACE(" TakeZone::ON_KILLFOCUS");
  zone::leave();
}

void TakeZone::ON_LBUTTONUP(vec3) {
  KRO_TRACE(" TakeZone::ON_LBUTTONUP");
  if (row.progressAbove >= 0 && getVarI("game_progress") <= row.progressAbove) {
    if (row.earlyComment) zone::comment(row.earlyComment, owner);
    return;
  }
  if (row.emptyHands && getVarI("current_item") != 0) return;
  if (!counts()) return;
  if (row.turn) zone::turnToward(hero, row.turnTo ? getObjectHandleByName(row.turnTo) : owner);
  // The turn ends on its own; the zone acts at once.
  if (row.heroNotify)
    ON_NOTIFY(hero);
  else
    act();
}

void TakeZone::ON_NOTIFY(int param) {
  KRO_TRACE(" TakeZone::ON_NOTIFY");
  if (row.heroNotify && param == hero) act();
}

void TakeZone::act() {
  for (const char* name : row.hide)
    if (name) setVisible(getObjectHandleByName(name), 0);
  if (row.taken) setVarI(row.taken, 1);
  if (row.relay)
    sendNotifyByName(row.relay, zones::kRelayTaken, owner);
  else
    sendNotifyByName(kGameInterface, gi::kCounted, owner);
}
