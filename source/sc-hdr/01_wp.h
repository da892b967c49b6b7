// The compiled script "01_wp.sc": the walk zone. A click walks the hero (or another
// walking character) to the clicked point on the zone's own mesh, or to a fixed point on
// the room's walk plane, turning there only when the scene gives "rz"; a walk to the
// fixed point may tell an object at once.
#pragma once

#include "sc-hdr/Notify.h"
#include "sc-hdr/ProbeAccess.h"
#include "scripts/CodeScript.h"

class Script_01_wp : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/01_wp.h";

  Script_01_wp();
  ~Script_01_wp() override;

  void ON_CREATE() override;
  void ON_LBUTTONUP(vec3 pos) override;
  void ON_SETFOCUS() override;
  void ON_KILLFOCUS() override;

 private:
  void loadParams();

  template <class>
  friend struct ScriptProbe;

  OBJECT_HANDLE notifyTarget = 0;
  OBJECT_HANDLE walker = 0;
  int hasRotation = 0;
  int notifyParam = notify::gi::kCounted;
  int setStartPersPos = 0;
  vec3 target = {0, 0, 0};
  vec3 rotation = {0, 0, 0};
  int walkToCursor = 0;
  // "walk_obj" names an object that is not found: nobody walks.
  int walkerMissing = 0;
};
