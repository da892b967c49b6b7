// The real game binary in a real X window (the test runs under its own Xvfb).
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <memory>

using namespace std::chrono_literals;

namespace {

const std::string& kTitle = kt::kGameTitle;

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
  unsigned long win = kt::waitForWindow(kTitle, 30s);
  ASSERT_NE(win, 0u) << "no game window";
  EXPECT_TRUE(game->running());
  kt::closeWindow(win);
  ASSERT_TRUE(game->wait(30s)) << "the game did not end after its window was closed";
  EXPECT_EQ(game->exitCode(), 0);
  std::string log = kt::readFile(dir.file("game.log"));
  EXPECT_NE(log.find("Kro-> "), std::string::npos);
  EXPECT_NE(log.find("Video memory at start is 0 mb"), std::string::npos);
}

TEST_F(GameRun, WithoutLogSwitchWritesNoLogFile) {
  std::unique_ptr<kt::Process> game(kt::startGame(dir.path(), {}));
  unsigned long win = kt::waitForWindow(kTitle, 30s);
  ASSERT_NE(win, 0u);
  kt::closeWindow(win);
  ASSERT_TRUE(game->wait(30s));
  EXPECT_EQ(game->exitCode(), 0);
  EXPECT_FALSE(kt::fileExists(dir.file("game.log")));
}

TEST_F(GameRun, SecondInstanceRaisesFirstAndExitsZero) {
  std::unique_ptr<kt::Process> first(kt::startGame(dir.path(), {}));
  unsigned long win = kt::waitForWindow(kTitle, 30s);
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
  unsigned long win = kt::waitForWindow(kTitle, 30s);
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

TEST_F(GameRun, TraceFileWrittenUnderTraceSwitch) {
  std::unique_ptr<kt::Process> game(kt::startGame(dir.path(), {"-trace"}));
  unsigned long win = kt::waitForWindow(kTitle, 30s);
  ASSERT_NE(win, 0u);
  EXPECT_TRUE(kt::waitUntil([&] { return kt::fileExists(dir.file("trace_01.txt")); }, 20s));
  kt::closeWindow(win);
  ASSERT_TRUE(game->wait(30s));
  EXPECT_EQ(game->exitCode(), 0);
}

TEST_F(GameRun, NoDisplayIsReportedNotACrash) {
  std::unique_ptr<kt::Process> game(kt::startGame(dir.path(), {}, {{"DISPLAY", ""}}));
  ASSERT_TRUE(game->wait(20s));
  EXPECT_NE(game->exitCode(), 0);
  EXPECT_LT(game->exitCode(), 128) << "the game died of a signal";
  EXPECT_NE(game->stderrText().find("No X display"), std::string::npos) << game->stderrText();
}

TEST_F(GameRun, EngineErrorEndsThroughMessageBoxUnattended) {
  // A resource location of a type no archive factory serves: the engine error is shown
  // (as a log and standard-error text when nobody is there) and the program ends normally.
  kt::writeFile(dir.file("resources.cfg"), "[General]\nNoSuchArchiveType=somewhere\n");
  std::unique_ptr<kt::Process> game(kt::startGame(dir.path(), {"-log"}));
  ASSERT_TRUE(game->wait(30s));
  EXPECT_EQ(game->exitCode(), 0);
  EXPECT_NE(game->stderrText().find("An exception has occured!"), std::string::npos) << game->stderrText();
}

}  // namespace

namespace {

TEST_F(GameRun, ForeignPluginListFallsBackToTheBuildsOwn) {
  // A data folder's plug-in list written for another platform.
  kt::writeFile(dir.file("plugins.cfg"), "PluginFolder=.\nPlugin=RenderSystem_Direct3D9\nPlugin=Plugin_ParticleFX\n");
  std::unique_ptr<kt::Process> game(kt::startGame(dir.path(), {"-log"}));
  unsigned long win = kt::waitForWindow(kTitle, 30s);
  ASSERT_NE(win, 0u);
  kt::closeWindow(win);
  ASSERT_TRUE(game->wait(30s));
  EXPECT_EQ(game->exitCode(), 0);
  EXPECT_NE(kt::readFile(dir.file("game.log")).find("names plug-ins that this system does not have"),
            std::string::npos);
}

}  // namespace
