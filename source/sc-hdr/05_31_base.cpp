/*
 * Puts the five engines back to their still look on cue 151 and answers with 777 from a timer 100
 * ms later. The looks change at once in ON_NOTIFY; ON_TIME does nothing but answer.
 */
#include "sc-hdr/05_31_base.h"

#include "objects/ObjectLookup.h"
#include "objects/Timer.h"
#include "sc-hdr/Notify.h"

namespace {

constexpr int kAnswerMs = 100;
// These names also stand in the engine table of 05_az_engine.cpp, whose act makes the opposite
// change, so a renamed object must be changed in both.
const char* const kStill[] = {"05_04_engine_n_01", "05_05_engine_n_01", "05_05_engine_n_02", "05_05_engine_n_03",
                              "05_06_engine_n_01"};
const char* const kRunning[] = {"05_04_engine_a_01", "05_05_engine_a_01", "05_05_engine_a_02", "05_05_engine_a_03",
                                "05_06_engine_a_01"};

}  // namespace

Script_05_31_base::Script_05_31_base() = default;

Script_05_31_base::~Script_05_31_base() = default;

void Script_05_31_base::ON_NOTIFY(int p, OBJECT_HANDLE) {
  KRO_TRACE(" Script_05_31_base::ON_NOTIFY");
  if (p != notify::story::kCue1) return;
  CGameObject* self = serviceObject(owner);
  createTimer(self, kAnswerMs, 1, self);
  for (const char* name : kStill) setVisible(getObjectHandleByName(name), 1);
  for (const char* name : kRunning) setVisible(getObjectHandleByName(name), 0);
}

void Script_05_31_base::ON_TIME(int) {
  KRO_TRACE(" Script_05_31_base::ON_TIME");
  sendNotifyByName(notify::kGameInterface, notify::gi::kCounted, owner);
}
