// The compiled script "03_08_base.sc": the mirror of room 08. On 151, after a short pause,
// the mirror glows up, cracks, drops its chains and lock, the camera flies its path and the
// mirror's copy fades out; then the scene reports back. Each step waits for the end of the
// animation before it. Its steps are rows of the scene-steps table (tables/SceneSteps.h).
#pragma once

#include "sc-hdr/family/SceneSteps.h"

class Script_03_08_base : public SceneSteps {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/03_08_base.h";

  Script_03_08_base();
  ~Script_03_08_base() override;
};
