/*
 * Plays a location's sounds on request and fades its room sounds in and out. ON_CREATE fills the
 * cache from kOldCacheRows, and ON_NOTIFY sorts each number into a room operation, a single sound
 * or a stop. Room operations mostly just set an entry's state; the ticks of fadeTimer in ON_TIME
 * then move its volume. The states are 0 silent, 1 fading in, 2 at full level and 3 fading out.
 */
#include "sc-hdr/_00_movies.h"

#include "app/GameApp.h"
#include "objects/ObjectLookup.h"
#include "objects/Timer.h"
#include "sc-hdr/tables/LocationSounds.h"
#include "sound/SfxCore.h"

#include <cstdio>
#include <string>

namespace {

constexpr int kCategory = 1;
constexpr int kStopLast = 10000;
// Volume change per second at speed 1: a full fade takes 2.5 seconds, or 5 at speed 0.5.
constexpr float kFadeRate = 0.4f;

// The thousands give the location and the rest the sound: 6014 becomes "06_14" and 4205 becomes
// "04_05_eff". A rest of 212 has a fixed name, whatever the thousands.
std::string soundName(int sfx_id) {
  const int n = sfx_id % 1000;
  char name[32];
  if (n == 212)
    std::snprintf(name, sizeof name, "04_11_eff");
  else if (n >= 200)
    std::snprintf(name, sizeof name, "%02d_%02d_eff", sfx_id / 1000, n - 200);
  else
    std::snprintf(name, sizeof name, "%02d_%02d", sfx_id / 1000, n);
  return name;
}

}  // namespace

Script__00_movies::Script__00_movies() = default;

Script__00_movies::~Script__00_movies() = default;

void Script__00_movies::ON_CREATE() {
  KRO_TRACE(" Script__00_movies::ON_CREATE");
  initVoiceCache();
  CGameObject* self = getObjectByHandle(owner);
  fadeTimer = createTimer(self, 1, -1, self);
}

void Script__00_movies::ON_DESTROY() {
  KRO_TRACE(" Script__00_movies::ON_DESTROY");
  freeCache();
}

// Numbers that differ only in their thousands share one entry, so 2014 and 6014 both use entry 14
// and the later load replaces the earlier. 6300 gives 300 and is refused.
Script__00_movies::Entry* Script__00_movies::entryOf(int sfx_id) {
  const int n = sfx_id % 1000;
  if (n < 0 || n >= kEntries) {
    printLog("\nERROR: Sound %d has no place in the cache!", sfx_id);
    return nullptr;
  }
  return &cache[n];
}

// Resets the entries without freeing their sounds, so a cache that is already filled must go
// through freeCache first.
void Script__00_movies::initVoiceCache() {
  KRO_TRACE(" Script__00_movies::initVoiceCache");
  printLog("initVoiceCache!!!\n");
  for (Entry& e : cache) e = Entry();
  location = getVarI("cur_loc");
  for (std::size_t r = 0; r < kOldCacheRowCount; ++r) {
    const OldCacheRow& row = kOldCacheRows[r];
    // A row with location 0 is loaded in every location.
    if (row.loc != 0 && row.loc != location) continue;
    for (int id = row.first; id <= row.last; ++id) {
      switch (row.builder) {
        case OldCacheRow::Plain: addVoiceToCache(id); break;
        case OldCacheRow::Room: addVoiceToCacheRoom(id, row.room, row.speed); break;
        case OldCacheRow::RoomIf:
          addVoiceToCacheRoomIf(id, row.room, row.var, row.value, row.play, row.speed);
          break;
        case OldCacheRow::Object:
          addVoiceToCacheObject(id, getObjectHandleByName(row.object), row.value, row.speed);
          break;
      }
    }
  }
}

// Starts from a fresh entry, so the other builders must call it before they set their own fields.
void Script__00_movies::addVoiceToCache(int sfx_id) {
  KRO_TRACE(" Script__00_movies::addVoiceToCache");
  Entry* e = entryOf(sfx_id);
  if (!e) return;
  const std::string name = soundName(sfx_id);
  *e = Entry();
  e->sound = sfxCore.loadSound(name, 1);
  e->length = sfxCore.getSoundDuration(name);
}

void Script__00_movies::addVoiceToCacheRoom(int sfx_id, int room, float s) {
  addVoiceToCache(sfx_id);
  if (Entry* e = entryOf(sfx_id)) {
    e->room = room;
    e->speed = s;
  }
}

// A var other than -1 marks the sound as conditional: roomSounds then never starts it.
void Script__00_movies::addVoiceToCacheRoomIf(int sfx_id, int room, int var, int value, int play, float s) {
  addVoiceToCacheRoom(sfx_id, room, s);
  if (Entry* e = entryOf(sfx_id)) {
    e->var = var;
    e->value = value;
    e->play = play;
  }
}

void Script__00_movies::addVoiceToCacheObject(int sfx_id, OBJECT_HANDLE obj, int value, float s) {
  addVoiceToCache(sfx_id);
  if (Entry* e = entryOf(sfx_id)) {
    e->obj = obj;
    e->value = value;
    e->speed = s;
  }
}

// Below 30 the tens pick the operation and the units the room: 3 enters room 3, 13 leaves it and
// 23 restarts it, while 9, 19 and 29 mean the current room. 30 does nothing, 31 to 9999 are
// sounds, and 10000 stops the last one played.
void Script__00_movies::ON_NOTIFY(int param, OBJECT_HANDLE) {
  KRO_TRACE(" Script__00_movies::ON_NOTIFY");
  printLog("\nMOVIES %d\n", param);
  if (param < 10) {
    enterRoomSound(param);
  } else if (param < 20) {
    leaveRoomSound(param - 10);
  } else if (param < 30) {
    playRoomSound(param - 20);
  } else if (param == 30) {
  } else if (param < kStopLast) {
    Entry* e = entryOf(param);
    if (!e) return;
    const int n = param % 1000;
    if (e->obj) {
      CGameObject* self = getObjectByHandle(owner);
      endTimer = createTimer(self, e->length, 1, self);
    }
    lastPlayed = n;
    // Sound 6014 cuts off the sound in entry 13 before it starts.
    if (param == 6014 && cache[13].sound != -1) sfxCore.stopSound(cache[13].sound);
    printLog("\n PLAY %d %d", param, n);
    sfxCore.playSound(e->sound, kCategory, param == 2209 ? 1 : 0, 0);
  } else if (param == kStopLast) {
    if (lastPlayed >= 0) sfxCore.stopSound(cache[lastPlayed].sound);
  }
}

void Script__00_movies::playLooped(Entry& e) {
  sfxCore.playSound(e.sound, kCategory, 1, 0);
  // Sets the level at once, so the sound starts at its entry's volume and not at the next fade
  // step. The volume is cut to a whole percent: 0.456 gives 45.
  sfxCore.setSlotVolume(e.sound, static_cast<float>(static_cast<int>(e.volume * 100.f)));
}

// Touches the sounds of this room alone; those of the room before need their own leave notify.
// With restart, sounds that are silent or at full level are played again; without it, full ones
// run on.
void Script__00_movies::roomSounds(int room, bool restart) {
  if (room == kCurrentRoom) room = curRoom;
  curRoom = room;
  for (Entry& e : cache) {
    if (e.room != room || e.sound == -1) continue;
    if (e.var != -1) {
      // A sound with a condition fades out as its room is entered.
      if (e.state == 1 || e.state == 2) e.state = 3;
      continue;
    }
    if (restart) {
      if (e.state == 0 || e.state == 2) playLooped(e);
      e.state = 1;
    } else if (e.state == 0 || e.state == 3) {
      // A sound caught while fading out is still playing, so it just turns back up from its
      // present volume.
      if (e.volume == 0.f) playLooped(e);
      e.state = 1;
    }
  }
  // Tested after kCurrentRoom has been replaced, so 9 and 29 also reach the scene when room 3 is
  // current.
  if (location == 6 && room == 3) sendNotifyByName("06_08_scene", 999, owner);
}

void Script__00_movies::enterRoomSound(int room) {
  KRO_TRACE(" Script__00_movies::enterRoomSound");
  roomSounds(room, false);
}

void Script__00_movies::playRoomSound(int room) {
  KRO_TRACE(" Script__00_movies::playRoomSound");
  roomSounds(room, true);
}

void Script__00_movies::leaveRoomSound(int room) {
  KRO_TRACE(" Script__00_movies::leaveRoomSound");
  if (room == kCurrentRoom) room = curRoom;
  for (Entry& e : cache)
    if (e.room == room && (e.state == 1 || e.state == 2)) e.state = 3;
}

void Script__00_movies::ON_TIME(int param) {
  KRO_TRACE(" Script__00_movies::ON_TIME");
  if (param == endTimer && lastPlayed >= 0) {
    endTimer = -1;
    const Entry& e = cache[lastPlayed];
    sendNotify(e.obj, 0, e.value);
    return;
  }
  if (param != fadeTimer) return;
  // Uses the frame's time and not the timer's period, so fade speed depends on one tick per frame.
  // At speed 1 a 50 ms frame moves the volume by 0.02.
  const float dt = static_cast<float>(g_frame.frameTime) / 1000.f;
  for (int n = 0; n < kEntries; ++n) {
    Entry& e = cache[n];
    if (e.state != 1 && e.state != 3) continue;
    printLog("\nvoice %d -- %d %f", e.state, n, static_cast<double>(e.volume));
    if (e.state == 3) {
      e.volume -= e.speed * dt * kFadeRate;
      if (e.volume < 0.f) {
        e.volume = 0.f;
        sfxCore.stopSound(e.sound);
        // Back at 0, the entry is skipped by later ticks, and the next entry into its room plays
        // it afresh.
        e.state = 0;
      }
    } else {
      e.volume += e.speed * dt * kFadeRate;
      if (e.volume > 1.f) {
        e.volume = 1.f;
        e.state = 2;
      }
    }
    sfxCore.setSlotVolume(e.sound, static_cast<float>(static_cast<int>(e.volume * 100.f)));
  }
}

void Script__00_movies::freeCache() {
  KRO_TRACE(" Script__00_movies::freeCache");
  for (Entry& e : cache) {
    if (e.sound != -1) sfxCore.freeSound(e.sound);
    // The -1 keeps a second call from freeing the sound again and makes roomSounds pass the entry
    // over.
    e.sound = -1;
  }
}
