// The compiled script "04_03_az_to08.sc": the way up from room 03 to room 08 of location 4, once the ladder
// (item 162) has been put up.
#pragma once

#include "sc-hdr/family/PassageZone.h"

class Script_04_03_az_to08 : public PassageZone {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/04_03_az_to08.h";

  Script_04_03_az_to08();
  ~Script_04_03_az_to08() override;

  void ON_CREATE() override;
};
