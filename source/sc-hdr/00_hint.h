// The compiled script "00_hint.sc": the small framed text beside the pointer. A notify
// with a string-table number shows that text, 100 hides it; the box fades in and out,
// follows the pointer while shown and stays inside the screen.
#pragma once

#include "sc-hdr/ProbeAccess.h"
#include "scripts/CodeScript.h"

#include <string>

class Script_00_hint : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/00_hint.h";

  // The notify that hides the box.
  static constexpr int kHide = 100;

  Script_00_hint();
  ~Script_00_hint() override;

  void ON_CREATE() override;
  void ON_DESTROY() override;
  void ON_TIME(int id) override;
  void ON_NOTIFY(int param, OBJECT_HANDLE who) override;

  void startShowingHint();
  void setHint();
  void createAlphaTimer();
  void setAlpha();

 private:
  void killTimers();

  template <class>
  friend struct ScriptProbe;

  float alpha = 0.f;   // 0..1
  int alphaTimer = 0;  // the running fade timer, 0 when none
  float charHeight = 0.03125f;
  int textId = 0;
  std::string overlayName;
  std::string borderName = "HintBorder";
  std::string textName = "HintText";
  int showing = 0;    // 1 while the box is to be visible (fading in or shown)
  int showTimer = 0;  // the pending one-shot of the last show request, 0 once it has fired
  // 1 from a show request until the next hide request: every tick shows and places the
  // box. Timer ids are slots the engine hands out again, so this is not read from them.
  int showRequested = 0;
};
