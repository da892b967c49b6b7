// The compiled script "01_05_az_papers.sc": the papers of room 05, slid aside to show the ticket behind them.
#pragma once

#include "sc-hdr/family/RevealZone.h"

class Script_01_05_az_papers : public RevealZone {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/01_05_az_papers.h";

  Script_01_05_az_papers();
  ~Script_01_05_az_papers() override;
};
