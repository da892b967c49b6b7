// The compiled script "02_14_az_place.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_02_14_az_place : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/02_14_az_place.h";

  Script_02_14_az_place();
  ~Script_02_14_az_place() override;
};
