// The compiled script "01_01_az_to02.sc": the passage from room 01 to room 02.
#pragma once

#include "sc-hdr/family/PassageZone.h"

class Script_01_01_az_to02 : public PassageZone {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/01_01_az_to02.h";

  Script_01_01_az_to02();
  ~Script_01_01_az_to02() override;
};
