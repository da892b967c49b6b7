// The compiled script "03_delitem.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_03_delitem : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/03_delitem.h";

  Script_03_delitem();
  ~Script_03_delitem() override;
};
