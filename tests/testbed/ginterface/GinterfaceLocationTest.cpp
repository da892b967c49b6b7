// The game interface outside a played location, across a location change, and the
// restore of a saved game at the first 555. Real Ogre with the GL render system in a
// real X window; the close-up zone is a test bed echo.
#include "GameRunner.h"
#include "TestSupport.h"
#include "app/GameApp.h"
#include "input/InputManager.h"
#include "objects/GameObject.h"
#include "objects/MessageQueue.h"
#include "sc-hdr/00_ginterface.h"

#include <OgreOverlay.h>
#include <OgreOverlayManager.h>
#include <gtest/gtest.h>

namespace {

Script_00_ginterface* gi() {
  CGameObject* o = tb::GameRunner::object("00_game_interface");
  return o ? dynamic_cast<Script_00_ginterface*>(o->script) : nullptr;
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
  Script_00_ginterface* s = gi();
  ASSERT_TRUE(s);
  EXPECT_EQ(s->tickTimer, 0);
  tb::GameRunner::frames(5);
  EXPECT_FLOAT_EQ(s->frameSeconds, 0.0f) << "no tick ran";
  EXPECT_FLOAT_EQ(s->captionTimer, 1.0f);
  EXPECT_EQ(tb::GameRunner::varText("drag_item"), "0");
  EXPECT_EQ(tb::GameRunner::varText("current_item"), "0");
  EXPECT_EQ(g_app.input->pointerActive, 0);
}

TEST_F(GinterfaceLocation, ANewLocationBuildsItsInterfaceAfreshAndRestoresTheSavedGame) {
  Script_00_ginterface* before = gi();
  ASSERT_TRUE(before);
  before->started = 1;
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
        Script_00_ginterface* s = gi();
        return s && s->frameSeconds > 0;
      },
      100))
      << "the new interface ticks";
  Script_00_ginterface* s = gi();
  EXPECT_EQ(s->started, 0);
  EXPECT_NE(s->tickTimer, 0);
  EXPECT_TRUE(tb::GameRunner::overlayShown("__GameInterfaceNum"));
  EXPECT_TRUE(tb::GameRunner::overlayShown("__GameInterface/Lights"));
  EXPECT_FALSE(tb::GameRunner::overlayShown("__GameInterfaceOther"));
  EXPECT_EQ(tb::GameRunner::problems().substr(problems), "");

  tb::GameRunner::notify("00_game_interface", 555, "00_loader");
  ASSERT_TRUE(tb::GameRunner::framesUntil(
      [&] { return since(mark).find("test_echo 01_05_az_closeup: notify 444 from none") != std::string::npos; }, 50));
  EXPECT_NE(since(mark).find("GAME START!"), std::string::npos);
  EXPECT_EQ(s->closeUpObject, tb::GameRunner::object("01_05_az_closeup")->handle);
  EXPECT_EQ(tb::GameRunner::option("load_from_save"), "0");
  // The saved item comes back in the lowest slot, ready, its variables written anew.
  EXPECT_EQ(tb::GameRunner::var("item_00_id"), 117);
  EXPECT_EQ(tb::GameRunner::var("item_00_num"), 2);
  EXPECT_EQ(tb::GameRunner::var("item_00_ready_to_use"), 1);
  EXPECT_EQ(tb::GameRunner::var("item_00_need_counter"), 0);
  EXPECT_EQ(s->items[0].occupied, 1);
  EXPECT_EQ(s->items[0].ready, 1);
  EXPECT_EQ(s->items[0].passCount, 2) << "its full picture fades in over its base";
  EXPECT_EQ(s->invGetItemsCount(), 1);
  for (const char* v : {"item_03_id", "item_03_num", "item_03_ready_to_use", "item_03_need_counter"})
    EXPECT_EQ(tb::GameRunner::var(v), 0) << v;
  EXPECT_EQ(g_app.input->pointerActive, 1);
}

}  // namespace
