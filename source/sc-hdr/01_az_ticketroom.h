// The compiled script "01_az_ticketroom.sc": a take zone that also closes the tutorial's hint.
#pragma once

#include "scripts/CodeScript.h"

class Script_01_az_ticketroom : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/01_az_ticketroom.h";

  Script_01_az_ticketroom();
  ~Script_01_az_ticketroom() override;

  void ON_LBUTTONUP(vec3 pos) override;
  void ON_SETFOCUS() override;
  void ON_KILLFOCUS() override;
};
