// The compiled script "01_31_foto.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_01_31_foto : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/01_31_foto.h";

  Script_01_31_foto();
  ~Script_01_31_foto() override;
};
