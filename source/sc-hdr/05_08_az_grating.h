// The compiled script "05_08_az_grating.sc": the grating of room 08: the hero turns to it, and the click is reported to
// the scenario.
#pragma once

#include "sc-hdr/family/TakeZone.h"

class Script_05_08_az_grating : public TakeZone {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/05_08_az_grating.h";

  Script_05_08_az_grating();
  ~Script_05_08_az_grating() override;
};
