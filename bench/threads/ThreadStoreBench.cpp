// Heap bytes of the game interface's thread store holding a chapter larger than any
// location's (32 threads of 70 pick tasks of 13 objects), built with the adders, side by
// side with the fixed record of 64 x 256 x 16 x 16 slots that the store replaces,
// allocated in the same run. Heap bytes are counted by this program's operator new.
#include "sc-hdr/ginterface/PlayThreads.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>

namespace {
std::atomic<long long> g_liveBytes{0};
}  // namespace

// The counting operators below hand out malloc's blocks and give them back to free.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
  void* p = std::malloc(size ? size : 1);
  if (!p) throw std::bad_alloc();
  g_liveBytes += static_cast<long long>(malloc_usable_size(p));
  return p;
}
void operator delete(void* p) noexcept {
  if (!p) return;
  g_liveBytes -= static_cast<long long>(malloc_usable_size(p));
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }

namespace {

constexpr int kThreads = 32;
constexpr int kTasks = 70;
constexpr int kObjects = 13;

// The fixed record, slot for slot.
struct FixedCondition {
  int value;
  String variable;
  int expect;
};
struct FixedObject {
  int room, cam;
  OBJECT_HANDLE object, hintObject, visual;
  String helpVariable;
  int helpValue, done, showFlag, visualAction;
  OBJECT_HANDLE notifyTarget;
  int notifyParam, conditionCount;
  FixedCondition conditions[kMaxConditions];
};
struct FixedTask {
  int state, taskType, param, textureParts, showOrSkip;
  String name;
  int param2, flyToInventory, startWithoutImage, keepObjects, objectCount;
  FixedObject objects[kMaxTaskObjects];
};
struct FixedThread {
  int taskCount;
  FixedTask tasks[kMaxTasks];
  int currentTask, id, activeForHelp, helpState;
  String name;
  int bonusTime, loop;
};
struct FixedTable {
  int threadCount;
  FixedThread threads[kMaxThreads];
};

// A chapter as a scenario builds it: each thread a run of pick tasks.
void buildChapter(PlayThreads& store) {
  store.threadCount = 0;
  char name[64];
  for (int t = 0; t < kThreads; ++t) {
    store.threadAdd();
    std::snprintf(name, sizeof name, "chapter_%02d", t);
    store.threadName(name);
    for (int k = 0; k < kTasks; ++k) {
      __TASK* task = store.nextFreeTask();
      store.taskInit(*task, TT_PICK, 101 + k % 64);
      ++store.lastThread()->taskCount;
      for (int o = 0; o < kObjects; ++o) {
        std::snprintf(name, sizeof name, "01_%02d_az_thing_%02d", k % 30, o + 1);
        store.taskAddPikedObj(name, k % 30, 1, 1);
      }
    }
  }
}

void BM_ThreadStoreBesideFixedRecord(benchmark::State& state) {
  long long storeBytes = 0;
  long long fixedBytes = 0;
  for (auto _ : state) {
    const long long before = g_liveBytes;
    auto store = std::make_unique<PlayThreads>();
    buildChapter(*store);
    storeBytes = g_liveBytes - before;
    benchmark::DoNotOptimize(store.get());

    const long long beforeFixed = g_liveBytes;
    auto fixed = std::make_unique<FixedTable>();
    fixedBytes = g_liveBytes - beforeFixed;
    benchmark::DoNotOptimize(fixed.get());
  }
  state.counters["store_MB"] = static_cast<double>(storeBytes) / 1e6;
  state.counters["fixed_MB"] = static_cast<double>(fixedBytes) / 1e6;
  state.counters["ratio"] = static_cast<double>(fixedBytes) / static_cast<double>(storeBytes);
}
BENCHMARK(BM_ThreadStoreBesideFixedRecord)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
