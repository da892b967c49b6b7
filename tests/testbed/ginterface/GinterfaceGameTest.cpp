// The chapter skip of the game interface in the test build of the game, with F3 pressed
// through the X server: under -cheats it acts once however long the key is held, and
// without the switch it does nothing. The real game binary in a real X window.
#include "GameRunner.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <memory>

using namespace std::chrono_literals;

namespace {

using tb::occurrences;

TEST(GinterfaceGame, F3HeldUnderCheatsSkipsTheChapterOnce) {
  for (const bool cheats : {true, false}) {
    SCOPED_TRACE(cheats ? "with -cheats" : "without -cheats");
    kt::TempDir dir("gi_f3");
    tb::prepareFolder(dir.path(), {{"opt.game_state", "100"},
                                   {"var.cur_loc", "1"},
                                   {"var.cur_room", "7"},
                                   {"var.prev_room", "6"},
                                   {"var.game_progress", "40"}});
    std::vector<std::string> args = {"-log"};
    if (cheats) args.push_back("-cheats");
    std::unique_ptr<kt::Process> game(kt::startGameBinary(KRO_TESTBED_GAME, dir.path(), args));
    const unsigned long win = kt::waitForWindow(*game, kt::kGameTitle, 60s);
    ASSERT_NE(win, 0u) << "no game window";
    // Without a window manager the keyboard follows the pointer.
    ASSERT_TRUE(kt::xdotool({"mousemove", "--window", std::to_string(win), "100", "100"}));
    auto probe = [&] { return kt::fileExists(dir.file("probe.txt")) ? kt::readFile(dir.file("probe.txt")) : ""; };
    ASSERT_TRUE(kt::waitUntil([&] { return probe().find("probe second") != std::string::npos; }, 60s));

    ASSERT_TRUE(kt::xdotool({"keydown", "F3"}));
    const std::string loads = "test_echo 00_loader: notify 1001 from none";
    // Held until the skip has happened (or, without the switch, for the probe's next
    // two writings).
    if (cheats) {
      EXPECT_TRUE(kt::waitUntil([&] { return probe().find("var game_progress 42\n") != std::string::npos; }, 30s));
      EXPECT_TRUE(
          kt::waitUntil([&] { return kt::readFile(dir.file("game.log")).find(loads) != std::string::npos; }, 30s));
    }
    const int clock = [&] {
      const std::string p = probe();
      return std::atoi(p.substr(p.find("clock ") + 6).c_str());
    }();
    ASSERT_TRUE(kt::waitUntil(
        [&] {
          const std::string p = probe();
          const size_t at = p.find("clock ");
          return at != std::string::npos && std::atoi(p.substr(at + 6).c_str()) >= clock + 2000;
        },
        30s));
    ASSERT_TRUE(kt::xdotool({"keyup", "F3"}));

    const std::string p = probe();
    const std::string log = kt::readFile(dir.file("game.log"));
    EXPECT_EQ(occurrences(log, loads), cheats ? 1 : 0) << log;
    EXPECT_NE(p.find(cheats ? "var game_progress 42\n" : "var game_progress 40\n"), std::string::npos) << p;
    EXPECT_NE(p.find(cheats ? "var cur_room 0\n" : "var cur_room 7\n"), std::string::npos) << p;
    EXPECT_NE(p.find(cheats ? "var prev_room 0\n" : "var prev_room 6\n"), std::string::npos) << p;

    kt::closeWindow(win);
    EXPECT_TRUE(game->wait(60s)) << "the game did not end when its window was closed";
    if (HasFailure()) kt::printGameOutput(dir.path());
  }
}

}  // namespace
