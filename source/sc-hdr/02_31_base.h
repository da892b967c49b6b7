// The compiled script "02_31_base.sc": room 31's crane arm lifts the hero's double. On 151
// the story moves to step 26, the arm swings and the double hangs on it; the scene reports
// back 5.6 s later. Its steps are rows of the scene-steps table (tables/SceneSteps.h).
#pragma once

#include "sc-hdr/family/SceneSteps.h"

class Script_02_31_base : public SceneSteps {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/02_31_base.h";

  Script_02_31_base();
  ~Script_02_31_base() override;
};
