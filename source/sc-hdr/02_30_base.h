// The compiled script "02_30_base.sc": the father in room 30. On 151 he takes the helmet
// (it hangs on his right hand for 8.5 s) and 7 s later the scene reports back and moves the
// story to step 30; on 152 he falls asleep and the scene reports back 4.5 s later; on 101
// he wakes.
#pragma once

#include "scripts/CodeScript.h"

class Script_02_30_base : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/02_30_base.h";

  Script_02_30_base();
  ~Script_02_30_base() override;

  void ON_CREATE() override;
  void ON_NOTIFY(int param, OBJECT_HANDLE who) override;
  void ON_TIME(int id) override;

  OBJECT_HANDLE dad = 0;
  int state = -1;  // -1 idle, 1 the helmet scene, 2 the sleep scene
  int helmTimer = 0;
  int sceneTimer = 0;

 private:
  void startScene(int ms, int newState);
};
