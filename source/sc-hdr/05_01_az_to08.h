// The compiled script "05_01_az_to08.sc": the door from room 01 to room 08 of location 5: the hero
// walks up to it, the view changes and he walks on through it.
#pragma once

#include "sc-hdr/family/PassageZone.h"

class Script_05_01_az_to08 : public PassageZone {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/05_01_az_to08.h";

  Script_05_01_az_to08();
  ~Script_05_01_az_to08() override;

 protected:
  bool shut(int progress, int item) override;
  void arrive() override;
};
