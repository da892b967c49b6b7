// The compiled script "00_trigger.sc": a one-shot switch. A click (or notify 100) hides
// it and tells another script it opened; notify 200 shows it again and tells that script
// it closed.
#pragma once

#include "sc-hdr/ProbeAccess.h"
#include "scripts/CodeScript.h"

class Script_00_trigger : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/00_trigger.h";

  Script_00_trigger();
  ~Script_00_trigger() override;

  void ON_CREATE() override;
  void ON_NOTIFY(int param, OBJECT_HANDLE who) override;
  void ON_LBUTTONUP(vec3 pos) override;
  void ON_SETFOCUS() override;
  void ON_KILLFOCUS() override;

  void open();
  void close();

 private:
  template <class>
  friend struct ScriptProbe;

  OBJECT_HANDLE animScript = 0;
  int animOpenMsg = 0, animCloseMsg = 0, hint = 0;
  int opened = 0;
};
