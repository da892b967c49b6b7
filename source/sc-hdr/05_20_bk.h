// The compiled script "05_20_bk.sc": the car ride of room 20 that ends location 5 and loads
// location 2. Every entry hides the game interface and starts the ride a second later: two
// cars drive off, a dialog, a third car, a second dialog, then the second half of the ride,
// whose last drive asks the loader for location 2. Its steps are the rows of the ride's
// table (tables/RideSteps.h).
#pragma once

#include "sc-hdr/tables/RideSteps.h"
#include "scripts/CodeScript.h"

#include <array>
#include <cstdint>

class Script_05_20_bk : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/05_20_bk.h";

  Script_05_20_bk();
  ~Script_05_20_bk() override;

  void ON_CREATE() override;
  void ON_NOTIFY(int param, OBJECT_HANDLE who) override;
  void ON_TIME(int id) override;

  int soundPending = 0;
  std::array<std::int32_t, ride05::kCars> ends{};  // the cars' drive end values (0: none running)
  int nextLoc = 0;                                 // 0 while no ride runs
  int step = 0;                                    // -1, 1, 2, 3, 4
  int timer = 0;

 private:
  // Runs the first row for the event; false when none matches.
  bool run(ride05::Event event, int key);
};
