// The compiled script "01_02_photo.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_01_02_photo : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/01_02_photo.h";

  Script_01_02_photo();
  ~Script_01_02_photo() override;
};
