/*
 * Plays a sorting game in which two timed movements alternate: the cup's, kept in cupState and t,
 * and one pill's flight, kept in flying and that pill's progress. A landed pill starts the cup
 * sinking, and a cup at the bottom either ends the game or rises with a new kind. Clicks are taken
 * only while both are at rest. A wrong one blocks the table until its dialog line is answered.
 */
#include "sc-hdr/05_13_base.h"

#include "objects/ObjectLookup.h"
#include "sc-hdr/family/Easing.h"

#include <cstdio>
#include <utility>

namespace {

constexpr int kRoom = 13;
constexpr int kPillUp = 200;    // + the pill's number, from its piece
constexpr int kReported = 152;  // the scenario, after the puzzle
constexpr int kWrongLine = 5021;
constexpr int kFirstLanding = 5005;  // 5005 to 5007
constexpr int kProgressAfter = 68;
constexpr int kShuffleSwaps = 100;
constexpr float kStepsPerSecond = 3.0f;  // a cup move and a flight last a third of a second

}  // namespace

Script_05_13_base::Script_05_13_base() : Minigame(kRoom, {{kPillUp, kPillCount}}) {}

Script_05_13_base::~Script_05_13_base() = default;

void Script_05_13_base::ON_CREATE() {
  KRO_TRACE(" Script_05_13_base::ON_CREATE");
  for (int n = 0; n < kPillCount; ++n) {
    char name[32];
    std::snprintf(name, sizeof name, "05_13_pill_%02d", n + 1);
    pills[n].handle = getObjectHandleByName(name);
    // Integer division deals the kinds in runs: with four pills to a kind, n = 7 gives 7 / 4 = 1.
    pills[n].kind = n / kPillsPerKind;
  }
  cup = getObjectHandleByName("05_13_cup");
  cupUp = getObjectHandleByName("05_13_cup_up");
  startTimer();
  NewGame();
  // Nothing moves before the scenario's 151.
  cupState = kCupWaiting;
}

void Script_05_13_base::ON_NOTIFY(int param) {
  KRO_TRACE(" Script_05_13_base::ON_NOTIFY");
  if (param == kReported) {
    sendNotifyByName("05_04_tabletki", notify::zones::kRelayReport, owner);
    sendNotifyByName(notify::kGameInterface, notify::gi::kAnswer1, owner);
    return;
  }
  // A finished table stays finished.
  routeNotify(param);
}

void Script_05_13_base::onNewGame() { NewGame(); }

void Script_05_13_base::onSkip() { GameOver(); }

void Script_05_13_base::onPiece(int, int n) {
  // The cup stays in kCupWaiting during a flight, so flying must be checked too, or a second click
  // would replace the pill in the air.
  if (cupState != kCupWaiting || flying != -1 || wrong || askedKind == -1 || pills[n].taken) return;
  if (pills[n].kind == askedKind) {
    flying = n;
  } else {
    wrong = 1;
    sendNotifyByName(notify::kDialogs, kWrongLine, owner);
    flying = -1;
  }
}

void Script_05_13_base::onOther(int param) {
  // Only the answer to the line a wrong pill started lays the table afresh.
  if (param != kWrongLine || !wrong) return;
  wrong = 0;
  NewGame();
}

void Script_05_13_base::ON_TIME(int param) {
  KRO_TRACE(" Script_05_13_base::ON_TIME");
  if (!acting(param)) return;
  readFrameStep();
  CupProgress();
  PillsProgressCurrent();
}

vec3 Script_05_13_base::placeOf(int pill) const {
  const PillPlace& p = kPillPlaces[places[pill]];
  return vec3{p.x, 0.0f, p.z};
}

void Script_05_13_base::NewGame() {
  for (PILL& p : pills) {
    p.progress = 0.0f;
    p.taken = 0;
    setVisible(p.handle, 1);
  }
  // Starting from n = n and only swapping keeps places a permutation, so no two pills share a
  // place. A swap of a place with itself changes nothing.
  for (int n = 0; n < kPillCount; ++n) places[n] = n;
  for (int i = 0; i < kShuffleSwaps; ++i) {
    const int a = randomValue() % kPillCount;
    const int b = randomValue() % kPillCount;
    std::swap(places[a], places[b]);
  }
  flying = -1;
  PillsPosToStart();
  cupState = kCupNeeded;
}

void Script_05_13_base::PillsPosToStart() {
  for (int n = 0; n < kPillCount; ++n) {
    pills[n].pos = placeOf(n);
    setObjPosition(pills[n].handle, pills[n].pos);
  }
}

void Script_05_13_base::CupProgress() {
  if (cupState == kCupRising || cupState == kCupSinking) {
    t += kStepsPerSecond * dt;
    // The state changes before CupUpdatePosition runs, so the cup is put exactly at the end of its
    // way and any overshoot of t is dropped.
    if (t >= 1.0f) {
      t = 0.0f;
      cupState = cupState == kCupRising ? kCupWaiting : kCupNeeded;
    }
    CupUpdatePosition();
  }
  // Checked after the movement, so a cup that has just sunk is dealt with in the same tick.
  if (cupState == kCupNeeded) {
    if (IsComplete())
      GameOver();
    else
      CupShow();
  }
}

void Script_05_13_base::CupUpdatePosition() {
  switch (cupState) {
    case kCupNeeded:
      cupPos = kCupDown;
      break;
    case kCupRising:
      cupPos = ease::lerp(kCupDown, kCupUp, t);
      break;
    case kCupSinking:
      // The rise is run backwards: at t = 0.25 the cup is still three quarters of the way up.
      cupPos = ease::lerp(kCupDown, kCupUp, 1.0f - t);
      break;
    default:
      cupPos = kCupUp;
      break;
  }
  setObjPosition(cup, cupPos);
}

void Script_05_13_base::CupShow() {
  // For askedKind 2 the two pictures are "05_13_cup3" and "05_13_cup3u".
  askedKind = CupGetRandomPillType();
  char name[32];
  std::snprintf(name, sizeof name, "05_13_cup%d", askedKind + 1);
  setPicture(cup, name);
  std::snprintf(name, sizeof name, "05_13_cup%du", askedKind + 1);
  setPicture(cupUp, name);
  cupState = kCupRising;
  t = 0.0f;
}

void Script_05_13_base::CupHide() {
  cupState = kCupSinking;
  t = 0.0f;
}

int Script_05_13_base::CupGetRandomPillType() {
  // Steps from a random pill to the next one not taken, wrapping after the last, so the cup asks
  // only for a kind still on the table. At least one pill must be left or the loop would not end;
  // CupProgress makes sure by asking IsComplete first.
  int i = randomValue() % kPillCount;
  while (pills[i].taken) i = (i + 1) % kPillCount;
  return pills[i].kind;
}

void Script_05_13_base::PillsProgressCurrent() {
  if (flying == -1) return;
  PILL& p = pills[flying];
  p.progress += kStepsPerSecond * dt;
  if (p.progress < 1.0f) {
    // Each position is worked out from the pill's fixed place, not from its last position, so the
    // easing applies to the whole way.
    p.pos = ease::lerp(placeOf(flying), kCupUp, ease::cosFunc(p.progress));
    setObjPosition(p.handle, p.pos);
    return;
  }
  p.progress = 1.0f;
  // Set before the cup has sunk, because IsComplete and the choice of the next kind then rely on
  // it.
  p.taken = 1;
  setVisible(p.handle, 0);
  CupHide();
  flying = -1;
  sound(kFirstLanding + randomValue() % 3);
}

bool Script_05_13_base::IsComplete() const {
  for (const PILL& p : pills)
    if (!p.taken) return false;
  return true;
}

void Script_05_13_base::GameOver() {
  // Both the sunken cup and onSkip come here; nothing is reported when beginEnd refuses.
  if (!beginEnd()) return;
  raiseProgress(kProgressAfter);
  sendNotifyByName(notify::kInterface, notify::menus::kPuzzleOver, 0);
  sendNotifyByName(notify::kGameInterface, notify::gi::kAnswer1, owner);
}
