// The compiled script "01_16_az_disk.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_01_16_az_disk : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/01_16_az_disk.h";

  Script_01_16_az_disk();
  ~Script_01_16_az_disk() override;
};
