// The compiled script "03_cmt.sc": a relay: a comment of location 3 (100) becomes 777 to the game interface.
#pragma once

#include "sc-hdr/family/Relay.h"

class Script_03_cmt : public Relay {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/03_cmt.h";

  Script_03_cmt();
  ~Script_03_cmt() override;
};
