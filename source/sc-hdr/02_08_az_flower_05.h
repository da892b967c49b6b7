// The compiled script "02_08_az_flower_05.sc": the flower of room 08, reachable while the clip stands at its second
// place.
#pragma once

#include "sc-hdr/family/TakeZone.h"

class Script_02_08_az_flower_05 : public TakeZone {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/02_08_az_flower_05.h";

  Script_02_08_az_flower_05();
  ~Script_02_08_az_flower_05() override;
};
