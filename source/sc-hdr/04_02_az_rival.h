// The compiled script "04_02_az_rival.sc": the rival in room 02 of location 4; the scenario walks the
// hero over to him (154) and shows his zone again (155).
#pragma once

#include "sc-hdr/family/CharZone.h"

class Script_04_02_az_rival : public CharZone {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/04_02_az_rival.h";

  Script_04_02_az_rival();
  ~Script_04_02_az_rival() override;

  void ON_CREATE() override;
  void ON_NOTIFY(int param) override;
};
