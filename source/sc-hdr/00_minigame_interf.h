// The compiled script "00_minigame_interf.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_00_minigame_interf : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/00_minigame_interf.h";

  Script_00_minigame_interf();
  ~Script_00_minigame_interf() override;
};
