// The compiled script "02_13_base.sc": the jigsaw of room 13. Nine parts of a picture lie
// shuffled at both sides of the board; a part carried near a free cell of the 3 x 3 frame
// snaps to it and glides there, any other drop sends it gliding back to its side place. A
// cell is claimed from the moment a part is sent to it. Every part settled in its own
// cell ends the puzzle.
#pragma once

#include "sc-hdr/ProbeAccess.h"
#include "sc-hdr/family/Minigame.h"
#include "sc-hdr/tables/Jigsaw.h"

class Script_02_13_base : public Minigame {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/02_13_base.h";

  Script_02_13_base();
  ~Script_02_13_base() override;

  void ON_CREATE() override;
  void ON_TIME(int param) override;
  void ON_NOTIFY(int param) override;

  struct JIGSAW_PART {
    vec3 side{0, 0, 0};    // its place at the side of the board
    vec3 target{0, 0, 0};  // where it glides to
    vec3 pos{0, 0, 0};
    int moving = 0;
    OBJECT_HANDLE object = 0;
    int cell = -1;  // the cell it is sent to or lies in
  };

  void NewGame() {}
  void PartSortStartPos();
  void PartsToStart();
  void PartsUpdatePos();
  void PartsDropSel(int k);  // the part k has just been let go
  void PartsGoToTarget();
  void CheckComplete();
  void GameOver();

 private:
  void onNewGame() override;
  void onSkip() override;
  void onPiece(int range, int k) override;

  template <class>
  friend struct ScriptProbe;

  JIGSAW_PART parts[kJigsawParts];
  vec3 cells[kJigsawParts];
  minigame::PickDrop hand;
};
