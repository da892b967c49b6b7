// The frame of the ropes room, rendered, with its base at work (the pin lights spinning, a
// rope in hand following the pointer) against the same room with the base idle, its room
// left as the variables tell (its timer still fires, and the base does nothing). One game
// in the process serves both, so they run side by side:
//
//   xvfb-run -a -s "-screen 0 1024x768x24" build/bench/puzzles/puzzle_bench
#include "GameRunner.h"
#include "PuzzleSupport.h"
#include "TestSupport.h"
#include "probes/Loc1.h"
#include "services/ObjectServices.h"
#include "services/OptionServices.h"

#include <benchmark/benchmark.h>

#include <stdexcept>

namespace {

using Runner = tb::GameRunner;

void startBoard() {
  static const bool started = [] {
    static kt::TempDir dir("puzzle_bench");
    Runner::startOn("loc1", dir.path(),
                    {{"opt.game_state", "0"}, {"var.cur_loc", "1"}, {"var.cur_room", "17"}, {"var.game_progress", "5"}},
                    tb::standIn("00_game_interface") + tb::standIn("00_movies") + tb::standIn("interface"));
    if (!tb::loaderFadeOver()) throw std::runtime_error("the location never faded in");
    ObjectServices::setVisible(Runner::handle("05_admin"), 0);
    tb::enterPuzzleRoom("01_17_Camera01_cam");
    // The location starts in its first room; the board's room made current.
    OptionServices::setVarI("cur_room", 17);
    // A rope in hand from left pin 3, clicked there, its free end on the pointer.
    tb::pointOnto("01_17_pinL_03");
    tb::clickHere();
    if (!Runner::pointerTo(0.6f, 0.4f)) throw std::runtime_error("no pointer");
    if (readout::ropeInHandPin() != 2)
      throw std::runtime_error("no rope in hand: " + std::to_string(readout::ropeInHandPin()));
    return true;
  }();
  (void)started;
}

// The board's room current (the base at work) or another one (the base idle).
void setAtWork(bool on) {
  startBoard();
  OptionServices::setVarI("cur_room", on ? 17 : 1);
}

void BM_RopesRoomAtWork(benchmark::State& state) {
  setAtWork(true);
  for (auto _ : state) Runner::frame();
  setAtWork(false);
}

void BM_RopesRoomBaseIdle(benchmark::State& state) {
  setAtWork(false);
  for (auto _ : state) Runner::frame();
}

// Alternated, so that a drift of the machine's load falls on both.
BENCHMARK(BM_RopesRoomBaseIdle)->MinTime(1.0)->Repetitions(3);
BENCHMARK(BM_RopesRoomAtWork)->MinTime(1.0)->Repetitions(3);

}  // namespace
