// A press on the panel over a walk floor, on the game interface's fixture location with a
// floor that walks the hero to the clicked point under the whole view: the panel's slot or
// button takes the press and the floor under it hears nothing, while a press beside the
// panel still walks the hero. The game is a restored one whose first slot held item 101; a
// thread of the test's own, built as a scenario builds its threads, takes the item away
// when its stand-in answers. The real pointer and button through the X server (xdotool);
// real Ogre with the GL render system.
#include "GameRunner.h"
#include "PanelSlots.h"
#include "SceneXml.h"
#include "TestSupport.h"
#include "app/GameApp.h"
#include "input/Picking.h"
#include "objects/GameObject.h"
#include "objects/Hero.h"
#include "probes/Panel.h"
#include "probes/ReadOut.h"
#include "sc-hdr/ginterface/PlayThreads.h"

#include <OgreCamera.h>
#include <OgreSceneNode.h>
#include <gtest/gtest.h>

namespace {

using Runner = tb::GameRunner;

// The item of the restored slot, and the stand-in whose answer makes the thread take it away.
constexpr int kItem = 101;
constexpr const char* kRemover = "kit_item_remover";

// The floor: the fixture's walk mesh (1000 x 1000 at z 0) under the camera's whole view,
// walking the hero to where it is clicked.
std::string extraNodes() {
  return tb::standIn("00_hint") + tb::standIn(kRemover) + tb::echoNode("interface", 300) +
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
    // Location 1 outside every chapter, restored: the scenario builds no thread, and the
    // saved slot 0 comes back at the loader's first 555, ready.
    std::map<std::string, std::string> setup = panel::restoredOutsideStory();
    panel::savedSlot(setup, 0, kItem);
    Runner::start(s_dir->path(), setup, extraNodes());
    Runner::frames(5);
    // A looping thread: it waits for the remover's answer, then takes the item away.
    PlayThreads* threads = readout::playThreads();
    ASSERT_TRUE(threads) << "no game interface";
    threads->threadAdd();
    threads->threadName("remove_item");
    threads->taskAddNotify(kRemover, 1);
    threads->taskAddRemoveInv(kItem);
    threads->lastThread()->loop = 1;
    Runner::notify("00_game_interface", 555, "00_loader");
    Runner::frames(5);
  }
  void SetUp() override {
    ASSERT_EQ(panel::pointer().hintState, 0) << "the hint runs";
    ASSERT_TRUE(Runner::pointerTo(0.5f, 0.3f));
    ASSERT_TRUE(Runner::leftButton(false));
    ASSERT_TRUE(Runner::framesUntil([] { return readout::panelActive() == 1 && panel::pointer().item == 0; }, 200));
    hero().place(Ogre::Vector3(0, 0, 0), Ogre::Vector3::ZERO);
    Runner::frames(2);
  }

  // The remover answers and the thread takes the item away; the slot frees once its button
  // has dimmed.
  static bool itemTakenAway() {
    Runner::notify("00_game_interface", 1, kRemover);
    return Runner::framesUntil([] { return panel::slotOf(kItem) == -1; }, 200);
  }
  static CHero& hero() { return tb::guy(); }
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
  const int slot = panel::slotOf(kItem);
  ASSERT_GE(slot, 0) << "the restored item is in its slot";
  ASSERT_TRUE(Runner::framesUntil([&] { return panel::slotAtRest(slot); }, 300)) << "the slot comes to rest in its row";
  Runner::frames(10);
  const float x = panel::slotMiddle(slot)[0], y = panel::slotMiddle(slot)[1];
  ASSERT_TRUE(floorUnder(x, y)) << "the floor lies under the slot";

  ASSERT_TRUE(Runner::pointerTo(x, y));
  Runner::frames(2);
  EXPECT_EQ(g_app.hovered, nullptr) << "nothing of the scene is under the slot";
  const size_t presses = floorPresses();
  click();
  EXPECT_EQ(panel::pointer().item, kItem) << "the slot's item is on the pointer";
  EXPECT_EQ(floorPresses(), presses);
  EXPECT_TRUE(hero().path.empty()) << "the hero stays";
  EXPECT_EQ(hero().node->getPosition(), Ogre::Vector3(0, 0, 0));

  // Beside the panel the floor is pointed at again, and its click lets the item go and
  // walks the hero.
  ASSERT_TRUE(Runner::pointerTo(0.3f, 0.6f));
  ASSERT_TRUE(Runner::framesUntil([] { return g_app.hovered == floor(); }, 50));
  Runner::frames(15);  // past the press grace
  click();
  EXPECT_EQ(panel::pointer().item, 0);
  EXPECT_EQ(floorPresses(), presses + 1);
  EXPECT_FALSE(hero().path.empty()) << "the hero walks";
  EXPECT_TRUE(itemTakenAway());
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
  if (panel::slotOf(kItem) != -1) {
    ASSERT_TRUE(itemTakenAway());
  }
  const std::vector<readout::PanelButton> buttons = readout::panelMenuButtons(0);
  ASSERT_GE(buttons.size(), 13u);
  for (int i = 3; i <= 12; ++i) ASSERT_NE(buttons[i].disabled, 0) << i;
  ASSERT_TRUE(floorUnder(0.5f, 0.93f));
  ASSERT_TRUE(Runner::pointerTo(0.5f, 0.93f));
  EXPECT_TRUE(Runner::framesUntil([] { return g_app.hovered == floor(); }, 50));
}

}  // namespace
