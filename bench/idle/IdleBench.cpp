// The idle game: processor use (its threads, the GL driver's included, in cores) and frame
// rate at the menu and in a still room, the game binary in a real X window, this build beside
// a peer (KRO_IDLE_PEER, another game binary; by default this build with "VSync" off, which
// runs free as every loop does where the swap does not wait). The runs take turns, each on a
// folder of its own, so that both meet the same load of the machine; each counter is the
// median of its runs.
#include "TestSupport.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

constexpr auto kSettle = 2s;   // after the scene is up, before the measure
constexpr auto kMeasure = 6s;  // the measured span
constexpr int kRounds = 3;

// Seconds of processor time of the process, all its threads.
double cpuSeconds(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::size_t close = text.rfind(')');
  if (close == std::string::npos) return 0;
  std::istringstream fields(text.substr(close + 2));
  std::string skip;
  for (int i = 3; i < 14; ++i) fields >> skip;  // state .. cmajflt
  double user = 0, system = 0;
  fields >> user >> system;
  return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// The frame rate that "-info" puts in the title, or -1.
double titleFps(unsigned long window) {
  const std::string title = kt::windowTitle(window);
  const std::size_t at = title.find("(FPS: ");
  return at == std::string::npos ? -1 : std::atof(title.c_str() + at + 6);
}

struct Figures {
  double cores = 0;
  double fps = 0;
};

enum class Place { Menu, Room };

// The game folder for `place`.
void prepare(const std::string& dir, Place place) {
  if (place == Place::Menu) {
    kt::copyKitFolder("ginterface", dir);
    kt::copyFile(dir + "/00_logos_road_start.scene", dir + "/start.scene");
    kt::copyFile(dir + "/00_logos_road_menu.scene", dir + "/00_interface_start.scene");
  } else {
    kt::copyDemoFolder(dir);
  }
}

// One run of `program` at `place`: the figures over kMeasure once the place is shown.
bool measure(const std::string& program, Place place, const char* vsync, Figures& out, std::string& error) {
  kt::TempDir dir("idle");
  prepare(dir.path(), place);
  if (std::string(vsync) == "No") {
    // A first run writes the options; then "VSync" is switched off in them.
    std::unique_ptr<kt::Process> first(kt::startGameBinary(program, dir.path(), {}));
    const unsigned long win = kt::waitForWindow(*first, kt::kGameTitle, 60s);
    if (win) kt::closeWindow(win);
    first->wait(30s);
    const std::vector<std::string> inis = kt::userOptionFiles(dir.path());
    if (inis.empty()) {
      error = "no options.ini after a first run";
      return false;
    }
    std::string ini = kt::readFile(inis[0]);
    const std::size_t at = ini.find("VSync=Yes");
    if (at == std::string::npos) {
      error = "no VSync=Yes in options.ini";
      return false;
    }
    ini.replace(at, 9, "VSync=No");
    kt::writeFile(inis[0], ini);
  }
  std::unique_ptr<kt::Process> game(kt::startGameBinary(program, dir.path(), {"-log", "-info"}));
  const unsigned long win = kt::waitForWindow(*game, kt::kGameTitle, 60s);
  if (!win) {
    error = "no game window";
    return false;
  }
  const std::string log = dir.file("game.log");
  auto logged = [&](const std::string& line) {
    return kt::fileExists(log) && kt::readFile(log).find(line) != std::string::npos;
  };
  if (place == Place::Menu) {
    // Clicks through the logos until the menu is there.
    bool there = false;
    for (int i = 0; i < 12 && !there; ++i) {
      kt::xdotool({"mousemove", "--window", std::to_string(win), "512", "384", "mousedown", "1", "sleep", "0.15",
                   "mouseup", "1"});
      there = kt::waitUntil([&] { return logged(" MENU_INIT"); }, 3s);
    }
    if (!there) {
      error = "the menu did not come";
      return false;
    }
    // Off the menu's items: nothing under the pointer.
    kt::xdotool({"mousemove", "--window", std::to_string(win), "5", "5"});
  } else if (!kt::waitUntil([&] { return kt::fileExists(dir.file("world.dump")); }, 60s)) {
    error = "the room did not load";
    return false;
  }
  std::this_thread::sleep_for(kSettle);
  const auto began = std::chrono::steady_clock::now();
  const double cpuBegan = cpuSeconds(game->pid());
  std::vector<double> fps;
  while (std::chrono::steady_clock::now() - began < kMeasure) {
    std::this_thread::sleep_for(1s);
    const double f = titleFps(win);
    if (f >= 0) fps.push_back(f);
  }
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  out.cores = (cpuSeconds(game->pid()) - cpuBegan) / wall;
  double sum = 0;
  for (double f : fps) sum += f;
  out.fps = fps.empty() ? 0 : sum / static_cast<double>(fps.size());
  const bool running = game->running();
  kt::closeWindow(win);
  game->wait(30s);
  if (!running) {
    error = "the game ended by itself";
    return false;
  }
  return true;
}

double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
  return v[v.size() / 2];
}

void BM_Idle(benchmark::State& state) {
  const Place place = state.range(0) == 0 ? Place::Menu : Place::Room;
  const char* peerEnv = std::getenv("KRO_IDLE_PEER");
  const std::string peer = peerEnv && *peerEnv ? peerEnv : KRO_GAME_BINARY;
  const char* peerVSync = peerEnv && *peerEnv ? "Yes" : "No";
  std::vector<double> cores, fps, peerCores, peerFps;
  for (auto _ : state) {
    for (int round = 0; round < kRounds; ++round) {
      for (int turn = 0; turn < 2; ++turn) {
        const bool ours = (turn == 0) == (round % 2 == 0);
        Figures f;
        std::string error;
        if (!measure(ours ? KRO_GAME_BINARY : peer, place, ours ? "Yes" : peerVSync, f, error)) {
          state.SkipWithError(error.c_str());
          return;
        }
        (ours ? cores : peerCores).push_back(f.cores);
        (ours ? fps : peerFps).push_back(f.fps);
      }
    }
  }
  state.counters["cores"] = median(cores);
  state.counters["fps"] = median(fps);
  state.counters["peer_cores"] = median(peerCores);
  state.counters["peer_fps"] = median(peerFps);
}
BENCHMARK(BM_Idle)->ArgName("room")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
