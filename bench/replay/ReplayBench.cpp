// Chapter 2 of location 1 played by its replay in the in-process runner, as
// loc1_chapter2_tests plays it: every frame drawn against one drawn frame in kDrawEvery.
// Each run is a child process of its own (the engine starts once in a process); the wall
// time of the replay, from the start scene to the load of location 2, is set against its
// game clock ("speed": game seconds per wall second; "cpu_s": the processor time it took, its
// threads included, which a busy machine changes less), and both runs must end in the same
// state (location, story step, room moves, game clock, the profile's save), else the second
// one fails.
#include "../ChildProcess.h"
#include "GameRunner.h"
#include "Loc1Menu.h"
#include "Loc1Replays.h"
#include "Loc1Start.h"
#include "ReplayPlay.h"
#include "TestSupport.h"
#include "app/GameApp.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using Runner = tb::GameRunner;

// What a finished replay leaves, in one line; the game clock at its end in `clockMs`.
std::string playChapter2(int drawEvery, const std::string& dir, int& clockMs) {
  tb::readyProfile(dir);
  std::map<std::string, std::string> vars = tb::loc1StartVars("100");
  vars["var.game_progress"] = "20";
  vars["opt.load_from_save"] = "0";
  vars["var.name"] = tb::kReadyProfileName;
  Runner::startPlaying("loc1", "chapter2.game.env", dir, vars);
  Runner::drawEvery(drawEvery);
  const int start = g_frame.gameClock;
  tb::LogFind location2Loaded("Scene 02_location_start.scene loaded");
  const bool done = Runner::framesUntil([&] { return location2Loaded(); }, 25000);
  clockMs = g_frame.gameClock - start;
  if (!done)
    return "the replay did not reach location 2; in room " + std::to_string(Runner::var("cur_room")) +
           "; the log's tail:\n" + tb::logTail(Runner::log(), 40);
  std::string state = "loc " + std::to_string(Runner::var("cur_loc")) + ", step " +
                      std::to_string(Runner::var("game_progress")) + ", clock " + std::to_string(clockMs) +
                      " ms, saved step " + tb::savedValue(dir, "game_progress") + ", moves";
  // Not the log's length: it holds wall times (how long each scene took to load), so it
  // changes with the machine's speed.
  for (int move : tb::roomMoves(Runner::log())) state += " " + std::to_string(move);
  return state;
}

std::string g_firstEnd;

void BM_Chapter2Replay(benchmark::State& state) {
  const int drawEvery = static_cast<int>(state.range(0));
  for (auto _ : state) {
    const auto began = std::chrono::steady_clock::now();
    rusage used{};
    const std::string out = bench::runInChild(
        [drawEvery] {
          // As the tests play it (tests/CMakeLists.txt's KRO_TEST_ENV): on OpenAL Soft's null
          // device, unless the environment names another. The dialogs wait as long for a
          // voice without a device as with one, so the replay ends the same either way.
          setenv("ALSOFT_DRIVERS", "null", 0);
          setenv("KRO_NO_DIALOGS", "1", 0);
          kt::TempDir dir("replay_bench");
          int clockMs = 0;
          std::string end;
          try {
            end = playChapter2(drawEvery, dir.path(), clockMs);
          } catch (const std::exception& e) {
            end = std::string("the game failed: ") + e.what();
          }
          return std::to_string(clockMs) + "\n" + end;
        },
        &used);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    // The processor time of the replay's process, its driver's threads included: what the
    // replay costs whatever else the machine runs.
    const double cpu = static_cast<double>(used.ru_utime.tv_sec + used.ru_stime.tv_sec) +
                       static_cast<double>(used.ru_utime.tv_usec + used.ru_stime.tv_usec) / 1e6;
    state.SetIterationTime(wall);
    const size_t nl = out.find('\n');
    if (nl == std::string::npos) {
      state.SkipWithError("the replay's process ended without a result");
      return;
    }
    const double game = std::stod(out.substr(0, nl)) / 1000.0;
    const std::string end = out.substr(nl + 1);
    state.counters["game_s"] = game;
    state.counters["wall_s"] = wall;
    state.counters["speed"] = game / wall;
    state.counters["cpu_s"] = cpu;
    std::fprintf(stderr, "one frame in %d drawn: %s\n", drawEvery, end.c_str());
    if (end.compare(0, 4, "loc ") != 0) {
      state.SkipWithError(end.c_str());
    } else if (g_firstEnd.empty()) {
      g_firstEnd = end;
    } else if (end != g_firstEnd) {
      state.SkipWithError("the replay ended in another state than the first run's");
    }
  }
}
BENCHMARK(BM_Chapter2Replay)->Arg(1)->Arg(tb::kDrawEvery)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
