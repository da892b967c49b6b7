// Location 3 played by the data kit's "loc3.game.env" under -play through the real input
// manager, at the runner's frame length or at the one KRO_REPLAY_FRAME_MS gives
// (milliseconds): the replay reaches the same end at any. The game starts where location 1's
// first chapter leaves it (story step 7 in room 01, a new game's state, a ready profile whose
// save tasks write); the hero walks out of the mirror, the clock calls him, the steps, the
// hands and the numbers are found in rooms 03 to 05, the assembly board of room 06 is solved
// by drags, the apparition of room 02 and the mirror scene of room 08 play, the shards and
// keys are found, the keys and the shards go on the mirror, the mirror board of room 07 is
// solved by drags and the hero walks into the mirror, which loads location 1. The test waits
// on the event player and on what the game writes, then reads the variables, the profile's
// first save and the log. Real Ogre with the GL render system in a real X window.
#include "Loc1Replays.h"
#include "Loc3Replay.h"
#include "ReplayPlay.h"
#include "app/GameApp.h"
#include "input/EventRecorder.h"
#include "input/InputManager.h"

#include <OgreTextureManager.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string>

namespace {

using Runner = tb::GameRunner;
using tb::framesFor;

bool textureExists(const char* name) {
  return Ogre::TextureManager::getSingleton().resourceExists(name, Ogre::RGN_AUTODETECT);
}

TEST(Loc3Replay, TheReplayPlaysTheLocationToLocation1) {
  if (const char* ms = std::getenv("KRO_REPLAY_FRAME_MS")) Runner::setFrameSeconds(std::strtof(ms, nullptr) / 1000);
  ASSERT_GT(Runner::frameSeconds(), 0.0f);
  std::cout << "frames of " << Runner::frameSeconds() * 1000 << " ms\n";
  const auto wallStart = std::chrono::steady_clock::now();
  kt::TempDir dir("loc3_replay");
  tb::readyProfile(dir.path());
  Runner::startPlaying("loc1", "loc3.game.env", dir.path(), loc3::startVars());
  ASSERT_NE(g_app.input->player, nullptr);
  ASSERT_TRUE(g_app.input->player->playing());

  // The first save task runs once the hero has walked out of the mirror: the profile holds
  // his place at the walk's end and the clock's first step.
  ASSERT_TRUE(Runner::framesUntil([&] { return tb::savedValue(dir.path(), "game_progress") == "10"; }, framesFor(30)))
      << "main thread at task " << Runner::var("thread_00_cur__TASK");
  EXPECT_NEAR(std::stof(tb::savedValue(dir.path(), "01_guy_pos_x")), -272.0f, 1.0f);
  EXPECT_NEAR(std::stof(tb::savedValue(dir.path(), "01_guy_pos_y")), 3646.0f, 1.0f);

  // The apparition's images look through their render targets.
  ASSERT_TRUE(Runner::framesUntil([] { return textureExists("03_02_dad_add"); }, framesFor(400)))
      << "main thread at task " << Runner::var("thread_00_cur__TASK") << " in room " << Runner::var("cur_room")
      << " at progress " << Runner::var("game_progress");
  EXPECT_TRUE(textureExists("03_02_nina_add"));

  ASSERT_TRUE(tb::playToTheEnd(900));
  // The walk into the mirror ends in the load of location 1.
  ASSERT_TRUE(Runner::framesUntil(
      [] { return Runner::log().find("Scene 01_location_start.scene loaded") != std::string::npos; }, framesFor(60)))
      << "main thread at task " << Runner::var("thread_00_cur__TASK") << " in room " << Runner::var("cur_room")
      << " at progress " << Runner::var("game_progress");
  std::cout << "played in " << std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count()
            << " s of wall time\n";
  const std::string log = Runner::log();
  EXPECT_TRUE(loc3::inOrderAmong(tb::roomMoves(log), loc3::kStoryMoves))
      << ::testing::PrintToString(tb::roomMoves(log));
  EXPECT_EQ(Runner::var("cur_loc"), 1);
  EXPECT_EQ(Runner::var("game_progress"), 20);
  for (const char* v : {"03_01_az_to03", "03_01_az_to03_clicked", "03_02_watches_arrows", "03_02_watches_numbers",
                        "03_02_watchescmt", "03_01_az_mirror_keys", "item107", "item108", "item109", "item110",
                        "item111", "01_items_107", "01_items_108", "01_items_109"})
    EXPECT_EQ(Runner::var(v), 1) << v;
  EXPECT_EQ(tb::occurrences(log, " PARAM 100: 7 13"), 1);
  EXPECT_EQ(tb::occurrences(log, "\nMINI GAME DONE"), 1);
  // The location change took the apparition's render targets away.
  EXPECT_FALSE(textureExists("03_02_nina_add"));
  EXPECT_FALSE(textureExists("03_02_dad_add"));

  EXPECT_EQ(log.find("Event player can't found"), std::string::npos);
  EXPECT_EQ(log.find("Event player gives up"), std::string::npos);
  EXPECT_EQ(log.find("Exception in script"), std::string::npos);
  EXPECT_EQ(tb::chapterProblems(log, loc3::kTutorialLookups), "");
}

}  // namespace
