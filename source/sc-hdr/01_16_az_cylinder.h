// The compiled script "01_16_az_cylinder.sc": the cylinder of room 16 that swings out of the
// way and back on each click, in two eased segments each way (0.4 s and two thirds of a
// second), with its clickable zone following it at the end of a motion. Disk 02 lies on
// it: shown only while it is closed and the disk has not been taken.
#pragma once

#include "sc-hdr/ProbeAccess.h"
#include "sc-hdr/family/Zone.h"
#include "scripts/CodeScript.h"

class Script_01_16_az_cylinder : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/01_16_az_cylinder.h";

  Script_01_16_az_cylinder();
  ~Script_01_16_az_cylinder() override;

  void ON_CREATE() override;
  void ON_SETFOCUS() override;
  void ON_KILLFOCUS() override;
  void ON_LBUTTONDOWN(vec3 pos) override {}
  void ON_LBUTTONUP(vec3 pos) override;
  void ON_TIME(int param) override;

  // Moves the motion on by `seconds`.
  void advance(float seconds);
  void UpdateDiskVisible();
  void updatePosByLerp();

 private:
  template <class>
  friend struct ScriptProbe;

  float progress = 0;
  int cylState = 0;  // 0 closed, 1 opening second half, 2 open, 3 closing second half
  zone::FrameTimer timer;
  OBJECT_HANDLE cylinderHandle = 0;
  OBJECT_HANDLE zoneHandle = 0;
  vec3 closedPos{};
  vec3 midPos{};
  vec3 openPos{};
};
