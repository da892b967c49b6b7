// The compiled script "00_sfx_env.sc": the ambience. It chooses the sound core's
// looping environment track from the place and the story step, and fades the level of
// that track.
#pragma once

#include "scripts/CodeScript.h"

class Script_00_sfx_env : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/00_sfx_env.h";

  // The level rate of a fade, per second.
  static constexpr float kLevelRate = 0.4f;

  Script_00_sfx_env();
  ~Script_00_sfx_env() override;

  void ON_CREATE() override;
  // Above 100: an ambient id; up to 100: a level in percent, where 100 also chooses
  // the track anew.
  void ON_NOTIFY(int param) override;

  void setSfxEnv();
};
