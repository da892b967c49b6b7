// The compiled script "05_04_az_psych.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_05_04_az_psych : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/05_04_az_psych.h";

  Script_05_04_az_psych();
  ~Script_05_04_az_psych() override;
};
