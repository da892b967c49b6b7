// The compiled script "00_near_plane_zone.sc": a close-up of part of a room entered and
// left under the loader's black fade. It may be locked by a game variable, shows a set
// of objects only inside the close-up and tells other scripts when it opens and closes.
#pragma once

#include "sc-hdr/ProbeAccess.h"
#include "scripts/CodeScript.h"

#include <string>

class Script_00_near_plane_zone : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/00_near_plane_zone.h";

  static constexpr int kOpenObjects = 16;

  Script_00_near_plane_zone();
  ~Script_00_near_plane_zone() override;

  void ON_CREATE() override;
  void ON_NOTIFY(int param, OBJECT_HANDLE who) override;
  void ON_LBUTTONUP(vec3 pos) override;
  void ON_SETFOCUS() override;
  void ON_KILLFOCUS() override;

  struct OpenObject {
    OBJECT_HANDLE handle = 0;
    int loaded = 0;
  };

  bool onThisCamera();
  bool checkUnlock();
  void fly_in();
  void flyOut();
  void leaveInPlace();
  void doObjs(int show);

 private:
  void closeMessages(bool second);

  template <class>
  friend struct ScriptProbe;

  OBJECT_HANDLE camMove = 0, movies = 0, gameInterface = 0, loader = 0;
  OBJECT_HANDLE animScript = 0, animScript2 = 0;
  int hint = 0;
  int camIn = 0, camOut = 0, inMsg = 0, curCam = 0;
  int animOpenMsg = 0, animCloseMsg = 0, animCloseMsgBlack = 0, animOpenMsg2 = 0, animCloseMsg2 = 0;
  int soundOpen = 0, soundClose = 0;
  std::string lockVar;
  int zoneState = 0;  // 0 idle, 1 flying in, 2 in the close-up, 3 flying out
  OBJECT_HANDLE inMsgSender = 0;
  int inMsgValue = 0;

  OpenObject openObjs[kOpenObjects];
};
