/*
 * Loads sounds into a fixed slot table, plays them through the audio layer and cross-fades the
 * ambient loop. loadSound puts a sample or stream handle in a free slot and returns its index;
 * playSound gives the slot a channel and a category; setSlotVolume turns slot and category volume
 * into the channel's level. addEnvSound starts a fade, and update carries it on frame by frame and
 * stops what was replaced. init has to run first: while `enabled` is 0, loads fail and plays,
 * stops and frees return at once.
 */
#include "sound/SfxCore.h"
#include "sound/SoundLevels.h"

#include "base/Log.h"
#include "platform/Platform.h"
#include "platform/RegularFile.h"

#include <OgreConfigFile.h>
#include <OgreException.h>
#include <OgreResourceGroupManager.h>

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

SFX_CORE sfxCore;
SoundSlot soundSlots[kSoundSlots];

namespace {

const char kGeneral[] = "General";

// Slot 0 is refused, so the 0 that findSoundId gives for "not found" can be passed on to playSound
// or stopSound and does nothing.
bool validId(int id) { return id >= 1 && id < kSoundSlots; }

bool contains(const char* text, const std::string& part) { return std::strstr(text, part.c_str()) != nullptr; }

// Releases nothing in the audio layer; a handle still in the slot has to be freed before this.
void clearSlot(SoundSlot& s) { s = SoundSlot(); }

bool isFile(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool isDirectory(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The game's data names files in any case; the file systems it was made on did not
// care. Finds `path` as it is, or else folder by folder ignoring case.
std::string findFileIgnoringCase(const std::string& path) {
  if (path.empty() || isFile(path)) return path;
  // `done` collects the path as spelled on disk and ends in "/" after each folder. For
  // "Data/Sfx/A.ogg" stored in lower case it grows from "" to "data/", "data/sfx/" and
  // "data/sfx/a.ogg".
  std::string done = path[0] == '/' ? "/" : "";
  std::size_t pos = path[0] == '/' ? 1 : 0;
  while (pos <= path.size()) {
    std::size_t next = path.find('/', pos);
    if (next == std::string::npos) next = path.size();
    const std::string part = path.substr(pos, next - pos);
    pos = next + 1;
    if (part.empty()) continue;
    const bool last = next == path.size();
    std::string candidate = done + part;
    // The exact spelling is tried first, so a folder is listed only when that misses.
    if (!(last ? isFile(candidate) : isDirectory(candidate))) {
      DIR* dir = ::opendir(done.empty() ? "." : done.c_str());
      if (!dir) return path;
      candidate.clear();
      while (dirent* e = ::readdir(dir)) {
        if (::strcasecmp(e->d_name, part.c_str()) == 0) {
          candidate = done + e->d_name;
          break;
        }
      }
      ::closedir(dir);
      // A part with no match gives back the path as it came, so the caller's open fails under the
      // name it asked for.
      if (candidate.empty()) return path;
    }
    done = last ? candidate : candidate + "/";
  }
  return done;
}

// Opens `fileName` as a stream from the folders of "resources.cfg", in the order of
// the engine's configuration reader; the first folder that holds a playable file wins.
audio::Handle openStreamFromResourceFolders(const std::string& fileName) {
  Ogre::ConfigFile cf;
  if (platform::checkRegularFile("resources.cfg") != platform::FileCheck::Regular) return 0;
  try {
    cf.load("resources.cfg", "\t:=", true);
  } catch (const Ogre::Exception&) {
    return 0;
  }
  for (const auto& section : cf.getSettingsBySection()) {
    for (const auto& entry : section.second) {
      std::string location = entry.second;
      // findFileIgnoringCase splits at "/" only, so a location written as "data\sfx" has to become
      // "data/sfx" first.
      std::replace(location.begin(), location.end(), '\\', '/');
      const std::string path = findFileIgnoringCase(location + "/" + fileName);
      audio::Handle h = audio::streamCreateFile(path.c_str(), 0, 0, 0);
      if (h) return h;
    }
  }
  return 0;
}

// Reads a resource of the group "General" (other groups searched when it is not
// there) whole into memory; false when it cannot be opened.
bool readResource(const std::string& name, std::vector<unsigned char>& out) {
  try {
    Ogre::DataStreamPtr s = Ogre::ResourceGroupManager::getSingleton().openResource(name, kGeneral, true);
    if (!s) return false;
    out.resize(s->size());
    std::size_t got = out.empty() ? 0 : s->read(out.data(), out.size());
    // A read that ends early leaves only the bytes that really arrived.
    out.resize(got);
    s->close();
    return true;
  } catch (const Ogre::Exception&) {
    return false;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

bool categoryOk(int category) {
  if (category >= 0 && category < 4) return true;
  printLog("\nSFX_CORE: Category %d is out of range!", category);
  return false;
}

// Keeps the handle, so the sound can be played again without a new load.
void stopSlot(SoundSlot& s) {
  audio::sampleStop(s.handle);
  audio::channelStop(s.channel);
  s.channel = audio::kNone;
}

}  // namespace

void SFX_CORE::init(const SoundSettings& settings) {
  // A second start (set-up run again) begins from a closed layer.
  if (enabled) {
    // Has to come before `enabled` is cleared: freeSound does nothing in a disabled core, and the
    // handles would stay open.
    freeAllSounds();
    audio::shutdown();
    enabled = 0;
  }
  categoryVolume[0] = static_cast<float>(settings.musicVolume);
  categoryVolume[1] = categoryVolume[2] = categoryVolume[3] = static_cast<float>(settings.soundVolume);
  CurEnvSound = -1;
  prevEnvSound = -1;
  envFadeInVolume = envFadeOutVolume = 0.0f;
  envMasterTarget = 1.0f;
  envMasterLevel = 1.0f;
  envMasterSpeed = 0.0f;

  if (!settings.soundOn || !audio::init(-1, 44100)) {
    if (settings.soundOn) platform::consoleWrite("No audio device could be opened: the game goes on without sound.\n");
    printLog("\nERROR: Bass initalization failed. Sound disabled.");
    enabled = 0;
    return;
  }
  enabled = 1;
  for (SoundSlot& s : soundSlots) clearSlot(s);

  std::fill(std::begin(envCache), std::end(envCache), -1);
  // While this is -1, loadSound reads the environment sounds from their files instead of answering
  // from the cache being filled here.
  envCacheReady = -1;
  for (int i = 0; i < kEnvSounds; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "00_env_%02d", i + 1);
    // The table is still empty, so these loads take slots 1 to 16 when all succeed. addEnvSound
    // and update rely on that range when they check CurEnvSound and stop the replaced sounds.
    envCache[i] = loadSound(name, 0);
  }
  envCacheReady = 0;
}

int SFX_CORE::loadSound(const std::string& name, int memFlag) {
  int id = -1;
  for (int i = 1; i < kSoundSlots; ++i) {
    if (soundSlots[i].handle == audio::kNone) {
      id = i;
      break;
    }
  }
  if (id < 0) return -1;
  if (!enabled) return -1;

  if (envCacheReady >= 0 && name.find("00_env") != std::string::npos) {
    // The number starts after the seven characters of "00_env_": "00_env_05" gives 5 and so
    // envCache[4]. Callers share that one id, and it is -1 if the load in init failed.
    const int n = name.size() >= 8 ? std::atoi(name.c_str() + 7) : 0;
    if (n >= 1 && n <= kEnvSounds) {
      printLog("\nSFX_CORE: Use env cache for %s file", name.c_str());
      return envCache[n - 1];
    }
  }

  const std::string path = name + ".ogg";
  // The slot keeps the name with ".ogg", and its level file adds ".lvl": both fit 128 bytes.
  if (path.size() + 4 >= sizeof(SoundSlot::fileName)) {
    printLog("\nSFX_CORE: Sound name %s is too long!", name.c_str());
    return -1;
  }
  SoundSlot& slot = soundSlots[id];
  std::snprintf(slot.fileName, sizeof slot.fileName, "%s", path.c_str());
  // freeSound leaves the old envelope in the slot, and the level functions append to it, so it is
  // emptied before a new sound moves in.
  slot.levels.clear();
  slot.levelsValid = 0;

  if (memFlag) {
    Ogre::ResourceGroupManager* rgm = Ogre::ResourceGroupManager::getSingletonPtr();
    if (!rgm || !rgm->resourceExists(kGeneral, path)) {
      printLog("\nSFX_CORE: File %s doesn't exist!", path.c_str());
      return -1;
    }
    std::vector<unsigned char> bytes;
    if (readResource(path, bytes)) {
      audio::Handle h = audio::sampleLoad(bytes.data(), bytes.size(), 1, audio::kSampleSoftware);
      if (h) {
        slot.handle = h;
        slot.isStream = 0;
      }
    }
  } else {
    slot.isStream = 1;
    audio::Handle h = openStreamFromResourceFolders(path);
    if (h) slot.handle = h;
  }

  // The openers report failure as 0, which is not stored above: it differs from kNone and would
  // make the slot look taken.
  if (slot.handle == audio::kNone) {
    printLog("\nSFX_CORE: Couldn't load file %s! Error code: %d", path.c_str(), audio::errorGetCode());
    return -1;
  }

  // Only names without an underscore get an envelope. The scan needs the file name and the handle,
  // so both are set by now.
  if (name.find('_') == std::string::npos) scanSoundLevels(id);

  slot.channel = audio::kNone;
  slot.loop = 0;
  slot.inUse = 1;
  slot.volume = 100.0f;
  slot.envFade = 0;
  slot.user = 0;
  slot.category = -1;
  printLog("\nSFX_CORE: Sound %s loaded (id: %d)", name.c_str(), id);
  return id;
}

void SFX_CORE::playSound(int id, int category, int loop, int user) {
  if (!enabled || !validId(id) || !categoryOk(category)) return;
  SoundSlot& s = soundSlots[id];
  if (s.channel != audio::kNone) stopSound(id);
  // A stream is its own channel, while a sample has to be asked for one.
  s.channel = s.isStream ? s.handle : audio::sampleGetChannel(s.handle, false);
  audio::channelPlay(s.channel, true);
  s.category = category;
  s.user = user;
  s.loop = loop;
  // Setting the category to the volume it already has passes the level on to the new channel. It
  // needs the slot's category and channel, which are set above.
  setSoundVolume(category, categoryVolume[category]);
  if (loop) audio::channelFlags(s.channel, audio::kSampleLoop, audio::kSampleLoop);
}

void SFX_CORE::stopSound(int id) {
  if (!enabled || !validId(id)) return;
  stopSlot(soundSlots[id]);
}

void SFX_CORE::freeSound(int id) {
  if (!enabled || id == -1) return;
  if (id < 0 || id >= kSoundSlots) {
    printLog("\nSFX_CORE: Id is out of range!");
    return;
  }
  SoundSlot& s = soundSlots[id];
  if (s.handle == audio::kNone) {
    printLog("\nSFX_CORE: Id is already fried!");
    return;
  }
  stopSlot(s);
  if (s.isStream)
    audio::streamFree(s.handle);
  else
    audio::sampleFree(s.handle);
  s.channel = audio::kNone;
  s.handle = audio::kNone;
  s.inUse = 0;
}

void SFX_CORE::freeAllSounds() {
  for (int i = 0; i < kSoundSlots; ++i)
    if (soundSlots[i].handle != audio::kNone) freeSound(i);
}

// Ignored until the first play has given the slot a category. The channel's level is the product
// of both percentages: category 80 and slot 50 give 0.8 * 50 / 100 = 0.4.
void SFX_CORE::setSlotVolume(int id, float volume) {
  if (!enabled || !validId(id)) return;
  SoundSlot& s = soundSlots[id];
  if (s.category < 0 || s.category > 3) return;
  s.volume = volume;
  const float v = (categoryVolume[s.category] / 100.0f * volume) / 100.0f;
  audio::channelSetAttribute(s.channel, audio::kAttribVolume, v);
}

void SFX_CORE::setSoundVolume(int category, float volume) {
  if (!categoryOk(category)) return;
  categoryVolume[category] = volume;
  for (int i = 1; i < kSoundSlots; ++i) {
    const SoundSlot& s = soundSlots[i];
    // Each slot keeps its own volume, so a sound in mid-fade stays at the same share of the new
    // category volume.
    if (s.handle != audio::kNone && s.category == category) setSlotVolume(i, s.volume);
  }
}

// Matches any part of the name, case included, and does not look at the handle, so the slot found
// may already be freed.
int SFX_CORE::findSoundId(const std::string& text) const {
  for (int i = 1; i < kSoundSlots; ++i)
    if (contains(soundSlots[i].fileName, text)) return i;
  return 0;
}

void SFX_CORE::addEnvSound(int id, int loop, int user) {
  // Asking again for the current sound changes nothing, so repeated calls do not restart its fade.
  if (!enabled || id == CurEnvSound) return;
  if (CurEnvSound != -1 && (CurEnvSound < 0 || CurEnvSound > kEnvSounds)) {
    printLog("mERROR: CurEnvSound damaged (value=%d)!", CurEnvSound);
    return;
  }
  prevEnvSound = CurEnvSound;
  CurEnvSound = id;
  if (prevEnvSound != -1) {
    soundSlots[prevEnvSound].envFade = -1;
    // The old sound fades from the level it had reached: replaced at 40, it is silent after about
    // two seconds at 20 per second.
    envFadeOutVolume = envFadeInVolume;
  }
  // An id outside the table is not played; the next update finds it damaged.
  if (id >= 0 && id < kSoundSlots) {
    SoundSlot& s = soundSlots[id];
    s.envFade = 1;
    // A sound still playing, such as one called back while it fades out, is not started again.
    if (audio::channelIsActive(s.channel) == audio::kStopped) {
      envFadeInVolume = 0.0f;
      playSound(id, 0, loop, user);
      // Has to follow playSound, which sets the category that setSlotVolume needs; update then
      // raises the volume from 0.
      setSlotVolume(id, 0.0f);
    }
  }
  printLog("\nSFX_CORE: addEnvSound [%d]", id);
}

void SFX_CORE::update(std::int32_t frameMs) {
  if (!enabled) return;
  // A long frame counts as 30 ms at most, so a stall slows the fades instead of making them jump.
  const float dt = std::min(static_cast<float>(frameMs) / 1000.0f, 0.03f);

  if (CurEnvSound != -1 && (CurEnvSound < 0 || CurEnvSound > kEnvSounds)) {
    printLog("mERROR: CurEnvSound damaged (value=%d)\n!", CurEnvSound);
    CurEnvSound = -1;
    return;
  }
  bool hasCurrent = CurEnvSound != -1;
  bool hasPrevious = prevEnvSound != -1;

  bool masterChanged = false;
  if (envMasterSpeed != 0.0f) {
    envMasterLevel += envMasterSpeed * dt;
    // A step past the target is cut back to it and ends the change: level 0.005, speed -0.5 and dt
    // 0.02 would give -0.005, so with target 0 the level becomes 0.
    if (envMasterSpeed < 0.0f && envMasterLevel < envMasterTarget) {
      envMasterLevel = envMasterTarget;
      envMasterSpeed = 0.0f;
    } else if (envMasterSpeed > 0.0f && envMasterLevel > envMasterTarget) {
      envMasterLevel = envMasterTarget;
      envMasterSpeed = 0.0f;
    }
    masterChanged = true;
  }

  bool fadedIn = false;
  if (hasCurrent && soundSlots[CurEnvSound].envFade == 1) {
    fadedIn = true;
    envFadeInVolume += 20.0f * dt;
    if (envFadeInVolume > 100.0f) {
      soundSlots[CurEnvSound].envFade = 0;
      envFadeInVolume = 100.0f;
      // After quick changes from 1 to 2 to 3, prevEnvSound holds only 2 and nothing fades 1 any
      // more. Stopping all environment slots but the current one ends it too.
      for (int i = 1; i <= kEnvSounds; ++i) {
        if (i == CurEnvSound) continue;
        stopSlot(soundSlots[i]);
        soundSlots[i].envFade = 0;
      }
      prevEnvSound = -1;
      // Keeps the fade-out below from running on the sound just stopped.
      hasPrevious = false;
    }
  }

  bool fadedOut = false;
  if (hasPrevious) {
    fadedOut = true;
    envFadeOutVolume -= 20.0f * dt;
    if (envFadeOutVolume < 0.0f) {
      soundSlots[prevEnvSound].envFade = 0;
      stopSlot(soundSlots[prevEnvSound]);
      envFadeOutVolume = -1.0f;
    }
  }

  // The master level scales the fade: 50 at master 0.5 stores a slot volume of 25. A finished
  // fade-in stays at 100, so later master changes still have a base to work from.
  if (hasCurrent && (masterChanged || fadedIn)) setSlotVolume(CurEnvSound, envFadeInVolume * envMasterLevel);
  if (hasPrevious && (masterChanged || fadedOut)) setSlotVolume(prevEnvSound, envFadeOutVolume * envMasterLevel);
}
