// The compiled script "02_05_az_to06.sc": the passage from room 05 to room 06.
#pragma once

#include "sc-hdr/family/PassageZone.h"

class Script_02_05_az_to06 : public PassageZone {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/02_05_az_to06.h";

  Script_02_05_az_to06();
  ~Script_02_05_az_to06() override;
};
