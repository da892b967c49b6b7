// The compiled script "04_02_az_generator.sc": the generator in room 02 of location 4, which takes its two
// parts (items 142 and 143) once both have been found.
#pragma once

#include "sc-hdr/family/CharZone.h"

class Script_04_02_az_generator : public CharZone {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/04_02_az_generator.h";

  Script_04_02_az_generator();
  ~Script_04_02_az_generator() override;

  void ON_SETFOCUS() override;
  void ON_NOTIFY(int param) override;
};
