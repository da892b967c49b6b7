// Location 5 loaded by the loader with the advertisement used and the grating machine
// finished (story step 73), as after a location change or a restored game: the zones'
// creations restore what the story has done.
#include "LocStart.h"
#include "ZoneCases.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace tb::zc;

TEST(Loc5Restore, ALoadKeepsTheUsedAdvertisementHiddenAndTheFinishedGratingThere) {
  auto vars = tb::locStartVars(5, 1, 73);
  vars["var.05_02_az_adv"] = "1";
  size_t mark = 0;
  ASSERT_EQ("", startAndLoadAgain("loc5_restore", vars, mark));
  Runner::frames(1);
  ASSERT_EQ(Runner::var("game_progress"), 73);
  EXPECT_FALSE(shown("05_02_az_adv")) << "used once, before the load";
  for (const char* n : {"05_10_grating_go", "05_10_screw1", "05_10_screw4", "05_08_gratingset", "05_10_grating"})
    EXPECT_TRUE(shown(n)) << n;
  for (const char* n : {"05_08_fans", "05_10_fans"}) EXPECT_FALSE(shown(n)) << n;
  EXPECT_FLOAT_EQ(Runner::passAlpha("05_10_grating_go", 0), 1.0f) << "fully there at once, no fade";
}

}  // namespace
