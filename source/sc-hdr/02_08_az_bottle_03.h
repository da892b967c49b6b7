// The compiled script "02_08_az_bottle_03.sc": the bottle of room 08, reachable while the clip stands at its first
// place.
#pragma once

#include "sc-hdr/family/TakeZone.h"

class Script_02_08_az_bottle_03 : public TakeZone {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/02_08_az_bottle_03.h";

  Script_02_08_az_bottle_03();
  ~Script_02_08_az_bottle_03() override;
};
