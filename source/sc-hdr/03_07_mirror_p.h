// The compiled script "03_07_mirror_p.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_03_07_mirror_p : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/03_07_mirror_p.h";

  Script_03_07_mirror_p();
  ~Script_03_07_mirror_p() override;
};
