// The compiled script "05_13_base.sc": the pills of room 13 of location 5. Twenty pills of
// five kinds lie on a table; a cup rises showing a kind still on the table, and a pill of
// that kind clicked flies into it, the cup sinks and another rises. A pill of another kind
// starts a dialog line, after which the whole table is laid out afresh. Every pill in the
// cup solves the puzzle.
#pragma once

#include "sc-hdr/ProbeAccess.h"
#include "sc-hdr/family/Minigame.h"
#include "sc-hdr/tables/Pills.h"

class Script_05_13_base : public Minigame {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/05_13_base.h";

  enum Cup { kCupNeeded, kCupRising, kCupWaiting, kCupSinking };

  Script_05_13_base();
  ~Script_05_13_base() override;

  void ON_CREATE() override;
  void ON_TIME(int param) override;
  void ON_NOTIFY(int param) override;

  struct PILL {
    vec3 pos{0, 0, 0};
    OBJECT_HANDLE handle = 0;
    float progress = 0;  // of its flight into the cup
    int taken = 0;
    int kind = 0;
  };

  void NewGame();
  void GameOver();
  void PillsPosToStart();
  void CupProgress();
  void CupUpdatePosition();
  void CupShow();
  void CupHide();
  int CupGetRandomPillType();
  void PillsProgressCurrent();
  bool IsComplete() const;
  vec3 placeOf(int pill) const;

 private:
  void onNewGame() override;
  void onSkip() override;
  void onPiece(int range, int k) override;
  void onOther(int param) override;

  template <class>
  friend struct ScriptProbe;

  int wrong = 0;  // a wrong pill's line plays
  int cupState = kCupNeeded;
  float t = 0;
  int askedKind = -1;  // none until the first cup rises
  int flying = -1;
  OBJECT_HANDLE cup = 0, cupUp = 0;
  PILL pills[kPillCount];
  int places[kPillCount] = {};  // each pill's place
  vec3 cupPos = kCupDown;
};
