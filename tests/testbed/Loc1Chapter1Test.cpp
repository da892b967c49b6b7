// Location 1's first chapter played by a replay from the front end's menus: a ready profile
// (a user is current, so no name is typed), New game and Normal, and on through the chapter's
// tasks. The replay is the data kit's "chapter1.game.env", played under -play through the
// real input manager at 50 frames a second of game clock with the replay's fixed random
// numbers; every object of location 1's fixture runs its real script. The test waits on the
// player and on what the game sets, then reads the game's variables, the saved profile
// (through the game's own option store) and the log. Real Ogre with the GL render system in
// a real X window.
#include "GameRunner.h"
#include "Loc1Menu.h"
#include "TestSupport.h"
#include "app/GameApp.h"
#include "input/EventRecorder.h"
#include "input/InputManager.h"
#include "sc-hdr/00_ginterface.h"
#include "sc-hdr/00_loader.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Runner = tb::GameRunner;

bool fadeOver() {
  auto& loader = tb::scriptOf<Script_00_loader>("00_loader");
  return loader.fadeState == 0 && !loader.fadeTimer;
}

// The objects that the game looked up by name and did not find, one a line, from the load
// of the location on (an empty name, the close-up the panel was not in, is left out).
std::string missingObjects(const std::string& log) {
  const size_t from = log.find("Scene 01_location_start.scene loaded");
  std::string missing;
  const std::string head = "Can't find object [";
  for (size_t at = log.find(head, from); from != std::string::npos && at != std::string::npos;
       at = log.find(head, at + 1)) {
    const size_t end = log.find(']', at);
    const std::string name = log.substr(at + head.size(), end - at - head.size());
    if (!name.empty() && missing.find(name + "\n") == std::string::npos) missing += name + "\n";
  }
  return missing;
}

// New game, Normal, from the main menu: the director's scene and the story of the tickets,
// the keys, the photograph, and the disks and crystals that the machine upstairs takes;
// the replay ends with the hero before the ropes board of room 17, whose puzzle the
// chapter's main thread waits on.
TEST(Loc1Chapter1, NewGameFromTheMenuPlaysTheChapterToTheRopesBoard) {
  kt::TempDir dir("loc1_chapter1");
  tb::startPlayingFromMenuWithProfile("loc1", "chapter1.game.env", dir.path());
  ASSERT_NE(g_app.input->player, nullptr);
  ASSERT_TRUE(g_app.input->player->playing());

  ASSERT_TRUE(Runner::framesUntil([] { return Runner::replayDone(); }, 15000));
  ASSERT_TRUE(Runner::framesUntil(
      [] { return Runner::var("thread_00_cur__TASK") == 55 && Runner::var("cur_room") == 17 && fadeOver(); },
      1500))
      << "main thread at task " << Runner::var("thread_00_cur__TASK") << " in room " << Runner::var("cur_room");

  // A new game of the ready profile's user.
  EXPECT_EQ(Runner::varText("name"), tb::kReadyProfileName);
  EXPECT_EQ(Runner::var("cur_loc"), 1);
  EXPECT_EQ(Runner::var("game_progress"), 7);
  // Every item of the chapter found, the tickets, the keys and the first item given away,
  // the disks and the crystals in the machine.
  for (const char* name : {"item103", "item104", "item105", "item106", "01_12_az_gm_disks", "01_12_az_gm_crystals",
                           "01_16_disk_03"})
    EXPECT_EQ(Runner::var(name), 1) << name;
  Script_00_ginterface& gi = Runner::gameInterface();
  for (int t = 1; t <= 4; ++t) EXPECT_EQ(gi.threads[t].currentTask, 1) << "pick thread " << t;
  for (int t = 6; t <= 7; ++t) EXPECT_EQ(gi.threads[t].currentTask, gi.threads[t].taskCount) << "removal thread " << t;
  EXPECT_EQ(gi.invGetItemsCount(), 0) << "every item of the chapter has left the panel";

  // The last save task (before the machine) left the profile at the chapter's progress.
  EXPECT_EQ(tb::savedValue(dir.path(), "game_progress"), "7");
  EXPECT_EQ(tb::savedValue(dir.path(), "name"), tb::kReadyProfileName);

  const std::string log = Runner::log();
  EXPECT_EQ(log.find("Event player can't found"), std::string::npos);
  EXPECT_EQ(log.find("Event player gives up"), std::string::npos);
  EXPECT_EQ(log.find("Exception in script"), std::string::npos);
  EXPECT_EQ(missingObjects(log), "");
}

}  // namespace
