// Location 1's close-ups left by a walk zone's way on to another room, on the location's
// fixture with every object running its real script and the game interface playing the
// location as a restored game, in the test process at 50 frames a second of game clock:
// the way ends the close-up (the game interface forgets it, the zone is back in its room),
// and a game saved after it and continued opens no close-up. Clicks through the X server
// (xdotool). Real Ogre with the GL render system in a real X window.
#include "GameRunner.h"
#include "Loc1Start.h"
#include "LocSuite.h"
#include "TestSupport.h"
#include "ZoneCases.h"
#include "app/GameApp.h"
#include "probes/ReadOut.h"
#include "services/OptionServices.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Runner = tb::GameRunner;

struct Way {
  const char* closeUp;  // the close-up zone
  int room;             // its room
  const char* way;      // the walk zone that leads on
  int toRoom;
};
// Every close-up of the location whose room is left by a walk zone.
const Way kWays[] = {
    {"01_16_az_cylinder_in", 16, "01_16_wp_to12", 12},
    {"01_10_az_book", 10, "01_10_wp_to11", 11},
    {"01_10_az_fabric", 10, "01_10_wp_to11", 11},
};

using tb::shown;
// The loader's fade over and game input back on.
bool settled() { return tb::loaderFaded() && readout::panelActive() == 1; }

class Loc1CloseUpWays : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (s_dir) return;
    s_dir = &tb::startLocationSuite("loc1_closeup_ways", tb::loc1StartVars("100"));
    Runner::frames(2);
    continueFromLoadingWindow();
  }
  // The player continues from the loading window; the loader fades in.
  static void continueFromLoadingWindow() {
    ASSERT_TRUE(Runner::pointerTo(0.5f, 0.5f));
    ASSERT_TRUE(Runner::leftButton(true));
    ASSERT_TRUE(Runner::leftButton(false));
    ASSERT_TRUE(Runner::framesUntil(tb::loaderFaded, 600));
    Runner::frames(5);
  }
  // The close-up opened by its zone, its camera reached.
  static void openCloseUp(const Way& w) {
    ASSERT_TRUE(tb::enterRoomByCamMove(w.room));
    Runner::frames(3);
    ASSERT_TRUE(Runner::clickObject(w.closeUp)) << w.closeUp;
    ASSERT_TRUE(Runner::framesUntil([&] { return Runner::varText("near_plane_obj") == w.closeUp; }, 50)) << w.closeUp;
    ASSERT_TRUE(Runner::framesUntil(settled, 600)) << w.closeUp;
    ASSERT_FALSE(shown(w.closeUp)) << "the zone hides itself in its close-up";
  }
  // The way on taken from the close-up, the next room reached.
  static void takeWay(const Way& w) {
    ASSERT_TRUE(Runner::clickObject(w.way)) << w.way;
    ASSERT_TRUE(Runner::framesUntil([&] { return Runner::var("cur_room") == w.toRoom; }, 100)) << w.way;
    ASSERT_TRUE(tb::loaderFadeOver()) << w.way;
    ASSERT_TRUE(Runner::framesUntil(settled, 600)) << w.way;
  }

  static kt::TempDir* s_dir;
};
kt::TempDir* Loc1CloseUpWays::s_dir = nullptr;

TEST_F(Loc1CloseUpWays, AWayOnEndsTheCloseUp) {
  for (const Way& w : kWays) {
    SCOPED_TRACE(w.closeUp);
    openCloseUp(w);
    if (HasFatalFailure()) return;
    takeWay(w);
    if (HasFatalFailure()) return;
    EXPECT_EQ(Runner::varText("near_plane_obj"), "");
    EXPECT_EQ(Runner::varText("near_plane_obj2"), "");
    EXPECT_TRUE(shown(w.closeUp)) << "the zone is back in its room";
    // Back in its room the zone opens its close-up again, as one at rest does.
    openCloseUp(w);
    if (HasFatalFailure()) return;
    takeWay(w);
    if (HasFatalFailure()) return;
    EXPECT_EQ(Runner::varText("near_plane_obj"), "");
  }
}

TEST_F(Loc1CloseUpWays, AGameSavedAfterTheWayOnContinuesOutsideEveryCloseUp) {
  const Way& w = kWays[0];
  openCloseUp(w);
  if (HasFatalFailure()) return;
  takeWay(w);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(g_app.options.writeSaveFile("save_closeup.sav", g_app.options.vars));
  VarMap saved;
  ASSERT_EQ(g_app.options.loadSaveFile("save_closeup.sav", saved), 1);
  EXPECT_EQ(saved["near_plane_obj"], "") << "the save holds no close-up";
  ASSERT_EQ(g_app.options.loadSaveFile("save_closeup.sav", g_app.options.vars), 1);

  // Continued: the location loaded again from the save.
  OptionServices::setOptionI("load_from_save", 1);
  ASSERT_NE(Runner::handle("test_probe"), 0);
  Runner::notify("00_loader", 10001);
  ASSERT_TRUE(
      Runner::framesUntil([&] { return Runner::handle("test_probe") == 0 && Runner::handle(w.closeUp) != 0; }, 600));
  const size_t mark = Runner::log().size();
  continueFromLoadingWindow();
  if (HasFatalFailure()) return;
  ASSERT_EQ(readout::gameInterfaceStarted(), 1);
  EXPECT_EQ(Runner::var("cur_room"), w.toRoom);
  EXPECT_EQ(Runner::varText("near_plane_obj"), "");
  // The save holds no close-up: the restore looks up no object for it.
  EXPECT_EQ(Runner::log().find("Can't find object [", mark), std::string::npos) << Runner::log().substr(mark);

  // The zone is at rest: it opens its close-up, and the way on leaves it.
  openCloseUp(w);
  if (HasFatalFailure()) return;
  takeWay(w);
  if (HasFatalFailure()) return;
  EXPECT_EQ(Runner::varText("near_plane_obj"), "");
}

}  // namespace
