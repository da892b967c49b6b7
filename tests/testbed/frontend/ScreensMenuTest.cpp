// The front end's screens as a player sees them, against their golden pictures: the main
// menu of a ready profile, and the options menu with its sliders and check boxes. The game
// runs in the test's process at a fixed frame time; after each click the frames run on
// until the menus have come to rest, so that how many frames the pointer took to arrive
// changes nothing.
#include "GameRunner.h"
#include "GoldenShot.h"
#include "Loc1Menu.h"
#include "MenuRoad.h"

#include <OgreOverlay.h>
#include <OgreOverlayContainer.h>
#include <OgreOverlayManager.h>
#include <gtest/gtest.h>

#include <map>

namespace {

using Runner = tb::GameRunner;

// Frames enough for a menu to slide in and its glow and fades to end (4 s of game clock).
constexpr int kSettle = 200;

bool clickItem(const char* item) {
  float x = 0, y = 0;
  tb::itemPoint(item, x, y);
  return Runner::pointerTo(x, y) && Runner::leftButton(true) && Runner::leftButton(false);
}

// Every element of a container and the containers below it, with its z-order.
void collectZOrders(Ogre::OverlayContainer* container, std::map<unsigned, std::string>& seen, std::string& clash) {
  for (const auto& child : container->getChildren()) {
    const unsigned z = child.second->getZOrder();
    if (!seen.emplace(z, child.first).second && clash.empty()) clash = seen[z] + " and " + child.first;
    if (child.second->isContainer()) collectZOrders(static_cast<Ogre::OverlayContainer*>(child.second), seen, clash);
  }
}

TEST(ScreensMenu, TheMainMenuAndTheOptionsLookAsTheirGoldenPictures) {
  kt::TempDir dir("screens_menu");
  tb::readyProfile(dir.path());
  Runner::startFromMenu("loc1", dir.path(), {});
  // No two elements of an overlay share a z-order: Ogre breaks such a tie by where their
  // passes lie in memory, and an options knob drew under its bar in some runs.
  auto overlays = Ogre::OverlayManager::getSingleton().getOverlayIterator();
  while (overlays.hasMoreElements()) {
    const std::string name = overlays.peekNextKey();
    Ogre::Overlay* overlay = overlays.getNext();
    std::map<unsigned, std::string> seen;
    std::string clash;
    for (Ogre::OverlayContainer* top : overlay->get2DElements()) {
      if (!seen.emplace(top->getZOrder(), top->getName()).second && clash.empty()) clash = top->getName();
      collectZOrders(top, seen, clash);
    }
    EXPECT_EQ(clash, "") << "overlay " << name << ": these share a z-order";
  }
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
