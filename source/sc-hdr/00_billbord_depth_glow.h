// The compiled script "00_billbord_depth_glow.sc": a glow (a billboard set, or a particle
// system) that fades in while the camera is near and still, flickers, is weighted down
// near the edges of the screen and fades out when the camera goes away.
#pragma once

#include "sc-hdr/ProbeAccess.h"
#include "scripts/CodeScript.h"

class Script_00_billbord_depth_glow : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/00_billbord_depth_glow.h";

  static constexpr int kFadeOut = 0, kOffAtOnce = 100, kFadeIn = 101;

  Script_00_billbord_depth_glow();
  ~Script_00_billbord_depth_glow() override;

  void ON_CREATE() override;
  void ON_NOTIFY(int p) override;
  void ON_TIME(int id) override;

  // The weight of a glow projected at (x, y) (fractions of the screen): full but near the
  // edges, 0..1.
  static float screenWeight(float x, float y);

 private:
  void showGlow(int show);
  void emit(int on);
  void tick();

  template <class>
  friend struct ScriptProbe;

  float glow = 0;
  int glowState = 0;  // 0 hidden, 1 fading in, 2 shown, 3 fading out
  int disabled = 0;
  char mat[128] = {};
  char bbName[128] = {};
  float dist = 0;
  int noFlash = 0, dontCareCameraMove = 0, particles = 0;
  float showSpeed = 1.5f, hideSpeed = 1.0f, baseA = 0.7f, amplA = 0.3f;
  float flickerA = 1.0f, prevFlickerA = 1.0f;
  float nextFlicker = 0;  // game clock, ms
  float flickerPeriod = 100;
  int tickTimer = 0;
  // The scene holds the billboard set or particle system of that name.
  bool present = false;
};
