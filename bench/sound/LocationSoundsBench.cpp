// A location's sound caches with sounds of real length (LongSounds.h), measured as location
// 1's scripts build the caches, on the loopback device:
// - the dialog player's cache: every voice loaded as a stream and its length asked for;
// - the movies' cache: every room sound loaded as a memory sample;
// - the other dialog player's cache: every voice loaded as a memory sample, whose envelope
//   is scanned from its samples when no level file is there, and read from the level file
//   that the scan wrote when it is;
// each with the heap it takes, and the time from the play call of a loaded sound that has
// not played yet to its return, when its first samples are queued.
#include "LongSounds.h"
#include "app/GameApp.h"
#include "app/SoundOptions.h"
#include "platform/Audio.h"
#include "sound/SfxCore.h"

#include <OgreLogManager.h>
#include <OgreResourceGroupManager.h>
#include <OgreRoot.h>

#include <AL/al.h>
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

using ls::kFolder;
using ls::kSounds;
using ls::kVoices;
using ls::soundName;
using ls::voiceName;

// The folder as the only resource location and "resources.cfg" folder, the working folder
// (where level files are written), and the core on the loopback device.
void setUpOnce() {
  static bool ready = false;
  if (ready) return;
  ready = true;
  ls::makeLongSounds();
  if (chdir(kFolder) != 0) std::abort();
  std::FILE* cfg = std::fopen("resources.cfg", "w");
  std::fprintf(cfg, "[General]\nFileSystem=%s\n", kFolder);
  std::fclose(cfg);
  new Ogre::LogManager();
  Ogre::LogManager::getSingleton().createLog("bench.log", true, false, true);
  new Ogre::Root("", "", "");
  Ogre::ResourceGroupManager::getSingleton().addResourceLocation(kFolder, "FileSystem", "General");
  g_app.options.setDefaults();
  audio::useLoopbackDevice(true);
  sfxCore.init(soundSettings(g_app.options, g_app.soundOn));
}

std::size_t heapInUse() {
  const struct mallinfo2 m = mallinfo2();
  return m.uordblks + m.hblkhd;
}

void removeLevelFiles() {
  for (int i = 0; i < kVoices; ++i) std::remove((voiceName(i) + ".ogg.lvl").c_str());
  // The resource location's index must forget them too.
  Ogre::ResourceGroupManager::getSingleton().removeResourceLocation(kFolder, "General");
  Ogre::ResourceGroupManager::getSingleton().addResourceLocation(kFolder, "FileSystem", "General");
}

void indexLevelFiles() {
  Ogre::ResourceGroupManager::getSingleton().removeResourceLocation(kFolder, "General");
  Ogre::ResourceGroupManager::getSingleton().addResourceLocation(kFolder, "FileSystem", "General");
}

struct Loaded {
  std::vector<int> ids;
  double ms = 0;
  double megabytes = 0;
};

// Loads every voice (memFlag as given, its length asked for as the dialog player asks) or
// every room sound, timed, with the heap it took.
Loaded loadAll(bool voices, int memFlag) {
  Loaded out;
  const std::size_t before = heapInUse();
  const Clock::time_point start = Clock::now();
  const int count = voices ? kVoices : kSounds;
  for (int i = 0; i < count; ++i) {
    const std::string name = voices ? voiceName(i) : soundName(i);
    const int id = sfxCore.loadSound(name, memFlag);
    if (id < 0) std::abort();
    if (voices) benchmark::DoNotOptimize(sfxCore.getSoundDuration(name));
    out.ids.push_back(id);
  }
  out.ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  out.megabytes = (static_cast<double>(heapInUse()) - static_cast<double>(before)) / 1e6;
  return out;
}

void freeAll(const Loaded& loaded) {
  for (int id : loaded.ids) sfxCore.freeSound(id);
}

// The play calls of sounds that never played: the median and the slowest, in milliseconds.
void timePlays(const Loaded& loaded, int category, benchmark::State& state, const char* prefix) {
  std::vector<double> ms;
  float out[2 * 512];
  for (int id : loaded.ids) {
    const Clock::time_point start = Clock::now();
    sfxCore.playSound(id, category, 0, 0);
    ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    audio::renderLoopback(out, 512);
    sfxCore.stopSound(id);
  }
  std::sort(ms.begin(), ms.end());
  state.counters[std::string(prefix) + "play_median_ms"] = ms[ms.size() / 2];
  state.counters[std::string(prefix) + "play_slowest_ms"] = ms.back();
}

void BM_LocationOneCaches(benchmark::State& state) {
  setUpOnce();
  removeLevelFiles();
  for (auto _ : state) {
    const Loaded voices = loadAll(true, 0);
    const Loaded sounds = loadAll(false, 1);
    state.counters["load_ms"] = voices.ms + sounds.ms;
    state.counters["voices_ms"] = voices.ms;
    state.counters["sounds_ms"] = sounds.ms;
    state.counters["voices_MB"] = voices.megabytes;
    state.counters["sounds_MB"] = sounds.megabytes;
    timePlays(sounds, 1, state, "sound_");
    timePlays(voices, 2, state, "voice_");
    freeAll(voices);
    freeAll(sounds);
  }
}
BENCHMARK(BM_LocationOneCaches)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

void BM_VoicesAsSamples(benchmark::State& state) {
  setUpOnce();
  for (auto _ : state) {
    removeLevelFiles();
    const Loaded scanned = loadAll(true, 1);
    state.counters["scanned_ms"] = scanned.ms;
    state.counters["scanned_MB"] = scanned.megabytes;
    freeAll(scanned);
    indexLevelFiles();
    const Loaded cached = loadAll(true, 1);
    state.counters["level_files_ms"] = cached.ms;
    state.counters["level_files_MB"] = cached.megabytes;
    timePlays(cached, 2, state, "voice_");
    freeAll(cached);
  }
  removeLevelFiles();
}
BENCHMARK(BM_VoicesAsSamples)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

// The sound core's table filled as a location could fill it: the 200 voices as streams, the 40
// room sounds as memory samples, and the room sounds again as samples in every slot left. All
// of them played at once: how many stay silent, and the OpenAL sources left over.
void BM_SourcesOfAFullTable(benchmark::State& state) {
  setUpOnce();
  for (auto _ : state) {
    Loaded all = loadAll(true, 0);
    const Loaded sounds = loadAll(false, 1);
    all.ids.insert(all.ids.end(), sounds.ids.begin(), sounds.ids.end());
    for (int i = 0;; ++i) {
      const int id = sfxCore.loadSound(soundName(i % kSounds), 1);
      if (id < 0) break;
      all.ids.push_back(id);
    }
    int silent = 0;
    for (int id : all.ids) sfxCore.playSound(id, 1, 1, 0);
    float out[2 * 512];
    audio::renderLoopback(out, 512);
    for (int id : all.ids) silent += audio::channelIsActive(soundSlots[id].channel) != audio::kPlaying;
    std::vector<ALuint> spare;
    for (ALuint src = 0; spare.size() < 4096; spare.push_back(src)) {
      alGetError();
      alGenSources(1, &src);
      if (alGetError() != AL_NO_ERROR) break;
    }
    if (!spare.empty()) alDeleteSources(static_cast<ALsizei>(spare.size()), spare.data());
    state.counters["slots"] = static_cast<double>(all.ids.size());
    state.counters["silent"] = silent;
    state.counters["spare_sources"] = static_cast<double>(spare.size());
    freeAll(all);
  }
}
BENCHMARK(BM_SourcesOfAFullTable)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(1);

}  // namespace
