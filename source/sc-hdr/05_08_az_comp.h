// The compiled script "05_08_az_comp.sc": the computer in room 08 of location 5, which takes item 155
// at one point of the story.
#pragma once

#include "sc-hdr/family/TakeZone.h"

class Script_05_08_az_comp : public TakeZone {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/05_08_az_comp.h";

  Script_05_08_az_comp();
  ~Script_05_08_az_comp() override;
};
