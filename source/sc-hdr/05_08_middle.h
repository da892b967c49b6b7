// The compiled script "05_08_middle.sc": the depth switch of location 5's room 08, which draws the
// middle ground in front of or behind the hero by where he stands on x (its row of the
// depth-switch table); it looks every millisecond, only in room 08.
#pragma once

#include "sc-hdr/family/DepthSwitch.h"

class Script_05_08_middle : public DepthSwitch {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/05_08_middle.h";

  Script_05_08_middle();
  ~Script_05_08_middle() override;
};
