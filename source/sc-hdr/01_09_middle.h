// The compiled script "01_09_middle.sc": the depth switch of room 09. While the hero stands
// in front of the line y = −300 the object "01_09_middle" is drawn early (render queue 5),
// behind it late (90); the switch looks every 50 ms, and only in room 09.
#pragma once

#include "sc-hdr/family/DepthSwitch.h"

class Script_01_09_middle : public DepthSwitch {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/01_09_middle.h";

  Script_01_09_middle();
  ~Script_01_09_middle() override;
};
