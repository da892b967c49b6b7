// The compiled script "01_06_az_picture_01.sc": the picture of room 06, looked at.
#pragma once

#include "sc-hdr/family/TakeZone.h"

class Script_01_06_az_picture_01 : public TakeZone {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/01_06_az_picture_01.h";

  Script_01_06_az_picture_01();
  ~Script_01_06_az_picture_01() override;
};
