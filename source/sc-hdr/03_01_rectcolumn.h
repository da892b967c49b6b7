// The compiled script "03_01_rectcolumn.sc": the depth switch of room 01 of
// location 3. While the hero stands at or behind the line y = 3050 the column
// "03_01_rectcolumn" is drawn early (render queue 4), in front of it late (85); the
// switch looks every 50 ms, and only in room 01.
#pragma once

#include "sc-hdr/family/DepthSwitch.h"

class Script_03_01_rectcolumn : public DepthSwitch {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/03_01_rectcolumn.h";

  Script_03_01_rectcolumn();
  ~Script_03_01_rectcolumn() override;
};
