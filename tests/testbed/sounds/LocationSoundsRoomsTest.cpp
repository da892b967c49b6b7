// The room loops of the location sound player, in locations 2 and 3 (a suite for each,
// RoomLoops2 and RoomLoops3, one per test process): the camera manager changes the room, the room
// entry's 10001 has the player check its rooms, and the loops start, fade and stop as
// the rooms ask. The game runs in the test process at 50 frames a second of game clock
// on OpenAL Soft's loopback device with the kit's Ogg files.
#include "SoundBed.h"
#include "TestSupport.h"
#include "probes/ReadOut.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr int kRoomEntry = 10001;

class RoomLoops : public ::testing::Test {
 protected:
  static void startIn(int location) {
    if (s_dir) return;
    s_dir = &kt::programDir("room-loops");
    sb::start(s_dir->path(),
              {{"opt.game_state", "0"}, {"var.cur_loc", std::to_string(location)}, {"var.game_progress", "30"}},
              tb::cameraManager() + sb::scriptNode("00_movies", "00_movies.sc") +
                  sb::scriptNode("00_sfx_env", "00_sfx_env.sc"),
              {"0" + std::to_string(location) + "_sound_rooms.scene"});
  }

  // The cache entry of a sound number, as the player holds it now.
  static MovieSound entry(int number) {
    for (const MovieSound& s : readout::movieSounds())
      if (s.key == number) return s;
    throw std::runtime_error("not cached: " + std::to_string(number));
  }
  // The camera manager changes the room at once; the room entry then tells the player.
  static void enterRoom(int room) {
    tb::GameRunner::notify("01_cam_move", room < 10 ? 5000 + room * 100 + 1 : 50000 + room * 100 + 1);
    ASSERT_EQ(tb::GameRunner::var("cur_room"), room);
    tb::GameRunner::notify("00_movies", kRoomEntry);
    tb::GameRunner::frame();
  }

  static kt::TempDir* s_dir;
};
kt::TempDir* RoomLoops::s_dir = nullptr;

// The suite of one location.
template <int Location>
class RoomLoopsIn : public RoomLoops {
 protected:
  static void SetUpTestSuite() { startIn(Location); }
};
using RoomLoops2 = RoomLoopsIn<2>;
using RoomLoops3 = RoomLoopsIn<3>;

TEST_F(RoomLoops2, TheRoomLoopsFollowTheRoom) {
  struct Step {
    int room;
    int loop;  // the one loop that runs there
  };
  const int loops[] = {2017, 2018, 2019, 2020};
  for (const Step& step : {Step{1, 2017}, Step{5, 2020}, Step{6, 2018}, Step{9, 2019}}) {
    SCOPED_TRACE(::testing::Message() << "room " << step.room);
    enterRoom(step.room);
    EXPECT_EQ(entry(step.loop).state, 1) << "fading in";
    EXPECT_TRUE(sb::slot(entry(step.loop).sound).looped);
    // One second brings it to full volume and takes the loop of the room before away.
    tb::GameRunner::frames(55);
    for (int loop : loops) {
      SCOPED_TRACE(loop);
      const sb::SlotState s = sb::slot(entry(loop).sound);
      if (loop == step.loop) {
        EXPECT_EQ(entry(loop).state, 2);
        EXPECT_TRUE(s.playing);
        EXPECT_EQ(s.slotVolume, 100.f);
      } else {
        EXPECT_EQ(entry(loop).state, 0);
        EXPECT_FALSE(s.playing);
      }
    }
  }
}

TEST_F(RoomLoops2, RequestedLoopsStayOnlyInTheirRoomAnd10000StopsAtOnce) {
  enterRoom(9);
  // Anywhere but room 11, 2005 is stopped by the same request that starts it.
  tb::GameRunner::notify("00_movies", 2005);
  tb::GameRunner::frames(60);
  EXPECT_EQ(entry(2005).state, 0);
  EXPECT_FALSE(sb::slot(entry(2005).sound).playing);

  enterRoom(11);
  tb::GameRunner::notify("00_movies", 2005);
  tb::GameRunner::notify("00_movies", 2012);
  tb::GameRunner::frames(60);
  EXPECT_EQ(entry(2005).state, 2);
  EXPECT_TRUE(sb::slot(entry(2005).sound).playing);
  EXPECT_TRUE(sb::slot(entry(2012).sound).playing);
  tb::GameRunner::notify("00_movies", 10000);
  tb::GameRunner::frame();
  EXPECT_EQ(entry(2012).state, 0);
  EXPECT_FALSE(sb::slot(entry(2012).sound).playing) << "stopped without a fade";
  EXPECT_TRUE(sb::slot(entry(2005).sound).playing);
  // Leaving room 11 fades 2005 out.
  enterRoom(1);
  EXPECT_EQ(entry(2005).state, 3);
  EXPECT_GT(sb::msUntil([] { return entry(2005).state == 0; }), 900);
  EXPECT_FALSE(sb::slot(entry(2005).sound).playing);
}

TEST_F(RoomLoops3, Room4FadesItsLoopInToFourTenthsAndOutOnLeaving) {
  enterRoom(1);
  const int id = entry(3008).sound;
  ASSERT_FALSE(sb::slot(id).playing);
  enterRoom(4);
  EXPECT_TRUE(sb::slot(id).playing);
  EXPECT_TRUE(sb::slot(id).looped);
  EXPECT_FLOAT_EQ(entry(3008).target, 0.4f);
  // Frame by frame in game-clock time: 1 a second up to 0.4, then it holds.
  const int t0 = g_frame.gameClock;
  const float v0 = entry(3008).volume;
  int reached = -1;
  for (int i = 0; i < 40; ++i) {
    tb::GameRunner::frame();
    const float seconds = static_cast<float>(g_frame.gameClock - t0) / 1000.f;
    const float v = entry(3008).volume;
    ASSERT_NEAR(v, std::min(0.4f, v0 + seconds), 0.021f) << "frame " << i;
    ASSERT_EQ(sb::slot(id).slotVolume, std::trunc(v * 100.f));
    ASSERT_NEAR(sb::slot(id).gain, sb::slot(id).slotVolume / 100.f, 1e-4);
    if (reached < 0 && entry(3008).state == 2) reached = g_frame.gameClock - t0;
  }
  EXPECT_NEAR(reached, 400, 25);
  EXPECT_FLOAT_EQ(entry(3008).volume, 0.4f);
  // Leaving: down at 1 a second from 0.4, then stopped.
  enterRoom(3);
  EXPECT_EQ(entry(3008).state, 3);
  const int ms = sb::msUntil([] { return entry(3008).state == 0; });
  EXPECT_NEAR(ms, 400, 45);
  EXPECT_FALSE(sb::slot(id).playing);
  EXPECT_EQ(sb::slot(id).slotVolume, 0.f);
  // Entering again starts it from silence.
  enterRoom(4);
  EXPECT_TRUE(sb::slot(id).playing);
  EXPECT_LT(entry(3008).volume, 0.05f);
  tb::GameRunner::frames(30);
  EXPECT_EQ(entry(3008).state, 2);
}

}  // namespace
