// The menu engine with the front end's settings on the kit's test menu, in the test
// process at 50 frames a second of game clock, with the pointer and the button moved and
// pressed through the X server: fades, sliding borders, the pointer test and clicks, the
// light over two menus, check boxes and the volume slider. Real Ogre with the GL render
// system in a real X window.
#include "GameRunner.h"
#include "TestSupport.h"
#include "Waits.h"
#include "app/GameApp.h"
#include "objects/GameObject.h"
#include "objects/Timer.h"
#include "sc-hdr/family/MenuEngine.h"
#include "scripts/ScriptRegistry.h"

#include <OgreOverlayElement.h>
#include <OgreRenderWindow.h>
#include <OgreTextAreaOverlayElement.h>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// A menu owner with the front end's settings: menu 0 is the test menu (two borders; two
// texts, a check box and a volume slider in the first, a text in the second sliding in
// from 0.65 to the right), menu 1 a dialog of one text. Notifies 100 + m show menu m,
// 200 + m hide it, 1000 + v sets the first slider's volume to v; presses, volumes and the test sound are
// logged.
class Script_test_menu : public virtual CodeScript, public MenuEngine {
 public:
  KRO_SCRIPT_HANDLERS;
  static constexpr const char* kTraceHeader = "tests/testbed/frontend/MenuEngineTest.cpp";

  Script_test_menu() : MenuEngine(MenuEngine::kFrontEnd) {}
  // The engine's state, which this suite reads through its own owner.
  using MenuEngine::light;
  using MenuEngine::menus;
  using MenuEngine::volumes;

  void ON_CREATE() override {
    lightInit();
    for (int m = 0; m < style.menuCount; ++m) menuInit(m);
    const int a = menuAddBorder(0, "testMenuOverlay", "TestBorderA", 0.25f, 0.25f, 0, 0);
    const int b = menuAddBorder(0, "testMenuOverlay", "TestBorderB", 0.0625f, 0.125f, 0.65f, 0);
    first = menuAddTextArea(a, 0, "TestItemA", 9001, 0, 0, 0.0625f);
    second = menuAddTextArea(a, 0, "TestItemB", 9002, 0, 0, 0.1875f);
    check = menuAddCheckBox(0, a, 0, "TestCheck", "TestCheckBall", "tm/check2pass", 9003, 0, 0, 0.3125f, 0.03125f,
                            0.0416667f);
    knob = menuAddVolume(0, a, 0, "TestBar", "TestKnob", 0, 0.4375f, 0.25f, 0.0625f, 0.0625f, 50);
    menuAddStaticText(b, 0, "TestSlide", 9004, 1, 0, 0);
    const int d = menuAddBorder(1, "testDialogOverlay", "TestDialog", 0.0625f, 0.75f, 0, 0);
    menuAddTextArea(d, 1, "TestDialogItem", 9004, 0, 0, 0.03125f);
    if (CGameObject* self = getObjectByHandle(owner)) createTimer(self, 1, -1, self);
  }
  void ON_TIME() override {
    readInput();
    menusProcess();
    lightProcess();
    volumeProcess();
  }
  void ON_NOTIFY(int p, OBJECT_HANDLE) override {
    if (p >= 100 && p < 200) menuShow(p - 100);
    if (p >= 200 && p < 300) menuHide(p - 200);
    if (p >= 1000 && p <= 1100) volumeSetVolume(0, p - 1000);
  }
  void itemProcessPress(int mid, int id) override { printLog("\ntest_menu: press %d %d", mid, id); }
  void volumeSavePos(int v, int vol) override { printLog("\ntest_menu: volume %d %d", v, vol); }
  void playSnd(int i) override { printLog("\ntest_menu: sound %d on", i); }
  void stopSnd(int i) override { printLog("\ntest_menu: sound %d off", i); }

  int first = -1, second = -1, check = -1, knob = -1;
};

const ScriptRow kRows[] = {{"test_menu.sc", makeScript<Script_test_menu>}};
[[maybe_unused]] const bool g_registered = (registerScripts(kRows), true);

const std::string kNodes = tb::scriptNode("test_menu", "test_menu.sc") + tb::standIn("00_interf_bk");

class MenuEngineTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (s_dir) return;
    s_dir = &kt::programDir("menueng");
    tb::GameRunner::start(s_dir->path(), {{"opt.game_state", "0"}}, kNodes, {"00_tutorial_fixture.scene"});
    tb::GameRunner::frames(3);
  }
  void SetUp() override {
    // Each test starts with both menus hidden and the button up, the pointer in a corner.
    ASSERT_TRUE(tb::GameRunner::leftButton(false));
    ASSERT_TRUE(tb::GameRunner::pointerToPixel(2, 2));
    tb::GameRunner::notify("test_menu", 200);
    tb::GameRunner::notify("test_menu", 201);
    ASSERT_TRUE(
        tb::GameRunner::framesUntil([] { return owner().menus[0].state == 0 && owner().menus[1].state == 0; }, 100));
  }
  static Script_test_menu& owner() {
    CGameObject* o = tb::GameRunner::object("test_menu");
    auto* s = o ? dynamic_cast<Script_test_menu*>(o->script) : nullptr;
    if (!s) throw std::runtime_error("no test menu");
    return *s;
  }
  static void showMenu(int m) {
    tb::GameRunner::notify("test_menu", 100 + m);
    ASSERT_TRUE(tb::GameRunner::framesUntil([m] { return owner().menus[m].state == MENU_SHOWN; }, 100));
  }
  static int presses(int mid, int id) {
    return kt::countOf(tb::GameRunner::log(),
                       "test_menu: press " + std::to_string(mid) + " " + std::to_string(id) + "\n");
  }
  static int pressCount() { return kt::countOf(tb::GameRunner::log(), "test_menu: press "); }
  // The centre of an item on the screen.
  static void centreOf(int id, float& x, float& y) {
    const ITEM& it = owner().menus[0].items[id];
    const BORDER& b = owner().menus[0].borders[it.border];
    x = (it.isText ? it.x : it.x + it.sx / 2) + b.x;
    y = it.y + it.sy / 2 + b.y;
  }
  static void pointAt(int id) {
    float x = 0, y = 0;
    centreOf(id, x, y);
    ASSERT_TRUE(tb::GameRunner::pointerTo(x, y));
  }
  static kt::TempDir* s_dir;
};
kt::TempDir* MenuEngineTest::s_dir = nullptr;

TEST_F(MenuEngineTest, BuildingPlacesAndCaptionsTheItems) {
  const MENU_DATA& m = owner().menus[0];
  EXPECT_EQ(m.borderCount, 2);
  EXPECT_EQ(m.itemCount, 6);
  const ITEM& a = m.items[owner().first];
  // A text is centred on the given offset from its border's middle, its size is the element's.
  EXPECT_FLOAT_EQ(a.x, 0.25f);
  EXPECT_FLOAT_EQ(a.sx, 0.25f);
  EXPECT_EQ(tb::GameRunner::element("TestItemA")->getCaption(), "First");
  EXPECT_FLOAT_EQ(tb::GameRunner::element("TestItemA")->getLeft(), 0.25f);
  // The static text shows the disabled colours and never reacts.
  EXPECT_EQ(m.items[5].disabled, 1);
  EXPECT_EQ(m.items[4].slider, 0);
  EXPECT_EQ(m.items[3].disabled, 1) << "the bar";
  // Every menu starts hidden: the first frames ran the hide step of each.
  EXPECT_FALSE(tb::GameRunner::element("TestBorderA")->isVisible());
  EXPECT_FALSE(tb::GameRunner::element("TestItemA")->isVisible());
  EXPECT_TRUE(tb::GameRunner::overlayShown("interfaceOverlayLight"));
  EXPECT_FALSE(tb::GameRunner::element("MenuLight")->isVisible());
}

TEST_F(MenuEngineTest, FadesTakeOneSecondInAndHalfASecondOutAndTellTheBackground) {
  const int told = kt::countOf(tb::GameRunner::log(), "test_echo 00_interf_bk: notify 11 from none");
  const int start = g_frame.gameClock;
  tb::GameRunner::notify("test_menu", 100);
  tb::GameRunner::frames(2);
  EXPECT_EQ(kt::countOf(tb::GameRunner::log(), "test_echo 00_interf_bk: notify 11 from none"), told + 1);
  EXPECT_TRUE(tb::GameRunner::element("TestItemA")->isVisible());
  EXPECT_TRUE(tb::GameRunner::element("TestCheckBall")->isVisible());
  ASSERT_TRUE(tb::GameRunner::framesUntil([] { return owner().menus[0].state == MENU_SHOWN; }, 100));
  EXPECT_NEAR(g_frame.gameClock - start, 1000, 45);
  // The texts fade with their menu, in the enabled colours.
  auto* text = static_cast<Ogre::TextAreaOverlayElement*>(tb::GameRunner::element("TestItemA"));
  EXPECT_EQ(text->getColourTop(), Ogre::ColourValue(1.0f, 0.33f, 0.13f, 1));
  const int hide = g_frame.gameClock;
  tb::GameRunner::notify("test_menu", 200);
  tb::GameRunner::frame();
  EXPECT_TRUE(tb::GameRunner::element("TestItemA")->isVisible()) << "shown while it fades";
  EXPECT_LT(text->getColourTop().a, 1.f);
  ASSERT_TRUE(tb::GameRunner::framesUntil([] { return owner().menus[0].state == MENU_HIDDEN; }, 100));
  EXPECT_NEAR(g_frame.gameClock - hide, 500, 45);
  EXPECT_FALSE(tb::GameRunner::element("TestBorderA")->isVisible());
  EXPECT_FALSE(tb::GameRunner::element("TestItemA")->isVisible());
  EXPECT_FALSE(tb::GameRunner::element("TestCheckBall")->isVisible());
  EXPECT_TRUE(tb::GameRunner::overlayShown("testMenuOverlay")) << "the overlay itself stays";
  // Menu 3 tells the background 10.
  tb::GameRunner::notify("test_menu", 103);
  tb::GameRunner::frames(2);
  EXPECT_EQ(kt::countOf(tb::GameRunner::log(), "test_echo 00_interf_bk: notify 10 from none"), 1);
  tb::GameRunner::notify("test_menu", 203);
}

TEST_F(MenuEngineTest, ABorderWithAnOffsetOvershootsItsPlaceAndComesBack) {
  EXPECT_FLOAT_EQ(owner().menus[0].borders[1].x0, 0.0625f + 0.65f) << "it starts 0.65 to the right";
  tb::GameRunner::notify("test_menu", 100);
  tb::GameRunner::frames(2);
  Ogre::OverlayElement* b = tb::GameRunner::element("TestBorderB");
  EXPECT_GT(b->getLeft(), 0.0625f + 0.5f);
  float least = 1;
  ASSERT_TRUE(tb::waitFor(
      "menu 0 shown", [] { return owner().menus[0].state == MENU_SHOWN; }, 3000,
      [] { return "state " + std::to_string(owner().menus[0].state); },
      [&] {
        tb::GameRunner::frame();
        least = std::min(least, b->getLeft());
      }));
  EXPECT_NEAR(least, 0.0625f - 0.108f * 0.65f, 0.005f) << "it passes its place";
  EXPECT_NEAR(b->getLeft(), 0.0625f, 0.0002f);
  EXPECT_FLOAT_EQ(tb::GameRunner::element("TestBorderA")->getLeft(), 0.25f) << "no offset, no slide";
}

TEST_F(MenuEngineTest, AClickIsAReleaseOverTheItemWherePressed) {
  showMenu(0);
  const int a = owner().first, b = owner().second;
  // Pressed over the first, released over the second: only the second acts.
  pointAt(a);
  ASSERT_TRUE(tb::GameRunner::leftButton(true));
  pointAt(b);
  ASSERT_TRUE(tb::GameRunner::leftButton(false));
  tb::GameRunner::frame();
  EXPECT_EQ(presses(0, a), 0);
  EXPECT_EQ(presses(0, b), 1);
  // Pressed outside every item, released over the first: it acts.
  ASSERT_TRUE(tb::GameRunner::pointerToPixel(2, 2));
  ASSERT_TRUE(tb::GameRunner::leftButton(true));
  pointAt(a);
  ASSERT_TRUE(tb::GameRunner::leftButton(false));
  tb::GameRunner::frame();
  EXPECT_EQ(presses(0, a), 1);
  // Holding the button does nothing by itself.
  ASSERT_TRUE(tb::GameRunner::leftButton(true));
  tb::GameRunner::frames(5);
  EXPECT_EQ(presses(0, a), 1);
  ASSERT_TRUE(tb::GameRunner::leftButton(false));
}

TEST_F(MenuEngineTest, APointerExactlyOnAnEdgeIsNotOverTheItem) {
  showMenu(0);
  // The first item spans x 0.375 to 0.625 (pixels 384 to 640) and y 0.3125 to 0.375
  // (pixels 240 to 288) of the 1024 × 768 window.
  ASSERT_EQ(g_app.window->getWidth(), 1024u);
  ASSERT_EQ(g_app.window->getHeight(), 768u);
  const int before = pressCount();
  struct Case {
    int x, y;
    bool over;
  };
  const Case cases[] = {{384, 260, false}, {385, 260, true}, {640, 260, false}, {639, 260, true},
                        {500, 240, false}, {500, 241, true}, {500, 288, false}, {500, 287, true}};
  int expected = before;
  for (const Case& c : cases) {
    ASSERT_TRUE(tb::GameRunner::pointerToPixel(c.x, c.y));
    tb::GameRunner::frame();
    EXPECT_EQ(owner().light.claimed == 1, c.over) << c.x << "," << c.y;
    ASSERT_TRUE(tb::GameRunner::leftButton(true));
    ASSERT_TRUE(tb::GameRunner::leftButton(false));
    tb::GameRunner::frame();
    if (c.over) ++expected;
    EXPECT_EQ(pressCount(), expected) << c.x << "," << c.y;
  }
}

TEST_F(MenuEngineTest, TheLightFollowsThePointerAndBelongsToTheHigherMenu) {
  showMenu(0);
  pointAt(owner().first);
  ASSERT_TRUE(tb::GameRunner::framesUntil([] { return owner().light.state == 2; }, 100));
  EXPECT_TRUE(tb::GameRunner::element("MenuLight")->isVisible());
  // Without a light rectangle of its own the item's rectangle is lit.
  EXPECT_FLOAT_EQ(tb::GameRunner::element("MenuLight")->getLeft(), 0.375f);
  EXPECT_FLOAT_EQ(tb::GameRunner::element("MenuLight")->getWidth(), 0.25f);
  EXPECT_FLOAT_EQ(owner().light.level, 1.f);
  // Off the items the light fades out in a third of a second.
  const int off = g_frame.gameClock;
  ASSERT_TRUE(tb::GameRunner::pointerToPixel(2, 2));
  ASSERT_TRUE(tb::GameRunner::framesUntil([] { return owner().light.state == 0; }, 100));
  EXPECT_NEAR(g_frame.gameClock - off, 340, 45);
  EXPECT_FALSE(tb::GameRunner::element("MenuLight")->isVisible());
  // With the dialog shown too, the dialog's pass takes the light from the menu under it.
  showMenu(1);
  pointAt(owner().first);
  tb::GameRunner::frames(20);
  EXPECT_EQ(owner().light.level, 0.f);
  EXPECT_FALSE(tb::GameRunner::element("MenuLight")->isVisible());
  tb::GameRunner::notify("test_menu", 201);
  ASSERT_TRUE(tb::GameRunner::framesUntil([] { return owner().light.state == 2; }, 100));
}

TEST_F(MenuEngineTest, ACheckBoxFlipsOnAClickAndBlendsItsPasses) {
  ITEM& box = owner().menus[0].items[owner().check];
  ASSERT_EQ(box.checkState, 0);
  EXPECT_FLOAT_EQ(tb::GameRunner::passAlpha("tm/check2pass", 1), 1.f);
  // A click while the menu fades in: the press handler does not act, the box keeps its state.
  tb::GameRunner::notify("test_menu", 100);
  pointAt(owner().check);
  ASSERT_TRUE(tb::GameRunner::leftButton(true));
  ASSERT_TRUE(tb::GameRunner::leftButton(false));
  ASSERT_NE(owner().menus[0].state, MENU_SHOWN);
  EXPECT_EQ(box.checkState, 0);
  EXPECT_EQ(presses(0, owner().check), 0);
  ASSERT_TRUE(tb::GameRunner::framesUntil([] { return owner().menus[0].state == MENU_SHOWN; }, 100));
  // Shown: the click flips it, and the passes cross over in a third of a second.
  pointAt(owner().check);
  ASSERT_TRUE(tb::GameRunner::leftButton(true));
  const int flip = g_frame.gameClock;
  ASSERT_TRUE(tb::GameRunner::leftButton(false));
  EXPECT_EQ(box.checkState, 1);
  EXPECT_EQ(presses(0, owner().check), 1);
  ASSERT_TRUE(tb::GameRunner::framesUntil([&] { return box.checkAlpha == 1.f; }, 100));
  EXPECT_NEAR(g_frame.gameClock - flip, 340, 45);
  tb::GameRunner::frame();
  EXPECT_FLOAT_EQ(tb::GameRunner::passAlpha("tm/check2pass", 0), 1.f);
  EXPECT_FLOAT_EQ(tb::GameRunner::passAlpha("tm/check2pass", 1), 0.f);
  // The indicator sits left of the text, centred on it vertically.
  Ogre::OverlayElement* ball = tb::GameRunner::element("TestCheckBall");
  EXPECT_FLOAT_EQ(ball->getLeft(), box.x - box.sx / 2);
  EXPECT_NEAR(ball->getTop(), box.y + box.sy / 2 - 0.0416667f / 2, 1e-6f);
  ASSERT_TRUE(tb::GameRunner::leftButton(true));
  ASSERT_TRUE(tb::GameRunner::leftButton(false));
  EXPECT_EQ(box.checkState, 0);
}

TEST_F(MenuEngineTest, VolumesPlaceTheKnobOverTheMiddleHalfOfTheBar) {
  const ITEM& knob = owner().menus[0].items[owner().knob];
  // The bar's left edge is at 0.125 of its border, 0.25 wide; the knob is 0.0625 wide.
  struct Case {
    int vol;
    float x;
  };
  for (const Case c : {Case{100, 0.125f + 0.75f * 0.25f - 0.03125f}, Case{0, 0.125f + 0.25f * 0.25f - 0.03125f},
                       Case{50, 0.125f + 0.5f * 0.25f - 0.03125f}}) {
    tb::GameRunner::notify("test_menu", 1000 + c.vol);
    tb::GameRunner::frame();
    EXPECT_FLOAT_EQ(knob.x, c.x) << c.vol;
    EXPECT_FLOAT_EQ(owner().volumes[0].level, c.vol * 0.01f);
    showMenu(0);
    EXPECT_FLOAT_EQ(tb::GameRunner::element("TestKnob")->getLeft(), c.x) << "the knob stays where it was put";
    tb::GameRunner::notify("test_menu", 200);
    tb::GameRunner::framesUntil([] { return owner().menus[0].state == MENU_HIDDEN; }, 100);
  }
}

TEST_F(MenuEngineTest, ADraggedKnobStopsAtTheEndAndLetsGoWhenThePointerLeavesIt) {
  tb::GameRunner::notify("test_menu", 1050);
  tb::GameRunner::frame();
  showMenu(0);
  const ITEM& knob = owner().menus[0].items[owner().knob];
  const float hi = 0.125f + 0.75f * 0.25f - 0.03125f;
  float x = 0, y = 0;
  centreOf(owner().knob, x, y);
  const int px = static_cast<int>(x * 1024), py = static_cast<int>(y * 768);
  ASSERT_TRUE(tb::GameRunner::pointerToPixel(px, py));
  ASSERT_TRUE(tb::GameRunner::leftButton(true));
  EXPECT_EQ(owner().volumes[0].dragging, 1);
  EXPECT_EQ(kt::countOf(tb::GameRunner::log(), "test_menu: sound 0 on"), 1);
  // The knob follows the pointer to the right, then stops at the end while the pointer goes on.
  int step = 0;
  for (; step < 40 && owner().volumes[0].dragging; ++step) {
    ASSERT_TRUE(tb::GameRunner::pointerToPixel(px + 8 * (step + 1), py));
    EXPECT_LE(knob.x, hi);
  }
  EXPECT_EQ(owner().volumes[0].dragging, 0) << "the pointer left the knob with the button held";
  EXPECT_FLOAT_EQ(knob.x, hi);
  EXPECT_EQ(owner().volumes[0].vol, 100);
  EXPECT_NE(tb::GameRunner::log().find("test_menu: volume 0 100"), std::string::npos);
  EXPECT_EQ(kt::countOf(tb::GameRunner::log(), "test_menu: sound 0 off"), 1);
  // Back over the knob with the button still held: no drag without a new press.
  centreOf(owner().knob, x, y);
  ASSERT_TRUE(tb::GameRunner::pointerTo(x, y));
  ASSERT_TRUE(tb::GameRunner::pointerTo(x - 0.1f, y));
  EXPECT_FLOAT_EQ(knob.x, hi);
  ASSERT_TRUE(tb::GameRunner::leftButton(false));
  EXPECT_EQ(tb::GameRunner::problems(), "");
}

}  // namespace
