// A press on the panel over a walk floor, on the game interface's fixture location with a
// floor that walks the hero to the clicked point under the whole view: the panel's slot or
// button takes the press and the floor under it hears nothing, while a press beside the
// panel still walks the hero. The real pointer and button through the X server (xdotool);
// real Ogre with the GL render system.
#include "GameRunner.h"
#include "SceneXml.h"
#include "TestSupport.h"
#include "app/GameApp.h"
#include "input/Picking.h"
#include "objects/GameObject.h"
#include "objects/Hero.h"
#include "sc-hdr/00_ginterface.h"

#include <OgreCamera.h>
#include <OgreSceneNode.h>
#include <gtest/gtest.h>

namespace {

using Runner = tb::GameRunner;

// The floor: the fixture's walk mesh (1000 x 1000 at z 0) under the camera's whole view,
// walking the hero to where it is clicked.
std::string extraNodes() {
  return tb::standIn("00_hint") + tb::echoNode("interface", 300) +
         sx::nodeText("01_01_wp_cursor", "01_wp.sc", [](sx::Node& n) {
           n.position(0, 0, 0).scale(2, 2, 1).entity("01_01_wp_cursor", "00_wp_flat.mesh").selectable();
           n.param("walk_to_cursor", "1");
         });
}

class PanelOverScene : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (s_dir) return;
    s_dir = &kt::programDir("panel_over_scene");
    tb::startPanelOutsideStory(s_dir->path(), extraNodes());
  }
  void SetUp() override {
    Script_00_ginterface& s = gi();
    s.helpState = 0;
    s.helpCharge = 0;
    ASSERT_TRUE(Runner::pointerTo(0.5f, 0.3f));
    ASSERT_TRUE(Runner::leftButton(false));
    ASSERT_TRUE(Runner::framesUntil([&] { return s.panelActive == 1 && s.pointerItem == 0; }, 200));
    hero().place(Ogre::Vector3(0, 0, 0), Ogre::Vector3::ZERO);
    Runner::frames(2);
  }

  static Script_00_ginterface& gi() { return Runner::gameInterface(); }
  static CHero& hero() { return *dynamic_cast<CHero*>(Runner::object("01_guy")); }
  static CGameObject* floor() { return Runner::object("01_01_wp_cursor"); }
  // Whether the floor's polygons lie under that point of the window.
  static bool floorUnder(float x, float y) {
    Ogre::Vector3 hit;
    return intersectObjectMesh(g_app.camera->getCameraToViewportRay(x, y), floor(), hit);
  }
  static size_t floorPresses() { return tb::occurrences(Runner::log(), "Object 01_01_wp_cursor MSG_LBUTTONDOWN"); }
  static void click() {
    ASSERT_TRUE(Runner::leftButton(true));
    ASSERT_TRUE(Runner::leftButton(false));
    Runner::frames(3);
  }

  static kt::TempDir* s_dir;
};
kt::TempDir* PanelOverScene::s_dir = nullptr;

TEST_F(PanelOverScene, APressOnASlotTakesItsItemAndTheHeroStays) {
  const int slot = gi().invAddTask(101, 1, 1);
  ASSERT_GE(slot, 0);
  const ___OVERLAY& button = gi().menus[0].items[3 + slot].picture;
  ASSERT_TRUE(Runner::framesUntil(
      [&] { return button.position.x == button.hitPosition.x && button.position.y == button.hitPosition.y; }, 300))
      << "the slot comes to rest in its row";
  Runner::frames(10);
  const ___OVERLAY& pic = gi().items[slot].picture;
  const float x = pic.hitPosition.x + pic.hitSize.x / 2, y = pic.hitPosition.y + pic.hitSize.y / 2;
  ASSERT_TRUE(floorUnder(x, y)) << "the floor lies under the slot";

  ASSERT_TRUE(Runner::pointerTo(x, y));
  Runner::frames(2);
  EXPECT_EQ(g_app.hovered, nullptr) << "nothing of the scene is under the slot";
  const size_t presses = floorPresses();
  click();
  EXPECT_EQ(gi().pointerItem, 101) << "the slot's item is on the pointer";
  EXPECT_EQ(floorPresses(), presses);
  EXPECT_TRUE(hero().path.empty()) << "the hero stays";
  EXPECT_EQ(hero().node->getPosition(), Ogre::Vector3(0, 0, 0));

  // Beside the panel the floor is pointed at again, and its click lets the item go and
  // walks the hero.
  ASSERT_TRUE(Runner::pointerTo(0.3f, 0.6f));
  ASSERT_TRUE(Runner::framesUntil([] { return g_app.hovered == floor(); }, 50));
  Runner::frames(15);  // past the press grace
  click();
  EXPECT_EQ(gi().pointerItem, 0);
  EXPECT_EQ(floorPresses(), presses + 1);
  EXPECT_FALSE(hero().path.empty()) << "the hero walks";
  gi().invRemoveTask(101);
}

TEST_F(PanelOverScene, APressOnTheMenuButtonOpensTheMenuAndTheHeroStays) {
  // The menu button's over rectangle: (946, 688) to (1018, 760) of the 1024 x 768 grid.
  const float x = 982.0f / 1024, y = 724.0f / 768;
  ASSERT_TRUE(floorUnder(x, y));
  ASSERT_TRUE(Runner::pointerTo(x, y));
  Runner::frames(2);
  EXPECT_EQ(g_app.hovered, nullptr);
  const size_t presses = floorPresses();
  const int opened = tb::heard("interface", 99, "00_game_interface");
  click();
  ASSERT_TRUE(Runner::framesUntil([&] { return tb::heard("interface", 99, "00_game_interface") == opened + 1; }, 50));
  EXPECT_EQ(floorPresses(), presses);
  EXPECT_TRUE(hero().path.empty());
}

TEST_F(PanelOverScene, ThePanelBesideItsButtonsLeavesTheFloorUnderIt) {
  // With the inventory empty every slot button is disabled, and a disabled button is never
  // over: the middle of the panel is the scene's.
  for (int i = 3; i <= 12; ++i) ASSERT_NE(gi().menus[0].items[i].disabled, 0) << i;
  ASSERT_TRUE(floorUnder(0.5f, 0.93f));
  ASSERT_TRUE(Runner::pointerTo(0.5f, 0.93f));
  EXPECT_TRUE(Runner::framesUntil([] { return g_app.hovered == floor(); }, 50));
}

}  // namespace
