// The compiled script "05_04_middle.sc": the depth switch of location 5's room 04, which draws the
// middle ground in front of or behind the hero by where he stands on x (its row of the
// depth-switch table); it looks every millisecond, only in room 04.
#pragma once

#include "sc-hdr/family/DepthSwitch.h"

class Script_05_04_middle : public DepthSwitch {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/05_04_middle.h";

  Script_05_04_middle();
  ~Script_05_04_middle() override;
};
