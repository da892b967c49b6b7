// The compiled script "02_01_az_dev1.sc": the device of room 02_01 that leads to the
// rope-and-pegs puzzle of room 12. A click at progress 26 tells the scenario (161); the
// scenario's 162 walks the hero up to it, and his arrival moves the view to room 12.
#pragma once

#include "scripts/CodeScript.h"

class Script_02_01_az_dev1 : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/02_01_az_dev1.h";

  Script_02_01_az_dev1();
  ~Script_02_01_az_dev1() override;

  void ON_CREATE() override;
  void ON_LBUTTONUP() override;
  void ON_NOTIFY(int param) override;
  void ON_SETFOCUS() override;
  void ON_KILLFOCUS() override;

 private:
  void arrive();

  OBJECT_HANDLE hero = 0;
  OBJECT_HANDLE walkMesh = 0;
};
