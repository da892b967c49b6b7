// The compiled script "00_near_plane_mini.sc": the entry to a puzzle played in a
// close-up, entered and left through the snapshot fader. The puzzle's object is told 1
// when the view has jumped in and 2 when it has jumped out; while the puzzle runs only
// its own objects can be picked.
#pragma once

#include "sc-hdr/ProbeAccess.h"
#include "scripts/CodeScript.h"

class Script_00_near_plane_mini : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/00_near_plane_mini.h";

  Script_00_near_plane_mini();
  ~Script_00_near_plane_mini() override;

  void ON_CREATE() override;
  void ON_NOTIFY(int param, OBJECT_HANDLE who) override;
  void ON_LBUTTONUP(vec3 pos) override;
  void ON_SETFOCUS() override;
  void ON_KILLFOCUS() override;

  void fly_in();

 private:
  template <class>
  friend struct ScriptProbe;

  OBJECT_HANDLE fader = 0, gameInterface = 0, minigame = 0;
  int camInMsg = 0, camOutMsg = 0;
  int zoneState = 0;  // 0 idle, 1 flying in, 2 in the minigame, 3 flying out
  int minigameDone = 0;
};
