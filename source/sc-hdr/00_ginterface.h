// The compiled script "00_ginterface.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_00_ginterface : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/00_ginterface.h";

  Script_00_ginterface();
  ~Script_00_ginterface() override;
};
