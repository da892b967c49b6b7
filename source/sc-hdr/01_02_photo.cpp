/*
 * Turns a start notification into one delayed report. The member timer is both the id to compare
 * and the sign that a wait is running.
 */
#include "sc-hdr/01_02_photo.h"

#include "objects/ObjectLookup.h"
#include "objects/Timer.h"
#include "sc-hdr/Notify.h"

Script_01_02_photo::Script_01_02_photo() = default;

Script_01_02_photo::~Script_01_02_photo() = default;

void Script_01_02_photo::ON_NOTIFY(int p, OBJECT_HANDLE) {
  KRO_TRACE(" Script_01_02_photo::ON_NOTIFY");
  // One report for one wait: a 101 while the wait runs changes nothing.
  if (p != kStart || timer != 0) return;
  CGameObject* self = getObjectByHandle(owner);
  timer = createTimer(self, kDelayMs, 1, self);
}

void Script_01_02_photo::ON_TIME(int id) {
  KRO_TRACE(" Script_01_02_photo::ON_TIME");
  if (id != timer) return;
  // Cleared before the report goes out, so that a new start can be accepted from then on.
  timer = 0;
  sendNotifyByName(notify::kGameInterface, notify::gi::kCounted, owner);
}
