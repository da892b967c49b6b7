// The compiled script "00_interf_bk.sc": the menu background's stand-by. It keeps a tick
// timer and two fade values that nothing reads; the notifies of the menus reach it and
// change nothing.
#pragma once

#include "scripts/CodeScript.h"

class Script_00_interf_bk : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/00_interf_bk.h";

  Script_00_interf_bk();
  ~Script_00_interf_bk() override;

  void ON_CREATE() override;

 private:
  int timerId = 0;
  float speed = 0;
  float level = 0;
};
