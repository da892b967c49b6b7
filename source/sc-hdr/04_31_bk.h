// The compiled script "04_31_bk.sc": the car ride of room 31 that ends location 4. Every
// entry hides the game interface; at story step 41 the car drives back to location 1 (step
// 42), at step 52 on to location 5 (step 60): a second after the entry its drive starts
// with the car's sound, and at the drive's end the loader changes the location.
#pragma once

#include "scripts/CodeScript.h"

#include <cstdint>

class Script_04_31_bk : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/04_31_bk.h";

  Script_04_31_bk();
  ~Script_04_31_bk() override;

  void ON_CREATE() override;
  void ON_NOTIFY(int param, OBJECT_HANDLE who) override;
  void ON_TIME(int id) override;

  int nextLoc = 0;  // the location loaded at the end; 0 while no ride runs
  // -1 or -2 while the drive to location 1 or 5 waits for the timer, then the drive's end
  // value (0 once it has ended)
  std::int32_t state = 0;
  int timer = 0;

 private:
  void driveEnded();
};
