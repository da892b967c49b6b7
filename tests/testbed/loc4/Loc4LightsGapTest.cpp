// Location 4's lights on the kit's scene that lacks some of their materials and objects
// ("04_lights_gap.scene", on the game interface's fixture folder, which holds none of
// location 4's own looks): the light table's room 05 background material "04_05_bkd" and rug
// "04_05_rug", and both materials of the lamps of room 08 ("04_03_bkd", "04_08_bkl"). Each
// switch to the lit look names each missing piece once in the log, leaves it be and does
// all the rest.
#include "GameRunner.h"
#include "TestSupport.h"
#include "ZoneCases.h"
#include "probes/ReadOut.h"
#include "sc-hdr/tables/Lights.h"
#include "services/MaterialServices.h"

#include <OgreMaterialManager.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace tb::zc;

constexpr const char* kMissingMaterial = "04_05_bkd";
constexpr const char* kMissingObject = "04_05_rug";
constexpr const char* kDarkPicture = "04_gap_dark.png";

std::string materialWarning(const std::string& effect, const std::string& material) {
  return "WARNING: " + effect + ": material [" + material + "] not found, it stays as it is";
}
const std::string kObjectWarning = "WARNING: Can't find object [04_05_rug] by name!";

bool missing(const char* name) { return std::string(name) == kMissingMaterial || std::string(name) == kMissingObject; }

bool materialKnown(const char* name) { return Ogre::MaterialManager::getSingleton().resourceExists(name); }

// Every piece of the table that the scene has back in its dark look.
void darkAgain() {
  for (std::size_t i = 0; i < kLoc4LightOnCount; ++i) {
    const LightStep& s = kLoc4LightOn[i];
    if (missing(s.name)) continue;
    if (s.what == LightStep::Do::Texture)
      MaterialServices::materialSetTexturePassUnit(s.name, 0, 0, kDarkPicture);
    else
      ObjectServices::setVisible(Runner::handle(s.name), s.what == LightStep::Do::Hide ? 1 : 0);
  }
}

class Loc4LightsGap : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    static bool started = false;
    if (started) return;
    started = true;
    Runner::start(kt::programDir("loc4_lights_gap").path(),
                  {{"opt.game_state", "0"}, {"var.cur_loc", "1"}, {"var.game_progress", "0"}, {"var.04_08_lamps", "0"}},
                  tb::standIn("00_game_interface") + tb::standIn("00_movies"), {"04_lights_gap.scene"});
    Runner::frames(2);
  }
};

TEST_F(Loc4LightsGap, TheLightNamesAMissingMaterialOrObjectOnceLeavesItAndLightsTheRest) {
  ASSERT_NE(Runner::object("04_02_rectbk"), nullptr);
  ASSERT_FALSE(materialKnown(kMissingMaterial));
  ASSERT_EQ(Runner::object(kMissingObject), nullptr);
  EXPECT_EQ(Runner::unitTexture("04_02_bkd", 0), kDarkPicture) << "dark at creation below 48";

  struct Switch {
    const char* how;
    std::function<void()> run;
  };
  const Switch switches[] = {
      {"a creation at 48",
       [] {
         OptionServices::setVarI("game_progress", 48);
         post("04_02_rectbk", MSG_CREATE);
       }},
      {"101", [] { Runner::notify("04_02_rectbk", 101); }},
  };
  const std::string materialLine = materialWarning("04_02_bk", kMissingMaterial);
  for (const Switch& sw : switches) {
    SCOPED_TRACE(sw.how);
    darkAgain();
    const size_t mark = Runner::log().size();
    sw.run();
    Runner::frames(2);
    for (std::size_t i = 0; i < kLoc4LightOnCount; ++i) {
      const LightStep& s = kLoc4LightOn[i];
      if (missing(s.name)) continue;
      if (s.what == LightStep::Do::Texture)
        EXPECT_EQ(Runner::unitTexture(s.name, 0), s.texture) << s.name;
      else
        EXPECT_EQ(shown(s.name), s.what == LightStep::Do::Show) << s.name;
    }
    const std::string log = Runner::log().substr(mark);
    EXPECT_EQ(tb::occurrences(log, materialLine), 1);
    EXPECT_EQ(tb::occurrences(log, kObjectWarning), 1);
    EXPECT_EQ(tb::problemsIn(log), materialLine + "\n" + kObjectWarning + "\n") << "nothing else went wrong";
    EXPECT_FALSE(materialKnown(kMissingMaterial)) << "no material made up";
  }
}

// The lamp item on the lamps without their materials: the story goes on (the lamps are on,
// the game interface hears its 151, room 03's lights and toys change), the fade's second
// passes on its own timer, and each missing material is named once, not once a frame.
TEST_F(Loc4LightsGap, TheLampsNameTheirMissingMaterialsOnceAndTheStoryGoesOn) {
  ASSERT_FALSE(materialKnown("04_03_bkd"));
  ASSERT_FALSE(materialKnown("04_08_bkl"));
  EXPECT_FALSE(shown("04_08_rectbkl")) << "lamps off at creation";
  OptionServices::setVarI("current_item", 161);
  const size_t mark = Runner::log().size();
  release("04_08_az_lamps");
  const int timer = readout::zoneFadeInTimer("04_08_az_lamps");
  EXPECT_NE(Runner::object("04_08_az_lamps")->timers.findId(timer), -1) << "the fade's timer";
  ASSERT_TRUE(readout::zoneFadeInRunning("04_08_az_lamps"));
  const int ms = tb::msUntil([] { return !readout::zoneFadeInRunning("04_08_az_lamps"); }, 200);
  EXPECT_NEAR(ms, 1000, 2 * 1000 * tb::kFrameSeconds + 1) << "the fade's second";
  Runner::frames(2);
  EXPECT_EQ(Runner::object("04_08_az_lamps")->timers.findId(timer), -1) << "the fade's timer was not killed";
  OptionServices::setVarI("current_item", 0);

  EXPECT_EQ(Runner::var("04_08_lamps"), 1);
  EXPECT_EQ(heardFrom(mark, "00_game_interface", "04_08_az_lamps"), std::vector<int>{151});
  EXPECT_EQ(heardFrom(mark, "00_movies", "04_08_az_lamps"), std::vector<int>{4007});
  for (const char* n : {"04_08_rectbkl", "04_03_svet_l", "04_03_toy_01", "04_03_toy_09"}) EXPECT_TRUE(shown(n)) << n;
  for (const char* n : {"04_03_svet_d", "04_03_rectstairs"}) EXPECT_FALSE(shown(n)) << n;
  const std::string log = Runner::log().substr(mark);
  const std::string fade = materialWarning("04_08_az_lamps", "04_08_bkl");
  const std::string room3 = materialWarning("04_08_az_lamps", "04_03_bkd");
  EXPECT_EQ(tb::occurrences(log, fade), 1);
  EXPECT_EQ(tb::occurrences(log, room3), 1);
  EXPECT_EQ(tb::problemsIn(log), fade + "\n" + room3 + "\n") << "nothing else went wrong";
}

}  // namespace
