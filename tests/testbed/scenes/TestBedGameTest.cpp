// The test build of the game on the game interface's fixture location: the setup object
// sets a variable and an option and loads the location, an echo answers a notify, and
// the probe writes what it saw to "probe.txt". The real game binary in a real X window.
#include "GameRunner.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <memory>

using namespace std::chrono_literals;

namespace {

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(TestBedGame, AnEchoAnswersTheProbeAndTheProbeSeesTheSetUp) {
  kt::TempDir dir("testbed_game");
  tb::prepareFolder(dir.path(),
                    {{"var.testbed_mark", "4242"}, {"opt.game_state", "100"}, {"send", "02_dialogs 4001 test_probe"}});
  std::unique_ptr<kt::Process> game(kt::startGameBinary(KRO_TESTBED_GAME, dir.path(), {"-log"}));
  const unsigned long win = kt::waitForWindow(*game, kt::kGameTitle, 60s);
  ASSERT_NE(win, 0u) << "no game window";

  std::string probe;
  const bool answered = kt::waitUntil(
      [&] {
        probe = kt::fileExists(dir.file("probe.txt")) ? kt::readFile(dir.file("probe.txt")) : "";
        return has(probe, "heard 4001 from 02_dialogs");
      },
      60s);
  EXPECT_TRUE(answered) << "the echo's answer never reached the probe; probe.txt:\n" << probe;
  EXPECT_TRUE(has(probe, "var testbed_mark 4242\n")) << probe;
  EXPECT_TRUE(has(probe, "opt game_state 100\n")) << probe;
  // The location's panel overlays are what the probe lists; the fixture's interface
  // object is there to receive the echo's notifies.
  EXPECT_TRUE(game->running()) << "the game ended by itself";

  kt::closeWindow(win);
  EXPECT_TRUE(game->wait(60s)) << "the game did not end when its window was closed";
  EXPECT_EQ(game->exitCode(), 0);
  EXPECT_EQ(kt::readFile(dir.file("probe.txt")).rfind("probe end\n", 0), 0u) << "the probe writes at its end";
  const std::string log = kt::readFile(dir.file("game.log"));
  EXPECT_TRUE(has(log, "test_setup: variable testbed_mark = 4242")) << log;
  EXPECT_TRUE(has(log, "test_setup: sends 4001 to 02_dialogs from test_probe")) << log;
  EXPECT_TRUE(has(log, "test_echo 02_dialogs: notify 4001 from test_probe")) << log;
  EXPECT_TRUE(has(log, "test_echo 02_dialogs: answers 4001 to test_probe")) << log;
  EXPECT_EQ(tb::problemsIn(log), "");
  if (HasFailure()) kt::printGameOutput(dir.path());
}

}  // namespace
