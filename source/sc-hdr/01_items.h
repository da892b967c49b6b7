// The compiled script "01_items.sc": the item revealer. An item number from the scenario
// shows that item's hidden pieces (a guarded item once per saved game) and is answered
// with 777 to the game interface, whatever the number.
#pragma once

#include "scripts/CodeScript.h"

class Script_01_items : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/01_items.h";

  Script_01_items();
  ~Script_01_items() override;

  void ON_NOTIFY(int param) override;
};
