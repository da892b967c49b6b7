// The compiled script "00_interface.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_00_interface : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/00_interface.h";

  Script_00_interface();
  ~Script_00_interface() override;
};
