// The compiled script "01_02_az_to01.sc": the passage from room 02 back to room 01, or on to room 19 or 20 as the story goes.
#pragma once

#include "sc-hdr/family/PassageZone.h"

class Script_01_02_az_to01 : public PassageZone {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/01_02_az_to01.h";

  Script_01_02_az_to01();
  ~Script_01_02_az_to01() override;
};
