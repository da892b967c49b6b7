// The compiled script "02_01_az_raven.sc": the raven of room 02_01 with the gear on its
// head. Its story, in "02_01_raven": 0, 1 once the scenario's 152 woke it (it idles, now
// and then with a fidget), 2 once it flew off (154) in the cut-in room 28; the scenario's
// 155 lets the gear fall there, and its landing in room 01 hands it to the inventory.
//
// Every animation of the raven ends with one value (the end value names the animated
// object), so the end is told apart by which member holds it: the idle first, the flight
// after the idle value was cleared.
#pragma once

#include "sc-hdr/ProbeAccess.h"
#include "scripts/CodeScript.h"

class Script_02_01_az_raven : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/02_01_az_raven.h";
  static constexpr int kWakeMs = 7000;
  static constexpr int kIdleChancePercent = 60;  // after an idle, the idle again; else the fidget

  Script_02_01_az_raven();
  ~Script_02_01_az_raven() override;

  void ON_CREATE() override;
  void ON_LBUTTONUP(vec3 pos) override;
  void ON_NOTIFY(int param, OBJECT_HANDLE who) override;
  void ON_TIME(int param) override;
  void ON_SETFOCUS() override;
  void ON_KILLFOCUS() override;

 private:
  void act();
  void startIdle(bool fidget);
  void flightOver();
  void gearLanded();

  template <class>
  friend struct ScriptProbe;

  OBJECT_HANDLE hero = 0;
  OBJECT_HANDLE raven = 0;
  int gearAnim = 0;       // end value of the gear's fall in room 28
  int flyAnim = 0;        // end value of the flight
  int idleAnim = 0;       // end value of the running idle, 0 while the idle loop is stopped
  int lastWasFidget = 0;  // the last idle was the fidget "04"
  int timer = 0;          // the 7-s wake-up
};
