// The compiled script "05_15_domofon.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_05_15_domofon : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/05_15_domofon.h";

  Script_05_15_domofon();
  ~Script_05_15_domofon() override;
};
