// The compiled script "04_02_az_nina.sc": the bride in room 02 of location 4, who only comments; her
// zone stands there only in the story's last part.
#pragma once

#include "sc-hdr/family/CharZone.h"

class Script_04_02_az_nina : public CharZone {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/04_02_az_nina.h";

  Script_04_02_az_nina();
  ~Script_04_02_az_nina() override;

  void ON_CREATE() override;
};
