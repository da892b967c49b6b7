// The rendered frame of room 03_02 before the apparition, during its second act (the
// father's image coming out of black, both render targets drawn each frame, the bolts) and
// after its end (the targets still drawn, the images hidden). One game in the process
// serves all three, in the scene's order:
//
//   xvfb-run -a -s "-screen 0 1024x768x24" build/bench/apparition/apparition_bench
#include "GameRunner.h"
#include "LocStart.h"
#include "TestSupport.h"

#include <benchmark/benchmark.h>

#include <stdexcept>

namespace {

using Runner = tb::GameRunner;

// What the apparition (03_02_nina) has told the game interface's stand-in at the end of
// each act: 151 after the bride's image, 3004 after the father's, 152 after the end.
bool told(int number) { return tb::heard("00_game_interface", number, "03_02_nina") > 0; }

void scene() {
  static const bool started = [] {
    static kt::TempDir dir("apparition_bench");
    Runner::startOn("loc1", dir.path(), tb::locStartVars(3, 2, 11),
                    tb::standIn("00_game_interface") + tb::standIn("00_movies"));
    Runner::frames(3);
    if (!tb::loaderFadeOver()) throw std::runtime_error("the location did not fade in");
    Runner::drawEvery(1);
    return true;
  }();
  (void)started;
}

void BM_Room0302BeforeTheScene(benchmark::State& state) {
  scene();
  for (auto _ : state) Runner::frame();
}

// The benchmark library calls each function more than once: the scene is brought to its
// act only the first time.
void BM_Room0302DuringAct2(benchmark::State& state) {
  scene();
  static bool inAct2 = false;
  if (!inAct2) {
    inAct2 = true;
    Runner::notify("03_02_nina", 151);
    if (!Runner::framesUntil([] { return told(151); }, 1000)) throw std::runtime_error("act 1 did not end");
    Runner::notify("03_02_nina", 3004);
    Runner::frames(170);  // half way: the father's image is coming out of black
  }
  // Frames of no game clock: the act holds where it is while the frames are measured, each
  // drawn with both render targets and the bolts as they stand.
  for (auto _ : state) Runner::frame(0.0f);
}

void BM_Room0302AfterTheEnd(benchmark::State& state) {
  scene();
  static bool ended = false;
  if (!ended) {
    ended = true;
    if (!Runner::framesUntil([] { return told(3004); }, 1000)) throw std::runtime_error("act 2 did not end");
    Runner::notify("03_02_nina", 152);
    if (!Runner::framesUntil([] { return told(152); }, 1000)) throw std::runtime_error("act 3 did not end");
  }
  for (auto _ : state) Runner::frame();
}

BENCHMARK(BM_Room0302BeforeTheScene)->MinTime(2.0);
BENCHMARK(BM_Room0302DuringAct2)->MinTime(2.0);
BENCHMARK(BM_Room0302AfterTheEnd)->MinTime(2.0);

}  // namespace
