// The compiled script "03_01_az_batterfly.sc": the butterfly of room 01 of location 3 sits
// on its flower; a click on its zone walks the hero up, and at his arrival it flies off
// (the zone hides) and hides at the end of its flight. The pointer does not change over it.
#pragma once

#include "scripts/CodeScript.h"

class Script_03_01_az_batterfly : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/03_01_az_batterfly.h";

  Script_03_01_az_batterfly();
  ~Script_03_01_az_batterfly() override;

  void ON_CREATE() override;
  void ON_LBUTTONUP() override;
  void ON_NOTIFY(int param, OBJECT_HANDLE who) override;

 private:
  OBJECT_HANDLE hero = 0;
};
