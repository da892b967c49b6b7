// The compiled script "05_04_az_table.sc": the table in room 04 of location 5: at one point of the story
// the hero walks up to it.
#pragma once

#include "sc-hdr/family/TakeZone.h"

class Script_05_04_az_table : public TakeZone {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/05_04_az_table.h";

  Script_05_04_az_table();
  ~Script_05_04_az_table() override;
};
