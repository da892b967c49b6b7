// The compiled script "00_tutorial.sc": the tutorial pop-up with its text, its arrow, the
// check box that switches the tutorial off and its OK button. Steps are named directly
// by a sender (answered with the step's number + 1 once the pop-up has closed), chosen by
// the room and story progress when the game interface or the camera manager asks (152),
// or follow by themselves after others; each context step shows once a profile.
#pragma once

#include "sc-hdr/ProbeAccess.h"
#include "sc-hdr/family/MenuEngine.h"
#include "scripts/CodeScript.h"

class Script_00_tutorial : public virtual CodeScript, public MenuEngine {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/00_tutorial.h";

  // The pop-up's overlay and elements.
  static constexpr const char* kOverlay = "tutorialOverlay";
  static constexpr const char* kBorder = "MainBorder";

  Script_00_tutorial();
  ~Script_00_tutorial() override;

  void ON_CREATE() override;
  void ON_TIME() override;
  void ON_NOTIFY(int param, OBJECT_HANDLE who) override;

  void menusInit();
  void showTut(int step);
  void showTutAfterHide();
  // A context request (152) from `who`.
  void contextStep(OBJECT_HANDLE who);
  // Closes the pop-up while it is fading in or shown.
  void hideTut();

  void itemProcessPress(int mid, int id) override;
  void menuOnHideDone(int mid) override;

 private:
  template <class>
  friend struct ScriptProbe;

  int pending = 0;
  float countdown = 0;
  OBJECT_HANDLE plateObj = 0, papersObj = 0, camMoveObj = 0, gameInterfaceObj = 0;
  OBJECT_HANDLE stepSender = 0;
  int timerId = 0;
  int shownStep = -1;
  // Item ids in the pop-up.
  int textId = -1, checkId = -1, arrowId = -1, okId = -1;
};
