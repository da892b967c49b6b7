// The compiled script "05_01_az_to04.sc": the way from room 01 to room 04 of location 5, which the
// scenario also drives: it walks the hero there (152) and, for the psychologist's scene,
// has every later arrival answer it instead of moving the view (154).
#pragma once

#include "sc-hdr/family/PassageZone.h"

class Script_05_01_az_to04 : public PassageZone {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/05_01_az_to04.h";

  Script_05_01_az_to04();
  ~Script_05_01_az_to04() override;

  void ON_CREATE() override;
  void ON_SETFOCUS() override;
  void ON_NOTIFY(int param) override;

 protected:
  bool shut(int progress, int item) override;
  void arrive() override;

 private:
  void UpdateGuy1Pos();

  int released = 0;  // set by the scenario's 154, for as long as the scene lives
};
