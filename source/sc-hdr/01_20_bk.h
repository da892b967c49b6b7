// The compiled script "01_20_bk.sc": the car ride out of location 1 in room 20. Entering the
// room hides the game interface; a second later the car's ride animation starts ("01" to
// location 2 at story step 25, "04" to location 4 otherwise), and a second after its end
// the loader changes the location. Its steps are rows of the scene-steps table
// (tables/SceneSteps.h).
#pragma once

#include "sc-hdr/family/SceneSteps.h"

class Script_01_20_bk : public SceneSteps {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/01_20_bk.h";

  Script_01_20_bk();
  ~Script_01_20_bk() override;
};
