// The compiled script "05_02_az_adv.sc": the advertisement in room 02 of location 5, used once at one
// point of the story and gone for good after.
#pragma once

#include "sc-hdr/family/TakeZone.h"

class Script_05_02_az_adv : public TakeZone {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/05_02_az_adv.h";

  Script_05_02_az_adv();
  ~Script_05_02_az_adv() override;
};
