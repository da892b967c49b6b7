// Location 1 played by a replay: the data kit's table of steps written as an event player
// file, copied to "game.env" and played under -play through the real input manager, at 50
// frames a second of game clock with the replay's fixed random numbers. Every object on
// the fixture runs its real script (the game interface plays location 1 as a restored
// game); the test waits on the player and on what the game sets, then reads the rooms and
// the log. Real Ogre with the GL render system in a real X window.
#include "GameRunner.h"
#include "Loc1Replays.h"
#include "Loc1Start.h"
#include "TestSupport.h"
#include "app/GameApp.h"
#include "input/EventRecorder.h"
#include "input/InputManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Runner = tb::GameRunner;

bool fadeOver() { return tb::loaderFaded(); }

TEST(Loc1Replay, TheRoomsReplayGoesThroughThePassagesAndExitsBackToRoom02) {
  kt::TempDir dir("loc1_replay_rooms");
  Runner::startPlaying("loc1", "rooms.game.env", dir.path(), tb::loc1StartVars("100"), tb::roomsReplayStandIns());
  ASSERT_NE(g_app.input->player, nullptr);
  ASSERT_TRUE(g_app.input->player->playing());
  // The writer's lines are the player's: three records a click (a move, a press, a release).
  EXPECT_EQ(g_app.input->player->records().size(), 30u);

  ASSERT_TRUE(Runner::framesUntil([] { return Runner::replayDone(); }, 2500));
  ASSERT_TRUE(Runner::framesUntil([] { return fadeOver() && Runner::var("cur_room") == 2; }, 600));
  EXPECT_EQ(Runner::var("cur_room"), 2);
  EXPECT_EQ(Runner::var("prev_room"), 6);
  EXPECT_EQ(tb::roomMoves(Runner::log()), tb::kRoomsReplayMoves);

  const std::string log = Runner::log();
  EXPECT_EQ(log.find("Event player can't found"), std::string::npos);
  EXPECT_EQ(log.find("Exception in script"), std::string::npos);
  EXPECT_EQ(tb::problemsIn(log), "");
}

}  // namespace
