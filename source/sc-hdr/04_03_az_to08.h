// The compiled script "04_03_az_to08.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_04_03_az_to08 : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/04_03_az_to08.h";

  Script_04_03_az_to08();
  ~Script_04_03_az_to08() override;
};
