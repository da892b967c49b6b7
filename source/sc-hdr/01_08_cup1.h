// The compiled script "01_08_cup1.sc": the idle character of room 08. "01_29_guy" stands
// in its "static" pose for good.
#pragma once

#include "scripts/CodeScript.h"

class Script_01_08_cup1 : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/01_08_cup1.h";

  Script_01_08_cup1();
  ~Script_01_08_cup1() override;

  void ON_CREATE() override;

 private:
  OBJECT_HANDLE guy = 0;
};
