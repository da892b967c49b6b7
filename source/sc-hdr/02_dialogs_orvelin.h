// The compiled script "02_dialogs_orvelin.sc": the dialog player with the continue button.
// A dialog id notified to it plays that dialog from its own table; a line without a voice
// stays until a click, a right click, Escape or the next notify; a dialog of one step shows
// a button that ends it. 10000 stops the running dialog without answer or camera change.
#pragma once

#include "sc-hdr/00_msg.h"
#include "sc-hdr/ProbeAccess.h"
#include "sc-hdr/family/DialogEngine.h"

class Script_02_dialogs_orvelin : public DialogEngine, public virtual Script_00_msg {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/02_dialogs_orvelin.h";

  Script_02_dialogs_orvelin();
  ~Script_02_dialogs_orvelin() override;

  void ON_CREATE() override;
  void ON_DESTROY() override;
  void ON_TIME(int param) override;
  void ON_NOTIFY(int param, OBJECT_HANDLE s) override;
  void ON_LBUTTONDOWN() override {}
  void ON_LBUTTONUP() override {}
  void ON_SETFOCUS() override {}
  void ON_KILLFOCUS() override {}
  void ON_SOUND(int) override {}

  int dlg_firstStep() override;
  void dlg_lastStep() override { dlg_lastStep(0); }
  // is_skip 1: stopped from outside; the camera stays and the starter gets no answer.
  void dlg_lastStep(int is_skip);
  void getUpShift(float* us);
  void skipButtonProcess();
  const OverlaySet& overlaysOf(int id) const override;

 private:
  void showSkipButton(int show);

  template <class>
  friend struct ScriptProbe;

  int prevLeft = 0;
  int prevRight = 0;
  int skipShown = 0;  // 1 for a dialog of at most one step: the button is shown and tested
  int skipHover = 0;
  float skipAlpha = 0.f;  // the highlight's brightness, 0..1
  float skipLeft = 0.f, skipTop = 0.f, skipWidth = 0.f, skipHeight = 0.f;
  float frameSeconds = 0.f;
};
