// The compiled script "05_14_base.sc": the signs board of room 14 of location 5. A board
// of three rows of twelve slots shows one of four sign pictures in each; 36 loose signs,
// joined into strips of one to four, lie in a tray below it. A strip dragged onto the
// board stays only where its signs match the free slots under them, else it slides back
// into the tray. Every strip on the board solves the puzzle. The board is dealt once, when
// the base is made.
#pragma once

#include "sc-hdr/ProbeAccess.h"
#include "sc-hdr/family/Minigame.h"
#include "sc-hdr/tables/Signs.h"

class Script_05_14_base : public Minigame {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/05_14_base.h";

  enum StripState { kResting, kSlidingBack, kSlidingOn };

  Script_05_14_base();
  ~Script_05_14_base() override;

  void ON_CREATE() override;
  void ON_TIME(int param) override;
  void ON_NOTIFY(int param) override;

  struct SIGN_GROUP {
    int first = 0;  // its first sign; the others follow in order
    int size = 0;
    int state = kResting;
    vec3 target{0, 0, 0};
    int placed = 0;
    int slot = -1;  // under its first sign, while placed
  };

  void SignsToStart();
  void SignsGroupsUpdPos();
  void SignsUpdateQueue();
  void GroupsPosInBounds(int g, const StripBounds& b);
  void GroupsPutSelected(int g);
  bool GroupsIsSignExists(int slot) const;
  void GroupsGoToTarget();
  void LayOut(int g);
  void ExitGame();
  bool AllPlaced() const;

 private:
  void onSkip() override;
  void onPiece(int range, int k) override;

  template <class>
  friend struct ScriptProbe;

  SIGN_GROUP strips[kSignSlots];
  int stripCount = 0;
  minigame::PickDrop hand;  // the strip in hand
  int stripOf[kSignSlots] = {};
  vec3 signPos[kSignSlots] = {};
  vec3 restPos[kSignSlots] = {};
  int slotKind[kSignSlots] = {};
  OBJECT_HANDLE signs[kSignSlots] = {}, pictures[kSignSlots] = {}, backs[kSignSlots] = {};
};
