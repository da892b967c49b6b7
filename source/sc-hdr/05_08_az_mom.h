// The compiled script "05_08_az_mom.sc": the mother in room 08 of location 5; the signs puzzle puts
// the hero's double at her side (99).
#pragma once

#include "sc-hdr/family/CharZone.h"

class Script_05_08_az_mom : public CharZone {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/05_08_az_mom.h";

  Script_05_08_az_mom();
  ~Script_05_08_az_mom() override;

  void ON_NOTIFY(int param) override;
};
