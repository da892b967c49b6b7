// The compiled script "02_01_middle1.sc": the depth switch of room 01 of
// location 2. While the hero stands at or behind the line y = −270 the object
// "02_01_middle1" is drawn late (render queue 90), in front of it early (7); the switch
// looks every 50 ms, on any timer message, and only in room 01.
#pragma once

#include "sc-hdr/family/DepthSwitch.h"

class Script_02_01_middle1 : public DepthSwitch {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/02_01_middle1.h";

  Script_02_01_middle1();
  ~Script_02_01_middle1() override;
};
