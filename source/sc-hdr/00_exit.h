// The compiled script "00_exit.sc": a room exit. A click, or a notify 100, moves the view
// to another room and camera through the camera manager and tells the game interface;
// once the manager answers at full black the exit answers whoever asked by notify and
// reports itself to the game interface.
#pragma once

#include "sc-hdr/ProbeAccess.h"
#include "scripts/CodeScript.h"

class Script_00_exit : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/00_exit.h";

  Script_00_exit();
  ~Script_00_exit() override;

  void ON_CREATE() override;
  void ON_NOTIFY(int param, OBJECT_HANDLE who) override;
  void ON_LBUTTONUP(vec3 pos) override;
  void ON_SETFOCUS() override;
  void ON_KILLFOCUS() override;

  // The exit shows its cursor and hint only in its own room.
  bool condsCheck();
  void enter();

 private:
  template <class>
  friend struct ScriptProbe;

  OBJECT_HANDLE camMove = 0, animScript = 0;
  int toRoom = 0, toCam = 0, fromRoom = 0, animMsg = 0, hint = 0;
  // Who asked by notify 100 and what it gets back once the view has moved.
  OBJECT_HANDLE requester = 0;
  int answer = 0;
};
