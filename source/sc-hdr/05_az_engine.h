// The compiled script "05_az_engine.sc": one of the five engines of rooms 04 to 06 of
// location 5 (the zone's "engine_index", 1 to 5), started at one point of the story; the
// scenario counts them.
#pragma once

#include "scripts/CodeScript.h"

class Script_05_az_engine : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/05_az_engine.h";

  Script_05_az_engine();
  ~Script_05_az_engine() override;

  void ON_CREATE() override;
  void ON_LBUTTONUP() override;
  void ON_NOTIFY(int param) override;
  void ON_SETFOCUS() override;
  void ON_KILLFOCUS() override;

 private:
  void act();

  int engine = 0;  // 1 to 5; anything else: the zone does nothing
  OBJECT_HANDLE hero = 0;
  OBJECT_HANDLE walkMesh = 0;
};
