// Loading a generated scene of 3000 nodes with entities, of the subset that Ogre's own
// dotScene plug-in also reads, with the game's loader (game objects included) and with
// the plug-in, in the same run.
#include "app/GameApp.h"
#include "dsi/dotSceneLoader.h"
#include "objects/GameObject.h"

#include <OgreCodec.h>
#include <OgreDefaultHardwareBufferManager.h>
#include <OgreLogManager.h>
#include <OgreMaterialManager.h>
#include <OgreMesh.h>
#include <OgreMeshManager.h>
#include <OgreMeshSerializer.h>
#include <OgrePlugin.h>
#include <OgreResourceGroupManager.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kNodes = 3000;

struct Setup {
  std::string folder;
  std::string sceneText;
  Ogre::Root* root = nullptr;

  Setup() {
    folder = (std::filesystem::temp_directory_path() / ("loader-bench-" + std::to_string(getpid()))).string();
    std::filesystem::create_directories(folder);
    root = new Ogre::Root("", "", folder + "/ogre.log");
    Ogre::LogManager::getSingleton().getDefaultLog()->setDebugOutputEnabled(false);
    Ogre::LogManager::getSingleton().setLogDetail(Ogre::LL_LOW);
    new Ogre::DefaultHardwareBufferManager();
    Ogre::MaterialManager::getSingleton().initialise();
    root->loadPlugin(std::string(KRO_OGRE_PLUGIN_DIR) + "/Plugin_DotScene");
    // Without a render system the root is never initialised: start the plug-in by hand.
    for (Ogre::Plugin* plugin : root->getInstalledPlugins()) plugin->initialise();

    // One mesh file on disk that both loaders load.
    Ogre::MeshPtr quad = Ogre::MeshManager::getSingleton().createPlane(
        "quad_source", "General", Ogre::Plane(Ogre::Vector3::UNIT_Z, 0), 1, 1);
    Ogre::MeshSerializer().exportMesh(quad.get(), folder + "/bench.mesh");
    Ogre::MeshManager::getSingleton().remove(quad);

    sceneText = "<scene formatVersion=\"0.2.0\"><nodes>";
    for (int i = 0; i < kNodes; ++i) {
      const std::string n = std::to_string(i);
      sceneText += "<node name=\"node_" + n + "\"><position x=\"" + n + "\" y=\"1.5\" z=\"-2\"/>" +
                   "<rotation qx=\"0\" qy=\"0.7071\" qz=\"0\" qw=\"0.7071\"/><scale x=\"1\" y=\"2\" z=\"1\"/>" +
                   "<entity name=\"node_" + n + "\" meshFile=\"bench.mesh\" castShadows=\"false\"/></node>";
    }
    sceneText += "</nodes></scene>";
    std::ofstream(folder + "/bench.scene") << sceneText;
    Ogre::ResourceGroupManager::getSingleton().addResourceLocation(folder, "FileSystem", "General");
  }
};

Setup& setup() {
  static Setup s;
  return s;
}

// Minor page faults of the process so far: a load that gives its heap back to the
// system between runs pays for fresh pages on the next one.
long minorFaults() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_minflt;
}

// Page faults per iteration, timed part and clean-up together.
struct FaultCounter {
  benchmark::State& state;
  long start = minorFaults();
  explicit FaultCounter(benchmark::State& s) : state(s) {}
  ~FaultCounter() {
    state.counters["faults"] =
        benchmark::Counter(static_cast<double>(minorFaults() - start), benchmark::Counter::kAvgIterations);
  }
};

void clear(Ogre::SceneManager* sm) {
  sm->clearScene();
  // Objects that outlive their nodes (none once objects die with them).
  for (int i = 0; i < g_objects.count(); ++i) delete g_objects.at(i);
  g_frame.messages.clear();
}

// Outside the timed part: the load must have made every node; the scene is cleared for the next.
void checkAndClear(benchmark::State& state, Ogre::SceneManager* sm) {
  state.PauseTiming();
  if (sm->getRootSceneNode()->numChildren() != kNodes) state.SkipWithError("nodes missing");
  clear(sm);
  state.ResumeTiming();
}

// Times `load` (a load into `sm`) once an iteration.
template <class Load>
void timeLoads(benchmark::State& state, Ogre::SceneManager* sm, Load&& load) {
  FaultCounter faults(state);
  for (auto _ : state) {
    load();
    checkAndClear(state, sm);
  }
}

// Ogre's DotScene plug-in, or null (the benchmark skipped) when it is not installed.
Ogre::Codec* pluginCodec(benchmark::State& state) {
  Ogre::Codec* codec = Ogre::Codec::getCodec("scene");
  if (!codec) state.SkipWithError("Plugin_DotScene not available");
  return codec;
}

void BM_GameLoader(benchmark::State& state) {
  Setup& s = setup();
  Ogre::SceneManager* sm = s.root->createSceneManager();
  // The working folder is not where the file is: it comes through the resource location,
  // as the plug-in's does.
  timeLoads(state, sm, [&] {
    dsi::dotSceneLoader loader;
    loader.load("bench.scene", "General", sm, nullptr);
  });
  s.root->destroySceneManager(sm);
}
BENCHMARK(BM_GameLoader)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The same load split in two: reading and parsing the file, and the build from a parsed
// document (the reader alone, game objects included).
void BM_GameLoaderParseOnly(benchmark::State& state) {
  Setup& s = setup();
  FaultCounter faults(state);
  for (auto _ : state) {
    std::unique_ptr<dsi::sceneDocument> document = dsi::openSceneDocument("bench.scene", "General");
    benchmark::DoNotOptimize(document.get());
    state.PauseTiming();
    document.reset();
    state.ResumeTiming();
  }
  (void)s;
}
BENCHMARK(BM_GameLoaderParseOnly)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_GameLoaderBuildOnly(benchmark::State& state) {
  Setup& s = setup();
  Ogre::SceneManager* sm = s.root->createSceneManager();
  std::unique_ptr<dsi::sceneDocument> document = dsi::openSceneDocument("bench.scene", "General");
  dsi::dotSceneLoaderImpl020 reader;
  timeLoads(state, sm, [&] { reader.load(document.get(), sm, nullptr, "General"); });
  s.root->destroySceneManager(sm);
}
BENCHMARK(BM_GameLoaderBuildOnly)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_DotScenePlugin(benchmark::State& state) {
  Setup& s = setup();
  Ogre::SceneManager* sm = s.root->createSceneManager();
  Ogre::Codec* codec = pluginCodec(state);
  if (!codec) return;
  timeLoads(state, sm, [&] {
    Ogre::DataStreamPtr stream = Ogre::ResourceGroupManager::getSingleton().openResource("bench.scene", "General");
    codec->decode(stream, Ogre::Any(sm->getRootSceneNode()));
  });
  s.root->destroySceneManager(sm);
}
BENCHMARK(BM_DotScenePlugin)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Both loaders in every iteration, taking turns at going first, so that both meet the
// same load of the machine and the same state of the heap. Reports the median time of
// each and their ratio (the game's loader over the plug-in).
void BM_BothInTurn(benchmark::State& state) {
  Setup& s = setup();
  Ogre::SceneManager* sm = s.root->createSceneManager();
  Ogre::Codec* codec = pluginCodec(state);
  if (!codec) return;
  using Clock = std::chrono::steady_clock;
  auto timed = [](auto&& load) {
    const Clock::time_point start = Clock::now();
    load();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  };
  auto game = [&] {
    dsi::dotSceneLoader loader;
    loader.load("bench.scene", "General", sm, nullptr);
  };
  auto plugin = [&] {
    Ogre::DataStreamPtr stream = Ogre::ResourceGroupManager::getSingleton().openResource("bench.scene", "General");
    codec->decode(stream, Ogre::Any(sm->getRootSceneNode()));
  };
  std::vector<double> gameTimes, pluginTimes;
  bool gameFirst = true;
  for (auto _ : state) {
    for (int turn = 0; turn < 2; ++turn) {
      const bool isGame = (turn == 0) == gameFirst;
      (isGame ? gameTimes : pluginTimes).push_back(isGame ? timed(game) : timed(plugin));
      checkAndClear(state, sm);
    }
    gameFirst = !gameFirst;
  }
  auto median = [](std::vector<double> v) {
    if (v.empty()) return 0.0;
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
  };
  const double g = median(gameTimes), p = median(pluginTimes);
  state.counters["game_ms"] = g;
  state.counters["plugin_ms"] = p;
  state.counters["ratio"] = p > 0 ? g / p : 0;
  s.root->destroySceneManager(sm);
}
BENCHMARK(BM_BothInTurn)->Unit(benchmark::kMillisecond)->MinTime(4.0);

}  // namespace
