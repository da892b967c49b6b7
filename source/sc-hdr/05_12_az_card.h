// The compiled script "05_12_az_card.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_05_12_az_card : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/05_12_az_card.h";

  Script_05_12_az_card();
  ~Script_05_12_az_card() override;
};
