/*
 * Runs a memory game as a small state machine driven by the timer. ON_TIME moves the bar first,
 * then the current state's animation through kStates, and then looks at mouse releases; card
 * clicks come in separately through onPiece. Both paths meet in state, and in waitFlag, which
 * makes an input count only as the answer to a dialog line. Judge merely sets the bar's target: a
 * win is declared when the bar gets there, not at the click.
 */
#include "sc-hdr/05_12_base.h"

#include "objects/GameObject.h"
#include "sc-hdr/family/Easing.h"

#include <OgreSceneNode.h>

#include <cstdio>
#include <string>

namespace {

constexpr int kRoom = 12;
constexpr int kCardUp = 200;  // + the small card's number, from its zone
constexpr int kBigSound = 5004;
constexpr int kSmallSound = 5003;
constexpr int kIntroBig = 5022;
constexpr int kIntroSmall = 5023;
constexpr int kProgressAfter = 65;
constexpr int kBlinksShown = 11;

std::string numbered(const char* format, int n) {
  char b[48];
  std::snprintf(b, sizeof b, format, n);
  return b;
}

vec3 all(float s) { return vec3{s, s, s}; }

}  // namespace

using S = Script_05_12_base;

// Rows are indexed by state, so their order must follow the State enum. A row whose rate is not 0
// needs an end function, because CardsProgress calls it unchecked; each may be null. A rate of 2
// makes a state last half a second, and 8 makes one blink step last an eighth.
const S::StateRow S::kStates[8] = {
    {0.0f, nullptr, nullptr},                       // idle
    {2.0f, &S::BigUpTick, &S::BigUpEnd},            // the large card comes up
    {0.0f, nullptr, nullptr},                       // it stands
    {2.0f, &S::BigLeaveTick, &S::BigLeaveEnd},      // it leaves
    {2.0f, &S::SmallUpTick, &S::SmallUpEnd},        // the small cards come up
    {0.0f, nullptr, nullptr},                       // they stand
    {2.0f, &S::SmallLeaveTick, &S::SmallLeaveEnd},  // they leave
    {8.0f, nullptr, &S::WrongBlinkEnd},             // the right card blinks
};

Script_05_12_base::Script_05_12_base() : Minigame(kRoom, {{kCardUp, kCards}}) {}

Script_05_12_base::~Script_05_12_base() = default;

void Script_05_12_base::ON_CREATE() {
  KRO_TRACE(" Script_05_12_base::ON_CREATE");
  big = getObjectHandleByName("05_12_card");
  errorCard = getObjectHandleByName("05_12_card_er");
  timeline = getObjectHandleByName("05_12_timeline");
  for (int n = 1; n <= kCards; ++n) {
    small[n - 1] = getObjectHandleByName(numbered("05_12_card%ds", n));
    zones[n - 1] = getObjectHandleByName(numbered("05_12_az_card%ds", n));
  }
  // Every picture is put on once, so that all of them are loaded.
  for (int n = 1; n <= kCards; ++n) {
    setPicture(big, numbered("05_12_card%d", n).c_str());
    setObjScale(small[n - 1], all(0.0f));
  }
  setObjScale(big, all(0.0f));
  CardsShowSmall(0);
  CardsShowSmallAZ(0);
  setVisible(big, 0);
  CardsShowEr(0);
  intro1Started = intro2Started = 0;
  timelineMoving = 0;
  complete = 0;
  startTimer();
}

void Script_05_12_base::ON_NOTIFY(int param) {
  KRO_TRACE(" Script_05_12_base::ON_NOTIFY");
  // From the ninth point on the bar grows to its end and nothing else is heard.
  if (complete) return;
  routeNotify(param);
}

void Script_05_12_base::onNewGame() {
  NewGame();
  startDelay = 1.0f;
}

void Script_05_12_base::onSkip() { GameOver(); }

void Script_05_12_base::onPiece(int, int k) {
  // Clicks during the leaving or blinking states are dropped here, so an answer is judged once. k
  // has to count from 0, as bigPicture does.
  if (state != kSmallStand) return;
  if (waitFlag)
    waitFlag = 0;
  else
    Judge(k);
}

void Script_05_12_base::onOther(int param) {
  if (param == kIntroBig || param == kIntroSmall) waitFlag = 0;
}

void Script_05_12_base::Judge(int k) {
  if (k == bigPicture) {
    ++score;
    if (score >= kCards) complete = 1;
    state = kSmallLeave;
  } else {
    // The score stops at 0, so the bar's target cannot become negative.
    if (score > 0) --score;
    CardsErPosTo(bigPicture);
    CardsShowEr(1);
    blinks = 0;
    state = kWrongShown;
  }
  // Four points give a target of 4/9, about 0.44; the ninth gives exactly 1.
  TimeLineSetTarget(static_cast<float>(score) / 9.0f);
}

void Script_05_12_base::ON_TIME(int param) {
  KRO_TRACE(" Script_05_12_base::ON_TIME");
  if (!acting(param)) return;
  readFrameStep();
  // Until the delay has run out, neither bar nor cards move and the buttons are not read.
  if (startDelay > 0.0f) {
    startDelay -= dt;
    return;
  }
  TimeLineProgress();
  CardsProgress();
  readButtons();
  if (leftReleased()) {
    // After the first dialog line one release only clears waitFlag and the large card stays; the
    // next release sends it away. Once the second line has started, the flag is left to onPiece
    // and onOther.
    if (waitFlag && !intro2Started)
      waitFlag = 0;
    else if (state == kBigStands)
      state = kBigLeaves;
  }
  storeButtons();
}

void Script_05_12_base::NewGame() {
  state = kBigComesUp;
  CardsShowBig(1);
  t = 0.0f;
  timelineValue = 0.0f;
  TimeLineSetProgress(0.0f);
  timelineMoving = 0;
  complete = 0;
}

void Script_05_12_base::CardsProgress() {
  // The end function changes state, but row still refers to the finished one. That lets the last
  // tick draw the old animation at t = 1 before t returns to 0 for the next state.
  const StateRow& row = kStates[state];
  if (row.rate == 0.0f) return;
  t += row.rate * dt;
  if (t >= 1.0f) {
    t = 1.0f;
    (this->*row.end)();
  }
  if (row.each) (this->*row.each)();
  if (t >= 1.0f) t = 0.0f;
}

void Script_05_12_base::BigUpTick() { setObjScale(big, all(ease::cubeFunc(t))); }

void Script_05_12_base::BigUpEnd() {
  state = kBigStands;
  if (intro1Started) return;
  sendNotifyByName(notify::kDialogs, kIntroBig, owner);
  intro1Started = 1;
  waitFlag = 1;
}

void Script_05_12_base::BigLeaveTick() { setObjScale(big, all(1.0f - ease::cosFunc(t))); }

void Script_05_12_base::BigLeaveEnd() {
  state = kSmallComeUp;
  setVisible(big, 0);
  CardsShowSmall(1);
}

void Script_05_12_base::scaleSmall(float s) {
  for (OBJECT_HANDLE h : small) setObjScale(h, all(s));
}

void Script_05_12_base::SmallUpTick() { scaleSmall(ease::cosFunc(t)); }

void Script_05_12_base::SmallUpEnd() {
  state = kSmallStand;
  CardsShowSmallAZ(1);
  if (intro2Started) return;
  sendNotifyByName(notify::kDialogs, kIntroSmall, owner);
  intro2Started = 1;
  waitFlag = 1;
}

void Script_05_12_base::SmallLeaveTick() { scaleSmall(1.0f - ease::cosFunc(t)); }

void Script_05_12_base::SmallLeaveEnd() {
  state = kBigComesUp;
  CardsShowSmall(0);
  CardsShowSmallAZ(1);
  CardsShowBig(1);
  // At these rates complete is still set here: the small cards leave in half a second, while the
  // bar needs at least a ninth of 6 seconds, about 0.67, to fill up and clear it.
  if (complete) state = kIdle;
}

void Script_05_12_base::WrongBlinkEnd() {
  ++blinks;
  // Judge has already shown the error card, so odd counts hide it and even ones show it. The
  // eleventh step, after 11/8 or about 1.4 seconds, leaves it hidden.
  CardsShowEr(blinks % 2 == 0 ? 1 : 0);
  if (blinks == kBlinksShown) state = kSmallLeave;
}

void Script_05_12_base::CardsShowBig(int b) {
  if (b) {
    sound(kBigSound);
    // Draws again until the picture differs from the previous one; the initial -1 lets every
    // picture through the first time.
    int k = bigPicture;
    while (k == bigPicture) k = randomValue() % kCards;
    bigPicture = k;
    const std::string material = numbered("05_12_card%d", k + 1);
    setPicture(big, material.c_str());
    // The error card gets its picture now, so a wrong answer only has to place and show it.
    setPicture(errorCard, material.c_str());
  }
  setVisible(big, b);
}

void Script_05_12_base::CardsShowSmall(int b) {
  for (OBJECT_HANDLE h : small) setVisible(h, b);
  if (b) sound(kSmallSound);
}

void Script_05_12_base::CardsShowSmallAZ(int b) {
  for (OBJECT_HANDLE h : zones) setVisible(h, b);
}

void Script_05_12_base::CardsShowEr(int b) { setVisible(errorCard, b); }

void Script_05_12_base::CardsErPosTo(int picture) {
  CGameObject* card = serviceObject(small[picture]);
  // Without a scene node there is no position to copy, and the error card stays where it was.
  if (!card || !card->node) return;
  const Ogre::Vector3 p = card->node->getPosition();
  setObjPosition(errorCard, vec3{p.x, p.y, p.z});
}

void Script_05_12_base::TimeLineSetTarget(float f) {
  timelineTarget = f;
  timelineMoving = 1;
}

void Script_05_12_base::TimeLineProgress() {
  if (!timelineMoving) return;
  // The whole bar takes 6 seconds to grow, one point about 0.67; it falls three times as fast.
  // Passing the target sets the value exactly to it, so the overshoot of a long frame is not kept.
  if (timelineValue < timelineTarget) {
    timelineValue += dt / 6.0f;
    if (timelineValue >= timelineTarget) {
      timelineValue = timelineTarget;
      timelineMoving = 0;
      if (complete) {
        GameOver();
        complete = 0;
      }
    }
  } else {
    timelineValue -= dt / 2.0f;
    if (timelineValue <= timelineTarget) {
      timelineValue = timelineTarget;
      timelineMoving = 0;
    }
  }
  TimeLineSetProgress(timelineValue);
}

void Script_05_12_base::TimeLineSetProgress(float f) { setObjScale(timeline, vec3{f, 1.0f, 1.0f}); }

void Script_05_12_base::GameOver() {
  // The full bar and onSkip both lead here; if beginEnd refuses, neither the progress nor the
  // notifications go out.
  if (!beginEnd()) return;
  raiseProgress(kProgressAfter);
  sendNotifyByName(notify::kInterface, notify::menus::kPuzzleOver, 0);
  sendNotifyByName(notify::kGameInterface, notify::gi::kAnswer1, owner);
}
