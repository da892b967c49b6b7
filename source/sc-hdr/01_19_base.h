// The compiled script "01_19_base.sc": the map puzzle of room 19. A torn map of 22 pieces
// lies scattered and turned on the board; a click turns a piece a quarter turn (left one
// way, right the other), a drag of more than 2 pixels carries it, and a piece dropped
// upright near its place snaps into it. All 22 in place fade the whole map in, and the
// camera leaves the room.
#pragma once

#include "sc-hdr/ProbeAccess.h"
#include "sc-hdr/family/Minigame.h"
#include "sc-hdr/tables/MapPieces.h"

class Script_01_19_base : public Minigame {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/01_19_base.h";

  Script_01_19_base();
  ~Script_01_19_base() override;

  void ON_CREATE() override;
  void ON_TIME(int param) override;
  void ON_NOTIFY(int param) override;

  struct MAP_PIECE {
    vec3 pos{0, 0, 0}, target{0, 0, 0};
    OBJECT_HANDLE object = 0, zone = 0;
    int placed = 0;
    int rotation = 0;  // quarter turns, 0-3
    float rotationProgress = 0;
    int rotationDir = 0;  // 0 none, 1 the index goes up, 2 it goes down
  };

  void GameOver();
  void PiecesUpdatePos();
  void PiecesUpdateQueue();
  void PiecesUpdateRotation(int i);
  void PiecesUpdateRotationAll();
  void PiecesRotationProgress();
  void PiecesRotateCurrent(int bClockWise);
  void PiecesPutSel();
  void PiecesSetFocus(int i);
  void PiecesUnfocusCurrent();
  void ArrowShow(int i);
  void ArrowAlphaProgress();
  void CheckDone();
  void TransStart();
  void TransProgress();

 private:
  void onSkip() override;
  void onPiece(int range, int k) override;

  template <class>
  friend struct ScriptProbe;

  int arrowFading = 0;
  float arrowAlpha = 0;
  int trans = 0;  // the map fades in over the placed pieces
  float transProgress = 0;
  OBJECT_HANDLE arrow = 0;
  int focused = -1;  // under the pointer, with the arrow on it
  int dragged = -1;
  MAP_PIECE pieces[kMapPieceCount];
  vec3 pressMouse{0, 0, 0};  // the pointer when the focused piece was pressed
};
