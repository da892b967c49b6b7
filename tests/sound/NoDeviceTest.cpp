// The sound core when no output device can be opened: it reports its start as
// failed, stays disabled, and every call is harmless.
#include "SoundFixture.h"

#include "platform/Audio.h"
#include "sound/SfxCore.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// OpenAL Soft reads its driver list once, at its first call: name a driver that does
// not exist before anything opens a device.
const int kNoDriver = setenv("ALSOFT_DRIVERS", "no-such-driver", 1);

using st::CoreSession;

TEST(SoundNoDevice, CoreStaysDisabledAndEveryCallIsHarmless) {
  ASSERT_EQ(kNoDriver, 0);
  CoreSession::Config c;
  c.loopback = false;
  c.envSounds = true;
  CoreSession s(c);
  s.add("voice.ogg", "10512.ogg");
  s.start();
  const std::string log = st::takeLog();
  EXPECT_NE(log.find("\nERROR: Bass initalization failed. Sound disabled."), std::string::npos) << log;
  EXPECT_EQ(log.find("00_env_01"), std::string::npos) << log;
  EXPECT_EQ(sfxCore.enabled, 0);
  EXPECT_FALSE(audio::started());

  EXPECT_EQ(sfxCore.loadSound("10512", 1), -1);
  EXPECT_EQ(sfxCore.loadSound("00_env_01", 0), -1);
  for (int id : {-1, 0, 1, 16, 255, 256}) {
    sfxCore.playSound(id, 1, 1, 0);
    sfxCore.setSlotVolume(id, 50);
    sfxCore.stopSound(id);
    sfxCore.freeSound(id);
    sfxCore.addEnvSound(id, 1, 0);
    EXPECT_EQ(sfxCore.getSoundLevel(id, 0.5f), 1.0f);
  }
  sfxCore.update(20);
  sfxCore.freeAllSounds();
  sfxCore.setSoundVolume(2, 35);
  EXPECT_FLOAT_EQ(sfxCore.categoryVolume[2], 35.0f);
  EXPECT_EQ(sfxCore.CurEnvSound, -1);
  EXPECT_FALSE(audio::pause());
  EXPECT_FALSE(audio::start());
  EXPECT_EQ(audio::errorGetCode(), audio::kErrInit);
  // The duration of a file in the resources needs no device.
  EXPECT_EQ(sfxCore.getSoundDuration("10512"), 1000);
  EXPECT_EQ(st::takeLog().find("SFX_CORE"), std::string::npos);
}

}  // namespace
