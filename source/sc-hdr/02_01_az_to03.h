// The compiled script "02_01_az_to03.sc": the passage from room 01 to room 03, shut by the thorns until item 121 clears
// them.
#pragma once

#include "sc-hdr/family/PassageZone.h"

class Script_02_01_az_to03 : public PassageZone {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/02_01_az_to03.h";

  Script_02_01_az_to03();
  ~Script_02_01_az_to03() override;
};
