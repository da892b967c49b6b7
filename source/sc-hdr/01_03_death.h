// The compiled script "01_03_death.sc": the ghost of room 03. On the second entry into the
// room ("01_03_death_num" counts the entries) it waits 3 s, shows itself with sound 1001
// and drifts, bobbing, from `pathStart` by `pathDelta` for about 16.7 s, then vanishes.
#pragma once

#include "sc-hdr/ProbeAccess.h"
#include "sc-hdr/family/Zone.h"
#include "scripts/CodeScript.h"

class Script_01_03_death : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/01_03_death.h";
  static constexpr int kRoomEntered = 100;
  static constexpr int kSound = 1001;

  Script_01_03_death();
  ~Script_01_03_death() override;

  void ON_CREATE() override;
  void ON_NOTIFY(int param, OBJECT_HANDLE who) override;
  void ON_TIME(int id) override;

  // (1 − cos(3.1415 x)) / 2.
  // The ghost where `progress` puts it on its path.
  void UpdatePosition();
  // The point of the path at t.
  vec3 pathAt(float t) const;

 private:
  template <class>
  friend struct ScriptProbe;

  float progress = 0;
  float speed = 0;
  float delay = 0;
  OBJECT_HANDLE ghostHandle = 0;
  zone::FrameTimer timer;
  vec3 pathDelta{0, 0, 0};
  vec3 pathStart{0, 0, 0};
};
