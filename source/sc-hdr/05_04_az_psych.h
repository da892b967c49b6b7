// The compiled script "05_04_az_psych.sc": the psychologist in room 04 of location 5; the last talk
// opens the way back to room 01.
#pragma once

#include "sc-hdr/family/CharZone.h"

class Script_05_04_az_psych : public CharZone {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/05_04_az_psych.h";

  Script_05_04_az_psych();
  ~Script_05_04_az_psych() override;

  void ON_NOTIFY(int param) override;
};
