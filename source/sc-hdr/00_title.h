// The compiled script "00_title.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_00_title : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/00_title.h";

  Script_00_title();
  ~Script_00_title() override;
};
