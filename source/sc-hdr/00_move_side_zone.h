// The compiled script "00_move_side_zone.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_00_move_side_zone : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/00_move_side_zone.h";

  Script_00_move_side_zone();
  ~Script_00_move_side_zone() override;
};
