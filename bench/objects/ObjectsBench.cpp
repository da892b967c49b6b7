// The per-frame update of a full object table and the deletion of a large scene.
#include "app/GameApp.h"
#include "objects/GameObject.h"
#include "objects/MessageQueue.h"

#include <OgreDefaultHardwareBufferManager.h>
#include <OgreFrameListener.h>
#include <OgreLogManager.h>
#include <OgreMaterialManager.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

Ogre::SceneManager* scene() {
  static Ogre::SceneManager* sm = [] {
    auto* lm = new Ogre::LogManager();
    lm->createLog("bench.log", true, false, true);
    auto* root = new Ogre::Root("", "", "");
    new Ogre::DefaultHardwareBufferManager();
    Ogre::MaterialManager::getSingleton().initialise();
    return root->createSceneManager();
  }();
  g_app.sceneMgr = sm;
  return sm;
}

CGameObject* makeObject(Ogre::SceneManager* sm, int i) {
  auto* o = new CGameObject("00_exit.sc");
  o->setNode(sm->getRootSceneNode()->createChildSceneNode("obj_" + std::to_string(i)));
  return o;
}

// 3072 objects with three repeating timers each; one frame of 16 ms per iteration.
void BM_UpdateFullTable(benchmark::State& state) {
  Ogre::SceneManager* sm = scene();
  for (int i = 0; i < CObjectCollectorTempl::kSlots; ++i) {
    CGameObject* o = makeObject(sm, i);
    createTimer(o, 250 + i % 7, -1, nullptr);
    createTimer(o, 1000 + i % 13, -1, nullptr);
    createTimer(o, 5000, 3, nullptr);
  }
  Ogre::FrameEvent evt{};
  evt.timeSinceLastFrame = 0.016f;
  std::size_t posted = 0;
  for (auto _ : state) {
    g_frame.gameClock += 16;
    updateObjects(evt);
    posted += g_frame.messages.size();
    g_frame.messages.clear();
  }
  state.counters["timer_msgs_per_frame"] = benchmark::Counter(static_cast<double>(posted) / state.iterations());
  sm->clearScene();
}
BENCHMARK(BM_UpdateFullTable)->Unit(benchmark::kMicrosecond);

// A scene of 3000 scripted objects, each with two queued notifies and a timer, deleted
// as a location change does: a destroy message to every object, then the delete.
void BM_DeleteScene(benchmark::State& state) {
  Ogre::SceneManager* sm = scene();
  const int objects = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    for (int i = 0; i < objects; ++i) makeObject(sm, i);
    for (int k = 0; k < 2; ++k) {
      for (int i = 0; i < objects; ++i) {
        CGameObject* o = g_objects.at(i);
        createTimer(o, 1000, -1, nullptr);
        postNotify(o, g_objects.at((i + 1) % objects), k);
      }
    }
    state.ResumeTiming();
    requestSceneDelete();
    g_app.processMessages();
    benchmark::DoNotOptimize(g_objects.count());
  }
  if (g_objects.count() != 0) state.SkipWithError("objects survived the deletion");
}
BENCHMARK(BM_DeleteScene)->Arg(3000)->Unit(benchmark::kMillisecond);

// A lookup by scene-node name in a full table (the name of the last object).
void BM_FindObjectByName(benchmark::State& state) {
  Ogre::SceneManager* sm = scene();
  for (int i = 0; i < CObjectCollectorTempl::kSlots; ++i) makeObject(sm, i);
  const std::string last = "obj_" + std::to_string(CObjectCollectorTempl::kSlots - 1);
  for (auto _ : state) benchmark::DoNotOptimize(findObjectByName(last));
  sm->clearScene();
}
BENCHMARK(BM_FindObjectByName)->Unit(benchmark::kMicrosecond);

// A delivery pass under "-log" (a notify to each of 40 scripted objects), in turn with the same
// pass whose statistics are written as they were before, the file opened anew (mode "w+"),
// written and closed in every pass: the median time of each, in a folder of its own.
void BM_StatisticsFileInTurn(benchmark::State& state) {
  Ogre::SceneManager* sm = scene();
  const std::string folder =
      (std::filesystem::temp_directory_path() / ("stats-bench-" + std::to_string(getpid()))).string();
  std::filesystem::create_directories(folder);
  char old[4096];
  if (!getcwd(old, sizeof old) || chdir(folder.c_str()) != 0) {
    state.SkipWithError("no working folder");
    return;
  }
  constexpr int kObjects = 40;
  for (int i = 0; i < kObjects; ++i) makeObject(sm, i);
  auto post = [&] {
    for (int i = 0; i < kObjects; ++i) postNotify(g_objects.at(i), g_objects.at((i + 1) % kObjects), 1);
  };
  using Clock = std::chrono::steady_clock;
  auto since = [](Clock::time_point t) { return std::chrono::duration<double, std::micro>(Clock::now() - t).count(); };
  std::vector<double> engine, reopened;
  for (auto _ : state) {
    post();
    g_app.log = true;
    Clock::time_point t = Clock::now();
    g_app.processMessages();
    engine.push_back(since(t));
    g_app.log = false;

    post();
    t = Clock::now();
    g_app.processMessages();
    std::string text;
    char line[256];
    for (int i = 0; i < kObjects; ++i) {
      std::snprintf(line, sizeof line, "\n%10d\t%d\t%s (source: %s)", 0, 7, g_objects.at(i)->nodeName().c_str(),
                    g_objects.at((i + 1) % kObjects)->nodeName().c_str());
      text += line;
    }
    if (std::FILE* f = std::fopen("scripts_stock.log", "w+")) {
      std::fputs(text.c_str(), f);
      std::fprintf(f, "\n\nTotal process time: %d", 0);
      std::fprintf(f, "\nTotal messages: %d", kObjects);
      std::fclose(f);
    }
    reopened.push_back(since(t));
  }
  auto median = [](std::vector<double> v) {
    if (v.empty()) return 0.0;
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
  };
  state.counters["engine_us"] = median(engine);
  state.counters["reopened_us"] = median(reopened);
  sm->clearScene();
  if (chdir(old) != 0) state.SkipWithError("could not go back");
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_StatisticsFileInTurn)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace
