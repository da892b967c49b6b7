// The compiled script "01_27_base.sc": the photograph of room 27 that zooms in. A second
// after 151 it grows past its size and settles back (2.5 s), holds for 3 s, and the scene
// ends: story step 45, 777 to the game interface and 101 to "01_02_photo".
#pragma once

#include "sc-hdr/ProbeAccess.h"
#include "scripts/CodeScript.h"

class Script_01_27_base : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/01_27_base.h";

  Script_01_27_base();
  ~Script_01_27_base() override;

  void ON_CREATE() override;
  void ON_NOTIFY(int param, OBJECT_HANDLE who) override;
  void ON_TIME(int id) override;

 private:
  template <class>
  friend struct ScriptProbe;

  OBJECT_HANDLE photo = 0;
  float zoomT = 0;
  int zoomStage = 0;  // 0 waiting, 1 zooming, 2 holding, 3 last second
  int zoomTimer = 0;
};
