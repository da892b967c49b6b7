// The options menu's tick while the game-sound knob is dragged across its bar (a new volume
// every tick, stored in "options.ini" and given to the sound core) against the same menu's
// tick without a drag, in one run on the kit's menus. Run under xvfb-run; each benchmark
// also reports its slowest tick.
#include "GameRunner.h"
#include "TestSupport.h"
#include "app/GameApp.h"
#include "frontend/FrontEndNodes.h"
#include "input/InputManager.h"
#include "objects/GameObject.h"
#include "objects/Message.h"
#include "objects/ObjectScript.h"
#include "probes/Menus.h"
#include "sc-hdr/tables/FrontEnd.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

using Clock = std::chrono::steady_clock;
using readout::MenuFade;

kt::TempDir* g_dir = nullptr;

[[noreturn]] void fail(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  std::exit(1);
}

// A key pressed and released through the X server, each seen by the game's input.
void tap(const char* key, int code) {
  if (!kt::xdotool({"keydown", key}) ||
      !tb::GameRunner::framesUntil([code] { return g_app.input->keys[code] != 0; }, 200) ||
      !kt::xdotool({"keyup", key}) ||
      !tb::GameRunner::framesUntil([code] { return g_app.input->keys[code] == 0; }, 200))
    fail("a key was never seen");
  tb::GameRunner::frame();
}

// A click at the centre of a menu's item, once that menu is shown.
void clickWhenShown(int mid, const char* name) {
  if (!tb::GameRunner::framesUntil([mid] { return readout::menuFade("interface", mid) == MenuFade::kShown; }, 300))
    fail("a menu never showed");
  const std::optional<readout::MenuItem> it = readout::menuItemNamed("interface", mid, name);
  if (!it || !tb::GameRunner::pointerTo(it->screenX, it->screenY) || !tb::GameRunner::leftButton(true) ||
      !tb::GameRunner::leftButton(false))
    fail("an item could not be clicked");
}

// The game on the kit's menus with the options menu fully shown: on the fresh folder a
// user named "a" is made in the name entry, and Options is clicked in the main menu.
void startGame() {
  if (g_dir) return;
  g_dir = &kt::programDir("frontend_bench");
  tb::GameRunner::start(g_dir->path(), {{"opt.game_state", "0"}}, frontEndNodes(), {"00_frontend_fixture.scene"});
  tb::GameRunner::frames(3);
  // Without a window manager the keyboard follows the pointer.
  if (!tb::GameRunner::pointerTo(0.02f, 0.02f)) fail("the pointer never moved");
  if (!tb::GameRunner::framesUntil([] { return readout::menuFade("interface", kFrontEndName) == MenuFade::kShown; },
                                   300))
    fail("the name entry never showed");
  tap("a", 30);
  tap("Return", 28);
  clickWhenShown(kFrontEndMain, "OptionsText");
  if (!tb::GameRunner::framesUntil([] { return readout::menuFade("interface", kFrontEndOptions) == MenuFade::kShown; },
                                   300))
    fail("the options menu never showed");
}

// One tick of the front end, delivered as the message queue delivers its timer's message.
void tick() {
  CGameObject* o = tb::GameRunner::object("interface");
  if (!o || !o->script) fail("no front end");
  CMessage m;
  m.target = o;
  m.type = MSG_TIME;
  o->script->dispatch(m);
}

// The game-sound slider (0): its knob's centre as window fractions, and its state.
void knobCentre(float& x, float& y) {
  const std::optional<readout::MenuVolume> v = readout::menuVolume("interface", 0);
  const std::optional<readout::MenuItem> k =
      v ? readout::menuItem("interface", kFrontEndOptions, v->knob) : std::nullopt;
  if (!k) fail("no game-sound knob");
  x = k->screenX;
  y = k->screenY;
}
readout::MenuVolume gameSounds() {
  const std::optional<readout::MenuVolume> v = readout::menuVolume("interface", 0);
  if (!v) fail("no game-sound slider");
  return *v;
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
    tick();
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
  tick();
  if (!gameSounds().dragging) {
    state.SkipWithError("the knob was not grabbed");
    return;
  }
  // Back and forth across the bar, a little each tick, the pointer on the knob.
  float step = 0.002f;
  double slowest = 0;
  for (auto _ : state) {
    const int vol = gameSounds().vol;
    if ((vol >= 100 && step > 0) || (vol <= 0 && step < 0)) step = -step;
    g_app.input->cursorX += step;
    const auto t0 = Clock::now();
    tick();
    slowest = std::max(slowest, std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
  }
  const bool dragging = gameSounds().dragging != 0;
  g_app.input->leftButton = 0;
  tick();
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
