// The options menu's tick while the game-sound knob is dragged across its bar (a new volume
// every tick, stored in "options.ini" and given to the sound core) against the same menu's
// tick without a drag, in one run on the kit's menus. Run under xvfb-run; each benchmark
// also reports its slowest tick.
#include "GameRunner.h"
#include "TestSupport.h"
#include "app/GameApp.h"
#include "frontend/FrontEndNodes.h"
#include "input/InputManager.h"
#include "sc-hdr/00_interface.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

using Iface = Script_00_interface;
using Clock = std::chrono::steady_clock;

Iface& iface() { return tb::scriptOf<Iface>("interface"); }

kt::TempDir* g_dir = nullptr;

// The game on the kit's menus with the options menu fully shown.
void startGame() {
  if (g_dir) return;
  g_dir = &kt::programDir("frontend_bench");
  tb::GameRunner::start(g_dir->path(), {{"opt.game_state", "0"}}, frontEndNodes(), {"00_frontend_fixture.scene"});
  tb::GameRunner::frames(3);
  iface().menuHide(Iface::kName);
  iface().show(Iface::kOptions);
  if (!tb::GameRunner::framesUntil([] { return iface().menus[Iface::kOptions].state == MENU_SHOWN; }, 300)) {
    std::fprintf(stderr, "the options menu never showed\n");
    std::exit(1);
  }
}

// The knob's centre as window fractions.
void knobCentre(float& x, float& y) {
  const MENU_DATA& m = iface().menus[Iface::kOptions];
  const ITEM& k = m.items[iface().volumes[0].knob];
  x = k.x + k.sx / 2 + m.borders[k.border].x;
  y = k.y + k.sy / 2 + m.borders[k.border].y;
}

void report(benchmark::State& state, double slowestUs) { state.counters["slowest_us"] = slowestUs; }

void BM_OptionsTickPlain(benchmark::State& state) {
  startGame();
  g_app.input->leftButton = 0;
  g_app.input->cursorX = 0.02f;
  g_app.input->cursorY = 0.02f;
  double slowest = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    iface().ON_TIME();
    slowest = std::max(slowest, std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
  }
  report(state, slowest);
}
BENCHMARK(BM_OptionsTickPlain)->Unit(benchmark::kMicrosecond);

void BM_OptionsTickDragging(benchmark::State& state) {
  startGame();
  float x = 0, y = 0;
  knobCentre(x, y);
  g_app.input->cursorX = x;
  g_app.input->cursorY = y;
  g_app.input->leftButton = 1;
  iface().ON_TIME();
  if (!iface().volumes[0].dragging) {
    state.SkipWithError("the knob was not grabbed");
    return;
  }
  // Back and forth across the bar, a little each tick, the pointer on the knob.
  float step = 0.002f;
  double slowest = 0;
  for (auto _ : state) {
    const int vol = iface().volumes[0].vol;
    if ((vol >= 100 && step > 0) || (vol <= 0 && step < 0)) step = -step;
    g_app.input->cursorX += step;
    const auto t0 = Clock::now();
    iface().ON_TIME();
    slowest = std::max(slowest, std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
  }
  const bool dragging = iface().volumes[0].dragging != 0;
  g_app.input->leftButton = 0;
  iface().ON_TIME();
  if (!dragging) state.SkipWithError("the drag ended before the run did");
  report(state, slowest);
}
BENCHMARK(BM_OptionsTickDragging)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (g_app.root) {
    g_app.shutdown();
    g_app.exitProgram();
  }
  return 0;
}
