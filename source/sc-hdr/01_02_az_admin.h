// The compiled script "01_02_az_admin.sc": the administrator in room 02.
#pragma once

#include "sc-hdr/family/CharZone.h"

// A character zone that replaces CharZone's idle choice and after-talk step, and handles its
// notifications according to the progress of the story.
class Script_01_02_az_admin : public CharZone {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/01_02_az_admin.h";

  Script_01_02_az_admin();
  ~Script_01_02_az_admin() override;

  void ON_CREATE() override;
  void ON_NOTIFY(int param) override;

 protected:
  void StartAnimCycle() override;
  void afterTalk() override;

 private:
  void UpdateAdminPos();
};
