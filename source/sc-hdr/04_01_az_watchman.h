// The compiled script "04_01_az_watchman.sc": the watchman in room 01 of location 4, who keeps the hero
// from room 02 until they have talked; the scenario also walks the hero away from him (152).
#pragma once

#include "sc-hdr/family/CharZone.h"

class Script_04_01_az_watchman : public CharZone {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/04_01_az_watchman.h";

  Script_04_01_az_watchman();
  ~Script_04_01_az_watchman() override;

  void ON_NOTIFY(int param) override;

 private:
  int walkPending = 0;  // the scenario's walk is on: its arrival answers 152
};
