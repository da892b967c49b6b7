// The compiled script "04_08_az_lamps.sc": the lamps of room 08 of location 4, switched on
// with the lamp item (161): room 08's lit picture fades in over a second, and the view of it
// from room 03 is lit too; remembered in "04_08_lamps".
#pragma once

#include "sc-hdr/ProbeAccess.h"
#include "sc-hdr/family/RoomEffects.h"
#include "scripts/CodeScript.h"

class Script_04_08_az_lamps : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/04_08_az_lamps.h";

  Script_04_08_az_lamps();
  ~Script_04_08_az_lamps() override;

  void ON_CREATE() override;
  void ON_LBUTTONUP() override;
  void ON_SETFOCUS() override;
  void ON_KILLFOCUS() override;
  void ON_TIME(int param) override;

 private:
  template <class>
  friend struct ScriptProbe;

  effects::FadeIn fadeIn;  // the lit picture of room 08
};
