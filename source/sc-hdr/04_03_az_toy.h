// The compiled script "04_03_az_toy.sc": a toy of room 03 (the nine zones share it): the hero turns to the middle one,
// and the click is reported to the scenario.
#pragma once

#include "sc-hdr/family/TakeZone.h"

class Script_04_03_az_toy : public TakeZone {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/04_03_az_toy.h";

  Script_04_03_az_toy();
  ~Script_04_03_az_toy() override;
};
