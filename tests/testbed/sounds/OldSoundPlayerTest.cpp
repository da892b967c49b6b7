// The older sound player on location 4, in the test process at 50 frames a second of
// game clock on OpenAL Soft's loopback device with the kit's Ogg files: its cache by
// number, the room operations with their fades, the end notify of a sound with an
// object, and numbers that have no place in the cache.
#include "SoundBed.h"
#include "TestSupport.h"
#include "probes/ReadOut.h"

#include <gtest/gtest.h>

namespace {

// Drives the player by notifying numbers to the 00_movies node, then checks the result three ways:
// the cache entries through readout, the sound core slots through sb::slot, and the lines in the
// game's log. In the checks an entry's state runs from 0 stopped to 1 fading in, 2 at full volume
// and 3 fading out. The game starts once for the suite, so the cache, the current room and running
// fades carry over from one test to the next.
class OldSoundPlayer : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // A second run of the suite in the same process keeps the game that is already running.
    if (s_dir) return;
    s_dir = &kt::programDir("old-sound-player");
    sb::start(s_dir->path(), {{"opt.game_state", "0"}, {"var.cur_loc", "4"}, {"var.game_progress", "40"}},
              tb::standIn("04_05_az_fire") + sb::scriptNode("00_movies", "_00_movies.sc"));
  }

  // Throws only when there is no entry at all. A number inside the cache without a sound still
  // gives an entry, whose sound is -1.
  static const OldSoundEntry& entry(int n) {
    const OldSoundEntry* e = readout::oldSoundEntry(n);
    if (!e) throw std::runtime_error("no cache entry " + std::to_string(n));
    return *e;
  }
  static void send(int value) {
    tb::GameRunner::notify("00_movies", value);
    tb::GameRunner::frame();
  }
  // Counts over the whole log since the game started, so a test must compare with a count taken
  // beforehand.
  static int heardByFire(int value) {
    return kt::countOf(tb::GameRunner::log(),
                       "test_echo 04_05_az_fire: notify " + std::to_string(value) + " from none");
  }

  static kt::TempDir* s_dir;
};
kt::TempDir* OldSoundPlayer::s_dir = nullptr;

TEST_F(OldSoundPlayer, TheCacheIsIndexedByNumberWithRoomsConditionsAndObject) {
  const std::string log = tb::GameRunner::log();
  EXPECT_NE(log.find("initVoiceCache!!!\n"), std::string::npos);
  for (int n : {1, 2, 4, 7, 8, 201, 208, 209, 210, 211, 212}) EXPECT_NE(entry(n).sound, -1) << n;
  for (int n : {3, 5, 6, 200, 213}) EXPECT_EQ(entry(n).sound, -1) << n;
  EXPECT_EQ(std::string(soundSlots[entry(201).sound].fileName), "04_01_eff.ogg");
  // File numbers do not keep step with cache numbers: 201 has file 01, but 212 has file 11.
  EXPECT_EQ(std::string(soundSlots[entry(212).sound].fileName), "04_11_eff.ogg");
  EXPECT_EQ(std::string(soundSlots[entry(7).sound].fileName), "04_07.ogg");
  EXPECT_EQ(entry(211).room, 2);
  EXPECT_EQ(entry(211).var, -1);
  EXPECT_EQ(entry(210).room, 5);
  EXPECT_EQ(entry(210).var, 416);
  EXPECT_EQ(entry(210).value, 16);
  EXPECT_EQ(entry(210).play, 1);
  EXPECT_EQ(entry(209).obj, static_cast<OBJECT_HANDLE>(tb::GameRunner::handle("04_05_az_fire")));
  // With an object, value is the number the object is sent at the end; for 210 above, it belongs
  // to the condition on var 416.
  EXPECT_EQ(entry(209).value, 4209);
  EXPECT_NEAR(entry(209).length, 600, 30);
  EXPECT_EQ(entry(201).room, -1);
  EXPECT_EQ(entry(201).obj, 0);
}

TEST_F(OldSoundPlayer, EnteringARoomFadesItsSoundInAndLeavingFadesItOut) {
  const int id = entry(211).sound;
  send(2);
  EXPECT_EQ(readout::oldSoundRoom(), 2);
  EXPECT_EQ(entry(211).state, 1);
  EXPECT_TRUE(sb::slot(id).playing);
  EXPECT_TRUE(sb::slot(id).looped);
  EXPECT_EQ(sb::slot(id).category, 1);
  // 0.4 a second at speed 1: full after 2.5 s.
  const int in = sb::msUntil([] { return entry(211).state == 2; }, 300);
  EXPECT_NEAR(in, 2500, 45);
  EXPECT_EQ(sb::slot(id).slotVolume, 100.f);
  EXPECT_NE(tb::GameRunner::log().find("\nvoice 1 -- 211 "), std::string::npos);
  // Room 9 is the current room.
  send(19);
  EXPECT_EQ(entry(211).state, 3);
  // The clock starts after the frame that send has already run, 20 ms into the fade, which the
  // tolerance of 45 covers.
  const int out = sb::msUntil([] { return entry(211).state == 0; }, 300);
  EXPECT_NEAR(out, 2500, 45);
  EXPECT_FALSE(sb::slot(id).playing);
  EXPECT_EQ(sb::slot(id).slotVolume, 0.f);
}

TEST_F(OldSoundPlayer, PlayingARoomRestartsItsSoundAndConditionalSoundsOnlyFadeOut) {
  const int id = entry(212).sound;
  send(24);
  EXPECT_EQ(readout::oldSoundRoom(), 4);
  EXPECT_TRUE(sb::slot(id).playing);
  EXPECT_EQ(entry(212).state, 1);
  ASSERT_GT(sb::msUntil([] { return entry(212).state == 2; }, 300), 0);
  // Moves the channel well into the sound, so that a position near 0 after the second request
  // shows a restart.
  sb::render(0.3);
  EXPECT_GT(audio::channelGetPosition(soundSlots[id].channel), 0.25);
  send(24);
  EXPECT_TRUE(sb::slot(id).playing);
  EXPECT_LT(audio::channelGetPosition(soundSlots[id].channel), 0.05) << "from the beginning";
  send(14);
  EXPECT_EQ(entry(212).state, 3);
  // Room 5's sound has a condition: neither entering nor playing the room starts it.
  send(5);
  send(25);
  tb::GameRunner::frames(10);
  EXPECT_EQ(entry(210).state, 0);
  EXPECT_FALSE(sb::slot(entry(210).sound).playing);
  // Only some 13 frames, about 260 ms, of the 2.5 s fade have passed; the rest is waited out so
  // that it does not run on into the next test.
  ASSERT_GT(sb::msUntil([] { return entry(212).state == 0; }, 300), 0);
}

TEST_F(OldSoundPlayer, ASoundWithAnObjectTellsItWhenItsLengthHasRunOut) {
  const int before = heardByFire(4209);
  const int t0 = g_frame.gameClock;
  // The cache number is the request less 4000, here 209.
  send(4209);
  EXPECT_TRUE(sb::slot(entry(209).sound).playing);
  EXPECT_FALSE(sb::slot(entry(209).sound).looped);
  EXPECT_EQ(readout::oldSoundLastPlayed(), 209);
  EXPECT_NE(tb::GameRunner::log().find("\n PLAY 4209 209"), std::string::npos);
  ASSERT_TRUE(tb::GameRunner::framesUntil([&] { return heardByFire(4209) > before; }, 100));
  EXPECT_NEAR(g_frame.gameClock - t0, entry(209).length, 60);
  // One second is longer than the sound's 600 ms, so a repeated notify would show up.
  tb::GameRunner::frames(50);
  EXPECT_EQ(heardByFire(4209), before + 1) << "told once";
  // A sound without an object tells nobody; 10000 stops the last sound played.
  send(4203);
  EXPECT_TRUE(sb::slot(entry(203).sound).playing);
  send(10000);
  EXPECT_FALSE(sb::slot(entry(203).sound).playing);
  tb::GameRunner::frames(60);
  EXPECT_EQ(heardByFire(4209), before + 1);
}

TEST_F(OldSoundPlayer, ANumberPastTheCachePlaysNothing) {
  const int last = readout::oldSoundLastPlayed();
  int playing = 0;
  for (int i = 1; i < kSoundSlots; ++i) playing += sb::slot(i).playing;
  for (int value : {4300, 4999}) {
    SCOPED_TRACE(value);
    send(value);
    EXPECT_NE(tb::GameRunner::log().find("\nERROR: Sound " + std::to_string(value) + " has no place in the cache!"),
              std::string::npos);
  }
  int now = 0;
  for (int i = 1; i < kSoundSlots; ++i) now += sb::slot(i).playing;
  // Equal counts show that nothing started only as long as no other sound ends in between.
  EXPECT_EQ(now, playing);
  EXPECT_EQ(readout::oldSoundLastPlayed(), last);
}

}  // namespace
