/*
 * Plays a scene from a table: the handlers turn what they hear into events, and `run` carries out
 * the actions of the first row that fits the event and the current state. Actions start
 * animations, timers and walks, whose ends come back through ON_NOTIFY and ON_TIME as new events.
 * Rows work together through shared fields such as `step`, `nextLoc`, `progress` and
 * `soundPending`, which actions set and `holds` tests.
 */
#include "sc-hdr/family/SceneSteps.h"

#include "base/Log.h"
#include "objects/GameObject.h"
#include "objects/Hero.h"
#include "objects/Timer.h"
#include "sc-hdr/Notify.h"
#include "sc-hdr/family/CutIn.h"
#include "sc-hdr/family/Pose.h"
#include "services/MaterialServices.h"

#include <OgreSceneNode.h>

using namespace steps;

void SceneSteps::ON_CREATE() {
  KRO_TRACE(" SceneSteps::ON_CREATE");
  // These lookups come before the Create row runs, because `object` returns the stored handle for
  // a `once` object.
  for (int i = 0; i < scene.objectCount; ++i)
    if (scene.objects[i].once) handles[i] = getObjectHandleByName(scene.objects[i].name);
  run(Event::Create, 0);
}

void SceneSteps::ON_NOTIFY(int p, OBJECT_HANDLE) {
  KRO_TRACE(" SceneSteps::ON_NOTIFY");
  if (p == notify::room::kEnteredAt) {
    run(Event::Enter, 0);
    return;
  }
  // A `ridesOnly` scene hears nothing but the room entry above until `nextLoc` is positive.
  if (scene.ridesOnly && nextLoc <= 0) return;
  for (int i = 0; i < scene.objectCount; ++i) {
    if (ends[i] != 0 && p == ends[i]) {
      // Cleared before the row runs, since the row may drive the same object again and store a new
      // end number here.
      ends[i] = 0;
      run(Event::End, i);
      return;
    }
  }
  // Notify rows get the first claim on a number; the hero's handle counts as an arrival only when
  // none of them fits.
  if (run(Event::Notify, p)) return;
  if (hero != 0 && p == hero)
    run(Event::Arrived, 0);
  else
    run(Event::Other, p);
}

void SceneSteps::ON_TIME(int id) {
  KRO_TRACE(" SceneSteps::ON_TIME");
  if (id == 0 || (scene.ridesOnly && nextLoc <= 0)) return;
  if (frames.is(id)) {
    dt = zone::FrameTimer::step();
    run(Event::Frame, 0);
    return;
  }
  for (int k = 0; k < kTimers; ++k) {
    if (timers[k] == id) {
      timers[k] = 0;
      run(Event::Timer, k);
      return;
    }
  }
  // Ids that are in no slot end up here: those of `Repeat` timers, which are not stored, and those
  // of a `Wait` whose slot was overwritten.
  run(Event::Timer, kOtherTimer);
}

OBJECT_HANDLE SceneSteps::object(int i) {
  return scene.objects[i].once ? handles[i] : getObjectHandleByName(scene.objects[i].name);
}

// Negative `pending`, `done`, `above` and `progress` conditions are not tested. `above` is strict:
// 40 holds from 41 on. A negative `nextLoc` is neither idle nor running.
bool SceneSteps::holds(const Row& r, Event event, int key) {
  if (r.event != event || r.key != key) return false;
  const When& w = r.when;
  if (w.step != kAnyStep && (w.notStep ? step == w.step : step != w.step)) return false;
  if (w.pending >= 0 && w.pending != soundPending) return false;
  if (w.ride == Ride::Idle && nextLoc != 0) return false;
  if (w.ride == Ride::Running && nextLoc <= 0) return false;
  if (w.done >= 0 && (progress >= 1) != (w.done == 1)) return false;
  if (w.above >= 0 && getVarI("game_progress") <= w.above) return false;
  return w.progress < 0 || getVarI("game_progress") == w.progress;
}

bool SceneSteps::run(Event event, int key) {
  // Only these three events carry a key; for the others the row's key must be 0.
  if (event != Event::Timer && event != Event::End && event != Event::Notify) key = 0;
  const Row* row = nullptr;
  // The first fitting row wins and no other runs, so a row with narrower conditions must stand
  // before a general one.
  for (int i = 0; i < scene.rowCount && !row; ++i)
    if (holds(scene.rows[i], event, key)) row = &scene.rows[i];
  if (!row) return false;
  CGameObject* self = serviceObject(owner);
  int unstarted[kMaxObjects];
  int nUnstarted = 0;
  bool unarrived = false;
  int then = -1;
  for (const Action& a : row->actions) {
    switch (a.what) {
      case Do::None:
        break;
      case Do::Show:
      case Do::Hide:
        setVisible(object(a.obj), a.what == Do::Show ? 1 : 0);
        break;
      case Do::ShowAll:
      case Do::HideAll: {
        CGameObject* o = serviceObject(object(a.obj));
        if (o && o->node) o->node->setVisible(a.what == Do::ShowAll, true);
        break;
      }
      case Do::Sound:
        sendNotifyByName(notify::kMovies, a.value, owner);
        break;
      case Do::Drive:
        ends[a.obj] = cutin::startLinked(scene.script, object(a.obj), a.file, a.anim, a.value, owner);
        // An end number of 0 will not be notified, so the end is noted here and run after the
        // row's actions.
        if (ends[a.obj] == 0) unstarted[nUnstarted++] = a.obj;
        break;
      case Do::Play:
        cutin::startLinked(scene.script, object(a.obj), a.file, a.anim, a.value, 0);
        break;
      case Do::Restart:
        // `Restart` kills the slot's running timer first; a plain `Wait` leaves it running and
        // just takes over the slot.
        if (timers[a.obj]) killTimer(self, timers[a.obj]);
        [[fallthrough]];
      case Do::Wait:
        timers[a.obj] = createTimer(self, a.value, 1, self);
        break;
      case Do::Repeat:
        createTimer(self, a.value, a.obj, self);
        break;
      case Do::Talk:
        sendNotifyByName(notify::kDialogs, a.value, owner);
        break;
      case Do::Send:
        sendNotifyByName(a.file, a.value, owner);
        break;
      case Do::Interface:
        sendNotifyByName(notify::kGameInterface, a.value, owner);
        break;
      case Do::Step:
        step = a.value;
        break;
      case Do::Count:
        ++step;
        break;
      case Do::SoundPending:
        soundPending = a.value;
        break;
      case Do::Progress:
        setVarI("game_progress", a.value);
        break;
      case Do::Next:
        nextLoc = a.value;
        break;
      case Do::Load:
        sendNotifyByName(notify::kLoader, notify::loader::kLoadLocation + nextLoc, 0);
        // `nextLoc` is cleared after the send that uses it. In a `ridesOnly` scene this also
        // silences later timers and all notifies but the room entry.
        if (a.value) nextLoc = 0;
        break;
      case Do::Log:
        printLog("%s", a.file);
        break;
      case Do::Pose:
        pose::set(object(a.obj), a.anim, a.value);
        break;
      case Do::Blend:
        pose::setBlend(object(a.obj), a.anim, a.file, a.value);
        break;
      case Do::Attach:
        attachObjToBone(object(a.obj), object(a.value), a.file, 0);
        break;
      case Do::ShowOdd:
        // Together with `Count` this makes an object blink: step 3 shows it, step 4 hides it.
        if (const OBJECT_HANDLE h = object(a.obj)) setVisible(h, step % 2);
        break;
      case Do::LoadTo:
        sendNotifyByName(notify::kLoader, notify::loader::kLoadLocation + a.value, 0);
        break;
      case Do::PlayTold:
        cutin::startLinked(scene.script, object(a.obj), a.file, a.anim, 1, owner);
        break;
      case Do::StartFrames:
        frames.start(owner);
        break;
      case Do::StopFrames:
        frames.stop(owner);
        break;
      case Do::Begin:
        progress = 0;
        break;
      case Do::Advance:
        // The value is thousandths of progress per second: 500 at a `dt` of 0.02 adds 0.01, so 1
        // is reached after about two seconds.
        progress += dt * (static_cast<float>(a.value) / 1000.0f);
        break;
      case Do::Level:
        level = static_cast<float>(a.value) / 1000.0f;
        break;
      case Do::LevelUp:
        level = progress;
        break;
      case Do::LevelDown:
        level = 1 - progress;
        break;
      case Do::Modulate:
        MaterialServices::materialSetPassColour(a.file, 1, 1, level, level, level);
        break;
      case Do::Alpha:
        MaterialServices::materialSetAlpha(a.file, level);
        break;
      case Do::FindHero: {
        CHero* h = zone::hero(0);
        hero = h ? h->handle : 0;
        break;
      }
      case Do::Walk:
        if (!zone::walkAwaited(hero, vec3{a.x, a.y, a.z}, owner, vec3{0, 0, 0}, false, owner)) unarrived = true;
        break;
      case Do::Then:
        then = a.value;
        break;
    }
  }
  // The follow-up event waits until the actions are done, so its row is chosen by the state they
  // leave. It runs with key 0.
  if (then >= 0) run(static_cast<Event>(then), 0);
  // The ride is tested again on each pass, because an End row may clear `nextLoc` and so finish
  // it.
  for (int i = 0; i < nUnstarted && (!scene.ridesOnly || nextLoc > 0); ++i) run(Event::End, unstarted[i]);
  if (unarrived) run(Event::Arrived, 0);
  return true;
}
