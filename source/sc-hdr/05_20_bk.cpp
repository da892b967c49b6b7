/*
 * Plays a scripted car ride as a small state machine. The room's entry starts a timer; from then
 * on timer ticks, ended drives and other notifies go to run as events, which picks one row of
 * kSteps and carries out its actions. Those actions change step and soundPending, and so decide
 * which row the next event finds. A nextLoc above 0 marks a ride in progress.
 */
#include "sc-hdr/05_20_bk.h"

#include "objects/ObjectLookup.h"
#include "objects/Timer.h"
#include "sc-hdr/Notify.h"
#include "sc-hdr/family/CutIn.h"

using namespace ride05;

namespace {

constexpr int kStartMs = 1000;
constexpr int kTargetLoc = 2, kProgressAfter = 80;
const char* const kScript = "05_20_bk";

}  // namespace

Script_05_20_bk::Script_05_20_bk() = default;

Script_05_20_bk::~Script_05_20_bk() = default;

void Script_05_20_bk::ON_CREATE() {
  KRO_TRACE(" Script_05_20_bk::ON_CREATE");
  setVisible(getObjectHandleByName(kCarNames[kCar1]), 0);
  setVisible(getObjectHandleByName(kCarNames[kCar2]), 0);
}

void Script_05_20_bk::ON_NOTIFY(int p, OBJECT_HANDLE) {
  KRO_TRACE(" Script_05_20_bk::ON_NOTIFY");
  if (p == notify::room::kEnteredAt) {
    sendNotifyByName(notify::kGameInterface, notify::gi::kHideInterface, owner);
    CGameObject* self = serviceObject(owner);
    timer = createTimer(self, kStartMs, 1, self);
    step = -1;
    nextLoc = kTargetLoc;
    setVarI("game_progress", kProgressAfter);
    return;
  }
  // The Load action sets nextLoc to 0, so late notifies cannot move the ride on once the loader
  // has been asked.
  if (nextLoc <= 0) return;
  for (int c = 0; c < kCars; ++c) {
    if (ends[c] != 0 && p == ends[c]) {
      // Cleared before run, because the row may start a new drive of the same car and store its
      // number here.
      ends[c] = 0;
      run(Event::DriveEnd, c);
      return;
    }
  }
  run(Event::Dialog, p);
}

void Script_05_20_bk::ON_TIME(int id) {
  KRO_TRACE(" Script_05_20_bk::ON_TIME");
  if (id == 0 || id != timer || nextLoc <= 0) return;
  // Cleared before run, because a Wait action in the row stores a new timer here.
  timer = 0;
  run(Event::Timer, 0);
}

bool Script_05_20_bk::run(Event event, int key) {
  const StepRow* row = nullptr;
  for (const StepRow& r : kSteps) {
    // The first fitting row wins, so the order of kSteps matters. Timer rows fit whatever their
    // key.
    if (r.event != event || (event != Event::Timer && r.key != key)) continue;
    // With notStep set, the row fits every step but its own.
    if (r.step != kAnyStep && (r.notStep ? step == r.step : step != r.step)) continue;
    if (r.pending >= 0 && r.pending != soundPending) continue;
    row = &r;
    break;
  }
  if (!row) return false;
  CGameObject* self = serviceObject(owner);
  // A drive that cannot start ends at once, after the rest of its row.
  int unstarted[kCars];
  // Holds one entry per car, so a row must not have more than kCars Drive actions.
  int nUnstarted = 0;
  for (const Action& a : row->actions) {
    switch (a.what) {
      case Do::None:
        break;
      case Do::Show:
      case Do::Hide:
        setVisible(getObjectHandleByName(kCarNames[a.car]), a.what == Do::Show ? 1 : 0);
        break;
      case Do::Sound:
        sendNotifyByName(notify::kMovies, a.value, owner);
        break;
      case Do::Drive:
        ends[a.car] =
            cutin::startLinked(kScript, getObjectHandleByName(kCarNames[a.car]), a.skeleton, a.anim, 1, owner);
        if (ends[a.car] == 0) unstarted[nUnstarted++] = a.car;
        break;
      case Do::Wait:
        timer = createTimer(self, a.value, 1, self);
        break;
      case Do::Talk:
        sendNotifyByName(notify::kDialogs, a.value, owner);
        break;
      case Do::Step:
        step = a.value;
        break;
      case Do::SoundPending:
        soundPending = a.value;
        break;
      case Do::Load:
        // With nextLoc 2 this sends 1002; nextLoc may be cleared only after the number is built.
        sendNotifyByName(notify::kLoader, notify::loader::kLoadLocation + nextLoc, 0);
        nextLoc = 0;
        break;
    }
  }
  for (int i = 0; i < nUnstarted && nextLoc > 0; ++i) run(Event::DriveEnd, unstarted[i]);
  return true;
}
