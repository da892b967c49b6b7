// The compiled script "01_02_az_to04.sc": the passage from room 02 through the chest to room 04:
// the chest opens once with its key (item 102) and stays open; every passage through it
// shows the chest and is counted.
#pragma once

#include "sc-hdr/family/PassageZone.h"

class Script_01_02_az_to04 : public PassageZone {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/01_02_az_to04.h";

  Script_01_02_az_to04();
  ~Script_01_02_az_to04() override;

  void ON_CREATE() override;

 protected:
  bool shut(int progress, int item) override;
  void arrive() override;
};
