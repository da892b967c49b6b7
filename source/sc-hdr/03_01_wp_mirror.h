// The compiled script "03_01_wp_mirror.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_03_01_wp_mirror : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/03_01_wp_mirror.h";

  Script_03_01_wp_mirror();
  ~Script_03_01_wp_mirror() override;
};
