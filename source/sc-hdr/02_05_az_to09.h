// The compiled script "02_05_az_to09.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_02_05_az_to09 : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/02_05_az_to09.h";

  Script_02_05_az_to09();
  ~Script_02_05_az_to09() override;
};
