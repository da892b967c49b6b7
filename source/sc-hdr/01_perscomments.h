// The compiled script "01_perscomments.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_01_perscomments : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/01_perscomments.h";

  Script_01_perscomments();
  ~Script_01_perscomments() override;
};
