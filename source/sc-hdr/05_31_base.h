// The compiled script "05_31_base.sc": the engine room. When the scenario opens it (151) the
// five engines of the location take their still look again, and a moment later it answers
// the scenario with 777. Its steps are rows of the scene-steps table (tables/SceneSteps.h).
#pragma once

#include "sc-hdr/family/SceneSteps.h"

class Script_05_31_base : public SceneSteps {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/05_31_base.h";

  Script_05_31_base();
  ~Script_05_31_base() override;
};
