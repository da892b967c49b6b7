// The kit's replay of the way up from room 03 of location 4, played under -play in the test
// process on the location's own scripts: clicked with empty hands the ladder's gate refuses
// and reports the click; with the ladder taken from the panel it opens, and the view goes to
// room 08. The same end at other frame lengths (KRO_REPLAY_FRAME_MS).
#include "GameRunner.h"
#include "LocStart.h"
#include "TestSupport.h"
#include "sc-hdr/00_ginterface.h"
#include "services/ObjectServices.h"
#include "services/ScreenServices.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

using Runner = tb::GameRunner;

int framesFor(float seconds) { return static_cast<int>(seconds / Runner::frameSeconds()) + 1; }

std::string linesWith(const std::vector<std::string>& keys) {
  std::string o;
  const std::string l = Runner::log();
  for (const std::string& key : keys)
    for (size_t a = l.find(key); a != std::string::npos && o.size() < 6000; a = l.find(key, a + 1))
      o += l.substr(l.rfind('\n', a), l.find('\n', a) - l.rfind('\n', a)) + "|";
  return o;
}

TEST(Loc4LadderReplay, TheWayUpRefusesEmptyHandsAndOpensWithTheLadder) {
  if (const char* ms = std::getenv("KRO_REPLAY_FRAME_MS")) Runner::setFrameSeconds(std::strtof(ms, nullptr) / 1000);
  kt::TempDir dir("loc4_ladder_replay");
  Runner::startPlaying("loc1", "04_ladder.game.env", dir.path(), tb::locStartVars(4, 3, 50, "100"));
  Runner::frames(2);
  // The pointer on, as the game interface turns it on once a location has started.
  ScreenServices::setMouseCursor(0);
  ScreenServices::setMouseCursor(1);
  // The ladder, found before: the one ready item of the panel.
  Runner::gameInterface().invAddTask(162, 1, 1);
  ASSERT_TRUE(Runner::framesUntil([] { return Runner::replayDone(); }, framesFor(60)));
  ASSERT_TRUE(Runner::framesUntil([] { return Runner::var("cur_room") == 8; }, framesFor(20)))
      << "in room " << Runner::var("cur_room") << ", ladder " << Runner::var("04_03_ladder") << " clicked "
      << Runner::var("04_03_ladder_clicked") << " item " << Runner::var("current_item") << " drag "
      << Runner::var("drag_item") << " ready " << Runner::gameInterface().invGetItemsReadyCount() << "\n"
      << linesWith({"in script 04_03_az_to08", "in script 04_showladder", "vent player"});
  EXPECT_EQ(Runner::var("04_03_ladder"), 1);
  EXPECT_EQ(Runner::var("04_03_ladder_clicked"), 1);
}

}  // namespace
