// The compiled script "04_02_az_to03.sc": the way from room 02 to room 03 of location 4, open late in the story.
#pragma once

#include "sc-hdr/family/PassageZone.h"

class Script_04_02_az_to03 : public PassageZone {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/04_02_az_to03.h";

  Script_04_02_az_to03();
  ~Script_04_02_az_to03() override;

 protected:
  bool shut(int progress, int item) override;
};
