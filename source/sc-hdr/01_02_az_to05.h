// The compiled script "01_02_az_to05.sc": the passage from room 02 to room 05.
#pragma once

#include "sc-hdr/family/PassageZone.h"

class Script_01_02_az_to05 : public PassageZone {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/01_02_az_to05.h";

  Script_01_02_az_to05();
  ~Script_01_02_az_to05() override;
};
