// Location 4's light switch on the kit's scene that lacks one material and one object of the
// light table ("04_lights_gap.scene": room 05's background material "04_05_bkd" and its rug
// "04_05_rug"), on the game interface's fixture folder, which holds none of location 4's own
// looks. Each switch to the lit look names each missing piece once in the log, leaves it be
// and lights all the rest.
#include "GameRunner.h"
#include "TestSupport.h"
#include "ZoneCases.h"
#include "sc-hdr/tables/Lights.h"
#include "services/MaterialServices.h"

#include <OgreMaterialManager.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>

namespace {

using namespace tb::zc;

constexpr const char* kMissingMaterial = "04_05_bkd";
constexpr const char* kMissingObject = "04_05_rug";
constexpr const char* kDarkPicture = "04_gap_dark.png";
const std::string kMaterialWarning = "WARNING: 04_02_bk: material [04_05_bkd] not found, it stays as it is";
const std::string kObjectWarning = "WARNING: Can't find object [04_05_rug] by name!";

bool missing(const char* name) { return std::string(name) == kMissingMaterial || std::string(name) == kMissingObject; }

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

TEST(Loc4LightsGap, AMissingMaterialOrObjectIsNamedOnceLeftAloneAndTheRestIsLit) {
  Runner::start(kt::programDir("loc4_lights_gap").path(),
                {{"opt.game_state", "0"}, {"var.cur_loc", "1"}, {"var.game_progress", "0"}}, "",
                {"04_lights_gap.scene"});
  Runner::frames(2);
  ASSERT_NE(Runner::object("04_02_rectbk"), nullptr);
  ASSERT_FALSE(Ogre::MaterialManager::getSingleton().resourceExists(kMissingMaterial));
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
    EXPECT_EQ(tb::occurrences(log, kMaterialWarning), 1);
    EXPECT_EQ(tb::occurrences(log, kObjectWarning), 1);
    EXPECT_EQ(tb::problemsIn(log), kMaterialWarning + "\n" + kObjectWarning + "\n") << "nothing else went wrong";
    EXPECT_FALSE(Ogre::MaterialManager::getSingleton().resourceExists(kMissingMaterial)) << "no material made up";
  }
}

}  // namespace
