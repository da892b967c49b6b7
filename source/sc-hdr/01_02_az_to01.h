// The compiled script "01_02_az_to01.sc": the passage from room 02 back to room 01, or on to room 19 or 20 as the story goes:
// shut while the story waits in room 02 ("item118" and the progress).
#pragma once

#include "sc-hdr/family/PassageZone.h"

class Script_01_02_az_to01 : public PassageZone {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/01_02_az_to01.h";

  Script_01_02_az_to01();
  ~Script_01_02_az_to01() override;

 protected:
  bool shut(int progress, int item) override;
  void onTheWay(int progress) override;
};
