// The compiled script "02_29_bk.sc": the car ride of room 29 that ends location 2 and loads
// location 4, twice in the story. Every entry hides the game interface; at story step 31 the
// first ride starts a second later (a drive, dialog 2018 while the car rolls on, the last
// drive), at step 81 the second (three drives at once, the motor's start and stop). The end
// of the last drive asks the loader for location 4.
#pragma once

#include "scripts/CodeScript.h"

#include <cstdint>

class Script_02_29_bk : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/02_29_bk.h";

  Script_02_29_bk();
  ~Script_02_29_bk() override;

  void ON_CREATE() override;
  void ON_NOTIFY(int param, OBJECT_HANDLE who) override;
  void ON_TIME(int id) override;

  int nextLoc = 0;  // the location loaded at the end; 0 while no ride runs
  // -1 to -4 the ride's timed steps; during the first ride's first drive its end value; 0
  // otherwise.
  std::int32_t rideStep = 0;
  int timer = 0;

 private:
  void firstDriveEnded();
  void lastDriveEnded();
};
