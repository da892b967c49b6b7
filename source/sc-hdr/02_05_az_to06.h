// The compiled script "02_05_az_to06.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_02_05_az_to06 : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/02_05_az_to06.h";

  Script_02_05_az_to06();
  ~Script_02_05_az_to06() override;
};
