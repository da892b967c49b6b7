// The mouth opens as loud as the voice is: the Lip layer's weight follows the loudness envelope
// that the sound core scans from the kit's voices (OpenAL Soft's loopback device).
#include "AnimFixture.h"

#include "TestSupport.h"
#include "app/SoundOptions.h"
#include "platform/Audio.h"
#include "sound/SfxCore.h"

#include <unistd.h>

namespace {

class LipTest : public at::AnimTest {
 protected:
  void SetUp() override {
    AnimTest::SetUp();
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    oldCwd = cwd;
    ASSERT_EQ(chdir(work.path().c_str()), 0);  // the level caches are written here
    g_app.options.setDefaults();
    g_app.soundOn = true;
    audio::useLoopbackDevice(true);
    sfxCore.init(soundSettings(g_app.options, g_app.soundOn));
    ASSERT_EQ(sfxCore.enabled, 1);

    chest = character("chest", "00_chest.mesh");
    ASSERT_GE(chest->addAnimation("open", "00_chest_open.skeleton", 0, 0, 3, 0), 0);
    ASSERT_GE(chest->addAnimation("talk", "00_chest_talk.skeleton", 0, 0, 3, 1), 0);
  }
  void TearDown() override {
    sfxCore.freeAllSounds();
    audio::shutdown();
    sfxCore = SFX_CORE();
    for (SoundSlot& s : soundSlots) s = SoundSlot();
    audio::useLoopbackDevice(false);
    ASSERT_EQ(chdir(oldCwd.c_str()), 0);
    AnimTest::TearDown();
  }

  // The talk weight at every frame of `seconds` (20 ms frames).
  std::vector<std::pair<float, float>> talkWeights(float seconds) {
    std::vector<std::pair<float, float>> w;
    run(seconds, 20, [&] { w.emplace_back(clock, weight(chest, "talk")); });
    return w;
  }

  kt::TempDir work{"lip"};
  std::string oldCwd;
  CAnimatableObject* chest = nullptr;
};

TEST_F(LipTest, TheMouthFollowsTheVoicesLoudnessAndClosesAfterIt) {
  struct Case {
    const char* voice;
    float quietFrom, quietTo, loudFrom, loudTo;  // 10101: silent, then loud; 10102: loud, then silent
  } cases[] = {{"10101", 0.05f, 0.25f, 0.55f, 0.95f}, {"10102", 1.3f, 1.9f, 0.05f, 0.95f}};
  for (const Case& c : cases) {
    const int id = sfxCore.loadSound(c.voice, 1);
    ASSERT_GE(id, 1);
    ASSERT_EQ(soundSlots[id].levelsValid, 1) << c.voice;
    chest->reset();
    clock = 0;
    chest->addPoint2(-1, "open", 1000, "talk", id, 0, 0);
    chest->start();
    const auto w = talkWeights(2.5f);
    for (const auto& [t, v] : w) {
      EXPECT_FLOAT_EQ(v, sfxCore.getSoundLevel(id, t)) << c.voice << " at " << t;
      if (t > c.quietFrom && t < c.quietTo) {
        EXPECT_LT(v, 0.1f) << c.voice << " at " << t;
      }
      if (t > c.loudFrom && t < c.loudTo) {
        EXPECT_GT(v, 0.5f) << c.voice << " at " << t;
      }
      if (t > 2.05f) {
        EXPECT_EQ(v, 0.0f) << c.voice << " at " << t;  // the voice has ended
      }
    }
  }
}

TEST_F(LipTest, TheMouthBoneMovesOnlyWhileTheVoiceIsLoud) {
  // "talk" swings the lock in the first quarter second of each play; 10102 is loud for 1 s.
  const int id = sfxCore.loadSound("10102", 1);
  ASSERT_GE(id, 1);
  chest->addPoint2(-1, "open", 1000, "talk", id, 0, 0);
  chest->start();
  run(0.06f, 20);  // the swing at its top, the voice loud
  EXPECT_GT(sfxCore.getSoundLevel(id, clock), 0.5f);
  EXPECT_GT(boneTurn(chest->entity, "00_chest_rot_01"), 8.0f);
  run(2.0f, 20);  // the same place two plays later, the voice over
  EXPECT_LT(boneTurn(chest->entity, "00_chest_rot_01"), 0.5f);
  // The lid follows the body animation, not the voice.
  EXPECT_GT(boneTurn(chest->entity, "00_chest_lid"), 10.0f);
}

TEST_F(LipTest, AVoiceWithoutEnvelopeOpensTheMouthFully) {
  chest->addPoint2(-1, "open", 1000, "talk", -1, 0, 0);  // the scripts' "no voice"
  chest->start();
  for (const auto& [t, v] : talkWeights(1.0f)) EXPECT_EQ(v, 1.0f) << t;
}

TEST_F(LipTest, AShortNameRepeatsTheLastPointsAnimationAndLetsItsTimeRunOn) {
  chest->addPoint2(1, "open", 1000, "talk", -1, 0, 0);
  chest->addPoint2(-1, "-", 1000, "", -1, 0, 0);
  ASSERT_EQ(chest->mPointList[1].layers.size(), 2u);
  EXPECT_EQ(chest->mPointList[1].layers[0].animIndex, chest->findAnimation("open"));
  EXPECT_EQ(chest->mPointList[1].layers[1].animIndex, chest->findAnimation("talk"));
  EXPECT_EQ(chest->mPointList[1].layers[1].soundId, -1);
  chest->start();
  run(0.5f, 20);
  chest->nextPoint(false);
  EXPECT_EQ(chest->currentPoint, 1);
  EXPECT_NEAR(timeOf(chest, "open"), 0.5f, 0.021f);
  run(0.1f, 20);
  EXPECT_NEAR(timeOf(chest, "open"), 0.6f, 0.021f);
}

}  // namespace
