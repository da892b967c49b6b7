// The compiled script "05_15_domofon.sc": the intercom of room 15. When the scenario rings it
// (151) it plays its sound and its light "05_15_domofon_l" blinks four times in four
// seconds; then it answers the scenario with 151. Its steps are rows of the scene-steps
// table (tables/SceneSteps.h).
#pragma once

#include "sc-hdr/family/SceneSteps.h"

class Script_05_15_domofon : public SceneSteps {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/05_15_domofon.h";

  Script_05_15_domofon();
  ~Script_05_15_domofon() override;
};
