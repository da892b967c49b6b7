/*
 * Plays the mirror's light and the hero's walk into it as a state machine that ON_TIME advances
 * from a pause through light up and walking to light down. A cue in ON_NOTIFY starts or restarts
 * it at the pause. The walking state does nothing on a tick; it waits for the arrival
 * notification, which reaches arrived and starts the fade. The running phase is measured by
 * progress from 0 to 1, and level is what light() puts on the material.
 */
#include "sc-hdr/03_01_wp_mirror.h"

#include "objects/Hero.h"
#include "objects/ObjectLookup.h"
#include "sc-hdr/Notify.h"

namespace {

enum { kIdle = -1, kPause = 0, kLightUp = 1, kWalking = 2, kLightDown = 3 };
constexpr float kPauseRate = 0.7f, kLightRate = 0.8f;
constexpr int kFirstVisitProgress = 10;
constexpr int kSoundFirst = 3006, kSoundLater = 3007;
constexpr int kPass = 1, kModulate = 1;
constexpr int kHomeLoc = 1;
const char* const kMagic = "03_01_mirror_magic";
const char* const kMaterial = "03_01_mirror_magic_01";

}  // namespace

Script_03_01_wp_mirror::Script_03_01_wp_mirror() = default;

Script_03_01_wp_mirror::~Script_03_01_wp_mirror() = default;

// The material's alpha and its pass-1 modulation follow the light's level.
void Script_03_01_wp_mirror::light() {
  materialSetAlpha(kMaterial, level);
  materialSetPassColour(kMaterial, kPass, kModulate, level, level, level);
}

void Script_03_01_wp_mirror::ON_CREATE() {
  KRO_TRACE(" Script_03_01_wp_mirror::ON_CREATE");
  CHero* h = zone::hero(0);
  hero = h ? h->handle : 0;
  level = 0;
  light();
}

void Script_03_01_wp_mirror::arrived() {
  if (getVarI("game_progress") <= kFirstVisitProgress) {
    sendNotifyByName(notify::kGameInterface, notify::gi::kAnswer1, owner);
  } else {
    sendNotifyByName(notify::kLoader, notify::loader::kLoadLocation + kHomeLoc, 0);
  }
  // Only a walking sequence goes on to the fade; an arrival after a restart leaves the new pause
  // running.
  if (state == kWalking) state = kLightDown;
}

void Script_03_01_wp_mirror::ON_NOTIFY(int p, OBJECT_HANDLE) {
  KRO_TRACE(" Script_03_01_wp_mirror::ON_NOTIFY");
  if (p == notify::story::kCue1 || p == notify::story::kCue2) {
    // A new start restarts the sequence; the timer of an earlier one is replaced.
    timer.start(owner);
    level = 0;
    progress = 0;
    state = kPause;
    setVisible(getObjectHandleByName(kMagic), 1);
    light();
  } else if (hero != 0 && p == hero) {
    arrived();
  }
}

void Script_03_01_wp_mirror::ON_TIME(int id) {
  KRO_TRACE(" Script_03_01_wp_mirror::ON_TIME");
  if (!timer.is(id)) return;
  dt = zone::FrameTimer::step();
  switch (state) {
    case kPause:
      progress += dt * kPauseRate;
      if (progress >= 1) {
        progress = 0;
        state = kLightUp;
        sendNotifyByName(notify::kMovies, getVarI("game_progress") == kFirstVisitProgress ? kSoundFirst : kSoundLater,
                         owner);
      }
      break;
    case kLightUp: {
      progress += dt * kLightRate;
      if (progress < 1) {
        level = progress;
        light();
        break;
      }
      progress = 0;
      // Set before the walk is requested, because a false result calls arrived() at once, and that
      // starts the fade only from kWalking.
      state = kWalking;
      level = 1;
      light();
      const vec3 target =
          getVarI("game_progress") > kFirstVisitProgress ? vec3{25, 3645, -185} : vec3{-272, 3646, -195};
      if (!zone::walkAwaited(hero, target, owner, vec3{0, 0, 0}, false, owner)) arrived();
      break;
    }
    case kLightDown:
      progress += dt * kLightRate;
      if (progress < 1) {
        // The fade runs the level backwards: progress 0.25 gives level 0.75.
        level = 1 - progress;
        light();
        break;
      }
      setVisible(getObjectHandleByName(kMagic), 0);
      state = kIdle;
      timer.stop(owner);
      break;
    default:
      break;
  }
}
