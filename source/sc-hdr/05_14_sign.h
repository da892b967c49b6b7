// The compiled script "05_14_sign.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_05_14_sign : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/05_14_sign.h";

  Script_05_14_sign();
  ~Script_05_14_sign() override;
};
