// The compiled script "01_09_az_map_01.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_01_09_az_map_01 : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/01_09_az_map_01.h";

  Script_01_09_az_map_01();
  ~Script_01_09_az_map_01() override;
};
