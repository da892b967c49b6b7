// The compiled script "03_01_az_to03.sc": the passage from room 01 to room 03, up the steps
// that item 107 puts in place. Until then every click counts for the scenario; once they
// stand, the steps themselves let the hero through as an empty hand does.
#pragma once

#include "sc-hdr/family/PassageZone.h"

class Script_03_01_az_to03 : public PassageZone {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/03_01_az_to03.h";

  Script_03_01_az_to03();
  ~Script_03_01_az_to03() override;

 protected:
  bool shut(int progress, int item) override;
  // The walk mesh is looked up at each walk.
  OBJECT_HANDLE walkSurface() override;
};
