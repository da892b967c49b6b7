// The compiled script "01_09_middle.sc": the depth switch of room 09. While the hero stands
// in front of the line y = −300 the object "01_09_middle" is drawn early (render queue 5),
// behind it late (90); the switch looks every 50 ms, and only in room 09.
#pragma once

#include "scripts/CodeScript.h"

class Script_01_09_middle : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/01_09_middle.h";
  static constexpr float kLine = -300.0f;
  static constexpr int kQueueInFront = 5, kQueueBehind = 90;
  static constexpr int kRoom = 9;
  static constexpr int kIntervalMs = 50;

  Script_01_09_middle();
  ~Script_01_09_middle() override;

  void ON_CREATE() override;
  void ON_TIME(int id) override;

  OBJECT_HANDLE middleHandle = 0;
  OBJECT_HANDLE hero = 0;
  int aboveLine = 1;
  int timer = 0;
  vec3 heroPos{0, 0, 0};
};
