// The panel's menus and the inventory counters on the game interface's fixture location:
// the buttons as built, the back button's slide, pulse and sweep, hovering and clicking
// with the real pointer (xdotool in the game's X window), the buttons' actions and the
// counters' recount from pick tasks. Real Ogre with the GL render system; the objects the
// interface talks to are the test bed's echoes.
#include "GameRunner.h"
#include "TestSupport.h"
#include "app/GameApp.h"
#include "input/InputManager.h"
#include "objects/GameObject.h"
#include "sc-hdr/00_ginterface.h"
#include "sc-hdr/tables/MenuButtons.h"

#include <OgreMaterialManager.h>
#include <OgreOverlay.h>
#include <OgreOverlayContainer.h>
#include <OgreOverlayElement.h>
#include <OgreOverlayManager.h>
#include <OgrePass.h>
#include <OgreRenderWindow.h>
#include <OgreTechnique.h>
#include <OgreTextAreaOverlayElement.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using tb::occurrences;

// The hint only records; the front end answers after a third of a second; the puzzle
// bases and the dialog room's base answer at once.
std::string extraNodes() {
  return tb::standIn("00_hint") + tb::echoNode("interface", 300) + tb::echoNode("04_10_base", 0) +
         tb::echoNode("04_25_base", 0);
}

class PanelMenus : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (s_dir) return;
    s_dir = &kt::programDir("panelmenus");
    tb::startPanelOutsideStory(s_dir->path(), extraNodes());
    // The restore finds no saved close-up and says so: that warning is the start's, not
    // the panel's.
    s_startProblems = tb::GameRunner::problems().size();
  }
  void SetUp() override {
    Script_00_ginterface& s = gi();
    s.helpCharge = 0;
    s.helpState = 0;
    g_app.options.setVarI("00_fader_busy", 0);
    pointAt(512, 200);  // away from every button
    ASSERT_TRUE(tb::GameRunner::framesUntil([&] { return s.panelActive == 1; }, 100));
  }

  static Script_00_ginterface& gi() { return tb::GameRunner::gameInterface(); }
  static std::string since(size_t mark) { return tb::GameRunner::log().substr(mark); }
  static bool loggedSince(size_t mark, const std::string& text, int frames = 50) {
    return tb::GameRunner::framesUntil([&] { return since(mark).find(text) != std::string::npos; }, frames);
  }
  static void setRoom(int loc, int room, int cam = 1) {
    g_app.options.setVarI("cur_loc", loc);
    g_app.options.setVarI("cur_room", room);
    g_app.options.setVarI("cur_cam", cam);
  }
  // The room is entered: the interface refreshes its menus for it.
  static void enterRoom(int loc, int room, int cam = 1) {
    setRoom(loc, room, cam);
    tb::GameRunner::notify("00_game_interface", 555, "00_loader");
    tb::GameRunner::frames(2);
  }
  static Ogre::OverlayElement* element(const std::string& name) { return tb::GameRunner::element(name); }

  // The real pointer at (x, y) of the 1024 x 768 design grid, once the game has read it.
  static void pointAt(float x, float y) {
    unsigned long id = 0;
    g_app.window->getCustomAttribute("WINDOW", &id);
    const int wx = static_cast<int>(std::lround(x / 1024 * g_app.window->getWidth()));
    const int wy = static_cast<int>(std::lround(y / 768 * g_app.window->getHeight()));
    ASSERT_TRUE(kt::xdotool({"mousemove", "--window", std::to_string(id), std::to_string(wx), std::to_string(wy)}));
    const float fx = static_cast<float>(wx) / g_app.window->getWidth();
    const float fy = static_cast<float>(wy) / g_app.window->getHeight();
    ASSERT_TRUE(tb::GameRunner::framesUntil(
        [&] { return std::fabs(gi().mousePos.x - fx) < 1e-3f && std::fabs(gi().mousePos.y - fy) < 1e-3f; }, 100))
        << "the game did not see the pointer at " << x << ", " << y;
  }
  static void click() {
    ASSERT_TRUE(kt::xdotool({"mousedown", "1"}));
    const bool down = tb::GameRunner::framesUntil([] { return gi().mouseButtonNow != 0; }, 100);
    ASSERT_TRUE(kt::xdotool({"mouseup", "1"}));
    ASSERT_TRUE(down) << "the game saw no press";
    ASSERT_TRUE(tb::GameRunner::framesUntil([] { return gi().mouseButtonNow == 0; }, 100)) << "no release";
    tb::GameRunner::frames(2);
  }
  static void clickAt(float x, float y) {
    pointAt(x, y);
    click();
  }
  static float highlightAlpha(const std::string& name) {
    return tb::GameRunner::passAlpha("00_ginterface/menuitems/" + name, 0);
  }
  static float backScroll() {
    Ogre::MaterialPtr m = Ogre::MaterialManager::getSingleton().getByName("00_ginterface/menuitems/back");
    return m->getTechnique(0)->getPass(1)->getTextureUnitState(1)->getTextureUScroll();
  }

  static kt::TempDir* s_dir;
  static size_t s_startProblems;
};
kt::TempDir* PanelMenus::s_dir = nullptr;
size_t PanelMenus::s_startProblems = 0;

TEST_F(PanelMenus, ButtonsStandWhereTheTableSaysAndLightsFollowTheirSlots) {
  Script_00_ginterface& s = gi();
  struct Row {
    const char* element;
    float x, y, w, h;  // design pixels
    const char* material;
  };
  const Row rows[] = {
      {"__MenuItem_00__GameInterfacePanel", 896, 640, 128, 128, "menu"},
      {"__MenuItemFx_00__GameInterfaceFx", 896, 640, 128, 128, "menu_fx"},
      {"__MenuItem_01__GameInterfacePanel", 0, 640, 128, 128, "hint"},
      {"__MenuItem_02__GameInterfacePanel", 0, 640, 1024, 128, "inv_main_bk"},
      // The inventory draws its empty slots below the screen at full picture size, and
      // their counter backgrounds where they were built, 64 x 24.
      {"__MenuItem_03__GameInterface", -144, 768, 128, 128, "inv_01"},
      {"__MenuItemFx_12__GameInterface", 1008, 768, 128, 128, "inv_fx_10"},
      {"__MenuItem_13__GameInterfaceNum", -102, 640, 64, 24, "num_00"},
      {"__MenuItem_22__GameInterfaceNum", 1050, 640, 64, 24, "num_09"},
      {"__MenuItem_23__GameInterfaceFx", 15, 669, 51, 19, "inv_help_line"},
      {"__MenuItem_24__GameInterfaceFx", -23, 658, 128, 128, "inv_help_light"},
      // Hidden menus stand at their hide positions, 1.2 down.
      {"__MenuItem_00__GameInterfaceMGHelp", 0, 1.2f * 768, 128, 128, "hintmg"},
      {"__MenuItem_00__GameInterfaceDlg", 385, 1.2f * 768, 256, 32, "back"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.element);
    Ogre::OverlayElement* e = element(r.element);
    ASSERT_TRUE(e);
    EXPECT_NEAR(e->getLeft(), r.x / 1024, 1e-5);
    EXPECT_NEAR(e->getTop(), r.y / 768, 1e-5);
    // The hint's charge bar is sized by the charge on every tick.
    const bool bar = std::string(r.element) == "__MenuItem_23__GameInterfaceFx";
    EXPECT_NEAR(e->getWidth(), bar ? s.helpCharge * 0.05f : r.w / 1024, 1e-5);
    EXPECT_NEAR(e->getHeight(), bar ? 0.025f : r.h / 768, 1e-5);
    EXPECT_EQ(e->getMaterialName(), std::string("00_ginterface/menuitems/") + r.material);
  }
  const int counts[] = {25, 2, 0, 1, 1, 10};
  for (int m = 0; m < 6; ++m) EXPECT_EQ(s.menus[m].itemCount, counts[m]) << m;

  // The menu button is hovered only over its inner 72 x 72; a slot button's rectangle
  // starts 17 pixels into its picture; the counter backgrounds are never hovered.
  const __MENU_ITEM& menu = s.menus[0].items[0];
  EXPECT_NEAR(menu.overPosition.x, 946.0f / 1024, 1e-6);
  EXPECT_NEAR(menu.overPosition.y, 688.0f / 768, 1e-6);
  EXPECT_NEAR(menu.overSize.x, 72.0f / 1024, 1e-6);
  EXPECT_NEAR(menu.overSize.y, 72.0f / 768, 1e-6);
  EXPECT_NEAR(s.menus[0].items[4].overPosition.x, (-16.0f + 17) / 1024, 1e-6);
  EXPECT_EQ(s.menus[0].items[4].disabled, 1);
  EXPECT_EQ(s.menus[0].items[13].highlightOn, 0);
  EXPECT_FLOAT_EQ(s.menus[0].items[13].overSize.x, 0);

  // The captions are text elements in their overlays, with their strings.
  struct Caption {
    const char* element;
    const char* overlay;
    const char* text;
  };
  const Caption captions[] = {{"__MenuItemBt_02__GameInterfacePanel", "__GameInterfacePanel", "Objective"},
                              {"__MenuItemBt_00__GameInterface/Button", "__GameInterface/Button", "Back"},
                              {"__MenuItemBt_00__GameInterfaceDlgFx", "__GameInterfaceDlgFx", "Skip"}};
  for (const Caption& c : captions) {
    SCOPED_TRACE(c.element);
    Ogre::OverlayElement* e = element(c.element);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->getTypeName(), "TextArea");
    EXPECT_EQ(e->getCaption().asUTF8(), c.text);
    ASSERT_TRUE(e->getParent());
    Ogre::Overlay* o = Ogre::OverlayManager::getSingleton().getByName(c.overlay);
    ASSERT_TRUE(o);
    EXPECT_EQ(o->getChild(e->getParent()->getName()), e->getParent());
  }
  // The back caption stands at the centre of its rectangle (0, -10, 260, 32) from the button.
  Ogre::OverlayElement* backCaption = element("__MenuItemBt_00__GameInterface/Button");
  Ogre::OverlayElement* back = element("__MenuItem_00__GameInterfaceBack");
  EXPECT_NEAR(backCaption->getLeft(), back->getLeft() + 130.0f / 1024, 1e-5);
  EXPECT_NEAR(backCaption->getTop(), back->getTop() + 6.0f / 768, 1e-5);

  // Ten counters in their own overlay, each with its own font.
  Ogre::Overlay* counters = Ogre::OverlayManager::getSingleton().getByName("__GameInterface/Counter");
  ASSERT_TRUE(counters);
  EXPECT_EQ(counters->getZOrder(), 290);
  for (int i = 0; i < 10; ++i) {
    const std::string nn = i < 10 ? "0" + std::to_string(i) : std::to_string(i);
    auto* t = dynamic_cast<Ogre::TextAreaOverlayElement*>(element("Counter_" + nn));
    ASSERT_TRUE(t) << i;
    EXPECT_EQ(t->getFontName(), "00_font_counter_" + nn);
    ASSERT_TRUE(t->getMaterial());
    EXPECT_EQ(t->getMaterial()->getName(), "Fonts/00_font_counter_" + nn);
    EXPECT_FALSE(t->isVisible()) << "hidden after set-up";
  }

  // Light 5 stands where slot button 8 is placed (its slot held there).
  vec3 slot{0.3f, 0.4f, 0};
  s.items[5].occupied = 1;
  s.items[5].entryDelay = 1000;
  s.menus[0].items[8].picture.position = s.menus[0].items[8].picture.hitPosition = slot;
  tb::GameRunner::frames(2);
  s.items[5].occupied = 0;
  s.items[5].entryDelay = 0;
  Ogre::OverlayElement* light = element("__MenuItem_05__GameInterface/Lights");
  ASSERT_TRUE(light);
  EXPECT_EQ(light->getMaterialName(), "00_ginterface/menuitems/inv_light_06");
  EXPECT_NEAR(light->getLeft(), 0.3f, 1e-5);
  EXPECT_NEAR(light->getTop(), 0.4f, 1e-5);
  EXPECT_EQ(tb::GameRunner::problems().substr(s_startProblems), "");
}

TEST_F(PanelMenus, TheBackButtonSlidesInWithinHalfASecondAndPulses) {
  Script_00_ginterface& s = gi();
  enterRoom(1, 1);
  ASSERT_TRUE(tb::GameRunner::framesUntil([&] { return s.menus[1].state == 0; }, 100));
  Ogre::OverlayElement* back = element("__MenuItem_00__GameInterfaceBack");
  EXPECT_NEAR(back->getTop(), 1.2f, 1e-5);

  enterRoom(1, 3);  // a room with the back button
  EXPECT_EQ(s.lastShownMenu, 1);
  int frames = 0;
  float midway = 0;
  while (s.menus[1].state != 2 && frames < 100) {
    tb::GameRunner::frame();
    if (++frames == 12) midway = back->getTop();
  }
  EXPECT_GE(frames, 23);
  EXPECT_LE(frames, 26) << "in place within half a second";
  EXPECT_GT(midway, 614.0f / 768 + 0.05f);
  EXPECT_LT(midway, 1.2f - 0.05f);
  EXPECT_NEAR(back->getTop(), 614.0f / 768, 1e-4);
  EXPECT_NEAR(element("__MenuItem_01__GameInterfaceBack")->getTop(), 641.0f / 768, 1e-4);
  EXPECT_EQ(element("__MenuItemBt_00__GameInterface/Button")->getCaption().asUTF8(), "Back");

  // The highlight blinks bright, dark, bright, dark for 2.36 s, then stays dark.
  std::vector<float> alphas;
  while (s.backPulsePhase < s.backPulseEnd && alphas.size() < 200) {
    tb::GameRunner::frame();
    alphas.push_back(highlightAlpha("back_fx"));
  }
  EXPECT_NEAR(alphas.size() * tb::kFrameSeconds, 2.36f, 0.05f);
  ASSERT_GT(alphas.size(), 100u);
  EXPECT_GT(alphas[0], 0.98f);
  EXPECT_LT(alphas[38], 0.02f) << "dark after 0.79 s";
  EXPECT_GT(alphas[78], 0.98f) << "bright again after 1.57 s";
  EXPECT_LT(alphas.back(), 0.02f);
  tb::GameRunner::frames(5);
  EXPECT_LT(highlightAlpha("back_fx"), 0.01f);
  EXPECT_TRUE(element("__MenuItemFx_00__GameInterfaceBackFx")->isVisible());

  // Hiding with -1 hides the menu shown last; it slides out too.
  s.menuHide(-1);
  EXPECT_EQ(s.menus[1].state, 3);
  EXPECT_FALSE(element("__MenuItemFx_00__GameInterfaceBackFx")->isVisible());
  ASSERT_TRUE(tb::GameRunner::framesUntil([&] { return s.menus[1].state == 0; }, 100));
  EXPECT_NEAR(back->getTop(), 1.2f, 1e-5);
}

TEST_F(PanelMenus, TheHintButtonTipsOnlyWhenChargedAndSlotsOnlyInTheirInnerSquare) {
  Script_00_ginterface& s = gi();
  enterRoom(1, 1);
  ASSERT_TRUE(tb::GameRunner::framesUntil([&] { return s.menus[0].state == 2; }, 10));
  const size_t mark = tb::GameRunner::log().size();
  s.helpCharge = 0.5f;
  pointAt(40, 726);
  tb::GameRunner::frames(20);
  EXPECT_EQ(since(mark).find("test_echo 00_hint: notify 2001"), std::string::npos);
  EXPECT_FLOAT_EQ(highlightAlpha("hint_fx"), 0) << "no highlight below full charge";
  pointAt(512, 200);
  tb::GameRunner::frames(60);

  s.helpCharge = 1;
  const size_t charged = tb::GameRunner::log().size();
  pointAt(40, 726);
  ASSERT_TRUE(loggedSince(charged, "test_echo 00_hint: notify 2001 from none"));
  ASSERT_TRUE(tb::GameRunner::framesUntil([] { return highlightAlpha("hint_fx") > 0.99f; }, 20))
      << "the highlight fades in within a sixth of a second";
  EXPECT_EQ(occurrences(since(charged), "test_echo 00_hint: notify 2001"), 1) << "once per entry";
  const size_t left = tb::GameRunner::log().size();
  pointAt(512, 200);
  EXPECT_TRUE(loggedSince(left, "test_echo 00_hint: notify 100 from none")) << "the tooltip goes when leaving";

  // Slot 0's button, enabled and held where it stands; the slot holds item 117 (an empty
  // slot waits below the screen).
  s.menuDisableItem(0, 3, 0);
  vec3 at{400.0f / 1024, 300.0f / 768, 0};
  s.items[0].occupied = 1;
  s.items[0].itemId = 117;
  s.items[0].entryDelay = 1000;
  s.menus[0].items[3].picture.position = s.menus[0].items[3].picture.hitPosition = at;
  struct Spot {
    float x, y;
    bool tip;
  };
  const Spot spots[] = {{405, 305, false}, {412, 400, false}, {517, 350, false}, {426, 326, true}, {502, 402, true}};
  for (const Spot& p : spots) {
    SCOPED_TRACE(std::to_string(p.x) + ", " + std::to_string(p.y));
    const size_t spot = tb::GameRunner::log().size();
    pointAt(p.x, p.y);
    tb::GameRunner::frames(5);
    EXPECT_EQ(since(spot).find("test_echo 00_hint: notify 2117 from none") != std::string::npos, p.tip);
    pointAt(600, 200);
    tb::GameRunner::frames(5);
  }
  s.items[0].occupied = 0;
  s.items[0].itemId = 0;
  s.items[0].entryDelay = 0;
  s.menuDisableItem(0, 3, 1);
}

TEST_F(PanelMenus, InAPuzzleRoomTheBackButtonWaitsForItsSweepThenAsksToSkip) {
  Script_00_ginterface& s = gi();
  enterRoom(1, 17);  // puzzle 1
  ASSERT_TRUE(tb::GameRunner::framesUntil([&] { return s.menus[1].state == 2; }, 50));
  EXPECT_NEAR(element("__MenuItem_00__GameInterfaceBack")->getTop(), 740.0f / 768, 1e-4);
  EXPECT_NEAR(element("__MenuItem_01__GameInterfaceBack")->getTop(), 1.0f, 1e-4);
  EXPECT_EQ(element("__MenuItemBt_00__GameInterface/Button")->getCaption().asUTF8(), "Skip");
  EXPECT_GT(s.backSweepTime, 28.0f);
  EXPECT_NEAR(backScroll(), 0.3f, 0.02f) << "the sweep starts at one side";

  const size_t early = tb::GameRunner::log().size();
  clickAt(512, 757);
  tb::GameRunner::frames(5);
  EXPECT_EQ(since(early).find("test_echo interface: notify 90"), std::string::npos) << "ignored during the sweep";
  EXPECT_EQ(s.panelActive, 1);

  tb::GameRunner::frames(70, 0.5f);
  EXPECT_FLOAT_EQ(s.backSweepTime, 0);
  EXPECT_NEAR(backScroll(), -0.3f, 0.01f);
  const size_t late = tb::GameRunner::log().size();
  click();
  ASSERT_TRUE(loggedSince(late, "test_echo interface: notify 90 from 00_game_interface"));
  EXPECT_EQ(s.panelActive, 0);
  EXPECT_EQ(s.awaitedValue, 90);
  EXPECT_EQ(s.answerCount, 2);
  ASSERT_TRUE(tb::GameRunner::framesUntil([&] { return s.panelActive == 1; }, 100));
  EXPECT_EQ(since(late).find("04_10_base: notify 299"), std::string::npos);
  // The puzzle's help button asks for its rules tip.
  EXPECT_EQ(s.menus[3].state, 2);
  const size_t help = tb::GameRunner::log().size();
  clickAt(40, 726);
  ASSERT_TRUE(loggedSince(help, "test_echo interface: notify 16001 from 00_game_interface"));
  ASSERT_TRUE(tb::GameRunner::framesUntil([&] { return s.panelActive == 1; }, 100));

  // Puzzle 11 is told first.
  enterRoom(4, 10);
  tb::GameRunner::frames(70, 0.5f);
  pointAt(300, 200);
  const size_t eleven = tb::GameRunner::log().size();
  clickAt(512, 757);
  ASSERT_TRUE(loggedSince(eleven, "test_echo interface: notify 90 from 00_game_interface"));
  const std::string heard = since(eleven);
  const size_t told = heard.find("test_echo 04_10_base: notify 299 from none");
  ASSERT_NE(told, std::string::npos);
  EXPECT_LT(told, heard.find("test_echo interface: notify 90"));
  ASSERT_TRUE(tb::GameRunner::framesUntil([&] { return s.panelActive == 1; }, 100));

  // In the dialog room of location 4 the low button acts at once.
  enterRoom(4, 25);
  EXPECT_FLOAT_EQ(s.backSweepTime, 0);
  ASSERT_TRUE(tb::GameRunner::framesUntil([&] { return s.menus[1].state == 2; }, 50));
  EXPECT_NEAR(element("__MenuItem_00__GameInterfaceBack")->getTop(), 740.0f / 768, 1e-4);
  EXPECT_EQ(element("__MenuItemBt_00__GameInterface/Button")->getCaption().asUTF8(), "Skip");
  pointAt(300, 200);
  const size_t dialog = tb::GameRunner::log().size();
  clickAt(512, 757);
  ASSERT_TRUE(loggedSince(dialog, "test_echo 02_dialogs: notify 149 from none"));
  EXPECT_NE(since(dialog).find("test_echo 04_25_base: notify 149 from none"), std::string::npos);
  EXPECT_EQ(since(dialog).find("01_cam_move: notify"), std::string::npos);
  enterRoom(1, 1);
}

TEST_F(PanelMenus, TheBackButtonReturnsToTheRoomOfItsRow) {
  // Clicked in a close-up room...
  enterRoom(1, 3);
  ASSERT_TRUE(tb::GameRunner::framesUntil([] { return gi().menus[1].state == 2; }, 50));
  const size_t clicked = tb::GameRunner::log().size();
  clickAt(512, 630);
  EXPECT_TRUE(loggedSince(clicked, "test_echo 01_cam_move: notify 80201 from none"));
  EXPECT_TRUE(loggedSince(clicked, "test_echo 00_tutorial: notify 100 from 00_game_interface"));

  // ...and asked for by 999 in every room of the table.
  for (const BackRoomRow& r : kBackRoomRows) {
    SCOPED_TRACE(std::to_string(r.loc) + "/" + std::to_string(r.room));
    setRoom(r.loc, r.room);
    const size_t mark = tb::GameRunner::log().size();
    tb::GameRunner::notify("00_game_interface", 999);
    if (r.toRoom == 0) {
      EXPECT_TRUE(loggedSince(mark, "test_echo 04_25_base: notify 149 from none"));
      continue;
    }
    EXPECT_TRUE(
        loggedSince(mark, "test_echo 01_cam_move: notify " + std::to_string(80001 + 100 * r.toRoom) + " from none"));
    EXPECT_EQ(occurrences(since(mark), "01_cam_move: notify"), 1);
  }
  // A room without a row goes nowhere.
  setRoom(1, 2);
  const size_t none = tb::GameRunner::log().size();
  tb::GameRunner::notify("00_game_interface", 999);
  tb::GameRunner::frames(5);
  EXPECT_EQ(since(none).find("01_cam_move: notify"), std::string::npos);
  enterRoom(1, 1);
}

TEST_F(PanelMenus, TheMenuButtonSavesAndWaitsForTheFrontEndUnlessBlocked) {
  Script_00_ginterface& s = gi();
  enterRoom(1, 1);
  s.helpCharge = 0.57f;
  const size_t mark = tb::GameRunner::log().size();
  clickAt(982, 724);
  ASSERT_TRUE(loggedSince(mark, "test_echo interface: notify 99 from 00_game_interface"));
  EXPECT_EQ(tb::GameRunner::var("00_ginterface_help_progress"), 57);
  EXPECT_NE(since(mark).find("test_echo 00_tutorial: notify 100 from 00_game_interface"), std::string::npos);
  EXPECT_EQ(s.panelActive, 0);
  // While the front end is open, another click does nothing.
  const size_t waiting = tb::GameRunner::log().size();
  click();
  EXPECT_EQ(since(waiting).find("00_tutorial: notify 100"), std::string::npos);
  ASSERT_TRUE(loggedSince(mark, "test_echo interface: answers 99 to 00_game_interface", 100));
  ASSERT_TRUE(tb::GameRunner::framesUntil([&] { return s.panelActive == 1; }, 10));

  // A fade in progress blocks the buttons.
  g_app.options.setVarI("00_fader_busy", 1);
  const size_t busy = tb::GameRunner::log().size();
  click();
  tb::GameRunner::frames(5);
  EXPECT_EQ(since(busy).find("notify 99"), std::string::npos);
  EXPECT_EQ(since(busy).find("00_tutorial: notify 100"), std::string::npos);
  EXPECT_EQ(s.panelActive, 1);
  g_app.options.setVarI("00_fader_busy", 0);
  pointAt(512, 200);
}

TEST_F(PanelMenus, ACounterShowsItsCountAndRecountsFromItsPickTask) {
  Script_00_ginterface& s = gi();
  enterRoom(1, 1);
  // Slot 3 holds item 117, whose pick task has twelve objects to find.
  s.items[3].occupied = 1;
  s.items[3].itemId = 117;
  s.threadCount = 0;
  s.threads.clear();
  s.threadAdd();
  s.taskAddDialog(5);
  int rooms[12] = {};
  int cams[12] = {};
  __TASK* pick = s.__TASKAddObjEx(TT_PICK, 117, "01_05_az_hidden", 12, rooms, cams, 1, 0);
  ASSERT_TRUE(pick);
  ASSERT_EQ(pick->objectCount, 12);

  s.counterVisible(3, 1);
  s.counterSetCount(3, 12);
  auto* text = element("Counter_03");
  ASSERT_TRUE(text);
  EXPECT_TRUE(text->isVisible());
  EXPECT_EQ(text->getCaption().asUTF8(), "12");
  EXPECT_EQ(tb::GameRunner::var("item_03_num"), 12);
  EXPECT_EQ(element("__MenuItem_16__GameInterfaceNum")->getMaterialName(), "00_ginterface/menuitems/num_03");
  EXPECT_NEAR(s.counters[3].currentX, s.counters[3].wideX, 1e-6);

  // The number and its background fade in together over two seconds.
  tb::GameRunner::frames(50);
  EXPECT_NEAR(s.counters[3].alpha, 0.5f, 0.03f);
  EXPECT_NEAR(tb::GameRunner::passAlpha("Fonts/00_font_counter_03", 0), s.counters[3].alpha, 1e-5);
  EXPECT_NEAR(tb::GameRunner::passAlpha("00_ginterface/menuitems/num_03", 0), 0.5f, 0.03f);
  ASSERT_TRUE(tb::GameRunner::framesUntil([&] { return s.counters[3].state == 2; }, 60));
  EXPECT_FLOAT_EQ(s.counters[3].alpha, 1);
  // It stands by its background.
  Ogre::OverlayElement* bg = element("__MenuItem_16__GameInterfaceNum");
  EXPECT_NEAR(text->getLeft(), bg->getLeft() + 0.03125f, 1e-5);
  EXPECT_NEAR(text->getTop(), bg->getTop(), 1e-5);
  EXPECT_NEAR(static_cast<Ogre::TextAreaOverlayElement*>(text)->getCharHeight(), 0.03125f, 1e-6);

  // Three objects found, three landings.
  for (int i = 0; i < 3; ++i) {
    pick->objects[i].done = 1;
    s.counterUpdateByIndex(3);
  }
  EXPECT_EQ(text->getCaption().asUTF8(), "9");
  EXPECT_EQ(tb::GameRunner::var("item_03_num"), 9);
  EXPECT_EQ(s.counters[3].count, 9);
  EXPECT_NEAR(s.counters[3].currentX, s.counters[3].narrowX, 1e-6);
  EXPECT_EQ(bg->getMaterialName(), "00_ginterface/menuitems/num_03");

  // A landing with no slot, and a landing once every object is found, change nothing.
  s.counterUpdateByIndex(-1);
  EXPECT_EQ(text->getCaption().asUTF8(), "9");
  for (int i = 0; i < 12; ++i) pick->objects[i].done = 1;
  s.counterUpdateByIndex(3);
  EXPECT_EQ(text->getCaption().asUTF8(), "9");
  EXPECT_EQ(tb::GameRunner::var("item_03_num"), 9);

  // While the panel is hidden the numbers are drawn below the screen.
  tb::GameRunner::notify("00_game_interface", 68);
  tb::GameRunner::frames(2);
  EXPECT_EQ(s.menus[0].state, 0);
  EXPECT_FLOAT_EQ(text->getTop(), 1.0f);
  s.menuShow(0);
  EXPECT_EQ(s.menus[0].state, 0) << "not while the interface is hidden";
  tb::GameRunner::notify("00_game_interface", 69);
  tb::GameRunner::frames(2);
  EXPECT_NEAR(text->getTop(), bg->getTop(), 1e-5);

  s.counterHide(3);
  EXPECT_FALSE(text->isVisible());
  EXPECT_EQ(s.counters[3].count, 0);
  EXPECT_EQ(s.menus[0].items[16].hoverState, 3);
  s.items[3].occupied = 0;
  s.items[3].itemId = 0;
  s.threadCount = 0;
  s.threads.clear();
}

TEST_F(PanelMenus, TheSkipDialogButtonFocusesWhileHoveredAndHidingClearsIt) {
  Script_00_ginterface& s = gi();
  s.menuShow(4);
  ASSERT_TRUE(tb::GameRunner::framesUntil([&] { return s.menus[4].state == 2; }, 10));
  pointAt(512, 640);
  EXPECT_TRUE(tb::GameRunner::framesUntil([] { return tb::GameRunner::var("00_skip_dlg_focused") == 1; }, 10));
  pointAt(512, 200);
  EXPECT_TRUE(tb::GameRunner::framesUntil([] { return tb::GameRunner::var("00_skip_dlg_focused") == 0; }, 10));
  pointAt(512, 640);
  ASSERT_TRUE(tb::GameRunner::framesUntil([] { return tb::GameRunner::var("00_skip_dlg_focused") == 1; }, 10));
  s.menuHide(4);
  EXPECT_EQ(tb::GameRunner::var("00_skip_dlg_focused"), 0);
  pointAt(512, 200);
}

}  // namespace
