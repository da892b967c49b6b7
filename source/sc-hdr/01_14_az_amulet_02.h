// The compiled script "01_14_az_amulet_02.sc": the second amulet of room 14, its highlight hidden when taken.
#pragma once

#include "sc-hdr/family/TakeZone.h"

class Script_01_14_az_amulet_02 : public TakeZone {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/01_14_az_amulet_02.h";

  Script_01_14_az_amulet_02();
  ~Script_01_14_az_amulet_02() override;
};
