// Location 4 loaded by the loader with the story past the wires puzzle (step 48) and the
// lamps of room 08 on: its rooms' scripts are created with those variables, as after a
// location change or a restored game. Rooms 02 to 06 are lit at once, room 03 shows the
// lamps' light and the ladder stays out of room 03's view; a later creation leaves the finds
// of the light hidden.
#include "GameRunner.h"
#include "LocStart.h"
#include "ZoneCases.h"
#include "sc-hdr/tables/Lights.h"
#include "services/MaterialServices.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>

namespace {

using namespace tb::zc;

TEST(Loc4Lit, ALoadAfterTheWiresPuzzleShowsTheRoomsLitAtOnceWithoutTheFindsOfTheLight) {
  auto vars = tb::locStartVars(4, 2, 48);
  vars["var.04_03_ladder"] = "1";
  vars["var.04_08_lamps"] = "1";
  size_t mark = 0;
  ASSERT_EQ("", startAndLoadAgain("loc4_lit", vars, mark));
  // At once: the first frame after the load, before any fade could have run.
  Runner::frames(1);
  ASSERT_EQ(Runner::var("game_progress"), 48);
  const std::pair<const char*, const char*> lit[] = {
      {"04_02_bkd", "04_02_bkl.jpg"}, {"04_02_frontd1", "04_02_frontl1.tga"}, {"04_02_frontd2", "04_02_frontl2.tga"},
      {"04_04_bkd", "04_04_bkl.jpg"}, {"04_05_bkd", "04_05_bkl.jpg"},         {"04_06_bkd", "04_06_bkl.jpg"},
      {"04_03_bkd", "04_03_bkl.jpg"}};
  for (const auto& [material, texture] : lit) EXPECT_EQ(Runner::unitTexture(material, 0), texture) << material;
  EXPECT_TRUE(shown("04_02_svet_l"));
  for (const char* n : {"04_02_svet_d", "04_04_svet", "04_06_svet", "04_05_helmet", "04_03_svet_d"})
    EXPECT_FALSE(shown(n)) << n;
  EXPECT_TRUE(shown("04_08_rectbkl"));
  EXPECT_FALSE(shown("04_03_rectstairs")) << "with the lamps on the ladder is out of room 03's view";
  EXPECT_EQ(tb::occurrences(Runner::log().substr(mark), "04_02_bk game progress 48"), 1);
  EXPECT_EQ(Runner::problems().find("stays as it is"), std::string::npos) << "a light's material is missing";

  // The finds of the light not yet found (a saved game has them hidden; the fixture's scene
  // shows them): a later creation of the background lights the rooms again and leaves them
  // hidden. Only the wires puzzle's 102 shows them.
  ASSERT_EQ(kLoc4FoundInLightCount, 25u);
  for (std::size_t i = 0; i < kLoc4FoundInLightCount; ++i)
    ObjectServices::setVisible(Runner::handle(kLoc4FoundInLight[i]), 0);
  ObjectServices::setVisible(Runner::handle("04_02_svet_l"), 0);
  MaterialServices::materialSetTexturePassUnit("04_04_bkd", 0, 0, "04_04_bkd.jpg");
  const size_t again = Runner::log().size();
  post("04_02_rectbk", MSG_CREATE);
  EXPECT_EQ(tb::occurrences(Runner::log().substr(again), "04_02_bk game progress 48"), 1);
  EXPECT_EQ(Runner::unitTexture("04_04_bkd", 0), "04_04_bkl.jpg");
  EXPECT_TRUE(shown("04_02_svet_l"));
  for (std::size_t i = 0; i < kLoc4FoundInLightCount; ++i)
    EXPECT_FALSE(shown(kLoc4FoundInLight[i])) << kLoc4FoundInLight[i];
}

}  // namespace
