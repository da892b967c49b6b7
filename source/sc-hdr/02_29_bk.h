// The compiled script "02_29_bk.sc": the car ride of room 29 that ends location 2 and loads
// location 4, twice in the story. Every entry hides the game interface; at story step 31 the
// first ride starts a second later (a drive, dialog 2018 while the car rolls on, the last
// drive), at step 81 the second (three drives at once, the motor's start and stop). The end
// of the last drive asks the loader for location 4. Its steps are rows of the scene-steps
// table (tables/SceneSteps.h).
#pragma once

#include "sc-hdr/family/SceneSteps.h"

class Script_02_29_bk : public SceneSteps {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/02_29_bk.h";

  Script_02_29_bk();
  ~Script_02_29_bk() override;
};
