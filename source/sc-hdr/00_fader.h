// The compiled script "00_fader.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_00_fader : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/00_fader.h";

  Script_00_fader();
  ~Script_00_fader() override;
};
