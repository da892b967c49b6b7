// The compiled script "05_12_base.sc": the memory cards of room 12 of location 5. One of
// nine pictures is shown on a large card; a click sends it away and the nine pictures come
// up as small cards, of which the player clicks the one just seen. A right answer scores a
// point, a wrong one costs one and shows, blinking, where the right card was. A bar grows
// with the score; nine points win. Two dialog lines explain the task the first time the
// large and the small cards stand.
#pragma once

#include "sc-hdr/ProbeAccess.h"
#include "sc-hdr/family/Minigame.h"

class Script_05_12_base : public Minigame {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/05_12_base.h";

  static constexpr int kCards = 9;

  // The round's states.
  enum State {
    kIdle,         // 0
    kBigComesUp,   // 1
    kBigStands,    // 2: a button release moves on
    kBigLeaves,    // 3
    kSmallComeUp,  // 4
    kSmallStand,   // 5: a card click is judged
    kSmallLeave,   // 6
    kWrongShown,   // 7: the error card blinks over the right card
  };

  Script_05_12_base();
  ~Script_05_12_base() override;

  void ON_CREATE() override;
  void ON_TIME(int param) override;
  void ON_NOTIFY(int param) override;

  void NewGame();
  void GameOver();
  void Judge(int k);
  void CardsProgress();
  void CardsShowBig(int b);
  void CardsShowSmall(int b);
  void CardsShowSmallAZ(int b);
  void CardsShowEr(int b);
  void CardsErPosTo(int picture);
  void TimeLineSetTarget(float f);
  void TimeLineProgress();
  void TimeLineSetProgress(float f);

  // What the states do: each tick of an animation, and at its end.
  void BigUpTick();
  void BigUpEnd();
  void BigLeaveTick();
  void BigLeaveEnd();
  void SmallUpTick();
  void SmallUpEnd();
  void SmallLeaveTick();
  void SmallLeaveEnd();
  void WrongBlinkEnd();
  void scaleSmall(float s);

  struct StateRow {
    float rate;  // of t per second; 0: the state waits
    void (Script_05_12_base::*each)();
    void (Script_05_12_base::*end)();
  };
  static const StateRow kStates[8];

 private:
  void onNewGame() override;
  void onSkip() override;
  void onPiece(int range, int k) override;
  void onOther(int param) override;

  template <class>
  friend struct ScriptProbe;

  int state = kIdle;
  float t = 0;
  int bigPicture = -1;
  int score = 0;
  int blinks = 0;
  int complete = 0;  // the ninth point has been scored
  int waitFlag = 0;  // the next input only acknowledges a dialog line
  int intro1Started = 0, intro2Started = 0;
  int timelineMoving = 0;
  float timelineValue = 0, timelineTarget = 0;
  float startDelay = -1.0f;
  OBJECT_HANDLE big = 0, errorCard = 0, timeline = 0;
  OBJECT_HANDLE small[kCards] = {};
  OBJECT_HANDLE zones[kCards] = {};
};
