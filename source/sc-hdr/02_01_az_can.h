// The compiled script "02_01_az_can.sc".
#pragma once

#include "scripts/CodeScript.h"

// Names no handler override or data of its own, only construction and destruction.
class Script_02_01_az_can : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/02_01_az_can.h";

  Script_02_01_az_can();
  ~Script_02_01_az_can() override;
};
