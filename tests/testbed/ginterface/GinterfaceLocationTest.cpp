// The game interface outside a played location, across a location change, and the
// restore of a saved game at the first 555. Real Ogre with the GL render system in a
// real X window; the close-up zone is a test bed echo.
#include "GameRunner.h"
#include "TestSupport.h"
#include "app/GameApp.h"
#include "input/InputManager.h"
#include "objects/GameObject.h"
#include "probes/Panel.h"
#include "probes/ReadOut.h"

#include <OgreOverlay.h>
#include <OgreOverlayManager.h>
#include <gtest/gtest.h>

namespace {

// The slots of the inventory that hold an item.
int itemsHeld() {
  int n = 0;
  for (const readout::PanelSlot& slot : readout::panelSlots()) n += slot.occupied != 0 ? 1 : 0;
  return n;
}

class GinterfaceLocation : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (s_dir) return;
    s_dir = &kt::programDir("giloc");
    // No "game_state" 100: the set-up object leaves the option alone, so that a test can
    // set it before the next location.
    // "game_progress" 30 lies outside every chapter of location 1: its scenario builds no
    // thread in the new location.
    tb::GameRunner::start(s_dir->path(), {{"var.cur_loc", "1"}, {"var.game_progress", "30"}},
                          tb::scriptNode("01_05_az_closeup", "test_echo.sc"));
    tb::GameRunner::frames(5);
  }
  static std::string since(size_t mark) { return tb::GameRunner::log().substr(mark); }

  static kt::TempDir* s_dir;
};
kt::TempDir* GinterfaceLocation::s_dir = nullptr;

TEST_F(GinterfaceLocation, OutsideAPlayedLocationThePanelIsBuiltButNothingTicks) {
  ASSERT_TRUE(readout::panelTick());
  EXPECT_EQ(readout::panelTick()->timer, 0);
  tb::GameRunner::frames(5);
  EXPECT_FLOAT_EQ(readout::panelTick()->frameSeconds, 0.0f) << "no tick ran";
  EXPECT_FLOAT_EQ(readout::panelTick()->captionTimer, 1.0f);
  EXPECT_EQ(tb::GameRunner::varText("drag_item"), "0");
  EXPECT_EQ(tb::GameRunner::varText("current_item"), "0");
  EXPECT_EQ(g_app.input->pointerActive, 0);
}

TEST_F(GinterfaceLocation, ANewLocationBuildsItsInterfaceAfreshAndRestoresTheSavedGame) {
  // The loader's first 555 starts this location's game: its interface has started.
  ASSERT_EQ(readout::gameInterfaceStarted(), 0);
  tb::GameRunner::notify("00_game_interface", 555, "00_loader");
  ASSERT_TRUE(tb::GameRunner::framesUntil([] { return readout::gameInterfaceStarted() == 1; }, 20));
  g_app.options["game_state"].text = "100";
  g_app.options["load_from_save"].text = "1";
  g_app.options.setVar("near_plane_obj", "01_05_az_closeup");
  // Slot 0 held nothing, slot 3 an item.
  g_app.options.setVarI("item_00_id", 0);
  g_app.options.setVarI("item_00_num", 5);
  g_app.options.setVarI("item_03_id", 117);
  g_app.options.setVarI("item_03_num", 2);
  g_app.options.setVarI("item_03_ready_to_use", 1);
  g_app.options.setVarI("item_03_need_counter", 1);

  // Two of the panel's overlays as a played location finds them, hidden, and one that is
  // not the panel's.
  Ogre::OverlayManager& om = Ogre::OverlayManager::getSingleton();
  for (const char* name : {"__GameInterfaceNum", "__GameInterface/Lights", "__GameInterfaceOther"}) {
    Ogre::Overlay* o = om.getByName(name);  // the panel's menus made the first two
    (o ? o : om.create(name))->hide();
  }

  const size_t mark = tb::GameRunner::log().size();
  const size_t problems = tb::GameRunner::problems().size();
  requestSceneDelete();
  requestSceneLoad("start.scene");
  ASSERT_TRUE(tb::GameRunner::framesUntil(
      [&] {
        const std::optional<readout::PanelTick> t = readout::panelTick();
        return t && t->frameSeconds > 0;
      },
      100))
      << "the new interface ticks";
  EXPECT_EQ(readout::gameInterfaceStarted(), 0);
  EXPECT_NE(readout::panelTick()->timer, 0);
  EXPECT_TRUE(tb::GameRunner::overlayShown("__GameInterfaceNum"));
  EXPECT_TRUE(tb::GameRunner::overlayShown("__GameInterface/Lights"));
  EXPECT_FALSE(tb::GameRunner::overlayShown("__GameInterfaceOther"));
  EXPECT_EQ(tb::GameRunner::problems().substr(problems), "");

  tb::GameRunner::notify("00_game_interface", 555, "00_loader");
  ASSERT_TRUE(tb::GameRunner::framesUntil(
      [&] { return since(mark).find("test_echo 01_05_az_closeup: notify 444 from none") != std::string::npos; }, 50));
  EXPECT_NE(since(mark).find("GAME START!"), std::string::npos);
  EXPECT_EQ(readout::panelWait()->closeUp, tb::GameRunner::object("01_05_az_closeup")->handle);
  EXPECT_EQ(tb::GameRunner::option("load_from_save"), "0");
  // The saved item comes back in the lowest slot, ready, its variables written anew.
  EXPECT_EQ(tb::GameRunner::var("item_00_id"), 117);
  EXPECT_EQ(tb::GameRunner::var("item_00_num"), 2);
  EXPECT_EQ(tb::GameRunner::var("item_00_ready_to_use"), 1);
  EXPECT_EQ(tb::GameRunner::var("item_00_need_counter"), 0);
  const std::vector<readout::PanelSlot> slots = readout::panelSlots();
  ASSERT_FALSE(slots.empty());
  EXPECT_EQ(slots[0].occupied, 1);
  EXPECT_EQ(slots[0].ready, 1);
  EXPECT_EQ(slots[0].passCount, 2) << "its full picture fades in over its base";
  EXPECT_EQ(itemsHeld(), 1);
  for (const char* v : {"item_03_id", "item_03_num", "item_03_ready_to_use", "item_03_need_counter"})
    EXPECT_EQ(tb::GameRunner::var(v), 0) << v;
  EXPECT_EQ(g_app.input->pointerActive, 1);
}

}  // namespace
