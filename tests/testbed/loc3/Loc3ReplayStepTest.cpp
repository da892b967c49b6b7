// A replay that falls out of step fails at once: the kit's location-3 replay without its
// click on the passage of room 01 while the steps are missing, so that the steps are never
// shown in rooms 04 and 05. The click on the first of them finds nothing to click; the event
// player tries its corrections and gives up, and the test's play of the replay stops then,
// seconds of game clock after that step, naming the step's object. Real Ogre with the GL
// render system in a real X window.
#include "Loc3Replay.h"
#include "ReplayPlay.h"
#include "TestSupport.h"
#include "objects/FrameState.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

using Runner = tb::GameRunner;

// A line of the event player's file: its time and the object it names.
struct EnvLine {
  int time = -1;
  std::string action, object;
};
EnvLine parse(const std::string& line) {
  std::istringstream f(line);
  EnvLine l;
  std::string device, code, x, y;
  if (!(f >> l.time >> device >> code >> l.action >> x >> y >> l.object)) l.time = -1;
  return l;
}

// The replay's text without the first step (its lines up to its release) on `object`.
std::string withoutStep(const std::string& replay, const std::string& object) {
  std::istringstream in(replay);
  std::string out;
  bool dropped = false;
  for (std::string line; std::getline(in, line);) {
    const EnvLine l = parse(line);
    if (!dropped && l.object == object) {
      dropped = l.action == "rel";
      continue;
    }
    out += line + "\n";
  }
  return out;
}

// The time of the first line on `object`, in milliseconds of game clock.
int timeOf(const std::string& replay, const std::string& object) {
  std::istringstream in(replay);
  for (std::string line; std::getline(in, line);)
    if (parse(line).object == object) return parse(line).time;
  return -1;
}

TEST(Loc3ReplayStep, AReplayOutOfStepFailsAtOnceAndNamesTheObject) {
  kt::TempDir dir("loc3_offstep");
  tb::readyProfile(dir.path());
  const std::string replay = kt::readFile(std::string(KRO_BINARY_DIR) + "/loc1/loc3.game.env");
  const std::string changed = withoutStep(replay, "03_01_az_to03");
  ASSERT_NE(changed, replay);
  const int step = timeOf(changed, "03_04_az_ladder_01");
  ASSERT_GT(step, 0);
  kt::writeFile(dir.file("loc3_offstep.game.env"), changed);
  Runner::startPlaying("loc1", "loc3_offstep.game.env", dir.path(), loc3::startVars());

  const ::testing::AssertionResult played = tb::playToTheEnd(900);
  ASSERT_FALSE(played);
  const std::string message = played.message();
  EXPECT_NE(message.find("fell out of step"), std::string::npos) << message;
  EXPECT_NE(message.find("03_04_az_ladder_01"), std::string::npos) << message;
  // The play stops a few seconds after the step, not at the end of its time.
  EXPECT_GT(g_frame.gameClock, step);
  EXPECT_LT(g_frame.gameClock, step + 10000) << message;
  EXPECT_EQ(Runner::var("cur_room"), 4);
}

}  // namespace
