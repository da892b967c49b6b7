// The compiled script "01_20_bk.sc": the car ride out of location 1 in room 20. Entering the
// room hides the game interface; a second later the car's ride animation starts ("01" to
// location 2 at story step 25, "04" to location 4 otherwise), and a second after its end
// the loader changes the location.
#pragma once

#include "scripts/CodeScript.h"

#include <cstdint>

class Script_01_20_bk : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/01_20_bk.h";

  Script_01_20_bk();
  ~Script_01_20_bk() override;

  void ON_CREATE() override;
  void ON_NOTIFY(int param, OBJECT_HANDLE who) override;
  void ON_TIME(int id) override;

  int targetLoc = 0;  // 0 none yet; 2 or 4
  // -1 ride to location 4 pending, 0 ride to location 2 pending, 1 riding, 2 waiting to change
  // location, 3 change asked of the loader
  int rideStep = 0;
  int rideTimer = 0;
  std::int32_t rideEnd = 0;  // what the ride animation's end notify carries

 private:
  void startRide(const char* skeleton, const char* anim);
  void rideEnded();
  void showCar(int show);
};
