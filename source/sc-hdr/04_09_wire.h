// The compiled script "04_09_wire.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_04_09_wire : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/04_09_wire.h";

  Script_04_09_wire();
  ~Script_04_09_wire() override;
};
