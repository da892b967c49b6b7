// The compiled script "01_12_az_admin.sc": the administrator in room 12.
#pragma once

#include "sc-hdr/ProbeAccess.h"
#include "sc-hdr/family/CharZone.h"

class Script_01_12_az_admin : public CharZone {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/01_12_az_admin.h";

  Script_01_12_az_admin();
  ~Script_01_12_az_admin() override;

  void ON_CREATE() override;
  void ON_NOTIFY(int param) override;
  void ON_TIME(int id) override;

 protected:
  void StartAnimCycle() override;

 private:
  template <class>
  friend struct ScriptProbe;

  int timer = 0;  // the one-shot timer after the administrator's arrival
};
