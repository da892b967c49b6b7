// The compiled script "00_fader.sc": a soft cut for the camera manager's instant jumps
// (5000 + room x 100 + camera). It photographs the view, lays the photograph over the
// screen, lets the manager jump behind it and dissolves it over the new view.
#pragma once

#include "sc-hdr/ProbeAccess.h"
#include "scripts/CodeScript.h"

class Script_00_fader : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/00_fader.h";

  Script_00_fader();
  ~Script_00_fader() override;

  void ON_CREATE() override;
  void ON_TIME(int id) override;
  void ON_NOTIFY(int param, OBJECT_HANDLE who) override;

  void start();
  void stop();

 private:
  template <class>
  friend struct ScriptProbe;

  OBJECT_HANDLE camMove = 0;
  float fadeAlpha = 1.f;
  float tickSeconds = 0.f;
  int camValue = 0;
  OBJECT_HANDLE replyTo = 0;
  int fadeStage = 0;  // 0 covering, 1 dissolving, 2 finished
  int fadeTimer = 0;
};
