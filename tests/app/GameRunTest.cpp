// The real game binary in a real X window (the test runs under its own Xvfb).
#include "TestSupport.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <vector>

using namespace std::chrono_literals;

namespace {

const std::string& kTitle = kt::kGameTitle;

// The game started in `dir` and its window closed once shown: what it wrote on stderr. The run
// must end with status 0.
std::string stderrOfAClosedRun(const std::string& dir, const std::vector<std::string>& args,
                               const std::map<std::string, std::string>& env = {}) {
  std::unique_ptr<kt::Process> game(kt::startGame(dir, args, env));
  const unsigned long win = kt::waitForWindow(*game, kTitle, 30s);
  EXPECT_NE(win, 0u) << "no game window";
  if (win) kt::closeWindow(win);
  EXPECT_TRUE(game->wait(30s));
  EXPECT_EQ(game->exitCode(), 0);
  return game->stderrText();
}

class GameRun : public ::testing::Test {
 protected:
  void SetUp() override { kt::writeMinimalConfig(dir.path()); }
  void TearDown() override {
    if (HasFailure()) kt::printGameOutput(dir.path());
  }
  kt::TempDir dir{"run"};
};

TEST_F(GameRun, RunsFramesUntilClosedThenExitsZero) {
  std::unique_ptr<kt::Process> game(kt::startGame(dir.path(), {"-log"}));
  unsigned long win = kt::waitForWindow(*game, kTitle, 30s);
  ASSERT_NE(win, 0u) << "no game window";
  EXPECT_TRUE(game->running());
  kt::closeWindow(win);
  ASSERT_TRUE(game->wait(30s)) << "the game did not end after its window was closed";
  EXPECT_EQ(game->exitCode(), 0);
  std::string log = kt::readFile(dir.file("game.log"));
  EXPECT_NE(log.find("Kro-> "), std::string::npos);
  EXPECT_NE(log.find("Video memory at start is 0 mb"), std::string::npos);
  EXPECT_EQ(kt::userOptionFiles(dir.path()).size(), 1u) << "no options.ini";
}

// Alt+F4 quits whichever key is let go first; the game ends normally, its options written.
TEST_F(GameRun, AltF4QuitsInEitherReleaseOrder) {
  const char* const orders[][2] = {{"F4", "alt"}, {"alt", "F4"}};
  for (const auto& order : orders) {
    SCOPED_TRACE(std::string("first released: ") + order[0]);
    kt::TempDir run("altf4");
    kt::writeMinimalConfig(run.path());
    std::unique_ptr<kt::Process> game(kt::startGame(run.path(), {"-log"}));
    const unsigned long win = kt::waitForWindow(*game, kTitle, 30s);
    ASSERT_NE(win, 0u);
    // Without a window manager the keyboard follows the pointer.
    ASSERT_TRUE(kt::xdotool({"mousemove", "--window", std::to_string(win), "100", "100"}));
    ASSERT_TRUE(kt::waitUntil([&] { return kt::fileExists(run.file("world.dump")); }, 30s));
    ASSERT_TRUE(kt::xdotool({"keydown", "alt", "keydown", "F4", "keyup", order[0], "keyup", order[1]}));
    ASSERT_TRUE(game->wait(30s)) << "Alt+F4 did not end the game";
    EXPECT_EQ(game->exitCode(), 0);
    EXPECT_EQ(kt::userOptionFiles(run.path()).size(), 1u) << "no options.ini";
    if (HasFailure()) kt::printGameOutput(run.path());
  }
}

TEST_F(GameRun, WithoutLogSwitchWritesNoLogFile) {
  std::unique_ptr<kt::Process> game(kt::startGame(dir.path(), {}));
  unsigned long win = kt::waitForWindow(*game, kTitle, 30s);
  ASSERT_NE(win, 0u);
  kt::closeWindow(win);
  ASSERT_TRUE(game->wait(30s));
  EXPECT_EQ(game->exitCode(), 0);
  EXPECT_FALSE(kt::fileExists(dir.file("game.log")));
}

TEST_F(GameRun, SecondInstanceRaisesFirstAndExitsZero) {
  std::unique_ptr<kt::Process> first(kt::startGame(dir.path(), {}));
  unsigned long win = kt::waitForWindow(*first, kTitle, 30s);
  ASSERT_NE(win, 0u);
  kt::TempDir dir2("second");
  kt::writeMinimalConfig(dir2.path());
  std::unique_ptr<kt::Process> second(kt::startGame(dir2.path(), {}));
  ASSERT_TRUE(second->wait(20s));
  EXPECT_EQ(second->exitCode(), 0);
  EXPECT_TRUE(first->running());
  EXPECT_EQ(kt::countWindows(kTitle), 1);
  kt::closeWindow(win);
  ASSERT_TRUE(first->wait(30s));
  EXPECT_EQ(first->exitCode(), 0);
}

TEST_F(GameRun, InfoPutsStatisticsInTitle) {
  std::unique_ptr<kt::Process> game(kt::startGame(dir.path(), {"-info"}));
  unsigned long win = kt::waitForWindow(*game, kTitle, 30s);
  ASSERT_NE(win, 0u);
  std::string title;
  bool ok = kt::waitUntil(
      [&] {
        title = kt::windowTitle(win);
        return title.find("(FPS: ") != std::string::npos;
      },
      20s);
  EXPECT_TRUE(ok) << title;
  EXPECT_EQ(title.rfind(kTitle + " (FPS: ", 0), 0u) << title;
  EXPECT_NE(title.find("RSys: OpenGL Rendering Subsystem ("), std::string::npos) << title;
  kt::closeWindow(win);
  ASSERT_TRUE(game->wait(30s));
  EXPECT_EQ(game->exitCode(), 0);
}

// Under this X server the swap does not wait for the display: with "VSync" on the frame loop
// waits out each refresh interval (the title's frame rate stays near the display's 60 Hz: a
// frame that takes most of an interval by itself runs without a rest, at 66 Hz at most); with
// "VSync" off it runs free and never rests.
TEST_F(GameRun, FrameLoopRestsWithVSyncAndRunsFreeWithout) {
  const std::string rests = "The swap does not wait for the display: each frame waits out its refresh interval";
  {
    std::unique_ptr<kt::Process> game(kt::startGame(dir.path(), {"-log", "-info"}));
    const unsigned long win = kt::waitForWindow(*game, kTitle, 30s);
    ASSERT_NE(win, 0u);
    EXPECT_TRUE(kt::waitUntil([&] { return kt::countOf(kt::readFile(dir.file("game.log")), rests) == 1; }, 30s))
        << kt::readFile(dir.file("game.log"));
    // The rate of whole seconds after the rest began: Ogre renews it once a second.
    std::vector<double> rates;
    std::string last;
    kt::waitUntil(
        [&] {
          const std::string title = kt::windowTitle(win);
          const std::size_t at = title.find("(FPS: ");
          if (at == std::string::npos || title == last) return false;
          last = title;
          rates.push_back(std::atof(title.c_str() + at + 6));
          return rates.size() >= 4;
        },
        30s);
    ASSERT_GE(rates.size(), 4u);
    for (std::size_t i = 2; i < rates.size(); ++i) EXPECT_LE(rates[i], 70.0) << "second " << i;
    kt::closeWindow(win);
    ASSERT_TRUE(game->wait(30s));
    EXPECT_NE(kt::readFile(dir.file("game.log")).find("The display refreshes at "), std::string::npos);
  }
  const std::vector<std::string> inis = kt::userOptionFiles(dir.path());
  ASSERT_EQ(inis.size(), 1u);
  std::string ini = kt::readFile(inis[0]);
  const std::size_t at = ini.find("VSync=Yes");
  ASSERT_NE(at, std::string::npos) << ini;
  kt::writeFile(inis[0], ini.replace(at, 9, "VSync=No"));
  std::unique_ptr<kt::Process> game(kt::startGame(dir.path(), {"-log"}));
  const unsigned long win = kt::waitForWindow(*game, kTitle, 30s);
  ASSERT_NE(win, 0u);
  ASSERT_TRUE(kt::waitUntil([&] { return kt::fileExists(dir.file("world.dump")); }, 30s));
  kt::closeWindow(win);
  ASSERT_TRUE(game->wait(30s));
  const std::string log = kt::readFile(dir.file("game.log"));
  EXPECT_EQ(log.find("The display refreshes at "), std::string::npos);
  EXPECT_EQ(log.find(rests), std::string::npos);
}

TEST_F(GameRun, TraceFileWrittenUnderTraceSwitch) {
  std::unique_ptr<kt::Process> game(kt::startGame(dir.path(), {"-trace"}));
  unsigned long win = kt::waitForWindow(*game, kTitle, 30s);
  ASSERT_NE(win, 0u);
  EXPECT_TRUE(kt::waitUntil([&] { return kt::fileExists(dir.file("trace_01.txt")); }, 20s));
  kt::closeWindow(win);
  ASSERT_TRUE(game->wait(30s));
  EXPECT_EQ(game->exitCode(), 0);
}

TEST_F(GameRun, NoDisplayIsReportedNotACrash) {
  std::unique_ptr<kt::Process> game(kt::startGame(dir.path(), {}, {{"DISPLAY", ""}}));
  ASSERT_TRUE(game->wait(20s));
  EXPECT_EQ(game->exitCode(), 1);
  EXPECT_NE(game->stderrText().find("No X display"), std::string::npos) << game->stderrText();
}

// A data folder the game cannot start from: the message (on stderr when nobody is there)
// names what was looked for and where, and the program ends with status 1, no window shown.
TEST_F(GameRun, FatalStartupFailuresSayWhatWasMissingAndWhere) {
  struct Case {
    const char* name;
    std::function<void(const kt::TempDir&)> prepare;
    std::string message;  // "DIR" stands for the data folder
  } cases[] = {
      {"empty folder", [](const kt::TempDir&) {},
       "resources.cfg not found in DIR: give the folder that holds your copy of the game's data"},
      {"no resources.cfg",
       [](const kt::TempDir& d) {
         kt::writeMinimalConfig(d.path());
         std::filesystem::remove(d.file("resources.cfg"));
       },
       "resources.cfg not found in DIR: give the folder that holds your copy of the game's data"},
      {"no start scene",
       [](const kt::TempDir& d) {
         kt::writeMinimalConfig(d.path());
         std::filesystem::remove(d.file("start.scene"));
       },
       "start.scene not found in DIR nor in the resource locations its resources.cfg names: give the folder "
       "that holds your copy of the game's data"},
      {"unknown location type",
       [](const kt::TempDir& d) {
         kt::writeFile(d.file("resources.cfg"), "[General]\nNoSuchArchiveType=somewhere\n");
         kt::writeMinimalConfig(d.path());
       },
       "resources.cfg in DIR names the location \"somewhere\" of type \"NoSuchArchiveType\", a type this game "
       "does not read (FileSystem, Data, Zip)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    kt::TempDir run("fatal");
    c.prepare(run);
    std::unique_ptr<kt::Process> game(kt::startGame(run.path(), {}));
    // Without its resource list the game ends before the engine starts: a wait for the window
    // that never comes ends with the game, and says why.
    if (c.message.rfind("resources.cfg not found", 0) == 0) {
      unsigned long win = 1;
      EXPECT_NONFATAL_FAILURE(win = kt::waitForWindow(*game, kTitle, 90s),
                              "the game ended with status 1 before its window \"" + kTitle + "\" showed");
      EXPECT_EQ(win, 0u);
    }
    ASSERT_TRUE(game->wait(30s));
    EXPECT_EQ(game->exitCode(), 1);
    std::string expected = c.message;
    expected.replace(expected.find("DIR"), 3, std::filesystem::canonical(run.path()).string());
    EXPECT_NE(game->stderrText().find(expected), std::string::npos) << game->stderrText();
    EXPECT_EQ(kt::countWindows(kTitle), 0);
  }
}

// With someone in front of the screen the failure is a message box that waits for its
// answer; the program ends with status 1 once it is dismissed, by Enter or by its close button.
TEST_F(GameRun, FatalStartupFailureWaitsInItsMessageBox) {
  for (const bool byKey : {true, false}) {
    SCOPED_TRACE(byKey ? "Return" : "close button");
    kt::TempDir run("fatal-box");
    std::unique_ptr<kt::Process> game(kt::startGame(run.path(), {}, {{"KRO_NO_DIALOGS", ""}}));
    const unsigned long box = kt::waitForWindow(*game, "The game cannot start", 30s);
    ASSERT_NE(box, 0u) << game->stderrText();
    ASSERT_FALSE(game->wait(500ms)) << "the program ended before the box was answered";
    if (byKey) {
      ASSERT_TRUE(kt::xdotool({"mousemove", "--window", std::to_string(box), "20", "20"}));
      ASSERT_TRUE(kt::xdotool({"key", "Return"}));
    } else {
      kt::closeWindow(box);
    }
    ASSERT_TRUE(game->wait(20s)) << "the box did not end the program";
    EXPECT_EQ(game->exitCode(), 1);
    EXPECT_EQ(kt::countWindows("The game cannot start"), 0);
  }
}

// Without a sound device (here ALSA, the system's own, as OpenAL Soft's only driver, on a
// machine that has none) the game says so in one line on the terminal and goes on; the audio
// libraries add no lines of their own, and under -nosfx nothing is said.
TEST_F(GameRun, WithoutAnAudioDeviceOneLineSaysSo) {
  const std::string noDevice = "No audio device could be opened: the game goes on without sound.";
  const struct {
    std::vector<std::string> args;
    std::vector<std::string> lines;
  } cases[] = {{{}, {noDevice}}, {{"-nosfx"}, {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.empty() ? "with sound" : "-nosfx");
    const std::string err = stderrOfAClosedRun(dir.path(), c.args, {{"ALSOFT_DRIVERS", "alsa"}});
    if (!c.lines.empty() && err.find(noDevice) == std::string::npos && err.empty())
      GTEST_SKIP() << "this machine's ALSA device opened";
    EXPECT_EQ(kt::splitLines(err), c.lines) << err;
  }
}

// Folders and archives that resources.cfg names but that are not there are told on stderr
// at start, with or without -log; the game goes on.
TEST_F(GameRun, MissingResourceLocationsAreReportedAtStart) {
  kt::makeDirs(dir.file("Media"));
  kt::writeFile(dir.file("resources.cfg"),
                "[General]\nFileSystem=Media\nFileSystem=Media\\Missing\n[Level]\nData=gone.data\n");
  const std::string here = std::filesystem::canonical(dir.path()).string();
  const std::string lines[] = {
      "WARNING: resources.cfg names a folder that is not there: " + here + "/Media/Missing (group General)",
      "WARNING: resources.cfg names a file that is not there: " + here + "/gone.data (group Level)"};
  for (const std::vector<std::string>& args : {std::vector<std::string>{}, std::vector<std::string>{"-log"}}) {
    SCOPED_TRACE(args.empty() ? "without -log" : "with -log");
    const std::string err = stderrOfAClosedRun(dir.path(), args);
    // Once on the terminal (its two outputs), and under -log once in the log.
    const std::string terminal = err + kt::readFile(dir.file("stdout.txt"));
    const std::string log = args.empty() ? std::string() : kt::readFile(dir.file("game.log"));
    for (const std::string& line : lines) {
      EXPECT_EQ(kt::countOf(terminal, line), 1) << line << "\n" << terminal;
      if (!args.empty()) {
        EXPECT_EQ(kt::countOf(log, line), 1) << line;
      }
    }
    EXPECT_EQ(err.find(here + "/Media "), std::string::npos) << "a folder that is there was reported";
  }
}

}  // namespace

namespace {

TEST_F(GameRun, ForeignPluginListFallsBackToTheBuildsOwn) {
  // A data folder's plug-in list written for another platform.
  kt::writeFile(dir.file("plugins.cfg"), "PluginFolder=.\nPlugin=RenderSystem_Direct3D9\nPlugin=Plugin_ParticleFX\n");
  std::unique_ptr<kt::Process> game(kt::startGame(dir.path(), {"-log"}));
  unsigned long win = kt::waitForWindow(*game, kTitle, 30s);
  ASSERT_NE(win, 0u);
  kt::closeWindow(win);
  ASSERT_TRUE(game->wait(30s));
  EXPECT_EQ(game->exitCode(), 0);
  EXPECT_NE(kt::readFile(dir.file("game.log")).find("names plug-ins that this system does not have"),
            std::string::npos);
}

}  // namespace
