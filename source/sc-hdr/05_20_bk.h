// The compiled script "05_20_bk.sc": the car ride of room 20 that ends location 5 and loads
// location 2. Every entry hides the game interface and starts the ride a second later: two
// cars drive off, a dialog, a third car, a second dialog, then the second half of the ride,
// whose last drive asks the loader for location 2. Its steps are rows of the scene-steps
// table (tables/SceneSteps.h).
#pragma once

#include "sc-hdr/family/SceneSteps.h"

class Script_05_20_bk : public SceneSteps {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/05_20_bk.h";

  Script_05_20_bk();
  ~Script_05_20_bk() override;
};
