// The compiled script "02_03_fleaf.sc": the leaf of room 03 of location 2 falls each time
// the room is entered (100) and hides at the end of its fall.
#pragma once

#include "scripts/CodeScript.h"

class Script_02_03_fleaf : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/02_03_fleaf.h";

  Script_02_03_fleaf();
  ~Script_02_03_fleaf() override;

  void ON_NOTIFY(int param, OBJECT_HANDLE who) override;
};
