// The sound core: the game's Ogg Vorbis sounds in a table of 256 slots, four volume
// categories, the looping environment (ambient) sound with its cross-fade, and the
// loudness envelopes of the voices.
//
// A sound is named by its id, the index of its slot: 1 to 255 are handed out, slot 0
// never is, -1 means none or failure. Scripts use `sfxCore` and the slot table
// directly; some stop a sound themselves by stopping the slot's handle and channel
// and setting `channel` to -1.
#pragma once

#include "platform/Audio.h"

#include <cstdint>
#include <string>
#include <vector>

// One point of a loudness envelope.
struct LevelPoint {
  float time;   // seconds from the start of the sound
  float level;  // 0 silence to 1 speech
};

struct SoundSlot {
  std::int32_t inUse = 0;
  audio::Handle handle = audio::kNone;   // sample or stream; kNone (-1) for a free slot
  audio::Handle channel = audio::kNone;  // the playing channel; kNone (-1) when not playing
  std::int32_t loop = 0;
  std::int32_t envFade = 0;   // 1 fading in as the environment sound, -1 replaced, 0 otherwise
  std::int32_t category = 0;  // of the last play; -1 from loading to the first play
  float volume = 0.0f;        // the slot's own volume, 0 to 100
  std::int32_t user = 0;
  char fileName[128] = {};    // the name last loaded with ".ogg"; kept after freeing
  std::int32_t isStream = 0;
  std::int32_t levelsValid = 0;
  std::vector<LevelPoint> levels;
};

constexpr int kSoundSlots = 256;
constexpr int kEnvSounds = 16;

// The slot table; the index is the sound id.
extern SoundSlot soundSlots[kSoundSlots];

// What the core takes from the game's settings when it starts.
struct SoundSettings {
  bool soundOn = true;  // false under -nosfx: the core stays disabled
  int musicVolume = 0;  // category 0
  int soundVolume = 0;  // categories 1 to 3
};

class SFX_CORE {
 public:
  std::int32_t enabled = 0;
  std::int32_t listener = 0;  // OBJECT_HANDLE of the hero built last; the core never reads it
  float categoryVolume[4] = {};  // 0 music and environment, 1 to 3 effects and voices
  float envMasterTarget = 1.0f;
  float envMasterLevel = 1.0f;
  float envMasterSpeed = 0.0f;  // change of envMasterLevel per second
  std::int32_t CurEnvSound = -1;
  std::int32_t prevEnvSound = -1;
  float envFadeInVolume = 0.0f;
  float envFadeOutVolume = 0.0f;
  std::int32_t envCache[kEnvSounds] = {};
  std::int32_t envCacheReady = -1;

  // Start-up: category volumes from the settings, the audio layer, the environment
  // sounds. Without a device or with sound off the core stays disabled.
  void init(const SoundSettings& settings);
  // Loads "<name>.ogg" as a memory sample (memFlag 1) or a stream (0); the id or -1.
  int loadSound(const std::string& name, int memFlag);
  void playSound(int id, int category, int loop, int user);
  void stopSound(int id);
  void freeSound(int id);
  void freeAllSounds();
  void setSlotVolume(int id, float volume);
  void setSoundVolume(int category, float volume);
  // The first slot from 1 to 255 whose file name contains `text`, or 0.
  int findSoundId(const std::string& text) const;
  void addEnvSound(int id, int loop, int user);
  // One frame of environment fades; frameMs is the frame's time in milliseconds.
  void update(std::int32_t frameMs);
  // The loudness (0 to 1) of the sound at `time` seconds; 1 without an envelope.
  float getSoundLevel(int id, float time) const;
  // The length of "<name>.ogg" in milliseconds; -1 when unknown, 0 for a bad file.
  int getSoundDuration(const std::string& name);
};

extern SFX_CORE sfxCore;

