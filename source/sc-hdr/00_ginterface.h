// The compiled script "00_ginterface.sc".
#pragma once

#include "sc-hdr/ginterface/PanelHelpers.h"
#include "sc-hdr/ginterface/PlayThreads.h"
#include "scripts/CodeScript.h"

// The location's play threads and the panel helpers are its own members.
class Script_00_ginterface : public virtual CodeScript, public PlayThreads, public PanelHelpers {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/00_ginterface.h";

  Script_00_ginterface();
  ~Script_00_ginterface() override;
};
