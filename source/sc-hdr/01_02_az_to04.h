// The compiled script "01_02_az_to04.sc": the passage from room 02 through the chest to room 04.
#pragma once

#include "sc-hdr/family/PassageZone.h"

class Script_01_02_az_to04 : public PassageZone {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/01_02_az_to04.h";

  Script_01_02_az_to04();
  ~Script_01_02_az_to04() override;
};
