// The compiled script "02_08_az_clip.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_02_08_az_clip : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/02_08_az_clip.h";

  Script_02_08_az_clip();
  ~Script_02_08_az_clip() override;
};
