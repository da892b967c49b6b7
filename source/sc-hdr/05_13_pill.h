// The compiled script "05_13_pill.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_05_13_pill : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/05_13_pill.h";

  Script_05_13_pill();
  ~Script_05_13_pill() override;
};
