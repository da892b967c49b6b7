// The compiled script "01_05_az_papers.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_01_05_az_papers : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/01_05_az_papers.h";

  Script_01_05_az_papers();
  ~Script_01_05_az_papers() override;
};
