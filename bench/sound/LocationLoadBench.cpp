// Location 1's whole load, its scene read and built and then every script's ON_CREATE, on
// today's kit and on a copy of the kit whose location-1 voices and room sounds are sounds of
// real length (LongSounds.h): every voice that location 1's dialog player caches is one of
// the long voices, every location-1 and shared sound of the movies' cache one of the long
// room sounds. The game runs in a child process of its own for each load (the engine starts
// once in a process) in the test bed's runner on OpenAL Soft's loopback device; the kit's and
// the long sounds' loads take turns. In each child the location is loaded once at the start
// (warming the files), then deleted and loaded again three times; the figures are the medians
// of those loads:
// - scene_ms: the frame that reads and builds the scene; create_ms: the frame that delivers
//   every object's ON_CREATE (the sound caches are built there); load_ms both; cpu_ms the
//   processor time of both, the process's threads included;
// - heap_MB: the heap the load leaves in use beyond the deleted scene's; slots: the sound
//   core's slots in use; streams: those that are streams (each holds an OpenAL source and
//   an open decoder from its load); spare_sources: the sources OpenAL still gives after it;
// - play_median_ms / play_slowest_ms: from the play call of each cached sound that has not
//   played yet to its return, when its first samples are queued.
// Run it under a display: xvfb-run -a -s "-screen 0 1024x768x24" build/bench/sound/location_load_bench
#include "../ChildProcess.h"
#include "GameRunner.h"
#include "Loc1Start.h"
#include "LongSounds.h"
#include "TestSupport.h"
#include "app/GameApp.h"
#include "platform/Audio.h"
#include "sound/SfxCore.h"

#include <AL/al.h>
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Runner = tb::GameRunner;
using Clock = std::chrono::steady_clock;

// The long sounds' copy of the kit's location-1 folder, relative to the build folder (where
// the runner finds its fixtures).
const char* const kLongFixture = "bench/sound/loc1_long";

bool isVoice(const std::string& name) {
  return name.size() == 9 && name.compare(5, 4, ".ogg") == 0 &&
         std::all_of(name.begin(), name.begin() + 5, [](char c) { return c >= '0' && c <= '9'; });
}
// A sound of the movies' cache in location 1: "01_NN.ogg" and the shared "06_NN.ogg".
bool isRoomSound(const std::string& name) {
  return name.size() == 9 && (name.compare(0, 3, "01_") == 0 || name.compare(0, 3, "06_") == 0) &&
         name.compare(5, 4, ".ogg") == 0 && name[3] >= '0' && name[3] <= '9' && name[4] >= '0' && name[4] <= '9';
}

// build/loc1 copied with its voices replaced by long voices (their level files, made for the
// short ones, left out) and its own sounds folder: the kit's, its room sounds replaced by long
// ones. Returns how many of each were replaced.
std::pair<int, int> writeLongFixture() {
  ls::makeLongSounds();
  const std::string out = std::string(KRO_BINARY_DIR) + "/" + kLongFixture;
  fs::remove_all(out);
  fs::create_directories(out + "/sounds");
  kt::copyKitFolder("loc1", out);
  int voices = 0, sounds = 0;
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(out)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  for (const std::string& name : names) {
    if (isVoice(name)) {
      fs::copy_file(ls::voiceFile(voices++ % ls::kVoices), out + "/" + name, fs::copy_options::overwrite_existing);
      fs::remove(out + "/" + name + ".lvl");
    } else if (isRoomSound(name)) {
      fs::copy_file(ls::soundFile(sounds++ % ls::kSounds), out + "/" + name, fs::copy_options::overwrite_existing);
    }
  }
  const std::string kitSounds = std::string(KRO_DATA_DIR) + "/sounds";
  names.clear();
  for (const auto& e : fs::directory_iterator(kitSounds)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  for (const std::string& name : names) {
    const std::string to = out + "/sounds/" + name;
    if (isRoomSound(name))
      fs::copy_file(ls::soundFile(sounds++ % ls::kSounds), to);
    else
      fs::copy_file(kitSounds + "/" + name, to);
  }
  std::string res = kt::readFile(out + "/resources.cfg");
  const size_t at = res.find(kitSounds);
  if (at == std::string::npos) std::abort();
  res.replace(at, kitSounds.size(), out + "/sounds");
  kt::writeFile(out + "/resources.cfg", res);
  return {voices, sounds};
}

double cpuMs() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return (static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e6 +
          static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec)) /
         1e3;
}

double heapMB() {
  const struct mallinfo2 m = mallinfo2();
  return static_cast<double>(m.uordblks + m.hblkhd) / 1e6;
}

double ms(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

// The sources OpenAL still hands out (given back at once).
int spareSources() {
  std::vector<ALuint> got;
  for (;;) {
    ALuint s = 0;
    alGetError();
    alGenSources(1, &s);
    if (alGetError() != AL_NO_ERROR) break;
    got.push_back(s);
    if (got.size() > 4096) break;
  }
  if (!got.empty()) alDeleteSources(static_cast<ALsizei>(got.size()), got.data());
  return static_cast<int>(got.size());
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0.0 : v[v.size() / 2];
}

// One child: the location loaded, then deleted and loaded again; "key=value" lines.
std::string loadInChild(const std::string& fixture) {
  kt::TempDir dir("location_load_bench");
  audio::useLoopbackDevice(true);
  Runner::startOn(fixture, dir.path(), tb::loc1StartVars("100"));
  Runner::frames(3);
  std::map<std::string, std::vector<double>> figures;
  for (int load = 0; load < 3; ++load) {
    const int deletesBefore = tb::occurrences(Runner::log(), "***Scene deleted***");
    requestSceneDelete();
    if (!Runner::framesUntil([&] { return tb::occurrences(Runner::log(), "***Scene deleted***") > deletesBefore; }, 10))
      return "error=the scene was not deleted\n";
    Runner::frames(2);
    const int loadsBefore = tb::occurrences(Runner::log(), "* * * Scene start.scene loaded");
    const double heapBefore = heapMB();
    const double cpu0 = cpuMs();
    const Clock::time_point t0 = Clock::now();
    requestSceneLoad("start.scene");
    int frames = 0;
    while (tb::occurrences(Runner::log(), "* * * Scene start.scene loaded") == loadsBefore) {
      if (++frames > 10) return "error=the scene did not load\n";
      Runner::frame();
    }
    const Clock::time_point t1 = Clock::now();
    Runner::frame();  // every object's ON_CREATE
    const Clock::time_point t2 = Clock::now();
    figures["scene_ms"].push_back(ms(t0, t1));
    figures["create_ms"].push_back(ms(t1, t2));
    figures["load_ms"].push_back(ms(t0, t2));
    figures["cpu_ms"].push_back(cpuMs() - cpu0);
    figures["heap_MB"].push_back(heapMB() - heapBefore);
    int slots = 0, streams = 0;
    std::vector<int> ids;
    for (int i = 1; i < kSoundSlots; ++i) {
      if (soundSlots[i].handle == audio::kNone) continue;
      ++slots;
      streams += soundSlots[i].isStream;
      ids.push_back(i);
    }
    figures["slots"].push_back(slots);
    figures["streams"].push_back(streams);
    figures["spare_sources"].push_back(spareSources());
    // Every cached sound played once, from its play call to its first samples queued.
    std::vector<double> plays;
    for (int id : ids) {
      if (soundSlots[id].channel != audio::kNone) continue;  // it plays already
      const Clock::time_point p0 = Clock::now();
      sfxCore.playSound(id, 2, 0, 0);
      plays.push_back(ms(p0, Clock::now()));
      sfxCore.stopSound(id);
    }
    figures["play_median_ms"].push_back(median(plays));
    figures["play_slowest_ms"].push_back(plays.empty() ? 0.0 : *std::max_element(plays.begin(), plays.end()));
  }
  std::ostringstream out;
  for (const auto& f : figures) out << f.first << "=" << median(f.second) << "\n";
  return out.str();
}

// Runs one load child and reads its figures.
std::map<std::string, double> loadOnce(const std::string& fixture, std::string& error) {
  const std::string out = bench::runInChild([&fixture] {
    try {
      return loadInChild(fixture);
    } catch (const std::exception& e) {
      return std::string("error=the game failed: ") + e.what() + "\n";
    }
  });
  std::map<std::string, double> figures;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    const size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    if (line.compare(0, eq, "error") == 0) {
      error = line.substr(eq + 1);
      return {};
    }
    figures[line.substr(0, eq)] = std::stod(line.substr(eq + 1));
  }
  if (figures.empty()) error = "the load's process ended without figures";
  return figures;
}

void BM_LocationOneLoad(benchmark::State& state) {
  static const std::pair<int, int> replaced = writeLongFixture();
  const std::string fixtures[] = {"loc1", kLongFixture};
  const char* const prefixes[] = {"kit_", "long_"};
  std::map<std::string, std::vector<double>> figures[2];
  int first = 0;
  for (auto _ : state) {
    for (int i = 0; i < 2; ++i) {
      const int which = (first + i) % 2;
      std::string error;
      for (const auto& f : loadOnce(fixtures[which], error)) figures[which][f.first].push_back(f.second);
      if (!error.empty()) {
        state.SkipWithError(error.c_str());
        return;
      }
    }
    first = 1 - first;
  }
  for (int which = 0; which < 2; ++which)
    for (const auto& f : figures[which]) state.counters[prefixes[which] + f.first] = median(f.second);
  state.counters["long_voices"] = replaced.first;
  state.counters["long_sounds"] = replaced.second;
}
BENCHMARK(BM_LocationOneLoad)->Iterations(3)->Unit(benchmark::kSecond);

}  // namespace
