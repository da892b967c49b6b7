/*
 * Shows a character while game_progress is 6 or 7 and moves the story on shortly after the arrival
 * at 6. ON_NOTIFY sets the progress to 7 and arms a one-shot timer; ON_TIME then sends the answer,
 * or arms the timer again. The field timer holds the id of the pending timer and is 0 when there
 * is none.
 */
#include "sc-hdr/01_12_az_admin.h"

#include "objects/ObjectLookup.h"
#include "objects/Timer.h"
#include "sc-hdr/Notify.h"

namespace {

constexpr Place kAdminPlace{-305, 90, 0, -90};
constexpr int kArrives = 6;  // the progress at which the administrator comes up here
constexpr int kArrived = 7;
constexpr int kRoom = 12;
constexpr int kDelayMs = 600;

bool here(int gp) { return gp == kArrives || gp == kArrived; }

}  // namespace

Script_01_12_az_admin::Script_01_12_az_admin() : CharZone("01_12_az_admin.sc") {}

Script_01_12_az_admin::~Script_01_12_az_admin() = default;

void Script_01_12_az_admin::ON_CREATE() {
  KRO_TRACE(" Script_01_12_az_admin::ON_CREATE");
  CharZone::ON_CREATE();
}

void Script_01_12_az_admin::StartAnimCycle() {
  KRO_TRACE(" Script_01_12_az_admin::StartAnimCycle");
  startIdle({{"static", -1}}, false);
}

void Script_01_12_az_admin::ON_NOTIFY(int param) {
  KRO_TRACE(" Script_01_12_az_admin::ON_NOTIFY");
  const int gp = getVarI("game_progress");
  if (param == notify::room::kEntered) {
    showAll(here(gp));
    if (here(gp)) placePerson(kAdminPlace);
  } else if (param == notify::room::kEnteredAt && gp == kArrives) {
    showAll(true);
    placePerson(kAdminPlace);
    StartAnimCycle();
    setVarI("game_progress", kArrived);
    CGameObject* self = getObjectByHandle(owner);
    // A pending timer is killed before its id is overwritten; otherwise it could no longer be
    // stopped.
    if (timer) killTimer(self, timer);
    timer = createTimer(self, kDelayMs, 1, self);
  }
}

void Script_01_12_az_admin::ON_TIME(int id) {
  KRO_TRACE(" Script_01_12_az_admin::ON_TIME");
  // The test for 0 keeps an id of 0 from matching when no timer is pending.
  if (!timer || id != timer) return;
  CGameObject* self = getObjectByHandle(owner);
  // The story goes on only with room 12 on screen: in another room the administrator
  // waits until the hero is back.
  if (getVarI("cur_room") == kRoom) {
    timer = 0;
    sendNotifyByName(notify::kGameInterface, notify::gi::kAnswer1, owner);
  } else {
    // The one-shot has fired, so waiting needs a new timer; the room is looked at again every 600
    // ms.
    timer = createTimer(self, kDelayMs, 1, self);
  }
}
