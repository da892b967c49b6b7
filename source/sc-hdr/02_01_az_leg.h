// The compiled script "02_01_az_leg.sc": the leg of room 01, taken through its relay.
#pragma once

#include "sc-hdr/family/TakeZone.h"

class Script_02_01_az_leg : public TakeZone {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/02_01_az_leg.h";

  Script_02_01_az_leg();
  ~Script_02_01_az_leg() override;
};
