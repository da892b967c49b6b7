// The compiled script "01_guyposdlg.sc": puts the hero at the pose a dialog needs when the
// dialog player starts it; other dialogs leave the hero where he is.
#pragma once

#include "scripts/CodeScript.h"

class Script_01_guyposdlg : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/01_guyposdlg.h";

  Script_01_guyposdlg();
  ~Script_01_guyposdlg() override;

  void ON_NOTIFY(int param) override;
};
