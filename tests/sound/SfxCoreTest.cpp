// The sound core on OpenAL Soft's loopback device: what comes out of the mixer for
// volumes, loops, stops, pauses, streams and the environment fades.
#include "SoundFixture.h"

#include "app/GameApp.h"
#include "app/SoundOptions.h"
#include "platform/Audio.h"
#include "sound/SfxCore.h"

#include <AL/alc.h>
#include <AL/alext.h>
#include <gtest/gtest.h>

#include <cmath>

namespace {

using st::CoreSession;

float gainOf(int id) {
  float g = -1.0f;
  audio::channelGetAttribute(soundSlots[id].channel, audio::kAttribVolume, &g);
  return g;
}

bool playing(int id) { return audio::channelIsActive(soundSlots[id].channel) == audio::kPlaying; }

bool has(const std::string& log, const std::string& line) { return log.find(line) != std::string::npos; }

// Loudness of the tone played at full volume: the reference for the volume ratios.
double referenceLevel() {
  static double level = -1.0;
  if (level < 0.0) {
    CoreSession::Config c;
    c.musicVolume = c.soundVolume = 100;
    CoreSession s(c);
    s.add("tone.ogg", "fx_tone.ogg");
    s.start();
    int id = sfxCore.loadSound("fx_tone", 1);
    sfxCore.playSound(id, 1, 0, 0);
    level = st::rms(st::render(0.3), 0.05, 0.25);
  }
  return level;
}

TEST(SoundCore, OutputLevelFollowsCategoryAndSlotVolume) {
  struct Case {
    int music, sound, category;
    float slotVolume;
    float gain;
  };
  const Case cases[] = {
      {80, 80, 1, 100, 0.8f}, {80, 40, 2, 100, 0.4f}, {60, 30, 0, 100, 0.6f},
      {30, 60, 3, 100, 0.6f}, {80, 80, 1, 50, 0.4f},  {100, 0, 1, 100, 0.0f},
  };
  const double ref = referenceLevel();
  ASSERT_GT(ref, 0.05);
  for (const Case& c : cases) {
    SCOPED_TRACE("music " + std::to_string(c.music) + " sound " + std::to_string(c.sound) + " category " +
                 std::to_string(c.category) + " slot " + std::to_string(c.slotVolume));
    CoreSession::Config cfg;
    cfg.musicVolume = c.music;
    cfg.soundVolume = c.sound;
    CoreSession s(cfg);
    s.add("tone.ogg", "fx_tone.ogg");
    s.start();
    ASSERT_EQ(sfxCore.enabled, 1);
    int id = sfxCore.loadSound("fx_tone", 1);
    ASSERT_GE(id, 1);
    sfxCore.playSound(id, c.category, 0, 7);
    if (c.slotVolume != 100) sfxCore.setSlotVolume(id, c.slotVolume);
    EXPECT_FLOAT_EQ(gainOf(id), c.gain);
    EXPECT_EQ(soundSlots[id].user, 7);
    double level = st::rms(st::render(0.3), 0.05, 0.25);
    EXPECT_NEAR(level / ref, c.gain, 0.01);
  }
}

TEST(SoundCore, CategoryVolumeIsAppliedToPlayingSoundsOfThatCategoryOnly) {
  CoreSession s;
  s.add("tone.ogg", "fx_a.ogg");
  s.add("tone.ogg", "fx_b.ogg");
  s.add("tone.ogg", "fx_c.ogg");
  s.start();
  int a = sfxCore.loadSound("fx_a", 1);
  int b = sfxCore.loadSound("fx_b", 1);
  int c = sfxCore.loadSound("fx_c", 1);
  ASSERT_TRUE(a > 0 && b > 0 && c > 0);

  // Never played: the call is ignored and the slot keeps its volume.
  sfxCore.setSlotVolume(c, 30);
  EXPECT_EQ(soundSlots[c].volume, 100.0f);
  EXPECT_EQ(soundSlots[c].category, -1);

  sfxCore.playSound(a, 1, 1, 0);
  double before = st::rms(st::render(0.2), 0.05, 0.2);
  sfxCore.playSound(b, 2, 1, 0);
  sfxCore.stopSound(b);
  sfxCore.setSoundVolume(1, 20);
  double after = st::rms(st::render(0.2), 0.05, 0.2);
  EXPECT_NEAR(after / before, 0.25, 0.01);
  EXPECT_FLOAT_EQ(sfxCore.categoryVolume[1], 20.0f);
  EXPECT_FLOAT_EQ(gainOf(a), 0.2f);

  sfxCore.playSound(c, 1, 0, 0);
  EXPECT_FLOAT_EQ(gainOf(c), 0.2f);
  sfxCore.setSlotVolume(c, 50);
  EXPECT_FLOAT_EQ(gainOf(c), 0.1f);
  EXPECT_FLOAT_EQ(soundSlots[c].volume, 50.0f);
}

TEST(SoundCore, OnlyTheFourCategoriesPlay) {
  CoreSession s;
  s.add("tone.ogg", "fx_tone.ogg");
  s.start();
  const int id = sfxCore.loadSound("fx_tone", 1);
  ASSERT_GE(id, 1);
  struct Case {
    int category;
    bool plays;
  };
  // Each end of the range, and one step beyond it.
  const Case cases[] = {{-1, false}, {0, true}, {3, true}, {4, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE("category " + std::to_string(c.category));
    st::takeLog();
    sfxCore.playSound(id, c.category, 1, 0);
    const std::string line = "SFX_CORE: Category " + std::to_string(c.category) + " is out of range!";
    EXPECT_EQ(has(st::takeLog(), line), !c.plays);
    if (c.plays) {
      EXPECT_EQ(soundSlots[id].category, c.category);
      EXPECT_GT(st::rms(st::render(0.2), 0.05, 0.2), 0.05);
    } else {
      EXPECT_EQ(soundSlots[id].channel, audio::kNone);
      EXPECT_LT(st::rms(st::render(0.2), 0.0, 0.2), 1e-4);
      // Its volume is refused too, and the four stay as they were.
      sfxCore.setSoundVolume(c.category, 5);
      EXPECT_TRUE(has(st::takeLog(), line));
    }
    sfxCore.stopSound(id);
    for (float v : sfxCore.categoryVolume) EXPECT_FLOAT_EQ(v, 80.0f);
  }
}

TEST(SoundCore, PlaysOnceLoopsRestartsStopsAndFrees) {
  CoreSession s;
  s.add("short.ogg", "fx_short.ogg");
  s.start();
  int id = sfxCore.loadSound("fx_short", 1);
  ASSERT_GE(id, 1);
  EXPECT_TRUE(has(st::takeLog(), "SFX_CORE: Sound fx_short loaded (id: " + std::to_string(id) + ")"));
  EXPECT_EQ(soundSlots[id].isStream, 0);
  EXPECT_EQ(soundSlots[id].channel, audio::kNone);

  // Once: 0.3 s of sound, then silence; the channel stays recorded.
  sfxCore.playSound(id, 1, 0, 0);
  auto once = st::render(0.6);
  EXPECT_GT(st::rms(once, 0.05, 0.25), 0.05);
  EXPECT_LT(st::rms(once, 0.4, 0.6), 1e-4);
  EXPECT_FALSE(playing(id));
  EXPECT_NE(soundSlots[id].channel, audio::kNone);

  // Looped: still sounding long after its length.
  sfxCore.playSound(id, 1, 1, 0);
  auto looped = st::render(1.0);
  EXPECT_GT(st::rms(looped, 0.8, 1.0), 0.05);
  EXPECT_TRUE(playing(id));
  EXPECT_EQ(soundSlots[id].loop, 1);

  // Playing again restarts from the beginning, and a play without loop does not loop.
  EXPECT_GT(audio::channelGetPosition(soundSlots[id].channel), 0.05);
  sfxCore.playSound(id, 1, 0, 0);
  EXPECT_LT(audio::channelGetPosition(soundSlots[id].channel), 0.001);
  auto again = st::render(0.6);
  EXPECT_GT(st::rms(again, 0.05, 0.25), 0.05);
  EXPECT_LT(st::rms(again, 0.4, 0.6), 1e-4);

  // Stop: silent at once, no channel.
  sfxCore.playSound(id, 1, 1, 0);
  st::render(0.1);
  sfxCore.stopSound(id);
  EXPECT_EQ(soundSlots[id].channel, audio::kNone);
  EXPECT_LT(st::rms(st::render(0.2), 0.0, 0.2), 1e-4);

  // Free: the slot is free, its name stays findable, the next load takes the slot.
  sfxCore.playSound(id, 1, 1, 0);
  sfxCore.freeSound(id);
  EXPECT_EQ(soundSlots[id].handle, audio::kNone);
  EXPECT_EQ(soundSlots[id].inUse, 0);
  EXPECT_STREQ(soundSlots[id].fileName, "fx_short.ogg");
  EXPECT_EQ(sfxCore.findSoundId("fx_short"), id);
  EXPECT_EQ(sfxCore.findSoundId("no_such"), 0);
  EXPECT_LT(st::rms(st::render(0.2), 0.0, 0.2), 1e-4);
  st::takeLog();

  sfxCore.freeSound(id);
  EXPECT_TRUE(has(st::takeLog(), "SFX_CORE: Id is already fried!"));
  for (int bad : {256, -5}) {
    sfxCore.freeSound(bad);
    EXPECT_TRUE(has(st::takeLog(), "SFX_CORE: Id is out of range!")) << bad;
  }
  sfxCore.freeSound(-1);
  EXPECT_FALSE(has(st::takeLog(), "SFX_CORE"));
  // Play, stop and volume on a free slot or outside the table act on nothing.
  for (int bad : {id, 0, 300, -1}) {
    sfxCore.playSound(bad, 1, 1, 0);
    sfxCore.setSlotVolume(bad, 50);
    sfxCore.stopSound(bad);
  }
  EXPECT_LT(st::rms(st::render(0.1), 0.0, 0.1), 1e-4);
  EXPECT_EQ(sfxCore.loadSound("fx_short", 1), id);
}

TEST(SoundCore, LoadFailuresAndAFullTable) {
  CoreSession s;
  s.add("tone.ogg", "fx_tone.ogg");
  s.write("fx_bad.ogg", "this is no Ogg file");
  s.start();
  struct Case {
    const char* name;
    int memFlag;
    const char* log;
  };
  const Case cases[] = {
      {"fx_missing", 1, "SFX_CORE: File fx_missing.ogg doesn't exist!"},
      {"fx_missing", 0, "SFX_CORE: Couldn't load file fx_missing.ogg! Error code: "},
      {"fx_bad", 1, "SFX_CORE: Couldn't load file fx_bad.ogg! Error code: "},
      {"fx_bad", 0, "SFX_CORE: Couldn't load file fx_bad.ogg! Error code: "},
  };
  for (const Case& c : cases) {
    st::takeLog();
    EXPECT_EQ(sfxCore.loadSound(c.name, c.memFlag), -1) << c.name;
    EXPECT_TRUE(has(st::takeLog(), c.log)) << c.name << " " << c.memFlag;
  }
  EXPECT_EQ(soundSlots[1].handle, audio::kNone);
  EXPECT_STREQ(soundSlots[1].fileName, "fx_bad.ogg");

  for (int i = 1; i <= 255; ++i) ASSERT_EQ(sfxCore.loadSound("fx_tone", 1), i);
  st::takeLog();
  EXPECT_EQ(sfxCore.loadSound("fx_tone", 1), -1);
  EXPECT_EQ(st::takeLog(), "");
}

TEST(SoundCore, SwitchedOffStaysSilentAndRefusesLoads) {
  CoreSession::Config cfg;
  cfg.soundOn = false;  // -nosfx
  CoreSession s(cfg);
  s.add("tone.ogg", "fx_tone.ogg");
  s.start();
  EXPECT_TRUE(has(st::takeLog(), "\nERROR: Bass initalization failed. Sound disabled."));
  EXPECT_EQ(sfxCore.enabled, 0);
  EXPECT_FALSE(audio::started());
  EXPECT_EQ(sfxCore.loadSound("fx_tone", 1), -1);
  EXPECT_FLOAT_EQ(sfxCore.categoryVolume[1], 80.0f);
}

TEST(SoundCore, WholeOutputPausesAndStarts) {
  CoreSession s;
  s.add("tone.ogg", "fx_tone.ogg");
  s.start();
  int id = sfxCore.loadSound("fx_tone", 1);
  sfxCore.playSound(id, 1, 1, 0);
  EXPECT_GT(st::rms(st::render(0.2), 0.05, 0.2), 0.05);
  const double pos = audio::channelGetPosition(soundSlots[id].channel);
  ASSERT_TRUE(audio::pause());
  auto paused = st::render(0.3);
  EXPECT_EQ(st::rms(paused, 0.0, 0.3), 0.0);
  EXPECT_DOUBLE_EQ(audio::channelGetPosition(soundSlots[id].channel), pos);
  EXPECT_TRUE(playing(id));
  ASSERT_TRUE(audio::start());
  EXPECT_GT(st::rms(st::render(0.2), 0.0, 0.2), 0.05);
  EXPECT_GT(audio::channelGetPosition(soundSlots[id].channel), pos + 0.1);
}

TEST(SoundCore, StreamsLoopAndPlayPastTheirBuffersWithoutFrames) {
  CoreSession s;
  kt::makeDirs(s.file("Media/Snd"));
  s.add("half.ogg", "Media/Snd/Fx_Half.ogg");
  s.add("long.ogg", "Media/Snd/fx_long.ogg");
  // Sections by name, entries in file order: the missing folder first, then a
  // Windows-style path whose case differs from the folder's.
  kt::writeFile(s.file("resources.cfg"), "[Sounds]\nFileSystem=nowhere\nFileSystem=media\\snd\n[General]\nFileSystem=" +
                                             s.dir() + "\n");
  s.start();
  int half = sfxCore.loadSound("fx_half", 0);
  int longer = sfxCore.loadSound("fx_long", 0);
  ASSERT_GE(half, 1);
  ASSERT_GE(longer, 1);
  EXPECT_EQ(soundSlots[half].isStream, 1);
  EXPECT_EQ(soundSlots[half].channel, audio::kNone);

  // A 0.5 s stream looped: sounding all through 2 s rendered in one go, no update.
  sfxCore.playSound(half, 1, 1, 0);
  auto looped = st::render(2.0);
  for (double t : {0.4, 0.9, 1.4, 1.85}) EXPECT_GT(st::rms(looped, t, t + 0.1), 0.05) << t;
  EXPECT_TRUE(playing(half));
  sfxCore.stopSound(half);
  EXPECT_FALSE(playing(half));

  // A 3 s stream: it outplays its first buffers, then ends and reports stopped.
  sfxCore.playSound(longer, 1, 0, 0);
  auto once = st::render(3.5);
  EXPECT_GT(st::rms(once, 2.8, 2.95), 0.05);
  EXPECT_LT(st::rms(once, 3.1, 3.5), 1e-4);
  EXPECT_FALSE(playing(longer));
  // Played again, it starts from the beginning.
  sfxCore.playSound(longer, 1, 0, 0);
  EXPECT_TRUE(playing(longer));
  EXPECT_GT(st::rms(st::render(0.2), 0.05, 0.2), 0.05);
}

// The game stalls longer than a stream's queued buffers last (a slow load, a stopped debugger, a
// busy machine): the device plays on with no refill, the stream runs dry and falls silent. The
// next refill starts it again where it stopped, and it plays its rest and ends.
TEST(SoundCore, AStreamThatRanDryInAStallStartsAgainAndPlaysOn) {
  CoreSession s;
  s.add("long.ogg", "fx_long.ogg");
  s.start();
  const int id = sfxCore.loadSound("fx_long", 0);
  ASSERT_GE(id, 1);
  ASSERT_EQ(soundSlots[id].isStream, 1);
  sfxCore.playSound(id, 1, 0, 0);
  const std::vector<float> start = st::render(0.2);
  EXPECT_GT(st::rms(start, 0.05, 0.2), 0.05);

  // 2 s of output straight from the device, as it renders while nothing refills the stream.
  ALCdevice* device = alcGetContextsDevice(alcGetCurrentContext());
  ASSERT_TRUE(device);
  auto renderSamples = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(device, "alcRenderSamplesSOFT"));
  ASSERT_TRUE(renderSamples);
  std::vector<float> stall(2 * 88200);
  renderSamples(device, stall.data(), 88200);
  // About 1.5 s of buffers, of which 0.2 s were played before: dry from about 1.3 s on.
  EXPECT_GT(st::rms(stall, 0.0, 1.1), 0.05);
  EXPECT_LT(st::rms(stall, 1.5, 2.0), 1e-4) << "the stall was not longer than the buffers";

  // Rendering with its refills again: the rest of the 3 s, about 1.5 s, then the end.
  const std::vector<float> after = st::render(2.0);
  for (double t : {0.05, 0.5, 1.0, 1.3}) EXPECT_GT(st::rms(after, t, t + 0.1), 0.05) << t;
  EXPECT_LT(st::rms(after, 1.7, 2.0), 1e-4) << "it played on from where it stopped, not again from the start";
  EXPECT_FALSE(playing(id));
}

class EnvSounds : public ::testing::Test {
 protected:
  void SetUp() override {
    CoreSession::Config cfg;
    cfg.musicVolume = 50;
    cfg.envSounds = true;
    session.reset(new CoreSession(cfg));
    session->start();
    ASSERT_EQ(sfxCore.enabled, 1);
    for (int i = 0; i < 16; ++i) ASSERT_EQ(sfxCore.envCache[i], i + 1);
    ASSERT_EQ(sfxCore.envCacheReady, 0);
  }
  // Seconds of 30 ms frames.
  void run(double seconds) { st::frames(static_cast<int>(std::ceil(seconds / 0.03)), 30); }
  void fullyIn(int id) {
    sfxCore.addEnvSound(id, 1, 0);
    run(5.1);
    ASSERT_EQ(soundSlots[id].envFade, 0);
    ASSERT_EQ(sfxCore.prevEnvSound, -1);
  }
  std::unique_ptr<CoreSession> session;
};

TEST_F(EnvSounds, StartingAgainBeginsAfresh) {
  sfxCore.addEnvSound(2, 1, 0);
  sfxCore.init(soundSettings(g_app.options, g_app.soundOn));
  ASSERT_EQ(sfxCore.enabled, 1);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(sfxCore.envCache[i], i + 1);
  EXPECT_EQ(sfxCore.CurEnvSound, -1);
  EXPECT_EQ(soundSlots[17].handle, audio::kNone);
  EXPECT_FALSE(playing(2));
}

TEST_F(EnvSounds, LoadingAnEnvSoundAgainUsesTheCache) {
  st::takeLog();
  // The first, a middle and the last of the sixteen come from the cache.
  for (int n : {1, 3, 16}) {
    char name[16];
    std::snprintf(name, sizeof name, "00_env_%02d", n);
    EXPECT_EQ(sfxCore.loadSound(name, 0), n) << name;
    EXPECT_TRUE(has(st::takeLog(), std::string("SFX_CORE: Use env cache for ") + name + " file")) << name;
  }
  EXPECT_EQ(soundSlots[17].handle, audio::kNone);
  // The last one, from the cache, fades in as the environment's sound.
  sfxCore.addEnvSound(sfxCore.loadSound("00_env_16", 0), 1, 0);
  st::frames(5, 30);
  EXPECT_EQ(sfxCore.CurEnvSound, 16);
  EXPECT_TRUE(playing(16));
  EXPECT_FALSE(has(st::takeLog(), "damaged"));
  // Just outside the sixteen: loaded as any other sound, which the kit does not have.
  for (const char* name : {"00_env_00", "00_env_17"}) {
    EXPECT_EQ(sfxCore.loadSound(name, 0), -1) << name;
    const std::string log = st::takeLog();
    EXPECT_TRUE(has(log, std::string("Couldn't load file ") + name + ".ogg")) << name;
    EXPECT_FALSE(has(log, "Use env cache")) << name;
  }
}

TEST_F(EnvSounds, FadesInAtMusicVolumeWithAFrameCap) {
  sfxCore.addEnvSound(1, 1, 0);
  EXPECT_EQ(sfxCore.CurEnvSound, 1);
  EXPECT_EQ(soundSlots[1].envFade, 1);
  EXPECT_TRUE(playing(1));
  EXPECT_FLOAT_EQ(gainOf(1), 0.0f);
  EXPECT_LT(st::rms(st::render(0.05), 0.0, 0.05), 1e-4);

  st::frames(1, 200);  // counts as 30 ms
  EXPECT_FLOAT_EQ(sfxCore.envFadeInVolume, 0.6f);
  EXPECT_FLOAT_EQ(gainOf(1), 0.5f * 0.6f / 100.0f);

  run(2.5);
  EXPECT_NEAR(gainOf(1), 0.25f, 0.01f);
  run(2.6);
  EXPECT_EQ(soundSlots[1].envFade, 0);
  EXPECT_FLOAT_EQ(sfxCore.envFadeInVolume, 100.0f);
  EXPECT_FLOAT_EQ(gainOf(1), 0.5f);
  // The looping stream sounds at half the reference level.
  EXPECT_NEAR(st::rms(st::render(1.5), 0.1, 1.5) / referenceLevel(), 0.5, 0.01);
  EXPECT_TRUE(playing(1));
}

TEST_F(EnvSounds, CrossFadeStopsTheOldSound) {
  fullyIn(1);
  sfxCore.addEnvSound(2, 1, 0);
  EXPECT_EQ(sfxCore.prevEnvSound, 1);
  EXPECT_EQ(soundSlots[1].envFade, -1);
  run(2.5);
  EXPECT_NEAR(gainOf(1), 0.25f, 0.01f);
  EXPECT_NEAR(gainOf(2), 0.25f, 0.01f);
  run(2.6);
  EXPECT_FALSE(playing(1));
  EXPECT_EQ(soundSlots[1].channel, audio::kNone);
  EXPECT_FLOAT_EQ(gainOf(2), 0.5f);
  EXPECT_EQ(sfxCore.prevEnvSound, -1);
  // The same sound again changes nothing.
  sfxCore.addEnvSound(2, 1, 0);
  EXPECT_EQ(sfxCore.prevEnvSound, -1);
  EXPECT_EQ(soundSlots[2].envFade, 0);
}

TEST_F(EnvSounds, SwitchingBackWithinTheFadeContinuesTheOldSound) {
  fullyIn(1);
  sfxCore.addEnvSound(2, 1, 0);
  run(1.0);
  st::render(0.3);
  const double pos = audio::channelGetPosition(soundSlots[1].channel);
  const float reached = sfxCore.envFadeInVolume;
  EXPECT_NEAR(reached, 20.0f, 0.7f);
  sfxCore.addEnvSound(1, 1, 0);
  // Not restarted: it goes on from where it was, up from the level 2 had reached.
  EXPECT_DOUBLE_EQ(audio::channelGetPosition(soundSlots[1].channel), pos);
  EXPECT_FLOAT_EQ(sfxCore.envFadeInVolume, reached);
  EXPECT_FLOAT_EQ(sfxCore.envFadeOutVolume, reached);
  st::frames(1, 30);
  EXPECT_NEAR(gainOf(1), 0.5f * (reached + 0.6f) / 100.0f, 1e-5f);
  run(1.1);
  EXPECT_FALSE(playing(2));
  EXPECT_TRUE(playing(1));
}

TEST_F(EnvSounds, AnUntrackedSoundStopsWhenTheNextFadeInCompletes) {
  fullyIn(1);
  sfxCore.addEnvSound(2, 1, 0);
  run(0.3);
  sfxCore.addEnvSound(3, 1, 0);
  EXPECT_EQ(sfxCore.prevEnvSound, 2);
  run(3.0);
  EXPECT_TRUE(playing(1));  // no longer tracked: plays on
  run(2.5);
  EXPECT_FALSE(playing(1));
  EXPECT_FALSE(playing(2));
  EXPECT_TRUE(playing(3));
}

TEST_F(EnvSounds, NoneFadesOutAndMasterLevelGlides) {
  fullyIn(4);
  sfxCore.envMasterTarget = 0.6f;
  sfxCore.envMasterSpeed = -0.4f;
  run(0.5);
  EXPECT_NEAR(gainOf(4), 0.5f * (1.0f - 0.4f * 0.51f), 0.01f);
  run(0.6);
  EXPECT_FLOAT_EQ(sfxCore.envMasterLevel, 0.6f);
  EXPECT_EQ(sfxCore.envMasterSpeed, 0.0f);
  EXPECT_FLOAT_EQ(gainOf(4), 0.3f);

  sfxCore.addEnvSound(-1, 0, 0);
  EXPECT_EQ(sfxCore.CurEnvSound, -1);
  run(2.5);
  EXPECT_NEAR(gainOf(4), 0.5f * 0.6f * 0.5f, 0.01f);
  run(2.6);
  EXPECT_FALSE(playing(4));
  EXPECT_LT(st::rms(st::render(0.2), 0.0, 0.2), 1e-4);
}

TEST_F(EnvSounds, DamagedCurrentIdIsReported) {
  sfxCore.CurEnvSound = 40;
  st::takeLog();
  sfxCore.addEnvSound(2, 1, 0);
  EXPECT_TRUE(has(st::takeLog(), "mERROR: CurEnvSound damaged (value=40)!"));
  EXPECT_EQ(sfxCore.CurEnvSound, 40);
  EXPECT_FALSE(playing(2));
  st::frames(1, 30);
  EXPECT_TRUE(has(st::takeLog(), "mERROR: CurEnvSound damaged (value=40)\n!"));
  EXPECT_EQ(sfxCore.CurEnvSound, -1);
  // An id outside the table is taken but never played, and the update drops it.
  sfxCore.addEnvSound(900, 1, 0);
  st::frames(1, 30);
  EXPECT_EQ(sfxCore.CurEnvSound, -1);
}

}  // namespace
