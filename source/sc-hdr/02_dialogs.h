// The compiled script "02_dialogs.sc": the dialog player of a location. A dialog id
// notified to it plays that dialog from the dialog table, line by line, and the starter
// gets the id back at its end; 51 advances the running dialog and 149 skips to its end.
#pragma once

#include "sc-hdr/00_msg.h"
#include "sc-hdr/family/DialogEngine.h"

class Script_02_dialogs : public DialogEngine, public virtual Script_00_msg {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/02_dialogs.h";
  Script_02_dialogs();
  ~Script_02_dialogs() override;

  void ON_CREATE() override;
  void ON_DESTROY() override;
  void ON_TIME(int param) override;
  void ON_NOTIFY(int param, OBJECT_HANDLE s) override;
  void ON_LBUTTONDOWN() override {}
  void ON_LBUTTONUP() override {}
  void ON_SETFOCUS() override {}
  void ON_KILLFOCUS() override {}
  void ON_SOUND(int) override {}

  // True for the dialogs that only their timers advance.
  static bool ignoresInput(int id);
};
