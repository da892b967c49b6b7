// The compiled script "01_21_az_item.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_01_21_az_item : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/01_21_az_item.h";

  Script_01_21_az_item();
  ~Script_01_21_az_item() override;
};
