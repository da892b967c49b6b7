// The compiled script "02_12_base.sc": the rope-and-pegs board of room 12. Eight pegs
// stand each at a random point of its own short track; the player laces one rope through
// all eight, peg after peg, with a rope only as long as the shortest such path plus one
// unit. A gauge shows how much of the rope is used. The eighth peg laced shakes the pegs
// for five seconds, and the puzzle ends.
#pragma once

#include "sc-hdr/ProbeAccess.h"
#include "sc-hdr/family/Minigame.h"
#include "sc-hdr/tables/PegTracks.h"

class Script_02_12_base : public Minigame {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/02_12_base.h";

  static constexpr int kSegments = kPegCount - 1;
  static constexpr int kHeldRope = kPegCount - 1;  // "02_12_rope_08", the rope in hand

  Script_02_12_base();
  ~Script_02_12_base() override;

  void ON_CREATE() override;
  void ON_TIME(int param) override;
  void ON_NOTIFY(int param) override;

  struct PEG {
    OBJECT_HANDLE object = 0;
    vec3 p1{0, 0, 0}, p2{0, 0, 0};
    float t = 0;
    vec3 pos{0, 0, 0};
    float distance[kPegCount] = {};
    vec3 swingDir{0, 0, 0}, shown{0, 0, 0};
  };

  void NewGame();
  void CalcMinLen();
  // The length of the path through the pegs in the order given.
  float GetMinLenFromPids(const int order[kPegCount]) const;
  void PipkiTakeRope(int j);
  float PipkiCalcLineLength() const;
  bool PipkiInLine(int j) const;
  bool RopesIsCanPut(int h) const;
  void RopesSelProgress();
  void RopePutAway();
  void UpdateRopes();
  void UpdateTimeLine();
  void TimeLineSetProgress(float fraction);
  void SetRope(int n, vec3 p1, vec3 p2);
  void LightTo(int j);
  void LightOff();
  void LightProgress();
  void SwingStart();
  void SwingProgress();
  void GameOver();

 private:
  void onSkip() override;
  void onPiece(int range, int k) override;

  template <class>
  friend struct ScriptProbe;

  int finished = 0;  // 1 while the final swing runs
  float limit = 0;   // the rope's length
  float laced = 0;   // the length laced so far
  float lightAlpha = 0, lightShown = -1;
  float swingTime = 0;
  OBJECT_HANDLE light = 0, timeline = 0;
  OBJECT_HANDLE ropes[kPegCount] = {};
  PEG pegs[kPegCount];
  int hovered = -1;
  int lightPeg = -1;
  int lineCount = 0;
  int ropeFrom = -1;  // the peg the rope in hand starts from; -1: nothing in hand
  int line[kPegCount] = {};
};
