// The compiled script "00_near_open_zone.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_00_near_open_zone : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/00_near_open_zone.h";

  Script_00_near_open_zone();
  ~Script_00_near_open_zone() override;
};
