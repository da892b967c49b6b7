// The compiled script "02_01_az_crane.sc": the crane of room 02_01. Its story, kept in
// "02_01_crane", goes 0 → 4 and never back: the first look (151), item 119 (152 and the
// gears of room 11), item 123 (153), and the leg, item 124, after which the arm works for
// good. In state 3 a plain click (or the scenario's 154) swings the arm once; the
// scenario's 154 is answered half a second after the arm started.
#pragma once

#include "sc-hdr/ProbeAccess.h"
#include "scripts/CodeScript.h"

class Script_02_01_az_crane : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/02_01_az_crane.h";
  static constexpr int kLegItem = 124;
  static constexpr int kAnswerDelayMs = 500;

  Script_02_01_az_crane();
  ~Script_02_01_az_crane() override;

  void ON_CREATE() override;
  void ON_LBUTTONUP(vec3 pos) override;
  void ON_NOTIFY(int param) override;
  void ON_TIME(int param) override;
  void ON_SETFOCUS() override;
  void ON_KILLFOCUS() override;

 private:
  void act();
  void startArm();
  void workingSound();

  template <class>
  friend struct ScriptProbe;

  int armBusy = 0;      // a plain click's arm swing runs: clicks are ignored
  int scenarioRun = 0;  // the scenario's 154 waits for the next arm swing
  int legUsed = 0;      // this click was made with the leg
  OBJECT_HANDLE hero = 0;
  OBJECT_HANDLE walkMesh = 0;
  int armAnim = 0;  // end value of the running arm swing, 0 when none
  int timer = 0;    // the 500-ms answer to the scenario's 154
};
