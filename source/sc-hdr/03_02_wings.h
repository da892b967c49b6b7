// The compiled script "03_02_wings.sc": the wings of room 02 of location 3 turn about x, 20
// degrees a second at full speed. Before story step 12 they stand until the apparition
// scene sends 99, then speed up to full in 2 s; from step 12 on they turn at full speed
// from the start.
#pragma once

#include "sc-hdr/ProbeAccess.h"
#include "sc-hdr/family/RoomEffects.h"

class Script_03_02_wings : public TurningEffect {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/03_02_wings.h";

  Script_03_02_wings();
  ~Script_03_02_wings() override;

  void ON_CREATE() override;
  void ON_NOTIFY(int param, OBJECT_HANDLE who) override;

 protected:
  float speedNow(float dt) override;

 private:
  template <class>
  friend struct ScriptProbe;

  float speed = 0;  // 0 to 1
  int command = 0;  // 1 speeding up, 0 holding the speed
};
