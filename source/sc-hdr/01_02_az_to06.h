// The compiled script "01_02_az_to06.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_01_02_az_to06 : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/01_02_az_to06.h";

  Script_01_02_az_to06();
  ~Script_01_02_az_to06() override;
};
