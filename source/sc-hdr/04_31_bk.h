// The compiled script "04_31_bk.sc": the car ride of room 31 that ends location 4. Every
// entry hides the game interface; at story step 41 the car drives back to location 1 (step
// 42), at step 52 on to location 5 (step 60): a second after the entry its drive starts
// with the car's sound, and at the drive's end the loader changes the location. Its steps
// are rows of the scene-steps table (tables/SceneSteps.h).
#pragma once

#include "sc-hdr/family/SceneSteps.h"

class Script_04_31_bk : public SceneSteps {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/04_31_bk.h";

  Script_04_31_bk();
  ~Script_04_31_bk() override;
};
