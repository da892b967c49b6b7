// Planning the hero's walk: 1000 units across the 80,000-triangle walk mesh of the data kit,
// once with the walk mesh copied into world space for every floor ray, once with its
// triangles gathered once per walk; and the walks as the hero makes them: the room's walk
// plane gathered at the room's entry, the first walk after it and the later ones. Goal: a
// walk within one frame (16 ms), the first one in a room within 8 ms.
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
#include <memory>
#include <vector>

namespace {

Ogre::SceneManager* g_scene = nullptr;

// An object with the large walk mesh on a node of that name at that place.
CGameObject* largeWalkObject(const char* name, const Ogre::Vector3& position) {
  auto* object = new CGameObject();
  Ogre::SceneNode* node = g_scene->getRootSceneNode()->createChildSceneNode(name, position);
  object->setNode(node);
  Ogre::Entity* entity = g_scene->createEntity(name, "00_wp_large.mesh");
  node->attachObject(entity);
  object->entity = entity;
  return object;
}

CGameObject* walkObject() {
  static CGameObject* walk = [] {
    auto* lm = new Ogre::LogManager();
    lm->createLog("hero_bench.log", true, false, true);
    auto* root = new Ogre::Root("", "", "");
    new Ogre::DefaultHardwareBufferManager();
    Ogre::MaterialManager::getSingleton().initialise();
    Ogre::ResourceGroupManager::getSingleton().addResourceLocation(KRO_DATA_DIR "/meshes", "FileSystem", "General");
    g_scene = root->createSceneManager();
    return largeWalkObject("00_wp_large", Ogre::Vector3::ZERO);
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

// The walk plane of the room before: the same mesh at another place, so that its triangles
// are others.
CGameObject* lastRoomsWalkObject() {
  static CGameObject* walk = [] {
    walkObject();
    return largeWalkObject("00_wp_large_before", Ogre::Vector3(0, 0, 40));
  }();
  return walk;
}

// As the hero walks: the floor brought up to date (gathered only when it holds other
// triangles), then the plan.
void walkOn(waypoints::GatheredFloor& floor, CGameObject* walk, std::vector<Ogre::Vector3>& path) {
  std::srand(1);
  floor.update(walk);
  waypoints::planPath(kStart, kTarget, floor, path);
  benchmark::DoNotOptimize(path.data());
}

// Entering a room: its walk plane gathered into fresh memory (the first room of a location).
void BM_RoomEntryGathersTheFloor(benchmark::State& state) {
  CGameObject* walk = walkObject();
  for (auto _ : state) {
    waypoints::GatheredFloor floor;
    floor.update(walk);
    benchmark::DoNotOptimize(floor.triangleCount());
  }
}
BENCHMARK(BM_RoomEntryGathersTheFloor)->Unit(benchmark::kMillisecond);

// The first walk in a room whose walk plane was gathered at its entry.
void BM_FirstWalkAfterRoomEntry(benchmark::State& state) {
  CGameObject* walk = walkObject();
  std::vector<Ogre::Vector3> path;
  for (auto _ : state) {
    state.PauseTiming();
    auto floor = std::make_unique<waypoints::GatheredFloor>();
    floor->update(walk);
    state.ResumeTiming();
    walkOn(*floor, walk, path);
    state.PauseTiming();
    floor.reset();
    state.ResumeTiming();
  }
  state.counters["way points"] = static_cast<double>(path.size());
}
BENCHMARK(BM_FirstWalkAfterRoomEntry)->Unit(benchmark::kMillisecond);

// The first walk in a room whose plane was not gathered at its entry: the triangles go into
// the memory kept from the last room's plane.
void BM_FirstWalkIntoTheLastRoomsMemory(benchmark::State& state) {
  CGameObject* walk = walkObject();
  CGameObject* before = lastRoomsWalkObject();
  std::vector<Ogre::Vector3> path;
  waypoints::GatheredFloor floor;
  for (auto _ : state) {
    state.PauseTiming();
    floor.update(before);
    state.ResumeTiming();
    walkOn(floor, walk, path);
  }
  state.counters["way points"] = static_cast<double>(path.size());
}
BENCHMARK(BM_FirstWalkIntoTheLastRoomsMemory)->Unit(benchmark::kMillisecond);

// Every later walk in the room: the floor holds the plane's triangles already.
void BM_LaterWalk(benchmark::State& state) {
  CGameObject* walk = walkObject();
  std::vector<Ogre::Vector3> path;
  waypoints::GatheredFloor floor;
  floor.update(walk);
  for (auto _ : state) walkOn(floor, walk, path);
  state.counters["way points"] = static_cast<double>(path.size());
}
BENCHMARK(BM_LaterWalk)->Unit(benchmark::kMillisecond);

}  // namespace
