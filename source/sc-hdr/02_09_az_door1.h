// The compiled script "02_09_az_door1.sc": the door of room 02_09 with the bride behind it.
// The first talk at progress 27 moves the story to 28; at 80 item 160 (once collected) starts
// the scenario's scene, whose 153 opens the door a second later (progress 81).
#pragma once

#include "sc-hdr/family/CharZone.h"

class Script_02_09_az_door1 : public CharZone {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/02_09_az_door1.h";
  static constexpr int kOpenAfterMs = 1000;

  Script_02_09_az_door1();
  ~Script_02_09_az_door1() override;

  void ON_CREATE() override;
  void ON_NOTIFY(int param) override;
  void ON_TIME(int param) override;

 private:
  OBJECT_HANDLE door = 0;
  OBJECT_HANDLE walkMesh = 0;
  int timer = 0;
};
