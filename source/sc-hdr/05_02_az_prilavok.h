// The compiled script "05_02_az_prilavok.sc": the counter in room 02 of location 5: the coins (item 147)
// go on it, and on the scenario's 152 they fly, after which the story goes on.
#pragma once

#include "scripts/CodeScript.h"

class Script_05_02_az_prilavok : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/05_02_az_prilavok.h";

  Script_05_02_az_prilavok();
  ~Script_05_02_az_prilavok() override;

  void ON_LBUTTONUP() override;
  void ON_NOTIFY(int param) override;

 private:
  void coinsFlown();

  int coinsEnd = 0;  // the end value of the coins' flight while it runs
};
