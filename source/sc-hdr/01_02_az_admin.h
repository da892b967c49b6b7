// The compiled script "01_02_az_admin.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_01_02_az_admin : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/01_02_az_admin.h";

  Script_01_02_az_admin();
  ~Script_01_02_az_admin() override;
};
