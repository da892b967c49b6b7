// The compiled script "01_guyposdlg.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_01_guyposdlg : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/01_guyposdlg.h";

  Script_01_guyposdlg();
  ~Script_01_guyposdlg() override;
};
