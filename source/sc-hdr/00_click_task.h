// The compiled script "00_click_task.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_00_click_task : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/00_click_task.h";

  Script_00_click_task();
  ~Script_00_click_task() override;
};
