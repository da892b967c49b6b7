// The compiled script "01_03_az_plate.sc": the plate of room 03, slid aside to show the ticket behind it.
#pragma once

#include "sc-hdr/family/RevealZone.h"

class Script_01_03_az_plate : public RevealZone {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/01_03_az_plate.h";

  Script_01_03_az_plate();
  ~Script_01_03_az_plate() override;
};
