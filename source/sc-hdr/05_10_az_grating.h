// The compiled script "05_10_az_grating.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_05_10_az_grating : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/05_10_az_grating.h";

  Script_05_10_az_grating();
  ~Script_05_10_az_grating() override;
};
