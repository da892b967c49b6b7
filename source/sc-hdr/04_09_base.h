// The compiled script "04_09_base.sc": the wires board of room 9 of location 4. 57 square
// tiles stand in one of four quarter turns each; a click turns one tile a quarter turn
// further with a short overshooting swing, one tile at a time. Every tile back at its home
// turn mends the wires and lights location 4 up.
#pragma once

#include "sc-hdr/ProbeAccess.h"
#include "sc-hdr/family/Minigame.h"

class Script_04_09_base : public Minigame {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/04_09_base.h";

  static constexpr int kTiles = 57;

  Script_04_09_base();
  ~Script_04_09_base() override;

  void ON_CREATE() override;
  void ON_TIME(int param) override;
  void ON_NOTIFY(int param) override;

  struct WIRE_TILE {
    int quarters = 0;    // 0-3
    float progress = 0;  // of the running quarter turn, 0 to 1
    OBJECT_HANDLE handle = 0;
  };

  void NewGame();
  void GameOver();
  void WiresUpdateRotation();
  void WiresRotateCurrent();
  bool CheckForComplete() const;

 private:
  void onNewGame() override;
  void onSkip() override;
  void onPiece(int range, int k) override;

  template <class>
  friend struct ScriptProbe;

  int turning = -1;  // the tile whose quarter turn runs, -1 for none
  WIRE_TILE tiles[kTiles];
};
