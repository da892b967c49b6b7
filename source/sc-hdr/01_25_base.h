// The compiled script "01_25_base.sc": the director's candle scene in room 25. He stands with
// the lit candelabrum in his hand, walks up (151) and reports his arrival; on 153 he blows
// the candles out one by one, the room and the candle light dim, the camera follows its path,
// the city picture fades in and the scene reports 153 to the scenario.
#pragma once

#include "sc-hdr/ProbeAccess.h"
#include "scripts/CodeScript.h"

class Script_01_25_base : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/01_25_base.h";

  Script_01_25_base();
  ~Script_01_25_base() override;

  void ON_CREATE() override;
  void ON_NOTIFY(int param, OBJECT_HANDLE who) override;
  void ON_TIME(int id) override;

  static constexpr int kCandles = 3;

  void UpdateDirectorPos();
  void SyncSvecaOmni();
  void DoFire();

 private:
  unsigned warned = 0;  // the missing particle systems (bits 0 to 2) and light (bit 3) told of
  void setEmitting(int candle, int on);
  void tick();
  void cityStep();
  void endingStep();

  template <class>
  friend struct ScriptProbe;

  OBJECT_HANDLE director = 0, candelabrum = 0, candleLight = 0;
  float dt = 0;
  // The candle light: stage 0 steady, 1 brightening, 2 dimming, 3 dark.
  int lightStage = 0;
  float lightLevel = 0, flicker = -1, flickerSpeed = 0;
  vec3 lightOffset{35.38f, 21.784f, 164.97f};
  int fireOn = 0;
  float fireLevel[kCandles] = {0, 0, 0};
  float candleDelay[kCandles] = {0, 0, 0};
  int endingOn = 0, camPending = 0;
  float camDelay = 0, endDelay = 0;
  int cityWait = 0;
  float cityWaitLeft = 0;
  int cityFading = 0;
  float cityLevel = 0;
  int sceneTimer = 0;
};
