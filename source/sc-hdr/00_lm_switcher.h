// The compiled script "00_lm_switcher.sc": a light switch. It puts the "on" or the "off"
// light-map picture on the second texture unit of a list of materials, keeps the state in
// the owner's "@on_off" variable (saved with the game) and answers the switch request.
#pragma once

#include "scripts/CodeScript.h"

class Script_00_lm_switcher : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/00_lm_switcher.h";

  static constexpr int kMaxMaterials = 10;
  static constexpr int kSwitchOff = 100, kSwitchOn = 200;

  Script_00_lm_switcher();
  ~Script_00_lm_switcher() override;

  void ON_CREATE() override;
  void ON_NOTIFY(int param, OBJECT_HANDLE who) override;

  void switch_on();
  void switch_off();

 private:
  void switchTo(int on, const char* texture);

  char materials[kMaxMaterials][128] = {};
  int materialCount = 0;
  char lmOn[128] = {};
  char lmOff[128] = {};
  OBJECT_HANDLE answerTo = 0;
  int answerParam = 0;
};
