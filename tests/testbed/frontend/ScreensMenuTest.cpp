// The front end's screens as a player sees them, against their golden pictures: the main
// menu of a ready profile, and the options menu with its sliders and check boxes. The game
// runs in the test's process at a fixed frame time; after each click the frames run on
// until the menus have come to rest, so that how many frames the pointer took to arrive
// changes nothing.
#include "GameRunner.h"
#include "GoldenShot.h"
#include "Loc1Menu.h"
#include "MenuRoad.h"

#include <gtest/gtest.h>

namespace {

using Runner = tb::GameRunner;

// Frames enough for a menu to slide in and its glow and fades to end (4 s of game clock).
constexpr int kSettle = 200;

bool clickItem(const char* item) {
  float x = 0, y = 0;
  tb::itemPoint(item, x, y);
  return Runner::pointerTo(x, y) && Runner::leftButton(true) && Runner::leftButton(false);
}

TEST(ScreensMenu, TheMainMenuAndTheOptionsLookAsTheirGoldenPictures) {
  kt::TempDir dir("screens_menu");
  tb::readyProfile(dir.path());
  Runner::startFromMenu("loc1", dir.path(), {});
  // The pointer over New game: its glow shows under the caption.
  float x = 0, y = 0;
  tb::itemPoint("NewGameText", x, y);
  ASSERT_TRUE(Runner::pointerTo(x, y));
  ASSERT_TRUE(Runner::framesUntil([] { return Runner::log().find(" MENU_INIT") != std::string::npos; }, 3000));
  Runner::frames(kSettle);
  tb::expectScreenMatchesGolden("main_menu");

  ASSERT_TRUE(clickItem("OptionsText"));
  // The pointer off every item: the sliders, knobs and check boxes as they stand.
  ASSERT_TRUE(Runner::pointerTo(0.95f, 0.95f));
  Runner::frames(kSettle);
  tb::expectScreenMatchesGolden("options");
}

}  // namespace
