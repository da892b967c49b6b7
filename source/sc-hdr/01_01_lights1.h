// The compiled script "01_01_lights1.sc": the lamp of room 01. It burns steadily, dims,
// then flutters through ever shorter phases and starts over (kLampPhases); its
// brightness is redrawn every 0.01 s on the material "01_01_lights1".
#pragma once

#include "sc-hdr/ProbeAccess.h"
#include "sc-hdr/family/Zone.h"
#include "scripts/CodeScript.h"

class Script_01_01_lights1 : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/01_01_lights1.h";
  static constexpr const char* kMaterial = "01_01_lights1";
  static constexpr float kRedraw = 0.01f;

  Script_01_01_lights1();
  ~Script_01_01_lights1() override;

  void ON_CREATE() override;
  void ON_TIME(int id) override;

  // The brightness of a phase for r = cosmeticRandomValue() modulo 100.
  static float brightness(int phase, int r);

 private:
  template <class>
  friend struct ScriptProbe;

  float phaseTime = 0;
  float changeCountdown = kRedraw;
  int phase = 0;
  zone::FrameTimer timer;
  bool materialThere = false;
};
