// The rendered frame of room 03_02 before the apparition, during its second act (the
// father's image coming out of black, both render targets drawn each frame, the bolts) and
// after its end (the targets still drawn, the images hidden). One game in the process
// serves all three, in the scene's order:
//
//   xvfb-run -a -s "-screen 0 1024x768x24" build/bench/apparition/apparition_bench
#include "GameRunner.h"
#include "LocStart.h"
#include "TestSupport.h"
#include "sc-hdr/03_02_nina.h"

#include <benchmark/benchmark.h>

#include <stdexcept>

namespace {

using Runner = tb::GameRunner;

Script_03_02_nina& scene() {
  static Script_03_02_nina* nina = [] {
    static kt::TempDir dir("apparition_bench");
    Runner::startOn("loc1", dir.path(), tb::locStartVars(3, 2, 11),
                    tb::standIn("00_game_interface") + tb::standIn("00_movies"));
    Runner::frames(3);
    if (!tb::loaderFadeOver()) throw std::runtime_error("the location did not fade in");
    Runner::drawEvery(1);
    return &tb::scriptOf<Script_03_02_nina>("03_02_nina");
  }();
  return *nina;
}

void BM_Room0302BeforeTheScene(benchmark::State& state) {
  scene();
  for (auto _ : state) Runner::frame();
}

// The benchmark library calls each function more than once: the scene is brought to its
// act only the first time.
void BM_Room0302DuringAct2(benchmark::State& state) {
  Script_03_02_nina& nina = scene();
  if (nina.state != 3) {
    Runner::notify("03_02_nina", 151);
    if (!Runner::framesUntil([&nina] { return nina.state == 2; }, 1000)) throw std::runtime_error("act 1 did not end");
    Runner::notify("03_02_nina", 3004);
    Runner::frames(170);  // half way: the father's image is coming out of black
  }
  const float rate = nina.fadeRate;
  nina.fadeRate = 0;  // the act holds where it is while the frames are measured
  for (auto _ : state) Runner::frame();
  nina.fadeRate = rate;
}

void BM_Room0302AfterTheEnd(benchmark::State& state) {
  Script_03_02_nina& nina = scene();
  if (nina.state != 6) {
    if (!Runner::framesUntil([&nina] { return nina.state == 4; }, 1000)) throw std::runtime_error("act 2 did not end");
    Runner::notify("03_02_nina", 152);
    if (!Runner::framesUntil([&nina] { return nina.state == 6; }, 1000)) throw std::runtime_error("act 3 did not end");
  }
  for (auto _ : state) Runner::frame();
}

BENCHMARK(BM_Room0302BeforeTheScene)->MinTime(2.0);
BENCHMARK(BM_Room0302DuringAct2)->MinTime(2.0);
BENCHMARK(BM_Room0302AfterTheEnd)->MinTime(2.0);

}  // namespace
