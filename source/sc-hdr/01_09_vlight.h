// The compiled script "01_09_vlight.sc": a flickering light on any object. Its brightness
// climbs to 1 and falls to "min_a" at rates drawn anew at each bound ("rgb_speed" scales
// them), and colours the object's "material" every frame. Without "rgb_speed" the rates
// become 0 at the first bound and the light stays steady; without "min_a" it falls to 0.
#pragma once

#include "sc-hdr/ProbeAccess.h"
#include "sc-hdr/family/Zone.h"
#include "scripts/CodeScript.h"

class Script_01_09_vlight : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/01_09_vlight.h";

  Script_01_09_vlight();
  ~Script_01_09_vlight() override;

  void ON_CREATE() override;
  void ON_TIME(int id) override;

 private:
  template <class>
  friend struct ScriptProbe;

  char materialName[256] = {};
  float rate = 2.0f;
  float rgbSpeed = 0;
  float brightness = 1.0f;
  float minBrightness = 0;
  zone::FrameTimer timer;
};
