// The compiled script "00_loader.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_00_loader : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/00_loader.h";

  Script_00_loader();
  ~Script_00_loader() override;
};
