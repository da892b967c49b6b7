// The compiled script "02_09_az_to10.sc": the passage from room 09 to room 10, open once item 125 puts the chest in
// place.
#pragma once

#include "sc-hdr/family/PassageZone.h"

class Script_02_09_az_to10 : public PassageZone {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/02_09_az_to10.h";

  Script_02_09_az_to10();
  ~Script_02_09_az_to10() override;
};
