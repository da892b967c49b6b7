// The location sound player and the ambience of location 1, in the test process at 50
// frames a second of game clock, on OpenAL Soft's loopback device with the kit's Ogg
// files: the cache, one-shot and looping requests with their fades, and the choice of
// the environment track with the level's fade.
#include "SoundBed.h"
#include "TestSupport.h"
#include "probes/ReadOut.h"
#include "services/OptionServices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// What the engine's log puts before each line of the game's.
const char kLogPrefix[] = "Kro-> ";

class LocationSounds : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (s_dir) return;
    s_dir = &kt::programDir("location-sounds");
    sb::start(s_dir->path(),
              {{"opt.game_state", "0"}, {"var.cur_loc", "1"}, {"var.cur_room", "1"}, {"var.game_progress", "60"}},
              sb::scriptNode("00_movies", "00_movies.sc") + sb::scriptNode("00_sfx_env", "00_sfx_env.sc"));
  }

  // The cache entry of a sound number, as the player holds it now.
  static MovieSound entry(int number) {
    for (const MovieSound& s : readout::movieSounds())
      if (s.key == number) return s;
    throw std::runtime_error("not cached: " + std::to_string(number));
  }
  static void send(const std::string& target, int value) {
    tb::GameRunner::notify(target, value);
    tb::GameRunner::frame();
  }
  // Whether the last request of `value` logged its play: the next line of the log says
  // "play" after the request's own.
  static bool loggedPlay(int value) {
    const std::string log = tb::GameRunner::log();
    const std::string line = "playSound " + std::to_string(value) + " .. ";
    const size_t at = log.rfind(line);
    if (at == std::string::npos) throw std::runtime_error("no request of " + std::to_string(value));
    const size_t next = log.find('\n', at);
    if (next == std::string::npos) return false;
    const size_t end = log.find('\n', next + 1);
    std::string text = log.substr(next + 1, end == std::string::npos ? std::string::npos : end - next - 1);
    if (text.rfind(kLogPrefix, 0) == 0) text.erase(0, std::strlen(kLogPrefix));
    return text == "play";
  }
  // Lets the level reach its target.
  static void settleLevel() {
    ASSERT_TRUE(tb::GameRunner::framesUntil([] { return sfxCore.envMasterSpeed == 0.f; }, 200));
  }

  static kt::TempDir* s_dir;
};
kt::TempDir* LocationSounds::s_dir = nullptr;

// Runs first: the scene has just been created.
TEST_F(LocationSounds, TheFirstChoiceOfTrack1002AfterALoadStartsNothing) {
  EXPECT_EQ(tb::GameRunner::var("sfx_var"), 1002);
  EXPECT_EQ(sfxCore.CurEnvSound, -1);
  send("00_sfx_env", 100);  // progress 60 gives 1002
  EXPECT_EQ(tb::GameRunner::var("sfx_var"), 1002);
  EXPECT_EQ(sfxCore.CurEnvSound, -1);
  EXPECT_EQ(kt::countOf(tb::GameRunner::log(), "SFX_CORE: addEnvSound"), 0);
  EXPECT_NE(tb::GameRunner::log().find("======= 1002 1002"), std::string::npos);
}

TEST_F(LocationSounds, TheCacheHoldsTheLocationsExistingEffectsThenTheSharedOnes) {
  const std::vector<MovieSound> m = readout::movieSounds();
  // 01_01 to 01_19 but for the three the kit leaves out, then 06_01 to 06_10.
  ASSERT_EQ(m.size(), 16u + 10u);
  for (int n : {1003, 1009, 1016})
    EXPECT_TRUE(std::none_of(m.begin(), m.end(), [n](const MovieSound& s) { return s.key == n; })) << n;
  EXPECT_EQ(m[0].key, 1001);
  EXPECT_EQ(m[15].key, 1019);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(m[16 + i].key, 6001 + i);
  for (const MovieSound& s : m) {
    EXPECT_NE(s.sound, -1) << s.key;
    EXPECT_EQ(s.state, 0);
  }
  EXPECT_EQ(std::string(soundSlots[entry(1013).sound].fileName), "01_13.ogg");
  EXPECT_EQ(tb::GameRunner::log().find("to cache failed"), std::string::npos);
  EXPECT_TRUE(readout::movieFadeTimerRunning());
}

TEST_F(LocationSounds, ACachedNumberPlaysOnceAndAnyRequestAsksForTheAmbience) {
  send("00_movies", 1002);
  const sb::SlotState s = sb::slot(entry(1002).sound);
  EXPECT_TRUE(s.playing);
  EXPECT_FALSE(s.looped);
  EXPECT_EQ(s.category, 1);
  EXPECT_EQ(entry(1002).state, 2);
  EXPECT_TRUE(loggedPlay(1002));

  // The dialog player's 9 names no sound: nothing plays, the rooms are checked and the
  // ambience hears 100, which lifts a lowered level again.
  send("00_sfx_env", 60);
  settleLevel();
  ASSERT_FLOAT_EQ(sfxCore.envMasterLevel, 0.6f);
  int playing = 0;
  for (int i = 1; i < kSoundSlots; ++i) playing += sb::slot(i).playing && soundSlots[i].category == 1;
  for (int value : {9, 1003}) {
    SCOPED_TRACE(value);
    send("00_sfx_env", 60);
    settleLevel();
    tb::GameRunner::notify("00_movies", value);
    ASSERT_TRUE(tb::GameRunner::framesUntil([] { return sfxCore.envMasterTarget == 1.f; }, 5));
    EXPECT_FLOAT_EQ(sfxCore.envMasterSpeed, 0.4f);
    int now = 0;
    for (int i = 1; i < kSoundSlots; ++i) now += sb::slot(i).playing && soundSlots[i].category == 1;
    EXPECT_EQ(now, playing);
    EXPECT_FALSE(loggedPlay(value));
  }
  settleLevel();
}

TEST_F(LocationSounds, ASecondStartOfARunningLoopOnlyResetsItsTargetAndSpeed) {
  const int id = entry(6004).sound;
  send("00_movies", 7001);
  EXPECT_EQ(entry(6004).state, 1);
  EXPECT_TRUE(sb::slot(id).playing);
  EXPECT_TRUE(sb::slot(id).looped);
  EXPECT_EQ(sb::slot(id).category, 1);
  tb::GameRunner::frames(10);
  const float before = entry(6004).volume;
  EXPECT_NEAR(before, 0.2f, 0.03f);
  sb::render(0.2);
  const double position = audio::channelGetPosition(soundSlots[id].channel);
  EXPECT_GT(position, 0.15);
  send("00_movies", 7001);
  // Playing on from where it was, its fade going on.
  EXPECT_TRUE(sb::slot(id).playing);
  EXPECT_GE(audio::channelGetPosition(soundSlots[id].channel), position);
  EXPECT_GE(entry(6004).volume, before);
  EXPECT_FLOAT_EQ(entry(6004).target, 1.f);
  EXPECT_FLOAT_EQ(entry(6004).speed, 1.f);
  EXPECT_EQ(kt::countOf(tb::GameRunner::log(), "\n play sound slow 6004"), 2);
  ASSERT_GT(sb::msUntil([] { return entry(6004).state == 2; }), 0);
  EXPECT_EQ(sb::slot(id).slotVolume, 100.f);
  EXPECT_NEAR(sb::slot(id).gain, 1.f, 1e-4);
  // 7002 fades it out at 4 a second and stops it.
  tb::GameRunner::notify("00_movies", 7002);
  const int ms = sb::msUntil([] { return entry(6004).state == 0; });
  EXPECT_NEAR(ms, 250, 45);
  EXPECT_FALSE(sb::slot(id).playing);
  EXPECT_EQ(sb::slot(id).slotVolume, 0.f);
}

TEST_F(LocationSounds, Request1013PlaysItsEffectAndFadesLoop1015InSlowly) {
  const int shot = entry(1013).sound;
  const int loop = entry(1015).sound;
  send("00_movies", 1013);
  EXPECT_TRUE(sb::slot(shot).playing);
  EXPECT_FALSE(sb::slot(shot).looped);
  EXPECT_TRUE(sb::slot(loop).playing);
  EXPECT_TRUE(sb::slot(loop).looped);
  EXPECT_FLOAT_EQ(entry(1015).speed, 0.08f);
  // Frame by frame in game-clock time: the volume rises by 0.08 a second, the slot
  // volume is its whole percent and the channel's gain follows the slot.
  const int t0 = g_frame.gameClock;
  const float v0 = entry(1015).volume;
  for (int i = 0; i < 100; ++i) {
    tb::GameRunner::frame();
    const float seconds = static_cast<float>(g_frame.gameClock - t0) / 1000.f;
    const float v = entry(1015).volume;
    ASSERT_NEAR(v, v0 + 0.08f * seconds, 0.0021f) << "frame " << i;
    ASSERT_EQ(sb::slot(loop).slotVolume, std::trunc(v * 100.f));
    ASSERT_NEAR(sb::slot(loop).gain, sb::slot(loop).slotVolume / 100.f, 1e-4);
  }
  EXPECT_NEAR(entry(1015).volume, 0.16f, 0.025f);
  EXPECT_EQ(entry(1015).state, 1);
  // 1014 fades it out at 0.3 a second.
  const float v = entry(1015).volume;
  tb::GameRunner::notify("00_movies", 1014);
  const int ms = sb::msUntil([] { return entry(1015).state == 0; });
  EXPECT_NEAR(ms, v / 0.3f * 1000.f, 45);
  EXPECT_FALSE(sb::slot(loop).playing);
}

TEST_F(LocationSounds, ALevelFadesAtFourTenthsASecondAnd100ChoosesTheTrackAgain) {
  settleLevel();
  ASSERT_FLOAT_EQ(sfxCore.envMasterLevel, 1.f);
  tb::GameRunner::notify("00_sfx_env", 60);
  tb::GameRunner::frame();
  EXPECT_FLOAT_EQ(sfxCore.envMasterTarget, 0.6f);
  EXPECT_FLOAT_EQ(sfxCore.envMasterSpeed, -0.4f);
  const int down = sb::msUntil([] { return sfxCore.envMasterSpeed == 0.f; });
  EXPECT_NEAR(down, 1000, 45);
  EXPECT_FLOAT_EQ(sfxCore.envMasterLevel, 0.6f);

  // Step 5 in room 1 gives 1003: the track switches to environment sound 3.
  OptionServices::setVarI("game_progress", 5);
  OptionServices::setVarI("cur_room", 1);
  tb::GameRunner::notify("00_sfx_env", 100);
  tb::GameRunner::frame();
  EXPECT_FLOAT_EQ(sfxCore.envMasterSpeed, 0.4f);
  EXPECT_EQ(tb::GameRunner::var("sfx_var"), 1003);
  EXPECT_EQ(sfxCore.CurEnvSound, 3);
  EXPECT_TRUE(sb::slot(3).playing);
  EXPECT_TRUE(sb::slot(3).looped);
  const int up = sb::msUntil([] { return sfxCore.envMasterSpeed == 0.f; });
  EXPECT_NEAR(up, 1000, 45);
  EXPECT_FLOAT_EQ(sfxCore.envMasterLevel, 1.f);
  // The same place again switches nothing.
  const int switches = kt::countOf(tb::GameRunner::log(), "SFX_CORE: addEnvSound");
  send("00_sfx_env", 100);
  send("00_sfx_env", 1003);
  EXPECT_EQ(kt::countOf(tb::GameRunner::log(), "SFX_CORE: addEnvSound"), switches);
  EXPECT_EQ(sfxCore.CurEnvSound, 3);
  // A level below 0 counts as 0.
  send("00_sfx_env", -20);
  EXPECT_FLOAT_EQ(sfxCore.envMasterTarget, 0.f);
  send("00_sfx_env", 100);
  settleLevel();
}

TEST_F(LocationSounds, TheTrackIsChosenByStepLocationAndRoom) {
  struct Case {
    int progress, location, room;
    int mirrorKeys;
    int id;  // 0: the track stays
  };
  const Case cases[] = {
      {0, 1, 2, 0, 1001},   {1, 1, 4, 0, 1003},  {2, 1, 12, 0, 1004},  {9, 1, 18, 0, 1003},  {10, 3, 1, 0, 1006},
      {12, 3, 1, 0, 1009},  {19, 3, 1, 1, 1010}, {21, 2, 1, 0, 1003},  {22, 2, 1, 0, 1005},  {24, 1, 5, 0, 1004},
      {24, 2, 5, 0, 0},     {25, 2, 4, 0, 1003}, {31, 2, 7, 0, 1004},  {30, 2, 6, 0, 1005},  {28, 3, 1, 0, 0},
      {80, 2, 1, 0, 1003},  {81, 2, 9, 0, 1005}, {32, 4, 10, 0, 1008}, {41, 4, 2, 0, 1004},  {40, 3, 10, 0, 0},
      {45, 4, 10, 0, 1008}, {52, 4, 1, 0, 1004}, {42, 4, 1, 0, 1004},  {44, 3, 1, 0, 1003},  {53, 1, 1, 0, 1002},
      {79, 5, 3, 0, 1002},  {82, 5, 3, 0, 1004}, {90, 4, 7, 0, 1005},  {82, 4, 28, 0, 1004}, {82, 4, 25, 0, 1006},
      {82, 4, 1, 0, 1002},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "step " << c.progress << " location " << c.location << " room " << c.room);
    // A track the table never gives, so that every choice shows.
    send("00_sfx_env", 1007);
    ASSERT_EQ(sfxCore.CurEnvSound, 7);
    OptionServices::setVarI("game_progress", c.progress);
    OptionServices::setVarI("cur_loc", c.location);
    OptionServices::setVarI("cur_room", c.room);
    OptionServices::setVarI("03_01_az_mirror_keys", c.mirrorKeys);
    send("00_sfx_env", 100);
    EXPECT_EQ(tb::GameRunner::var("sfx_var"), c.id ? c.id : 1007);
    EXPECT_EQ(sfxCore.CurEnvSound, c.id ? c.id - 1000 : 7);
  }
  OptionServices::setVarI("cur_loc", 1);
  OptionServices::setVarI("cur_room", 1);
  settleLevel();
}

TEST_F(LocationSounds, IdsPastTheSixteenTracksAreKeptButStartNothing) {
  send("00_sfx_env", 1004);
  ASSERT_EQ(sfxCore.CurEnvSound, 4);
  for (int id : {1017, 1999, 2000, 2500}) {
    SCOPED_TRACE(id);
    send("00_sfx_env", id);
    EXPECT_EQ(tb::GameRunner::var("sfx_var"), id);
    EXPECT_EQ(sfxCore.CurEnvSound, 4);
    EXPECT_NE(tb::GameRunner::log().find("\n sfxCore.addEnvSound " + std::to_string(id)), std::string::npos);
  }
  EXPECT_EQ(tb::GameRunner::log().find("CurEnvSound damaged"), std::string::npos);
}

}  // namespace
