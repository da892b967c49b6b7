// The compiled script "01_02_az_to03.sc": the passage from room 02 to room 03.
#pragma once

#include "sc-hdr/family/PassageZone.h"

class Script_01_02_az_to03 : public PassageZone {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/01_02_az_to03.h";

  Script_01_02_az_to03();
  ~Script_01_02_az_to03() override;
};
