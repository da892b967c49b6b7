#include "sc-hdr/family/TakeZone.h"

#include "objects/GameObject.h"

#include "sc-hdr/family/Loc1Zone.h"

#include <cstdio>

namespace {
constexpr int kCounted = 777;
}

TakeZone::TakeZone(const char* script) : row(takeZoneRow(script)) {}

void TakeZone::ON_CREATE() {
  KRO_TRACE(" TakeZone::ON_CREATE");
  hero = getObjectHandleByName("01_guy");
  if (row.numbered) diskNumber = getObjPropI(owner, "num");
}

void TakeZone::ON_SETFOCUS() {
  KRO_TRACE(" TakeZone::ON_SETFOCUS");
  loc1::focus();
}

void TakeZone::ON_KILLFOCUS() {
  KRO_TRACE(" TakeZone::ON_KILLFOCUS");
  loc1::leave();
}

void TakeZone::ON_LBUTTONUP(vec3) {
  KRO_TRACE(" TakeZone::ON_LBUTTONUP");
  if (row.progressAbove >= 0 && getVarI("game_progress") <= row.progressAbove) {
    if (row.earlyComment) loc1::comment(row.earlyComment, owner);
    return;
  }
  if (row.numbered) {
    if (diskNumber <= 0) return;
    char name[32];
    std::snprintf(name, sizeof name, "01_16_disk_%02d", diskNumber);
    setVarI(name, 1);
  }
  if (row.highlight) setVisible(getObjectHandleByName(row.highlight), 0);
  if (row.turn) turnHeroTo(hero, owner, 0);
  // The turn ends on its own; the zone reports at once.
  if (row.heroNotify)
    ON_NOTIFY(hero);
  else
    report();
}

void TakeZone::ON_NOTIFY(int param) {
  KRO_TRACE(" TakeZone::ON_NOTIFY");
  if (row.heroNotify && param == hero) report();
}

void TakeZone::report() { sendNotifyByName("00_game_interface", kCounted, owner); }
