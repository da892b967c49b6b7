// The compiled script "01_14_az_amulet_02.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_01_14_az_amulet_02 : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/01_14_az_amulet_02.h";

  Script_01_14_az_amulet_02();
  ~Script_01_14_az_amulet_02() override;
};
