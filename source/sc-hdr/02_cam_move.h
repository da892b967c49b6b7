// The compiled script "02_cam_move.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_02_cam_move : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/02_cam_move.h";

  Script_02_cam_move();
  ~Script_02_cam_move() override;
};
