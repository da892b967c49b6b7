// The compiled script "00_billbord_depth_glow.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_00_billbord_depth_glow : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/00_billbord_depth_glow.h";

  Script_00_billbord_depth_glow();
  ~Script_00_billbord_depth_glow() override;
};
