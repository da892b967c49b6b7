// The compiled script "02_05_az_to01.sc": the passage from room 05 back to room 01, which
// leads to the car ride's room 29 instead at story step 31. The hero walks whatever he holds.
#pragma once

#include "sc-hdr/family/PassageZone.h"

class Script_02_05_az_to01 : public PassageZone {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/02_05_az_to01.h";

  Script_02_05_az_to01();
  ~Script_02_05_az_to01() override;

 protected:
  void onTheWay(int progress) override;
};
