// The compiled script "05_01_cp1.sc": the traffic light of the street. Its five lamps (the
// objects its parameters `node1` … `node5` name) run through a pattern of 30 steps of 250 ms,
// lit where a step's bit is set (or where it is clear, with `turn_on` 0); the signal
// "05_01_svetofor1" blinks 0.75 s on, 0.75 s off. The lamps are updated only while the camera
// is in location 5 room 1 or location 3 room 4; the pattern counts on everywhere.
#pragma once

#include "sc-hdr/ProbeAccess.h"
#include "scripts/CodeScript.h"

#include <array>
#include <cstdint>

class Script_05_01_cp1 : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/05_01_cp1.h";
  static constexpr int kSteps = 30;
  static constexpr int kLamps = 5;

  Script_05_01_cp1();
  ~Script_05_01_cp1() override;

  void ON_CREATE() override;
  void ON_TIME(int id) override;

 private:
  void updateVisibility();

  template <class>
  friend struct ScriptProbe;

  std::array<OBJECT_HANDLE, kLamps> lamps{};  // 0: no lamp of that number
  int turnOn = 0;
  OBJECT_HANDLE signal = 0;
  std::uint8_t step = 0;
  int blink = 0;  // 0 to 5: the signal is lit below 3
  int timer = 0;
  std::array<std::uint8_t, kSteps> pattern{};  // bit i: lamp i + 1
};
