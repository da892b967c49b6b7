// The compiled script "04_01_az_to02.sc": the way from room 01 to room 02 of location 4, past the watchman
// until he has let the hero through; the scenario also walks the hero there (151).
#pragma once

#include "sc-hdr/family/PassageZone.h"

class Script_04_01_az_to02 : public PassageZone {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/04_01_az_to02.h";

  Script_04_01_az_to02();
  ~Script_04_01_az_to02() override;

  void ON_LBUTTONUP(vec3 pos) override;
  void ON_NOTIFY(int param) override;

 protected:
  bool shut(int progress, int item) override;
  void arrive() override;

 private:
  int arrivalPending = 0;  // the scenario's walk is on: its arrival answers 151
};
