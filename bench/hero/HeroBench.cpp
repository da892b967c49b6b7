// Planning the hero's walk: 1000 units across the 80,000-triangle walk mesh of the data kit,
// once with the walk mesh copied into world space for every floor ray, once with its
// triangles gathered once per walk. Goal: a plan within one frame (16 ms).
#include "objects/GameObject.h"
#include "objects/WayPoints.h"

#include <OgreDefaultHardwareBufferManager.h>
#include <OgreEntity.h>
#include <OgreLogManager.h>
#include <OgreMaterialManager.h>
#include <OgreResourceGroupManager.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

CGameObject* walkObject() {
  static CGameObject* walk = [] {
    auto* lm = new Ogre::LogManager();
    lm->createLog("hero_bench.log", true, false, true);
    auto* root = new Ogre::Root("", "", "");
    new Ogre::DefaultHardwareBufferManager();
    Ogre::MaterialManager::getSingleton().initialise();
    Ogre::ResourceGroupManager::getSingleton().addResourceLocation(KRO_DATA_DIR "/meshes", "FileSystem", "General");
    Ogre::SceneManager* sm = root->createSceneManager();
    auto* object = new CGameObject();
    Ogre::SceneNode* node = sm->getRootSceneNode()->createChildSceneNode("00_wp_large");
    object->setNode(node);
    Ogre::Entity* entity = sm->createEntity("00_wp_large", "00_wp_large.mesh");
    node->attachObject(entity);
    object->entity = entity;
    return object;
  }();
  return walk;
}

float wave(float x, float y) { return 5.0f * std::sin(x / 150.0f) * std::cos(y / 150.0f); }
const Ogre::Vector3 kStart(-500, 0, wave(-500, 0));
const Ogre::Vector3 kTarget(500, 0, wave(500, 0));

void BM_PlanCopyingTheMeshPerRay(benchmark::State& state) {
  CGameObject* walk = walkObject();
  std::vector<Ogre::Vector3> path;
  for (auto _ : state) {
    std::srand(1);
    waypoints::MeshCopyFloor floor(walk);
    waypoints::planPath(kStart, kTarget, floor, path);
    benchmark::DoNotOptimize(path.data());
  }
  state.counters["way points"] = static_cast<double>(path.size());
}
BENCHMARK(BM_PlanCopyingTheMeshPerRay)->Unit(benchmark::kMillisecond);

void BM_PlanGatheringTheTrianglesOnce(benchmark::State& state) {
  CGameObject* walk = walkObject();
  std::vector<Ogre::Vector3> path;
  for (auto _ : state) {
    std::srand(1);
    waypoints::GatheredFloor floor(walk);
    waypoints::planPath(kStart, kTarget, floor, path);
    benchmark::DoNotOptimize(path.data());
  }
  state.counters["way points"] = static_cast<double>(path.size());
}
BENCHMARK(BM_PlanGatheringTheTrianglesOnce)->Unit(benchmark::kMillisecond);

// As the hero plans: the triangles gathered once per walk into the memory of its last walk.
void BM_PlanGatheringOnceIntoKeptMemory(benchmark::State& state) {
  CGameObject* walk = walkObject();
  std::vector<Ogre::Vector3> path;
  waypoints::GatheredFloor floor;
  for (auto _ : state) {
    std::srand(1);
    floor.gather(walk);
    waypoints::planPath(kStart, kTarget, floor, path);
    benchmark::DoNotOptimize(path.data());
  }
  state.counters["way points"] = static_cast<double>(path.size());
}
BENCHMARK(BM_PlanGatheringOnceIntoKeptMemory)->Unit(benchmark::kMillisecond);

// The gathering alone: what every walk pays before its first ray.
void BM_GatherTheTriangles(benchmark::State& state) {
  CGameObject* walk = walkObject();
  for (auto _ : state) {
    waypoints::GatheredFloor floor(walk);
    benchmark::DoNotOptimize(floor.triangleCount());
  }
}
BENCHMARK(BM_GatherTheTriangles)->Unit(benchmark::kMillisecond);

void BM_GatherIntoKeptMemory(benchmark::State& state) {
  CGameObject* walk = walkObject();
  waypoints::GatheredFloor floor;
  for (auto _ : state) {
    floor.gather(walk);
    benchmark::DoNotOptimize(floor.triangleCount());
  }
}
BENCHMARK(BM_GatherIntoKeptMemory)->Unit(benchmark::kMillisecond);

}  // namespace

