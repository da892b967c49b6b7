// The compiled script "05_02_az_psybook.sc": the book in room 02 of location 5: the coins used on it go to
// the counter; before that it only reports itself through its relay.
#pragma once

#include "scripts/CodeScript.h"

class Script_05_02_az_psybook : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/05_02_az_psybook.h";

  Script_05_02_az_psybook();
  ~Script_05_02_az_psybook() override;

  void ON_LBUTTONUP() override;
  void ON_SETFOCUS() override;
  void ON_KILLFOCUS() override;
};
