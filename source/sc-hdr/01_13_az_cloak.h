// The compiled script "01_13_az_cloak.sc": the cloak of room 13, taken once the story allows it.
#pragma once

#include "sc-hdr/family/TakeZone.h"

class Script_01_13_az_cloak : public TakeZone {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/01_13_az_cloak.h";

  Script_01_13_az_cloak();
  ~Script_01_13_az_cloak() override;
};
