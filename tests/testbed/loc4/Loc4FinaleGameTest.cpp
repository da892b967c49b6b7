// The finale played by the test build of the game binary: a profile saved in room 25 of
// location 4 with the main thread of the scenario at its last task (the finale's start), the
// menu scene, Continue (the kit's "04_finale_continue.game.env" under -play), and the finale
// with the real camera manager, dialog player and menus, until the menus have saved the
// finished game and the game is back at the menu scene. A binary of its own: no game may run
// in the test's process.
#include "BedEnv.h"
#include "GameBinary.h"
#include "GameRunner.h"
#include "Loc1Menu.h"
#include "TestSupport.h"
#include "store/Options.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace std::chrono_literals;

namespace {

const std::chrono::seconds kFinaleWait{tb::testTimeout().count() - 120};
const char* const kLoc4Loaded = "Scene 04_location_start.scene loaded";
const char* const kMenuLoaded = "Scene 00_interface_start.scene loaded";

// The ready profile's user saved in room 25 of location 4 at story step 86, the scenario's
// main thread at its task 57, the finale's start.
void finaleProfile(const std::string& dir) {
  COptions store;
  tb::openUserStore(dir, store);
  store["CurSave"].text = "0";
  ASSERT_TRUE(store.saveOption("CurSave"));
  ASSERT_TRUE(store.writeSaveFile("save_00.sav", {{"cur_loc", "4"},
                                                  {"cur_room", "25"},
                                                  {"cur_cam", "1"},
                                                  {"game_progress", "86"},
                                                  {"thread_00_cur__TASK", "57"},
                                                  {"name", tb::kReadyProfileName}}));
}

TEST(Loc4FinaleGame, TheGameContinuedAtTheFinalePlaysItToTheMenuWithTheFinishedGameSaved) {
  kt::TempDir dir("loc4_finale_game");
  finaleProfile(dir.path());
  auto log = [&] { return tb::gameLog(dir.path()); };
  tb::prepareFolderOn("loc1", dir.path(), {});
  kt::copyFile(dir.file("00_interface_start.scene"), dir.file("start.scene"));
  kt::copyFile(dir.file("04_finale_continue.game.env"), dir.file("game.env"));
  unsigned long win = 0;
  std::unique_ptr<kt::Process> game = tb::startGameBinary(dir.path(), {"-log", "-play"}, win);
  ASSERT_NE(game, nullptr) << "no game window";
  auto backAtMenu = [&] { return tb::loadedAfter(log(), kLoc4Loaded, kMenuLoaded); };
  const bool done =
      kt::waitUntil([&] { return backAtMenu() && tb::savedValue(dir.path(), "game_progress") == "87"; }, kFinaleWait);
  if (!done) kt::printGameOutput(dir.path());
  const std::string text = log();
  ASSERT_TRUE(done) << "waited " << kFinaleWait.count() << " s; location 4 "
                    << (text.find(kLoc4Loaded) != std::string::npos ? "loaded" : "did not load")
                    << ", the menu scene after it " << (backAtMenu() ? "loaded" : "did not load")
                    << ", the save holds game_progress \"" << tb::savedValue(dir.path(), "game_progress") << "\"";
  // Continue restored the saved location; the finale started from the scenario and asked the
  // menus for the end.
  EXPECT_NE(text.find("Message 7 (1004) in script 00_loader.sc"), std::string::npos);
  EXPECT_NE(text.find("Message 7 (151) in script 04_25_base.sc"), std::string::npos);
  EXPECT_NE(text.find("Message 7 (101) in script 00_interface.sc"), std::string::npos);
  EXPECT_EQ(text.find("Exception in script"), std::string::npos);
  EXPECT_EQ(tb::savedValue(dir.path(), "name"), tb::kReadyProfileName);
  EXPECT_EQ(tb::savedValue(dir.path(), "00_loader_slow_fader"), "1");
  kt::closeWindow(win);
  EXPECT_TRUE(game->wait(30s));
}

}  // namespace
