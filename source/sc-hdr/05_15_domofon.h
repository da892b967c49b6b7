// The compiled script "05_15_domofon.sc": the intercom of room 15. When the scenario rings it
// (151) it plays its sound and its light "05_15_domofon_l" blinks four times in four
// seconds; then it answers the scenario with 151.
#pragma once

#include "scripts/CodeScript.h"

class Script_05_15_domofon : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/05_15_domofon.h";

  Script_05_15_domofon();
  ~Script_05_15_domofon() override;

  void ON_CREATE() override;
  void ON_NOTIFY(int param, OBJECT_HANDLE who) override;
  void ON_TIME(int id) override;

  OBJECT_HANDLE light = 0;
  int blink = 0;  // the blink timer's messages so far; the light is lit at odd counts
};
