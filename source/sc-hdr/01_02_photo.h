// The compiled script "01_02_photo.sc": 1.4 s after the scenario's 101 it reports 777 to
// the game interface.
#pragma once

#include "sc-hdr/Notify.h"
#include "scripts/CodeScript.h"

class Script_01_02_photo : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/01_02_photo.h";
  static constexpr int kStart = 101;
  static constexpr int kDelayMs = 1400;

  Script_01_02_photo();
  ~Script_01_02_photo() override;

  void ON_NOTIFY(int param, OBJECT_HANDLE who) override;
  void ON_TIME(int id) override;

 private:
  int timer = 0;
};
