// The compiled script "05_04_az_table.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_05_04_az_table : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/05_04_az_table.h";

  Script_05_04_az_table();
  ~Script_05_04_az_table() override;
};
