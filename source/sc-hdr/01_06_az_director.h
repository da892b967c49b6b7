// The compiled script "01_06_az_director.sc": the director in room 06.
#pragma once

#include "sc-hdr/family/CharZone.h"

// Extends CharZone with its own creation, notification and idle cycle; ON_NOTIFY starts that cycle
// through StartAnimCycle once the person is placed.
class Script_01_06_az_director : public CharZone {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/01_06_az_director.h";

  Script_01_06_az_director();
  ~Script_01_06_az_director() override;

  void ON_CREATE() override;
  void ON_NOTIFY(int param) override;

 protected:
  void StartAnimCycle() override;
};
