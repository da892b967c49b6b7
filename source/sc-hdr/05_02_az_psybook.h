// The compiled script "05_02_az_psybook.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_05_02_az_psybook : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/05_02_az_psybook.h";

  Script_05_02_az_psybook();
  ~Script_05_02_az_psybook() override;
};
