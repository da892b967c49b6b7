// The compiled script "02_14_base.sc": the sorting board of room 14. Sixteen pieces in
// four groups stand in the corners of a 5 x 5 board with five blocked places; a selected
// piece slides along its row or column to a free place with nothing in between. Every
// group moved one corner on, clockwise, lights the whole board for five seconds and ends
// the puzzle. Each place is a click zone that sends its number; the pointer held on a
// selected piece and rested on a place it can reach slides it there as well.
#pragma once

#include "sc-hdr/ProbeAccess.h"
#include "sc-hdr/family/Minigame.h"
#include "sc-hdr/tables/Sorting.h"

class Script_02_14_base : public Minigame {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/02_14_base.h";

  Script_02_14_base();
  ~Script_02_14_base() override;

  void ON_CREATE() override;
  void ON_TIME(int param) override;
  void ON_NOTIFY(int param) override;

  struct PLACE {
    OBJECT_HANDLE zone = 0;
    vec3 pos{0, 0, 0};
    int active = 0;
  };
  struct SORT_PIECE {
    OBJECT_HANDLE object = 0, companion = 0;
    float alpha = 0, shown = -1;
    bool lit = false;  // its highlight material is there
    char material[40] = {};
    int place = -1;
    int from = -1, to = -1;  // -1: at rest
    float progress = 0;
    vec3 pos{0, 0, 0};
  };

  void NewGame();
  // -2 for a blocked place, the piece standing on p, or -1.
  int GetItemFromPlace(int p) const;
  // True when the piece on a can slide straight to b: same row or column, and every place
  // after a up to b free.
  bool ItemsIsNear(int a, int b) const;
  bool AnyGliding() const;
  void ItemsSort();
  void ItemsSelectPlace(int p);
  void ItemsStartSlide(int p);  // the selected piece slides to p
  void ItemsGoToTarget();
  void ItemsUpdatePosition(int i);
  void ItemsLightsProgress();
  bool CheckForComplete() const;
  void ExitGame();
  void ExitProgress();
  void GameOver();

 private:
  void onNewGame() override;
  void onSkip() override;
  void onPiece(int range, int k) override;

  template <class>
  friend struct ScriptProbe;

  PLACE places[kSortPlaces];
  SORT_PIECE pieces[kSortPieces];
  int exitFlag = 0;
  float exitProgress = 0;
  float hoverCountdown = 0;
  OBJECT_HANDLE indicator = 0;
  int hovered = -1, pressed = -1, selected = -1;
};
