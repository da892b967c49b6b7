// The compiled script "01_06_az_plan.sc": the plan lying on the picture of room 06. A click
// turns the hero to the picture and lifts the plan off it at 30 units a second; once it is
// high enough the plan and its zone hide and the picture's own zone shows.
#pragma once

#include "sc-hdr/ProbeAccess.h"
#include "sc-hdr/family/Zone.h"
#include "scripts/CodeScript.h"

class Script_01_06_az_plan : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/01_06_az_plan.h";

  Script_01_06_az_plan();
  ~Script_01_06_az_plan() override;

  void ON_CREATE() override;
  void ON_SETFOCUS() override;
  void ON_KILLFOCUS() override;
  void ON_LBUTTONDOWN(vec3 pos) override {}
  void ON_LBUTTONUP(vec3 pos) override;
  void ON_NOTIFY(int param) override;
  void ON_TIME(int param) override;

  // Lifts the plan by `seconds` of rise; at the top the plan is done.
  void rise(float seconds);

  static constexpr float kSpeed = 30.0f;  // units a second
  static constexpr float kTop = 215.0f;

 private:
  template <class>
  friend struct ScriptProbe;

  OBJECT_HANDLE hero = 0;
  OBJECT_HANDLE pictureZoneHandle = 0;
  OBJECT_HANDLE planHandle = 0;
  OBJECT_HANDLE planZoneHandle = 0;
  OBJECT_HANDLE walkMesh = 0;
  zone::FrameTimer timer;
  vec3 planPos{};
};
