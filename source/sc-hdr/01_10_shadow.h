// The compiled script "01_10_shadow.sc": the shadow of room 10. On the first entry into the
// room ("01_10_shadow_num" counts the entries) it sounds 1009, shows itself and walks its
// animation "go" once; at the animation's end it is hidden again.
#pragma once

#include "scripts/CodeScript.h"

class Script_01_10_shadow : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/01_10_shadow.h";
  static constexpr int kRoomEntered = 100;
  static constexpr int kSound = 1009;

  Script_01_10_shadow();
  ~Script_01_10_shadow() override;

  void ON_CREATE() override;
  void ON_NOTIFY(int param, OBJECT_HANDLE who) override;

 private:
  OBJECT_HANDLE shadow = 0;
};
