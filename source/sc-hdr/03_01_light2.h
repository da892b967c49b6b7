// The compiled script "03_01_light2.sc": the light of room 01 of location 3 turns about z,
// 5 degrees a second, for as long as the location lives.
#pragma once

#include "sc-hdr/family/RoomEffects.h"

class Script_03_01_light2 : public TurningEffect {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/03_01_light2.h";

  Script_03_01_light2();
  ~Script_03_01_light2() override;
};
