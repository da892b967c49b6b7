// The compiled script "01_perscomments.sc": the comment object of a location. A comment
// number of 1000 or more becomes the game variable "dialog_custom" and is announced to the
// game interface, whose comment thread plays it; smaller numbers (the thread's own 1
// among them) do nothing. It keeps no queue: a later number overwrites an earlier one.
#pragma once

#include "scripts/CodeScript.h"

class Script_01_perscomments : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/01_perscomments.h";

  Script_01_perscomments();
  ~Script_01_perscomments() override;

  void ON_NOTIFY(int param) override;
};
