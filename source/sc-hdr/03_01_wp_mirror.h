// The compiled script "03_01_wp_mirror.sc": the magic mirror of room 01 of location 3, on
// the walk surface in front of it. On 151 or 152, after a pause, the mirror's light comes
// up, the hero walks into the mirror over this object, and the light goes down again. At
// his arrival the scene reports back while the story is at step 10 or lower; later the
// mirror takes the game back to location 1. Its steps are rows of the scene-steps table
// (tables/SceneSteps.h).
#pragma once

#include "sc-hdr/family/SceneSteps.h"

class Script_03_01_wp_mirror : public SceneSteps {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/03_01_wp_mirror.h";

  Script_03_01_wp_mirror();
  ~Script_03_01_wp_mirror() override;
};
