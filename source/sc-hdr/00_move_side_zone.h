// The compiled script "00_move_side_zone.sc": a clickable part of a room that opens and
// closes by moving and turning up to seven objects (a drawer slides, a door swings with a
// small bounce), reveals objects while open, closes its alternatives, and answers the
// script that asked for the motion once it has finished. Its open state is kept in the
// zone's "@lock" variable, so a restored game shows it open again.
#pragma once

#include "sc-hdr/ProbeAccess.h"
#include "scripts/CodeScript.h"

#include <string>

class Script_00_move_side_zone : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/00_move_side_zone.h";

  static constexpr int kMaxParts = 7, kMaxAlts = 5, kMaxOpenObjs = 16;

  // One moving part: where it stands closed and open, and the slice of the overall
  // progress during which it moves.
  struct MOVE_ANIM {
    OBJECT_HANDLE obj = 0;
    vec3 begin{0, 0, 0}, end{0, 0, 0};
    vec3 axis{0, 0, 0};
    float angle = 0;
    vec3 eulerOffset{0, 0, 0};
    float beginRot[4] = {1, 0, 0, 0}, endRot[4] = {1, 0, 0, 0};  // w, x, y, z
    float sliceStart = 0, sliceEnd = 1, sliceLength = 1;
    int moves = 0, turns = 0;
  };
  struct OpenObj {
    OBJECT_HANDLE handle = 0;
    int loaded = 0;
  };

  Script_00_move_side_zone();
  ~Script_00_move_side_zone() override;

  void ON_CREATE() override;
  void ON_TIME(int id) override;
  void ON_NOTIFY(int param, OBJECT_HANDLE who) override;
  void ON_LBUTTONUP(vec3 pos) override;
  void ON_SETFOCUS() override;
  void ON_KILLFOCUS() override;

  // How far a part is through its own slice at that overall progress, 0..1; a part with
  // an empty or reversed slice jumps at its start.
  static float sliceProgress(const MOVE_ANIM& part, float progress);

  void opening(int bump);
  void open();
  void closing();
  void close();
  void closeAlts();
  void doObjs(int show);
  void update();

 private:
  std::string zoneName;

  bool onMyCamera();
  bool checkActive(OBJECT_HANDLE obj);
  int getMyParamI(const char* prm);
  void setMyParamI(const char* prm, int val);
  void loadAlts();
  void loadObjs();
  void loadParam(int index);
  void moveInit(MOVE_ANIM& anim, OBJECT_HANDLE obj, vec3 offset);
  void moveUpdate(MOVE_ANIM& anim, float t);
  void rotateInit(MOVE_ANIM& anim, OBJECT_HANDLE obj, vec3 axis, float angle);
  void rotateUpdate(MOVE_ANIM& anim, float t);
  void answerRequester();
  void stopTimer(int lock);

  template <class>
  friend struct ScriptProbe;

  int hint = 0;
  int noHide = 0;
  int curCam = 0;
  int movePartsNum = 0;
  float time = 1.0f;
  int soundOpen = 0;

  float progress = 0;
  int zoneState = 0;  // 0 closed, 1 opening, 2 open, 3 closing
  int closeAfterOpen = 0;
  int moveTimer = 0;
  float tickSeconds = 0;
  OBJECT_HANDLE requester = 0;
  int answer = 0;

  OBJECT_HANDLE alts[kMaxAlts] = {};
  int altCount = 0;
  OpenObj openObjs[kMaxOpenObjs];
  MOVE_ANIM parts[kMaxParts];
};
