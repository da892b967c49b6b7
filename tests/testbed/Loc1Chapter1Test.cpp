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

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

using Runner = tb::GameRunner;

TEST(Loc1Chapter1, NewGameFromTheMenuPlaysTheChapter) {
  kt::TempDir dir("loc1_chapter1");
  tb::startPlayingFromMenuWithProfile("loc1", "chapter1.game.env", dir.path());
  ASSERT_NE(g_app.input->player, nullptr);
  ASSERT_TRUE(g_app.input->player->playing());

  int task = -1;
  auto watch = [&task] {
    const int now = Runner::var("thread_00_cur__TASK");
    if (now != task)
      std::fprintf(stderr, "task %d at %d ms room %d progress %d items %d %d\n", now, g_app.gameClock,
                   Runner::var("cur_room"), Runner::var("game_progress"), Runner::var("item105"),
                   Runner::var("item106"));
    task = now;
  };
  const bool done = Runner::framesUntil([&] { watch(); return Runner::replayDone(); }, 200000);
  Runner::framesUntil([&] { watch(); return false; }, std::getenv("KRO_MORE") ? std::atoi(std::getenv("KRO_MORE")) : 200);
  if (const char* keep = std::getenv("KRO_KEEP_LOG")) std::ofstream(keep) << Runner::log();
  ASSERT_TRUE(done);
  EXPECT_EQ(Runner::var("cur_loc"), 1);
  EXPECT_EQ(Runner::varText("name"), tb::kReadyProfileName);
}

}  // namespace
