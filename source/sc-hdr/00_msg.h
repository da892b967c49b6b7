// The compiled script "00_msg.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_00_msg : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/00_msg.h";

  Script_00_msg();
  ~Script_00_msg() override;
};
