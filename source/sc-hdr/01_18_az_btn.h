// The compiled script "01_18_az_btn.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_01_18_az_btn : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/01_18_az_btn.h";

  Script_01_18_az_btn();
  ~Script_01_18_az_btn() override;
};
