// The compiled script "02_06_az_kamin.sc": the fireplace of room 02_06 where the potion is
// brewed at progress 28. First the helmet (item 130) is hung over the fire, then the four
// ingredients 126 to 129 go in, in any order, each with a puff of green smoke; the fourth
// moves the story to 29 and tells the scenario (151), whose 152 starts the four-second brew
// that ends with the potion handed to the inventory.
#pragma once

#include "scripts/CodeScript.h"

class Script_02_06_az_kamin : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/02_06_az_kamin.h";
  static constexpr int kPuffMs = 250;
  static constexpr int kBrewMs = 4000;

  Script_02_06_az_kamin();
  ~Script_02_06_az_kamin() override;

  void ON_CREATE() override;
  void ON_LBUTTONUP(vec3 pos) override;
  void ON_NOTIFY(int param) override;
  void ON_TIME(int param) override;
  void ON_SETFOCUS() override;
  void ON_KILLFOCUS() override;

 private:
  void smoke(int on);
  void putIn(int item);
  int smokeFound = 0;  // the smoke's particle system since the creation: 0 not looked up yet, 1 there, -1 missing

  OBJECT_HANDLE helm = 0;
  OBJECT_HANDLE hero = 0;
  OBJECT_HANDLE walkMesh = 0;
  int brewTimer = 0;
  int puffTimer = 0;  // 0 when no puff runs
};
