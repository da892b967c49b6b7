// The cost of a voice's first load (decode and level scan of a 10 s voice), of a
// level lookup in its envelope, and of one frame of environment fades.
#include "app/GameApp.h"
#include "app/SoundOptions.h"
#include "platform/Audio.h"
#include "sound/SfxCore.h"

#include <OgreLogManager.h>
#include <OgreResourceGroupManager.h>
#include <OgreRoot.h>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// A working folder with a 10 s voice (22050 Hz mono) and sixteen environment sounds,
// the engine root for the resource lookups, and the core on the loopback device.
void setUpOnce() {
  static bool done = false;
  if (done) return;
  done = true;
  char dirTemplate[] = "/tmp/sound-bench-XXXXXX";
  const std::string dir = mkdtemp(dirTemplate);
  const std::string voice = dir + "/10512.ogg";
  const std::string cmd = "sox -n -r 22050 -c 1 '" + voice + "' synth 10 sine 300 vol 0.5 tremolo 2 100 2>/dev/null";
  if (std::system(cmd.c_str()) != 0) std::abort();
  for (int i = 1; i <= 16; ++i) {
    char name[64];
    std::snprintf(name, sizeof name, "%s/00_env_%02d.ogg", dir.c_str(), i);
    if (std::system(("cp '" + voice + "' '" + name + "'").c_str()) != 0) std::abort();
  }
  if (chdir(dir.c_str()) != 0) std::abort();
  std::FILE* cfg = std::fopen("resources.cfg", "w");
  std::fprintf(cfg, "[General]\nFileSystem=%s\n", dir.c_str());
  std::fclose(cfg);
  new Ogre::LogManager();
  Ogre::LogManager::getSingleton().createLog("bench.log", true, false, true);
  new Ogre::Root("", "", "");
  Ogre::ResourceGroupManager::getSingleton().addResourceLocation(dir, "FileSystem", "General");
  g_app.options.setDefaults();
  audio::useLoopbackDevice(true);
  sfxCore.init(soundSettings(g_app.options, g_app.soundOn));
}

void BM_FirstLoadOfTenSecondVoice(benchmark::State& state) {
  setUpOnce();
  for (auto _ : state) {
    std::remove("10512.ogg.lvl");  // no cache: decode and scan
    int id = sfxCore.loadSound("10512", 1);
    benchmark::DoNotOptimize(id);
    state.PauseTiming();
    sfxCore.freeSound(id);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FirstLoadOfTenSecondVoice)->Unit(benchmark::kMillisecond);

void BM_LevelLookup(benchmark::State& state) {
  setUpOnce();
  std::remove("10512.ogg.lvl");
  int id = sfxCore.loadSound("10512", 1);
  float t = 0.0f;
  for (auto _ : state) {
    benchmark::DoNotOptimize(sfxCore.getSoundLevel(id, t));
    t += 0.017f;
    if (t > 10.0f) t = 0.0f;
  }
  state.counters["points"] = static_cast<double>(soundSlots[id].levels.size());
  sfxCore.freeSound(id);
}
BENCHMARK(BM_LevelLookup);

void BM_EnvironmentFadeFrame(benchmark::State& state) {
  setUpOnce();
  g_frame.frameTime = 16;
  int next = 1;
  for (auto _ : state) {
    if (sfxCore.CurEnvSound == -1 || soundSlots[sfxCore.CurEnvSound].envFade == 0) {
      sfxCore.addEnvSound(next, 1, 0);
      next = next % 16 + 1;
    }
    sfxCore.update(g_frame.frameTime);
  }
}
BENCHMARK(BM_EnvironmentFadeFrame);

}  // namespace
