// The compiled script "02_05_az_to09.sc": the passage from room 05 to room 09, shut with a
// comment at story step 80 until the father's second talk.
#pragma once

#include "sc-hdr/family/PassageZone.h"

class Script_02_05_az_to09 : public PassageZone {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/02_05_az_to09.h";

  Script_02_05_az_to09();
  ~Script_02_05_az_to09() override;

 protected:
  bool shut(int progress, int item) override;
};
