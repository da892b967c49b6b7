#include "sc-hdr/00_particles.h"

#include "app/GameApp.h"
#include "objects/ObjectLookup.h"
#include "objects/Timer.h"

#include <OgreSceneManager.h>

Script_00_particles::Script_00_particles() = default;

Script_00_particles::~Script_00_particles() = default;

bool Script_00_particles::startsOn(int scriptValue, int v, int stop) {
  return (scriptValue < v && stop == 0) || (scriptValue >= v && stop != 0);
}

void Script_00_particles::emit(int on) {
  if (present) setParticleEmitting(emitter, on);
}

void Script_00_particles::ON_CREATE() {
  KRO_TRACE(" Script_00_particles::ON_CREATE");
  getObjPropS(owner, "emitter", emitter);
  timerStart = getObjPropI(owner, "timer_start");
  timerLen = getObjPropI(owner, "timer_len");
  variable = getObjPropI(owner, "variable");
  value = getObjPropI(owner, "value");
  playStop = getObjPropI(owner, "play_stop");
  // Looked up once: a system the scene lacks would raise the not-found exception on every
  // switch.
  present = emitter[0] == 0 || (g_app.sceneMgr && g_app.sceneMgr->hasParticleSystem(emitter));
  if (!present) printLog("\nWARNING: particle system [%s] not found, its switches do nothing", emitter);
  emit(0);
  if (variable != 0) emit(startsOn(getScriptValue(variable), value, playStop) ? 1 : 0);
}

void Script_00_particles::ON_NOTIFY(int p, OBJECT_HANDLE) {
  KRO_TRACE(" Script_00_particles::ON_NOTIFY");
  if (p == kOn) {
    emit(1);
  } else if (p == kOff) {
    emit(0);
    printLog("Particle %s stop\n", emitter);
  } else if (p == kDelayedStart) {
    CGameObject* self = getObjectByHandle(owner);
    startTimer = createTimer(self, timerStart, 1, self);
  }
}

void Script_00_particles::ON_TIME(int id) {
  KRO_TRACE(" Script_00_particles::ON_TIME");
  // A one-shot timer's id is free again once it has fired, and the next timer takes it:
  // a fired id is forgotten, else the stop would count as another start.
  if (id == startTimer) {
    startTimer = -1;
    emit(1);
    if (timerLen != 0) {
      CGameObject* self = getObjectByHandle(owner);
      stopTimer = createTimer(self, timerLen, 1, self);
    }
  } else if (id == stopTimer) {
    stopTimer = -1;
    emit(0);
  }
}
