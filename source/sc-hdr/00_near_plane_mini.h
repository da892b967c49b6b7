// The compiled script "00_near_plane_mini.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_00_near_plane_mini : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/00_near_plane_mini.h";

  Script_00_near_plane_mini();
  ~Script_00_near_plane_mini() override;
};
