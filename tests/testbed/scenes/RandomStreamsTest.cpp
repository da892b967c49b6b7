// The random streams on location 1's fixture, with the replay's fixed seed: every script
// that draws as the frames go by (the lamp, the flickering light, the beginner sparkles, the
// candles' flicker, a glow) draws from the cosmetic stream, so that however many frames it
// runs, the play stream (a board's deal, a hint's pick) is where the seed put it. Real Ogre
// with the GL render system in a real X window; the game interface and the movie player are
// stand-ins.
#include "GameRunner.h"
#include "Loc1Start.h"
#include "SceneXml.h"
#include "TestSupport.h"
#include "probes/ReadOut.h"
#include "services/ObjectServices.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using Runner = tb::GameRunner;

const std::string kNodes = tb::standIn("00_game_interface") + tb::standIn("00_movies") +
                           sx::nodeText("random_glow", "00_billbord_depth_glow.sc",
                                        [](sx::Node& n) { n.params("mat=01_09_vlight1;dist=100000"); });

std::vector<int> playDraws() {
  std::vector<int> v;
  for (int i = 0; i < 8; ++i) v.push_back(ObjectServices::randomValue());
  return v;
}

std::vector<int> cosmeticDraws() {
  std::vector<int> v;
  for (int i = 0; i < 8; ++i) v.push_back(ObjectServices::cosmeticRandomValue());
  return v;
}

TEST(RandomStreams, FramesOfTheCosmeticScriptsLeaveThePlayStreamWhereTheSeedPutIt) {
  kt::TempDir dir("random_streams");
  auto vars = tb::loc1StartVars();
  // The beginner's sparkles run in a location created at story step 4 or earlier.
  vars["var.game_progress"] = "3";
  Runner::startOn("loc1", dir.path(), vars, kNodes);
  Runner::frames(3);
  ASSERT_TRUE(tb::loaderFadeOver(200));

  ObjectServices::seedRandomValue(ObjectServices::kFixedRandomSeed);
  const std::vector<int> play = playDraws();
  ObjectServices::seedRandomValue(ObjectServices::kFixedRandomSeed);
  const std::vector<int> cosmetic = cosmeticDraws();
  ASSERT_NE(play, cosmetic);

  struct Case {
    const char* what;
    int room;                      // made current first (0: the room stays)
    std::function<void()> start;   // what starts the script's draws (none: it draws from its start)
    std::function<float()> drawn;  // what its draws set
    int frames;                    // frames within which it draws
  };
  const Case cases[] = {
      {"the lamp", 0, nullptr, [] { return Runner::unitGrey("01_01_lights1"); }, 10},
      {"the flickering light", 0, nullptr, [] { return readout::vlightRate("01_09_Omni_v1"); }, 10},
      {"the glow's flicker", 0, nullptr, [] { return readout::glowFlickerAlpha("random_glow"); }, 20},
      {"the candles' flicker", 0, [] { Runner::notify("01_25_base", 99); },
       [] { return readout::room25FlickerSpeed(); }, 20},
      {"the beginner sparkles", 3, nullptr,
       [] {
         const std::optional<std::string> m = readout::sparkleMaterial();
         return m ? static_cast<float>(std::hash<std::string>()(*m) % 100000) : NAN;
       },
       600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.room) {
      ASSERT_TRUE(tb::enterRoomByCamMove(c.room));
    }
    if (c.start) c.start();
    ObjectServices::seedRandomValue(ObjectServices::kFixedRandomSeed);
    const float before = c.drawn();
    ASSERT_FALSE(std::isnan(before)) << "the script is missing";
    ASSERT_TRUE(Runner::framesUntil([&] { return c.drawn() != before; }, c.frames)) << "it never drew";
    Runner::frames(100);
    EXPECT_NE(cosmeticDraws(), cosmetic) << "the frames drew nothing from the cosmetic stream";
    EXPECT_EQ(playDraws(), play);
  }
}

}  // namespace
