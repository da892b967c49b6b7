// The frame of the ropes room, rendered, with its base at work (twenty pin lights lit and
// spinning, a rope in hand following the pointer) against the same room with the base's
// timer killed. One game in the process serves both, so they run side by side:
//
//   xvfb-run -a -s "-screen 0 1024x768x24" build/bench/puzzles/puzzle_bench
#include "GameRunner.h"
#include "TestSupport.h"
#include "app/GameApp.h"
#include "objects/GameObject.h"
#include "objects/Timer.h"
#include "sc-hdr/01_17_base.h"
#include "services/OptionServices.h"

#include <OgreSceneManager.h>
#include <benchmark/benchmark.h>

#include <stdexcept>

namespace {

using Runner = tb::GameRunner;

Script_01_17_base& board() {
  static Script_01_17_base* base = [] {
    static kt::TempDir dir("puzzle_bench");
    Runner::start(
        dir.path(), {{"opt.game_state", "0"}, {"var.cur_loc", "1"}, {"var.cur_room", "17"}, {"var.game_progress", "5"}},
        tb::standIn("00_game_interface") + tb::standIn("00_movies") + tb::standIn("interface"), {"01_17.scene"});
    Runner::frames(3);
    g_app.setCamera("01_17_Camera01_cam");
    auto& b = tb::scriptOf<Script_01_17_base>("01_17_base");
    // A rope in hand from left pin 3, its free end on the pointer.
    Runner::notify("01_17_base", 103);
    Runner::frame();
    if (!Runner::pointerTo(0.6f, 0.4f) || !Runner::leftButton(true) || !Runner::leftButton(false))
      throw std::runtime_error("no pointer");
    Runner::notify("01_17_base", 203);
    Runner::frame();
    if (b.hangingPin != 2) throw std::runtime_error("no rope in hand");
    // Every light lit for good; they keep spinning.
    for (auto& l : b.lights) {
      l.state = -1;
      l.alpha = 1.0f;
    }
    return &b;
  }();
  return *base;
}

void setTimer(bool on) {
  Script_01_17_base& b = board();
  CGameObject* self = Runner::object("01_17_base");
  if (b.timerId) killTimer(self, b.timerId);
  b.timerId = on ? createTimer(self, 1, -1, self) : 0;
}

void BM_RopesRoomAtWork(benchmark::State& state) {
  setTimer(true);
  for (auto _ : state) Runner::frame();
  setTimer(false);
}

void BM_RopesRoomTimerKilled(benchmark::State& state) {
  setTimer(false);
  for (auto _ : state) Runner::frame();
}

// Alternated, so that a drift of the machine's load falls on both.
BENCHMARK(BM_RopesRoomTimerKilled)->MinTime(1.0)->Repetitions(3);
BENCHMARK(BM_RopesRoomAtWork)->MinTime(1.0)->Repetitions(3);

}  // namespace
