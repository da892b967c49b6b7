// The signs board of location 5 solved by the data kit's replay ("05_signs.game.env") under
// -play in the test process, through the real input manager at 50 frames a second of game
// clock: the board first checked to have dealt the layout the replay was written for, then
// every strip carried onto its own slots, and the puzzle's end. Real Ogre with the GL render
// system in a real X window.
#include "GameRunner.h"
#include "LocStart.h"
#include "TestSupport.h"
#include "app/GameApp.h"
#include "input/InputManager.h"
#include "loc5/SignsDeal.h"
#include "probes/Loc45.h"

#include <gtest/gtest.h>

#include <iostream>
#include <string>

namespace {

using Runner = tb::GameRunner;

TEST(SignsReplay, TheReplayCarriesEveryStripOfTheDealtBoardOntoItsSlots) {
  kt::TempDir dir("loc5_signs_replay");
  Runner::startPlaying("loc1", "05_signs.game.env", dir.path(), tb::locStartVars(5, 14, 74));
  ASSERT_NE(g_app.input->player, nullptr);
  // The base deals the board at its creation, within the first frames.
  ASSERT_TRUE(Runner::framesUntil([] { return !readout::signsBoard().value().strips.empty(); }, 50));
  const readout::SignsBoard board = readout::signsBoard().value();
  const int stripCount = static_cast<int>(board.strips.size());
  const int strips = static_cast<int>(sizeof signs_deal::kStrips / sizeof signs_deal::kStrips[0]);
  bool dealt = stripCount == strips;
  for (int g = 0; g < stripCount && dealt; ++g) {
    const signs_deal::DealtStrip& d = signs_deal::kStrips[g];
    const auto& s = board.strips[g];
    dealt =
        s.first == d.first && s.size == d.size && board.signPos[s.first].x == d.x && board.signPos[s.first].z == d.z;
  }
  if (!dealt) {
    std::cout << "the board dealt:\n";
    for (int g = 0; g < stripCount; ++g)
      std::cout << "    {" << board.strips[g].first << ", " << board.strips[g].size << ", "
                << board.signPos[board.strips[g].first].x << ", " << board.signPos[board.strips[g].first].z << "},\n";
  }
  ASSERT_TRUE(dealt) << "the board dealt another layout than the replay's";
  ASSERT_TRUE(Runner::framesUntil([] { return Runner::replayDone(); }, 6000));
  ASSERT_TRUE(Runner::framesUntil([] { return readout::signsBoard().value().ended; }, 100));
  const readout::SignsBoard solved = readout::signsBoard().value();
  ASSERT_EQ(static_cast<int>(solved.strips.size()), stripCount);
  for (int g = 0; g < stripCount; ++g) {
    EXPECT_EQ(solved.strips[g].placed, 1) << g;
    EXPECT_EQ(solved.strips[g].slot, solved.strips[g].first) << g;
  }
  EXPECT_EQ(Runner::var("game_progress"), 75);
  EXPECT_EQ(Runner::log().find("Event player gives up"), std::string::npos);
}

}  // namespace
