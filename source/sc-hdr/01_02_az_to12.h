// The compiled script "01_02_az_to12.sc": the passage from room 02 to room 12, open after progress 5
// and inert from 22 to 25.
#pragma once

#include "sc-hdr/family/PassageZone.h"

class Script_01_02_az_to12 : public PassageZone {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/01_02_az_to12.h";

  Script_01_02_az_to12();
  ~Script_01_02_az_to12() override;

 protected:
  bool inert() const override;
  bool shut(int progress, int item) override;
};
