// The compiled script "01_02_az_to06.sc": the passage from room 02 to room 06, open after progress 21
// with a comment for each earlier step.
#pragma once

#include "sc-hdr/family/PassageZone.h"

class Script_01_02_az_to06 : public PassageZone {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/01_02_az_to06.h";

  Script_01_02_az_to06();
  ~Script_01_02_az_to06() override;

 protected:
  bool shut(int progress, int item) override;
};
