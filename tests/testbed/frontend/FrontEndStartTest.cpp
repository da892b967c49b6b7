// The start paths of the front end, each in its own run of the test build of the game on a
// user folder of save files made by the option store (one of them damaged). A binary of its
// own: the game hands over to a running copy's window and ends, so no game may run in the
// test's process.
#include "FrontEndNodes.h"
#include "GameRunner.h"
#include "TestSupport.h"
#include "sc-hdr/frontend/Profiles.h"
#include "store/Options.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

using namespace std::chrono_literals;

namespace {

struct StartCase {
  const char* what;
  const char* curSave;  // "options.ini" CurSave, null: no file
  int gameState;
  std::vector<int> users;   // slots with a save file
  int damaged;              // slot whose file gets a flipped byte, -1 none
  const char* shownBorder;  // the border panel that opens, null: none
  int pointer;              // the pointer's switch afterwards (-1: not checked)
};

const StartCase kStarts[] = {
    {"no CurSave", nullptr, 0, {}, -1, "NameMenuBorder", -1},
    {"an existing user", "1", 0, {1}, -1, "MainMenuBorder", -1},
    {"the current save damaged", "1", 0, {1, 2}, 1, "NameMenuBorder", -1},
    {"another slot damaged", "1", 0, {1, 2}, 2, "MainMenuBorder", -1},
    {"a running game", "1", 100, {1}, -1, nullptr, 0},
    {"CurSave out of range, users saved", "7", 0, {0, 1}, -1, "NameMenuBorder", -1},
};

TEST(FrontEndStart, StartPathsByUserFolder) {
  for (const StartCase& c : kStarts) {
    SCOPED_TRACE(c.what);
    kt::TempDir dir("fe_start");
    tb::prepareFolder(dir.path(), {{"opt.game_state", std::to_string(c.gameState)}}, frontEndNodes(),
                      {"00_frontend_fixture.scene"});
    // The save files, written by the option store into the run's user folder.
    setenv("XDG_DATA_HOME", (dir.path() + "/userdata").c_str(), 1);
    COptions store;
    store.loadConfig(dir.file("loc.cfg"));
    store.setDefaults();
    for (int slot : c.users)
      ASSERT_TRUE(store.writeSaveFile(frontend::profileSaveName(slot), {{"name", "user" + std::to_string(slot)}}));
    if (c.damaged >= 0) {
      const std::string path = store.getFullName(frontend::profileSaveName(c.damaged), false);
      std::string bytes = kt::readFile(path);
      bytes[bytes.size() / 2] ^= 0x10;
      kt::writeFile(path, bytes);
    }
    if (c.curSave) {
      store["CurSave"].text = c.curSave;
      ASSERT_TRUE(store.saveOption("CurSave"));
    }
    std::unique_ptr<kt::Process> game(kt::startGameBinary(KRO_TESTBED_GAME, dir.path(), {"-log"}));
    // The game's clock runs while its window has the keyboard: without a window manager
    // that is the window under the pointer.
    const unsigned long win = kt::waitForWindow(*game, kt::kGameTitle, 60s);
    ASSERT_NE(win, 0u) << "no game window";
    ASSERT_TRUE(kt::xdotool({"mousemove", "--window", std::to_string(win), "100", "100"}));
    auto probe = [&] { return kt::fileExists(dir.file("probe.txt")) ? kt::readFile(dir.file("probe.txt")) : ""; };
    // The probe writes the overlays once a second of the game's clock; on a busy machine the
    // first second can pass before the front end has hidden the borders it does not show, so
    // the test waits for a write that shows each border as the case wants it (or judges the
    // last one within the limit).
    auto borderLine = [&](const char* border) {
      const bool expected = c.shownBorder && std::string(c.shownBorder) == border;
      return "/" + std::string(border) + " shown=" + (expected ? "1" : "0");
    };
    const char* const borders[] = {"NameMenuBorder", "MainMenuBorder", "UsersMenuBorder1"};
    std::string p;
    // When no write settles, the checks below show the last one.
    kt::waitUntil(
        [&] {
          p = probe();
          if (p.find("probe second") == std::string::npos) return false;
          for (const char* border : borders)
            if (p.find(borderLine(border)) == std::string::npos) return false;
          return true;
        },
        60s);
    ASSERT_NE(p.find("probe second"), std::string::npos) << "the probe never wrote a second";
    for (const char* border : borders) EXPECT_NE(p.find(borderLine(border)), std::string::npos) << border << "\n" << p;
    if (c.pointer >= 0) {
      EXPECT_NE(p.find("pointer " + std::to_string(c.pointer) + "\n"), std::string::npos);
    }
    if (c.damaged >= 0) {
      const std::string name = frontend::profileSaveName(c.damaged);
      EXPECT_TRUE(kt::fileExists(store.getFullName(name + ".damaged", false)));
      EXPECT_FALSE(kt::fileExists(store.getFullName(name, false)));
      EXPECT_NE(kt::readFile(dir.file("game.log")).find("Corrupted save file " + name + " found!"), std::string::npos);
    }
    game->kill();
    // The next run must not find this one's window, or it hands over to it and ends.
    ASSERT_TRUE(kt::waitUntil([] { return kt::countWindows(kt::kGameTitle) == 0; }, 10s));
  }
}

}  // namespace
