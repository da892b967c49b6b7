// The compiled script "01_09_az_map_01.sc": the map of room 09, taken.
#pragma once

#include "sc-hdr/family/TakeZone.h"

class Script_01_09_az_map_01 : public TakeZone {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/01_09_az_map_01.h";

  Script_01_09_az_map_01();
  ~Script_01_09_az_map_01() override;
};
