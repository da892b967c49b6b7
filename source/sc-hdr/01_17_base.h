// The compiled script "01_17_base.sc": the ropes board of room 17. Ten pins on the left,
// ten on the right; the player stretches ropes between them until every left pin is
// joined to the right pin that the drawn layout asks for. The layout shows itself in the
// colours of the painted rope segments and the reel pictures.
#pragma once

#include "sc-hdr/ProbeAccess.h"
#include "sc-hdr/family/Minigame.h"
#include "sc-hdr/tables/Ropes.h"

class Script_01_17_base : public Minigame {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/01_17_base.h";

  static constexpr int kPins = kRopePins;
  static constexpr int kRopes = 10;
  static constexpr int kHeldRope = 10;  // "01_17_rope_11", the rope in hand

  Script_01_17_base();
  ~Script_01_17_base() override;

  void ON_CREATE() override;
  void ON_TIME(int param) override;
  void ON_NOTIFY(int param) override;

  struct Rope {
    OBJECT_HANDLE handle = 0;
    int connected = -1;  // right pin 10-19, or -1
  };
  struct PIN_LIGHT {
    OBJECT_HANDLE handle = 0;
    int state = 0;  // 0 idle, 1 flash, 2 hold, 3 fade, 4 final, -1 lit for good
    float progress = 0, alpha = 0, angle = 0;
    float shown = -1;  // the alpha its material shows
    char material[64] = {};
  };

  void NewGame();
  void GameOver();
  void GameExit() {}
  void RopeTake();
  void RopeAttachTo(int pin);
  void RopeDrop();
  int PinGetConnected(int pin) const;
  void PinDisconnect(int pin);
  bool RopeIsDone(int left) const;
  bool IsGameDone() const;
  void RopeCurProgress();
  void SetRope(int n, vec3 p1, vec3 p2);
  void PL_Progress();
  void PL_UpdateAlpha();
  void ExitStart();
  void ExitProgress();

  // The board point under the pointer.
  vec3 boardPoint() const;

 private:
  void onNewGame() override;
  void onSkip() override;
  void onPiece(int range, int k) override;
  void onOther(int param) override;

  template <class>
  friend struct ScriptProbe;

  int exitState = 0;  // 1 while the solved board shows itself
  float exitProgress = 0;
  Rope ropes[kRopes + 1];
  int layout = 0;
  int nPinIndex = -1;   // the pin under the pointer
  int takeStart = -1;   // the pin at which the current take started
  int hangingPin = -1;  // the pin the rope in hand hangs from; -1: nothing in hand
  PIN_LIGHT lights[kPins];
  vec3 pinPos[kPins] = {};
  // The ends the rope in hand was last stretched between; a take stretches it afresh.
  vec3 heldFrom{0, 0, 0}, heldTo{0, 0, 0};
  bool heldStretched = false;
};
