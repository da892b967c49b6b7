// The compiled script "01_02_sparkle.sc": the beginner's sparkles of rooms 02, 03 and 05 at
// story steps 3 and 4. Every 5 s it chooses a sparkle for the current room (GetSparkle,
// candidates in kSparkleRooms), fades it in over 1 s, holds it 1 s and fades it out over
// 1 s; once the story has passed step 4 it stops.
#pragma once

#include "sc-hdr/ProbeAccess.h"
#include "sc-hdr/family/SparkleChoice.h"
#include "sc-hdr/family/Zone.h"
#include "scripts/CodeScript.h"

class Script_01_02_sparkle : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/01_02_sparkle.h";
  enum State { kOff = 0, kWaiting = 1, kFadeIn = 2, kHold = 3, kFadeOut = 4 };
  static constexpr int kLastStep = sparkle::kLastStep;

  Script_01_02_sparkle();
  ~Script_01_02_sparkle() override;

  void ON_CREATE() override;
  void ON_TIME(int id) override;

  // Writes `materialName` (and `peak` in room 02) for the sparkle to light: its number
  // (1 and up), 0 for none this time, −1 once the hint is over (sparkle::choose).
  int GetSparkle();

 private:
  void light(float b);

  template <class>
  friend struct ScriptProbe;

  char materialName[256] = {};
  int hintState = kOff;
  float peak = 0.5f;
  float progress = 0;
  zone::FrameTimer timer;
};
