/*
 * Keeps a table of loaded sounds keyed by number and moves their volumes over time. Requests
 * arrive in ON_NOTIFY, which plays a sound once or sets up a fade, then has checkRooms apply the
 * room rules. playSoundSlow and stopSoundSlow record state and speed, and fadeStep, driven by the
 * timer from ON_CREATE, carries the fades out. A sound's state is 0 when stopped, 1 on its way to
 * a target, 2 when left as it is and 3 when fading out to a stop.
 */
#include "sc-hdr/00_movies.h"

#include "app/GameApp.h"
#include "objects/ObjectLookup.h"
#include "objects/Timer.h"
#include "sc-hdr/Notify.h"
#include "sc-hdr/tables/LocationSounds.h"
#include "sound/SfxCore.h"

#include <cstdio>
#include <string>

namespace {

constexpr int kSharedFirst = 6001;
constexpr int kSharedLast = 6010;
constexpr int kCategory = 1;

// The thousands give the first part and the rest the second: 6004 becomes "06_04".
std::string soundName(int number) {
  char name[32];
  std::snprintf(name, sizeof name, "%02d_%02d", number / 1000, number % 1000);
  return name;
}

int gameVar(const char* name) { return OptionServices::getVarI(name); }

// A request of the first stage that fades a loop in or out instead of playing once.
struct SlowRequest {
  int param;
  int sound;
  bool start;
};
// The number asked for and the sound need not agree: 7001 fades 6004 in and 7002 fades it out.
const SlowRequest kSlowRequests[] = {
    {2005, 2005, true}, {2012, 2012, true}, {2029, 2029, true}, {5011, 5011, true},
    {7001, 6004, true}, {7002, 6004, false}, {7003, 6005, true}, {7004, 6005, false},
    {7005, 6009, true}, {7006, 6009, false},
};
// In volume per second: a loop at full volume is gone in a quarter of a second.
constexpr float kSlowStopSpeed = 4.f;

}  // namespace

Script_00_movies::Script_00_movies() = default;

Script_00_movies::~Script_00_movies() = default;

void Script_00_movies::ON_CREATE() {
  KRO_TRACE(" Script_00_movies::ON_CREATE");
  initVoiceCache();
  CGameObject* self = getObjectByHandle(owner);
  fadeTimer = createTimer(self, 1, -1, self);
}

void Script_00_movies::ON_DESTROY() {
  KRO_TRACE(" Script_00_movies::ON_DESTROY");
  freeCache();
}

void Script_00_movies::ON_TIME(int param) {
  KRO_TRACE(" Script_00_movies::ON_TIME");
  if (param == fadeTimer) fadeStep(static_cast<float>(g_frame.frameTime) / 1000.f);
}

void Script_00_movies::ON_NOTIFY(int param, OBJECT_HANDLE) {
  KRO_TRACE(" Script_00_movies::ON_NOTIFY");
  bool slow = false;
  for (const SlowRequest& r : kSlowRequests) {
    if (r.param != param) continue;
    slow = true;
    if (r.start)
      playSoundSlow(r.sound, 1.f, 1.f);
    else
      stopSoundSlow(r.sound, kSlowStopSpeed);
  }
  if (!slow && param < notify::movies::kStopSounds) playSound(param);

  checkRooms();

  // These requests come after checkRooms so that they have the last word over a room rule for the
  // same sound. At 0.08 per second, 1015 takes 12.5 s from silence to full volume.
  if (param == 1013) playSoundSlow(1015, 0.08f, 1.f);
  if (param == 1014) stopSoundSlow(1015, 0.3f);
  if (param == notify::movies::kStopSounds || param == notify::movies::kRoomEntered) {
    stopSound(2006);
    stopSound(2012);
  }
}

void Script_00_movies::initVoiceCache() {
  KRO_TRACE(" Script_00_movies::initVoiceCache");
  for (MovieSound& s : sounds) s = MovieSound();
  soundCount = 0;
  location = getVarI("cur_loc");
  const int count = locationEffectCount(location);
  for (int n = 1; n <= count; ++n) {
    const int number = location * 1000 + n;
    // Numbers without a file are skipped, so a location may have gaps. Location 2 and n = 5 give
    // 2005 and look for "02_05.ogg".
    if (resourceExists((soundName(number) + ".ogg").c_str())) addVoiceToCache(number);
  }
  for (int number = kSharedFirst; number <= kSharedLast; ++number) addVoiceToCache(number);
}

void Script_00_movies::addVoiceToCache(int param) {
  KRO_TRACE(" Script_00_movies::addVoiceToCache");
  if (soundCount >= kCacheSize) {
    printLog("\nERROR: Sound cache is full, %d not added!", param);
    return;
  }
  const std::string name = soundName(param);
  MovieSound& s = sounds[soundCount];
  s = MovieSound();
  s.key = param;
  s.sound = sfxCore.loadSound(name, 1);
  // A failed load still takes up its entry, with sound -1, which freeCache passes over.
  if (s.sound == -1) printLog("\nERROR: Add sound %s to cache failed!", name.c_str());
  ++soundCount;
}

// Returns the index in the table, not the sound's handle, and -1 for a number that is not cached;
// the callers then do nothing.
int Script_00_movies::getId(int param) const {
  for (int i = 0; i < soundCount; ++i)
    if (sounds[i].key == param) return i;
  return -1;
}

void Script_00_movies::playSound(int param) {
  KRO_TRACE(" Script_00_movies::playSound");
  printLog("\n playSound %d .. ", param);
  const int i = getId(param);
  if (i < 0) return;
  printLog("play");
  sfxCore.playSound(sounds[i].sound, kCategory, 0, 0);
  // State 2 keeps fadeStep off the volume and tells stopSound that there is something to stop.
  sounds[i].state = 2;
}

void Script_00_movies::playSoundSlow(int param, float spd, float volume_rez) {
  KRO_TRACE(" Script_00_movies::playSoundSlow");
  const int i = getId(param);
  if (i < 0) return;
  printLog("\n play sound slow %d", param);
  MovieSound& s = sounds[i];
  // In another state the sound is not restarted, just given a new target. So checkRooms can ask
  // for the same loop again and again, and a loop that is fading out turns back from its present
  // volume.
  if (s.state == 0) {
    // A stopped loop starts from silence: its slot volume is set once it plays, as a
    // sound played for the first time has no category for the volume to apply to.
    sfxCore.stopSound(s.sound);
    sfxCore.playSound(s.sound, kCategory, 1, 0);
    s.volume = 0.f;
    sfxCore.setSlotVolume(s.sound, 0.f);
  }
  s.target = volume_rez;
  s.speed = spd;
  s.state = 1;
}

void Script_00_movies::stopSound(int param) {
  KRO_TRACE(" Script_00_movies::stopSound");
  const int i = getId(param);
  if (i < 0) return;
  if (sounds[i].state != 0) sfxCore.stopSound(sounds[i].sound);
  sounds[i].state = 0;
  printLog("\n STOP SOUND %d %d", param, i);
}

void Script_00_movies::stopSoundSlow(int param, float spd) {
  KRO_TRACE(" Script_00_movies::stopSoundSlow");
  const int i = getId(param);
  if (i < 0) return;
  sounds[i].state = 3;
  sounds[i].speed = spd;
}

void Script_00_movies::setMusicVolume(float volume) {
  KRO_TRACE(" Script_00_movies::setMusicVolume");
  sendNotifyByName(notify::kAmbience, static_cast<int>(volume * 100), owner);
}

void Script_00_movies::checkRooms() {
  KRO_TRACE(" Script_00_movies::checkRooms");
  const RoomLoopPlace place{getVarI("cur_loc"), getVarI("cur_room"), getVarI("game_progress"), &gameVar};
  // The sounds this pass has decided on, and those it started.
  int decided[kCacheSize] = {};
  // Handed to roomLoopRuleHolds without a count; the spare entry leaves a 0 at the end even when
  // the list is full.
  int started[kCacheSize + 1] = {};
  int nDecided = 0;
  int nStarted = 0;
  for (std::size_t r = 0; r < kRoomLoopRuleCount; ++r) {
    const RoomLoopRule& rule = kRoomLoopRules[r];
    bool done = false;
    for (int k = 0; k < nDecided && !done; ++k) done = decided[k] == rule.sound;
    // The first rule that holds for a sound settles it, so the order of the table is its priority
    // and a later stop cannot undo an earlier start.
    if (done || !roomLoopRuleHolds(rule, place, started)) continue;
    if (nDecided < kCacheSize) decided[nDecided++] = rule.sound;
    // A rule with neither action still counts as decided and leaves the sound as it is.
    if (rule.action == RoomLoopRule::Start) {
      playSoundSlow(rule.sound, 1.f, rule.target);
      if (nStarted < kCacheSize) started[nStarted++] = rule.sound;
    } else if (rule.action == RoomLoopRule::Stop) {
      stopSoundSlow(rule.sound, 1.f);
    }
  }
  setMusicVolume(1.f);
}

void Script_00_movies::freeCache() {
  KRO_TRACE(" Script_00_movies::freeCache");
  for (int i = 0; i < soundCount; ++i) {
    if (sounds[i].sound != -1) sfxCore.freeSound(sounds[i].sound);
    // Keeps a second call from freeing the same sound again.
    sounds[i].sound = -1;
  }
}

void Script_00_movies::fadeStep(float dt) {
  for (int i = 0; i < soundCount; ++i) {
    MovieSound& s = sounds[i];
    if (s.state == 3) {
      s.volume -= dt * s.speed;
      if (s.volume < 0.f) {
        s.volume = 0.f;
        printLog("\n STOP SOUND %d", s.sound);
        sfxCore.stopSound(s.sound);
        s.state = 0;
      }
    } else if (s.state == 1) {
      // The target may lie above or below the present volume, and the step is cut off there: from
      // 0.31 towards 0.3 with a step of 0.02 the result is 0.3, not 0.29, and the fade ends.
      if (s.volume < s.target) {
        s.volume += dt * s.speed;
        if (s.volume >= s.target) {
          s.volume = s.target;
          s.state = 2;
        }
      } else {
        s.volume -= dt * s.speed;
        if (s.volume < s.target) {
          s.volume = s.target;
          s.state = 2;
        }
      }
    } else {
      continue;
    }
    // The slot volume is set in whole hundredths, rounded down: 0.256 becomes 25.
    sfxCore.setSlotVolume(s.sound, static_cast<float>(static_cast<int>(s.volume * 100.f)));
  }
}
