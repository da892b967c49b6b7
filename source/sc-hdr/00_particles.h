// The compiled script "00_particles.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_00_particles : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/00_particles.h";

  Script_00_particles();
  ~Script_00_particles() override;
};
