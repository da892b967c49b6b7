// The compiled script "05_10_az_grating.sc": the grating of room 10 of location 5 with its
// fans and four screws, put together step by step with the story's items; the finished
// grating fades in over a second. Its look in rooms 08 and 10 follows "game_progress".
#pragma once

#include "sc-hdr/ProbeAccess.h"
#include "sc-hdr/family/RoomEffects.h"
#include "scripts/CodeScript.h"

class Script_05_10_az_grating : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/05_10_az_grating.h";

  Script_05_10_az_grating();
  ~Script_05_10_az_grating() override;

  void ON_CREATE() override;
  void ON_LBUTTONUP() override;
  void ON_SETFOCUS() override;
  void ON_KILLFOCUS() override;
  void ON_TIME(int param) override;

 private:
  void show(const char* name, bool shown);

  template <class>
  friend struct ScriptProbe;

  effects::FadeIn fadeIn;  // "05_10_grating_go"
};
