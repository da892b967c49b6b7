// The compiled script "02_01_az_barrel.sc": the barrel of room 01. Item 122 used on it once
// fills the can (reported through the can's relay "02_01_can2"); an empty hand gets a
// comment, another item nothing.
#pragma once

#include "sc-hdr/family/TakeZone.h"

class Script_02_01_az_barrel : public TakeZone {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/02_01_az_barrel.h";

  Script_02_01_az_barrel();
  ~Script_02_01_az_barrel() override;

 protected:
  bool counts() override;
  void act() override;
};
