// The compiled script "02_delitem.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_02_delitem : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/02_delitem.h";

  Script_02_delitem();
  ~Script_02_delitem() override;
};
