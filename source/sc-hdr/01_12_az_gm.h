// The compiled script "01_12_az_gm.sc": the disk machine of room 12. It takes the disks
// (item 105) and the crystals (item 106) in either order once the story has enabled it
// (151); with both in place the hero steps up and the story hears 151. On 152 it plays the
// cut scene of the turning disks in room 12 and reports 152 after three seconds; on 153
// it asks the loader for location 3.
#pragma once

#include "sc-hdr/ProbeAccess.h"
#include "sc-hdr/family/Zone.h"
#include "scripts/CodeScript.h"

class Script_01_12_az_gm : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/01_12_az_gm.h";

  Script_01_12_az_gm();
  ~Script_01_12_az_gm() override;

  void ON_CREATE() override;
  void ON_SETFOCUS() override;
  void ON_KILLFOCUS() override;
  void ON_LBUTTONDOWN(vec3 pos) override {}
  void ON_LBUTTONUP(vec3 pos) override;
  void ON_NOTIFY(int param) override;
  void ON_TIME(int param) override;

  // One tick of the cut scene, `seconds` long.
  void tick(float seconds);

 private:
  // Puts one of the two items in place; `other` is the variable of the other one.
  void place(const char* shown, const char* variable, const char* relay, const char* other);
  void arrive();

  template <class>
  friend struct ScriptProbe;

  int activeFlag = 0;
  float startDelay = 0;
  float endDelay = 3.0f;
  OBJECT_HANDLE diskRotHandle = 0;
  OBJECT_HANDLE hero = 0;
  int sceneState = 0;  // 0 idle, 1 asked for, 2 hero placed, 3 turning, 4 reported
  zone::FrameTimer timer;
  vec3 diskRot{};
};
