// The compiled script "01_06_az_picture_01.sc".
#pragma once

#include "scripts/CodeScript.h"

class Script_01_06_az_picture_01 : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/01_06_az_picture_01.h";

  Script_01_06_az_picture_01();
  ~Script_01_06_az_picture_01() override;
};
