// The compiled script "02_30_base.sc": the father in room 30. On 151 he takes the helmet
// (it hangs on his right hand for 8.5 s) and 7 s later the scene reports back and moves the
// story to step 30; on 152 he falls asleep and the scene reports back 4.5 s later; on 101
// he wakes. Its steps are rows of the scene-steps table (tables/SceneSteps.h).
#pragma once

#include "sc-hdr/family/SceneSteps.h"

class Script_02_30_base : public SceneSteps {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/02_30_base.h";

  Script_02_30_base();
  ~Script_02_30_base() override;
};
