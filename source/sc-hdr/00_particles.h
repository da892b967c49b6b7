// The compiled script "00_particles.sc": turns the emitters of one particle system on and
// off, at once, after a delay, for a time, or at creation from a script value.
#pragma once

#include "scripts/CodeScript.h"

class Script_00_particles : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/00_particles.h";

  static constexpr int kOff = 0, kOn = 1, kDelayedStart = 11;

  Script_00_particles();
  ~Script_00_particles() override;

  void ON_CREATE() override;
  void ON_NOTIFY(int param, OBJECT_HANDLE src) override;
  void ON_TIME(int param) override;

  // Whether the emitters start on at creation: below `value` with playStop 0, or not
  // below it with playStop set.
  static bool startsOn(int scriptValue, int value, int playStop);

 private:
  void emit(int on);

  char emitter[64] = {};
  int timerStart = 0, timerLen = 0;
  int variable = 0, value = 0, playStop = 0;
  int startTimer = -1, stopTimer = -1;
  // The scene holds the system (or no name was given, and the switches act on nothing).
  bool present = false;
};
