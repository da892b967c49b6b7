// The compiled script "00_near_open_zone.sc": a close-up that opens an object (a lid, a
// door), lets the player take what lies inside once two script values hold, reports the
// pick as a mission step, may start a dialog, and flies out when the button is released.
#pragma once

#include "sc-hdr/ProbeAccess.h"
#include "scripts/CodeScript.h"

#include <string>

class Script_00_near_open_zone : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/00_near_open_zone.h";

  Script_00_near_open_zone();
  ~Script_00_near_open_zone() override;

  void ON_CREATE() override;
  void ON_TIME(int id) override;
  void ON_NOTIFY(int param, OBJECT_HANDLE who) override;
  void ON_LBUTTONUP(vec3 pos) override;
  void ON_SETFOCUS() override;
  void ON_KILLFOCUS() override;

  // One way to take what lies inside: its object, its two conditions, its report and its
  // dialog.
  struct Pick {
    OBJECT_HANDLE obj = 0;
    int pickedScriptId = 0, pickedScriptValue = 0;
    int zoneScriptId = 0, zoneScriptValue = 0;
    int updateMissionId = 0, startMissionId = 0, finishMissionId = 0;
    int dialogIdAfterPick = 0;
  };
  // The notify that reports a pick to the game interface, 0 for none.
  static int missionReport(const Pick& pick);

  void pickStep();

 private:
  void readPick(Pick& p, const char* suffix);
  bool canPick(const Pick& p);
  void takePick(const Pick& p);
  void startReleaseWatch();

  template <class>
  friend struct ScriptProbe;

  OBJECT_HANDLE camMove = 0, animObj = 0;
  int camIn = 0, camOut = 0;
  std::string openAnimSkeleton, openAnim, closeAnimSkeleton, closeAnim;
  Pick pick, pick02;
  int hasPick02 = 0;  // the scene gives the second pick
  int zoneState = 0;  // 0 idle, 1 flying in, 2 in the close-up, 3 flying out
  int releaseTimer = -1;
  int buttonNow = 0, buttonBefore = 0;
};
