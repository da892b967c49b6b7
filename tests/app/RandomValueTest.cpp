// The scripts' random numbers: the engine's until a recording, a replay or the test bed
// fixes them; then one sequence that the seed repeats, while the engine's own numbers
// (the particles') stay the engine's.
#include "app/GameApp.h"
#include "services/ObjectServices.h"

#include <OgreMath.h>
#include <gtest/gtest.h>

#include <vector>

namespace {

class QuarterRandom : public Ogre::Math::RandomValueProvider {
 public:
  Ogre::Real getRandomUnit() override { return 0.25f; }
};

std::vector<int> draw(int n) {
  std::vector<int> v;
  for (int i = 0; i < n; ++i) v.push_back(ObjectServices::randomValue());
  return v;
}

// One process, one order: nothing has seeded the scripts' sequence before this test.
TEST(RandomValue, EngineNumbersUntilARecordingOrReplayFixesTheSequence) {
  QuarterRandom quarter;
  Ogre::Math::SetRandomValueProvider(&quarter);
  EXPECT_EQ(ObjectServices::randomValue(), 250000) << "without -record or -play the engine's numbers";
  g_app.applyFlags(parseCommandLine(""));
  EXPECT_EQ(ObjectServices::randomValue(), 250000);

  g_app.applyFlags(parseCommandLine("-record"));
  const std::vector<int> recorded = draw(8);
  g_app.applyFlags(parseCommandLine("-play"));
  EXPECT_EQ(draw(8), recorded) << "a replay deals what its recording dealt";
  ObjectServices::seedRandomValue(ObjectServices::kFixedRandomSeed);
  EXPECT_EQ(draw(8), recorded);
  for (int v : recorded) {
    EXPECT_GE(v, 0);
    EXPECT_LE(v, 1000000);
  }
  EXPECT_NE(recorded[0], recorded[1]);
  // The cosmetic stream is a sequence of its own: draws from it leave the play sequence as
  // it is.
  ObjectServices::seedRandomValue(ObjectServices::kFixedRandomSeed);
  std::vector<int> cosmetic, interleaved;
  for (int i = 0; i < 8; ++i) {
    for (int k = 0; k <= i; ++k) cosmetic.push_back(ObjectServices::cosmeticRandomValue());
    interleaved.push_back(ObjectServices::randomValue());
  }
  EXPECT_EQ(interleaved, recorded);
  EXPECT_NE(std::vector<int>(cosmetic.begin(), cosmetic.begin() + 8), recorded);
  ObjectServices::seedRandomValue(7);
  EXPECT_NE(draw(8), recorded);
  // The particles keep the engine's numbers.
  EXPECT_FLOAT_EQ(Ogre::Math::UnitRandom(), 0.25f);
  Ogre::Math::SetRandomValueProvider(nullptr);
}

}  // namespace
