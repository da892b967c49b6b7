// The compiled script "01_21_base.sc": the silhouettes puzzle of room 21. Twelve objects
// lie in two rows at the top and bottom of the board, their silhouettes shuffled in two
// rows in the middle. An object carried onto a silhouette of its own shape (alike objects
// take each other's) glides to the middle line and onto it; any other drop sends it home.
// The twelfth object settled ends the puzzle.
//
// A silhouette is taken from the moment an object is sent to it, so no two objects ever
// head for one; taking an object again ends its journey and frees the silhouette it was
// heading for.
#pragma once

#include "sc-hdr/ProbeAccess.h"
#include "sc-hdr/family/Minigame.h"
#include "sc-hdr/tables/Silhouettes.h"

class Script_01_21_base : public Minigame {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/01_21_base.h";

  Script_01_21_base();
  ~Script_01_21_base() override;

  void ON_CREATE() override;
  void ON_TIME(int param) override;
  void ON_NOTIFY(int param) override;

  enum State { kAtRest = 0, kGoingHome = 1, kToMiddle = 2, kOntoSilhouette = 3 };

  struct SILHOUETTE_ITEM {
    OBJECT_HANDLE object = 0, silhouette = 0;
    vec3 pos{0, 0, 0}, home{0, 0, 0}, target{0, 0, 0};
    int state = kAtRest;
    int targetSilhouette = -1;
    int placed = 0;
    vec3 silhouettePos{0, 0, 0};
    int occupant = -1;  // the object sent to or settled on this silhouette, -1 none
  };

  void NewGame();
  void GameOver();
  void ItemsPutSel(int a);
  void ItemsGoToTarget();
  bool CheckForComplete() const;
  void PlaceItem(int k);
  // The board place p (1-12) of the object rows or of the silhouette rows.
  static vec3 place(int p, const float rowZ[2]);
  // True when object a fits silhouette b: its own, or the one of its alike partner.
  static bool fits(int a, int b);
  // Sets the list 0..11 in a random order.
  static void SortI(int list[kSilhouetteCount]);

 private:
  void onNewGame() override;
  void onSkip() override;
  void onPiece(int range, int k) override;

  template <class>
  friend struct ScriptProbe;

  SILHOUETTE_ITEM items[kSilhouetteCount];
  minigame::PickDrop hand;
};
