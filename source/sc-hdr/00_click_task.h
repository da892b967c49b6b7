// The compiled script "00_click_task.sc": a plain task target. A click reports the object
// to the game interface, where the current task of a play thread may wait for it.
#pragma once

#include "scripts/CodeScript.h"

class Script_00_click_task : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/00_click_task.h";

  Script_00_click_task();
  ~Script_00_click_task() override;

  void ON_LBUTTONUP(vec3 pos) override;
  void ON_SETFOCUS() override;
  void ON_KILLFOCUS() override;
};
