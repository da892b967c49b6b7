// The panel's menus and the inventory counters on the game interface's fixture location:
// the buttons as built, the lights that follow their slots, the back button's slide, pulse
// and sweep, hovering and clicking with the real pointer (xdotool in the game's X window),
// the buttons' actions, the counter of a pick task recounted at its finds' landings, and the
// skip button of a dialog. The game is a restored one outside every chapter; what it holds
// besides (items, the hint's charge) comes from the save of a location made afresh. Two
// threads of the fixture's own, built as a scenario builds its threads, start a dialog with
// the skip button and a pick task of twelve hidden objects when their stand-ins answer. Three
// cases at the end call the interface's own functions for what no route of the game reaches.
// Real Ogre with the GL render system; the objects the interface talks to are the test bed's
// echoes and stand-ins.
#include "ChapterStart.h"
#include "GameRunner.h"
#include "PanelSlots.h"
#include "TestSupport.h"
#include "app/GameApp.h"
#include "probes/Panel.h"
#include "probes/PanelMenus.h"
#include "probes/ReadOut.h"
#include "probes/Unreached.h"
#include "sc-hdr/ginterface/PlayThreads.h"
#include "sc-hdr/tables/MenuButtons.h"
#include "sc-hdr/tables/RoomTables.h"

#include <OgreMaterialManager.h>
#include <OgreOverlay.h>
#include <OgreOverlayContainer.h>
#include <OgreOverlayElement.h>
#include <OgreOverlayManager.h>
#include <OgrePass.h>
#include <OgreTechnique.h>
#include <OgreTextAreaOverlayElement.h>
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

namespace {

using tb::occurrences;
using Menu = readout::PanelMenuState;
// Game variables of a save, by their set-up names ("var.<name>").
using Vars = std::map<std::string, std::string>;

// The stand-ins whose answers move the fixture's threads on: to a dialog with the skip button,
// and to a pick task.
constexpr const char* kDialogCue = "kit_dialog_cue";
constexpr const char* kPickCue = "kit_pick_cue";
constexpr int kSkippableDialog = 1001;
// The pick task's item and its twelve hidden objects, "01_05_az_hidden_01" to "_12".
constexpr int kHiddenItem = 117;
constexpr const char* kHidden = "01_05_az_hidden";
constexpr int kHiddenCount = 12;

std::string twoDigits(int i) { return (i < 10 ? "0" : "") + std::to_string(i); }

std::vector<std::string> hiddenObjects() {
  std::vector<std::string> names;
  for (int i = 1; i <= kHiddenCount; ++i) names.push_back(kHidden + ("_" + twoDigits(i)));
  return names;
}

// The hint only records; the front end answers after a third of a second; the puzzle
// bases and the dialog room's base answer at once; the dialog player and the threads' cues
// only record (the tests answer for them); and boxes for the hidden objects, none found.
std::string extraNodes() {
  return tb::standIn("00_hint") + tb::echoNode("interface", 300) + tb::echoNode("04_10_base", 0) +
         tb::echoNode("04_25_base", 0) + tb::standIn("02_dialogs") + tb::standIn(kDialogCue) + tb::standIn(kPickCue) +
         tb::zoneBoxes(hiddenObjects());
}

// A restored game outside every chapter whose save holds no item, an empty hint charge and
// the fixture's two threads at their first tasks, with these variables besides (they win).
Vars savedGame(const Vars& more = {}) {
  Vars vars = {
      {"var.00_ginterface_help_progress", "0"}, {"var.thread_00_cur__TASK", "0"}, {"var.thread_01_cur__TASK", "0"}};
  for (int i = 0; i < 10; ++i) vars["var.item_" + twoDigits(i) + "_id"] = "0";
  for (const auto& p : more) vars[p.first] = p.second;
  return panel::restoredOutsideStory(vars);
}

class PanelMenus : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (s_dir) return;
    s_dir = &kt::programDir("panelmenus");
    tb::GameRunner::start(s_dir->path(), savedGame(), extraNodes());
    tb::GameRunner::frames(5);
    startGame();
  }
  void SetUp() override {
    g_app.options.setVarI("00_fader_busy", 0);
    pointAt(512, 200);  // away from every button
    ASSERT_TRUE(tb::GameRunner::framesUntil(
        [] { return readout::panelActive() == 1 && !readout::panelHintButton().value().hintRuns; }, 100));
  }

  // The game of the game interface just made: the fixture's threads, then the loader's 555
  // that starts them. What the start logs is the start's, not the panel's (a restore finds
  // no saved close-up and says so).
  static void startGame() {
    PlayThreads* threads = readout::playThreads();
    ASSERT_TRUE(threads) << "no game interface";
    threads->threadAdd();
    threads->threadName("skip_dialog");
    threads->taskAddNotify(kDialogCue, 1);
    threads->taskAddDialog(kSkippableDialog);
    threads->lastThread()->loop = 1;
    threads->threadAdd();
    threads->threadName("hidden");
    threads->taskAddNotify(kPickCue, 1);
    ASSERT_TRUE(threads->__TASKAddObjEx(TT_PICK, kHiddenItem, kHidden, kHiddenCount, nullptr, nullptr, 1, 0));
    tb::GameRunner::notify("00_game_interface", 555, "00_loader");
    ASSERT_TRUE(tb::GameRunner::framesUntil([] { return readout::gameInterfaceStarted() == 1; }, 20));
    tb::GameRunner::frames(5);
    s_startProblems = tb::GameRunner::problems().size();
  }
  // The location made afresh from the save with these variables, and its game started.
  static void restore(const Vars& more) {
    kt::writeFile(s_dir->file("saved.scene"), tb::startScene(savedGame(more), extraNodes()));
    ASSERT_TRUE(tb::loadInPlace("saved.scene")) << "a new game interface ticks";
    startGame();
  }
  // A game restored from the save with these variables for the scope; the plain save again
  // after it.
  class RestoredGame {
   public:
    explicit RestoredGame(const Vars& more) { restore(more); }
    ~RestoredGame() { restore({}); }
    RestoredGame(const RestoredGame&) = delete;
    RestoredGame& operator=(const RestoredGame&) = delete;
  };

  // The pick cue's answer starts the pick task: its item enters the first free slot (the
  // slot, or -1 when it enters none) with its twelve objects to find.
  static void startPickTask(int& slot) {
    tb::GameRunner::notify("00_game_interface", 1, kPickCue);
    tb::GameRunner::frame();
    slot = panel::slotOf(kHiddenItem);
    ASSERT_GE(slot, 0) << "the item entered no slot";
  }
  // The dialog cue's answer starts the thread's dialog, which shows the skip button; the
  // dialog player's answer ends it.
  static void startDialog() {
    tb::GameRunner::notify("00_game_interface", 1, kDialogCue);
    ASSERT_TRUE(tb::GameRunner::framesUntil([] { return menu(4) == Menu::kShown; }, 10));
  }
  static void endDialog() {
    tb::GameRunner::notify("00_game_interface", kSkippableDialog, "02_dialogs");
    tb::GameRunner::frame();
  }
  static bool focusBecomes(int focused) {
    return tb::GameRunner::framesUntil([&] { return tb::GameRunner::var("00_skip_dlg_focused") == focused; }, 10);
  }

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
  static Menu menu(int m) { return readout::panelMenuState(m); }
  static readout::PanelBackButton backButton() { return readout::panelBackButton().value(); }
  static readout::PanelButtonOver over(int menu, int button) { return readout::panelButtonOver(menu, button).value(); }
  static readout::PanelCounter counter(int i) { return readout::panelCounter(i).value(); }
  static float charge() { return readout::panelHintButton().value().charge; }

  // The real pointer at (x, y) of the 1024 x 768 design grid, once the game has read it.
  static void pointAt(float x, float y) {
    ASSERT_TRUE(tb::GameRunner::pointerTo(x / 1024, y / 768))
        << "the game did not see the pointer at " << x << ", " << y;
  }
  static void click() {
    ASSERT_TRUE(tb::GameRunner::leftButton(true)) << "the game saw no press";
    ASSERT_TRUE(tb::GameRunner::leftButton(false)) << "no release";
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

TEST_F(PanelMenus, ButtonsStandWhereTheTableSaysAsBuilt) {
  // A panel just built, on the location made afresh.
  ASSERT_NO_FATAL_FAILURE(restore({}));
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
    EXPECT_NEAR(e->getWidth(), bar ? charge() * 0.05f : r.w / 1024, 1e-5);
    EXPECT_NEAR(e->getHeight(), bar ? 0.025f : r.h / 768, 1e-5);
    EXPECT_EQ(e->getMaterialName(), std::string("00_ginterface/menuitems/") + r.material);
  }
  const size_t counts[] = {25, 2, 0, 1, 1, 10};
  for (int m = 0; m < 6; ++m) EXPECT_EQ(readout::panelMenuButtons(m).size(), counts[m]) << m;

  // The menu button is hovered only over its inner 72 x 72; a slot button's rectangle
  // starts 17 pixels into its picture; the counter backgrounds are never hovered.
  const readout::PanelButtonOver menuButton = over(0, 0);
  EXPECT_NEAR(menuButton.position[0], 946.0f / 1024, 1e-6);
  EXPECT_NEAR(menuButton.position[1], 688.0f / 768, 1e-6);
  EXPECT_NEAR(menuButton.size[0], 72.0f / 1024, 1e-6);
  EXPECT_NEAR(menuButton.size[1], 72.0f / 768, 1e-6);
  EXPECT_NEAR(over(0, 4).position[0], (-16.0f + 17) / 1024, 1e-6);
  EXPECT_EQ(readout::panelMenuButtons(0).at(4).disabled, 1);
  EXPECT_FALSE(over(0, 13).ownHighlight);
  EXPECT_FLOAT_EQ(over(0, 13).size[0], 0);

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
    const std::string nn = twoDigits(i);
    auto* t = dynamic_cast<Ogre::TextAreaOverlayElement*>(element("Counter_" + nn));
    ASSERT_TRUE(t) << i;
    EXPECT_EQ(t->getFontName(), "00_font_counter_" + nn);
    ASSERT_TRUE(t->getMaterial());
    EXPECT_EQ(t->getMaterial()->getName(), "Fonts/00_font_counter_" + nn);
    EXPECT_FALSE(t->isVisible()) << "hidden after set-up";
  }
  EXPECT_EQ(tb::GameRunner::problems().substr(s_startProblems), "");
}

TEST_F(PanelMenus, ALightStandsWhereItsSlotButtonIsWhileItGlidesAndAtRest) {
  // A save of five items in slots 0 to 4; the pick task's item enters slot 5, whose button
  // (8) glides into its row.
  Vars vars;
  const int items[] = {101, 104, 121, 130, 135};
  for (int i = 0; i < 5; ++i) panel::savedSlot(vars, i, items[i]);
  RestoredGame saved(vars);
  ASSERT_FALSE(HasFatalFailure());
  int slot = -1;
  ASSERT_NO_FATAL_FAILURE(startPickTask(slot));
  ASSERT_EQ(slot, 5);
  Ogre::OverlayElement* light = element("__MenuItem_05__GameInterface/Lights");
  ASSERT_TRUE(light);
  EXPECT_EQ(light->getMaterialName(), "00_ginterface/menuitems/inv_light_06");
  auto button = [] { return readout::panelMenuButtons(0).at(8).picture.position; };
  const std::array<float, 2> from = button();
  int glided = 0;
  for (; glided < 300 && !panel::slotAtRest(slot); ++glided) {
    ASSERT_NEAR(light->getLeft(), button()[0], 1e-5) << "frame " << glided;
    ASSERT_NEAR(light->getTop(), button()[1], 1e-5) << "frame " << glided;
    tb::GameRunner::frame();
  }
  ASSERT_TRUE(panel::slotAtRest(slot));
  EXPECT_GT(glided, 10) << "the button glided";
  EXPECT_NE(button(), from);
  EXPECT_NEAR(light->getLeft(), button()[0], 1e-5);
  EXPECT_NEAR(light->getTop(), button()[1], 1e-5);
  EXPECT_EQ(tb::GameRunner::problems().substr(s_startProblems), "");
}

TEST_F(PanelMenus, TheBackButtonSlidesInWithinHalfASecondAndPulses) {
  enterRoom(1, 1);
  ASSERT_TRUE(tb::GameRunner::framesUntil([] { return menu(1) == Menu::kHidden; }, 100));
  Ogre::OverlayElement* back = element("__MenuItem_00__GameInterfaceBack");
  EXPECT_NEAR(back->getTop(), 1.2f, 1e-5);

  enterRoom(1, 3);  // a room with the back button
  EXPECT_EQ(backButton().lastShownMenu, 1);
  int frames = 0;
  float midway = 0;
  while (menu(1) != Menu::kShown && frames < 100) {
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
  while (backButton().pulsePhase < backButton().pulseEnd && alphas.size() < 200) {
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

  // Back in a room without it, the button slides out too.
  setRoom(1, 1);
  tb::GameRunner::notify("00_game_interface", 555, "00_loader");
  tb::GameRunner::frame();
  EXPECT_EQ(menu(1), Menu::kHiding);
  EXPECT_FALSE(element("__MenuItemFx_00__GameInterfaceBackFx")->isVisible());
  ASSERT_TRUE(tb::GameRunner::framesUntil([] { return menu(1) == Menu::kHidden; }, 100));
  EXPECT_NEAR(back->getTop(), 1.2f, 1e-5);
}

TEST_F(PanelMenus, TheHintButtonTipsOnlyWhenChargedAndSlotsOnlyInTheirInnerSquare) {
  // A save with half a charge, and item 117 ready in slot 0.
  Vars vars = {{"var.00_ginterface_help_progress", "50"}};
  panel::savedSlot(vars, 0, kHiddenItem);
  RestoredGame saved(vars);
  ASSERT_FALSE(HasFatalFailure());
  enterRoom(1, 1);
  ASSERT_TRUE(tb::GameRunner::framesUntil([] { return menu(0) == Menu::kShown; }, 10));
  ASSERT_NEAR(charge(), 0.5f, 0.01f);
  const size_t mark = tb::GameRunner::log().size();
  pointAt(40, 726);
  tb::GameRunner::frames(20);
  EXPECT_EQ(since(mark).find("test_echo 00_hint: notify 2001"), std::string::npos);
  EXPECT_FLOAT_EQ(highlightAlpha("hint_fx"), 0) << "no highlight below full charge";
  pointAt(512, 200);
  tb::GameRunner::frames(60);

  // The charge fills over game time.
  for (int i = 0; i < 1000 && charge() < 1; ++i) tb::GameRunner::frame(0.5f);
  ASSERT_EQ(charge(), 1);
  const size_t charged = tb::GameRunner::log().size();
  pointAt(40, 726);
  ASSERT_TRUE(loggedSince(charged, "test_echo 00_hint: notify 2001 from none"));
  ASSERT_TRUE(tb::GameRunner::framesUntil([] { return highlightAlpha("hint_fx") > 0.99f; }, 20))
      << "the highlight fades in within a sixth of a second";
  EXPECT_EQ(occurrences(since(charged), "test_echo 00_hint: notify 2001"), 1) << "once per entry";
  const size_t left = tb::GameRunner::log().size();
  pointAt(512, 200);
  EXPECT_TRUE(loggedSince(left, "test_echo 00_hint: notify 100 from none")) << "the tooltip goes when leaving";

  // Slot 0's button at rest in its row; the spots are design pixels from its corner.
  ASSERT_EQ(panel::slotOf(kHiddenItem), 0);
  ASSERT_TRUE(tb::GameRunner::framesUntil([] { return panel::slotAtRest(0); }, 300));
  const std::array<float, 2> at = readout::panelMenuButtons(0).at(3).picture.position;
  struct Spot {
    float x, y;
    bool tip;
  };
  const Spot spots[] = {{5, 5, false}, {12, 100, false}, {117, 50, false}, {26, 26, true}, {102, 102, true}};
  for (const Spot& p : spots) {
    SCOPED_TRACE(std::to_string(p.x) + ", " + std::to_string(p.y));
    const size_t spot = tb::GameRunner::log().size();
    pointAt(at[0] * 1024 + p.x, at[1] * 768 + p.y);
    tb::GameRunner::frames(5);
    EXPECT_EQ(since(spot).find("test_echo 00_hint: notify 2117 from none") != std::string::npos, p.tip);
    pointAt(600, 200);
    tb::GameRunner::frames(5);
  }
}

TEST_F(PanelMenus, InAPuzzleRoomTheBackButtonWaitsForItsSweepThenAsksToSkip) {
  enterRoom(1, 17);  // puzzle 1
  ASSERT_TRUE(tb::GameRunner::framesUntil([] { return menu(1) == Menu::kShown; }, 50));
  EXPECT_NEAR(element("__MenuItem_00__GameInterfaceBack")->getTop(), 740.0f / 768, 1e-4);
  EXPECT_NEAR(element("__MenuItem_01__GameInterfaceBack")->getTop(), 1.0f, 1e-4);
  EXPECT_EQ(element("__MenuItemBt_00__GameInterface/Button")->getCaption().asUTF8(), "Skip");
  EXPECT_GT(backButton().sweepSeconds, 28.0f);
  EXPECT_NEAR(backScroll(), 0.3f, 0.02f) << "the sweep starts at one side";

  const size_t early = tb::GameRunner::log().size();
  clickAt(512, 757);
  tb::GameRunner::frames(5);
  EXPECT_EQ(since(early).find("test_echo interface: notify 90"), std::string::npos) << "ignored during the sweep";
  EXPECT_EQ(readout::panelActive(), 1);

  tb::GameRunner::frames(70, 0.5f);
  EXPECT_FLOAT_EQ(backButton().sweepSeconds, 0);
  EXPECT_NEAR(backScroll(), -0.3f, 0.01f);
  const size_t late = tb::GameRunner::log().size();
  click();
  ASSERT_TRUE(loggedSince(late, "test_echo interface: notify 90 from 00_game_interface"));
  EXPECT_EQ(readout::panelActive(), 0);
  EXPECT_EQ(readout::panelWait().value().awaitedValue, 90);
  EXPECT_EQ(readout::panelWait().value().answerCount, 2);
  ASSERT_TRUE(tb::GameRunner::framesUntil([] { return readout::panelActive() == 1; }, 100));
  EXPECT_EQ(since(late).find("04_10_base: notify 299"), std::string::npos);
  // The puzzle's help button asks for its rules tip.
  EXPECT_EQ(menu(3), Menu::kShown);
  const size_t help = tb::GameRunner::log().size();
  clickAt(40, 726);
  ASSERT_TRUE(loggedSince(help, "test_echo interface: notify 16001 from 00_game_interface"));
  ASSERT_TRUE(tb::GameRunner::framesUntil([] { return readout::panelActive() == 1; }, 100));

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
  ASSERT_TRUE(tb::GameRunner::framesUntil([] { return readout::panelActive() == 1; }, 100));

  // In the dialog room of location 4 the low button acts at once.
  enterRoom(4, 25);
  EXPECT_FLOAT_EQ(backButton().sweepSeconds, 0);
  ASSERT_TRUE(tb::GameRunner::framesUntil([] { return menu(1) == Menu::kShown; }, 50));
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
  ASSERT_TRUE(tb::GameRunner::framesUntil([] { return menu(1) == Menu::kShown; }, 50));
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
  // A save with 57 hundredths of a charge; the variable it came from is emptied, so that
  // only the menu button's save can fill it again.
  RestoredGame saved(Vars{{"var.00_ginterface_help_progress", "57"}});
  ASSERT_FALSE(HasFatalFailure());
  g_app.options.setVarI("00_ginterface_help_progress", 0);
  enterRoom(1, 1);
  const size_t mark = tb::GameRunner::log().size();
  clickAt(982, 724);
  ASSERT_TRUE(loggedSince(mark, "test_echo interface: notify 99 from 00_game_interface"));
  // The waiting panel charges no more: the charge is the one saved.
  ASSERT_GE(charge(), 0.57f);
  ASSERT_LT(charge(), 0.58f);
  EXPECT_EQ(tb::GameRunner::var("00_ginterface_help_progress"), 57);
  EXPECT_NE(since(mark).find("test_echo 00_tutorial: notify 100 from 00_game_interface"), std::string::npos);
  EXPECT_EQ(readout::panelActive(), 0);
  // While the front end is open, another click does nothing.
  const size_t waiting = tb::GameRunner::log().size();
  click();
  EXPECT_EQ(since(waiting).find("00_tutorial: notify 100"), std::string::npos);
  ASSERT_TRUE(loggedSince(mark, "test_echo interface: answers 99 to 00_game_interface", 100));
  ASSERT_TRUE(tb::GameRunner::framesUntil([] { return readout::panelActive() == 1; }, 10));

  // A fade in progress blocks the buttons.
  g_app.options.setVarI("00_fader_busy", 1);
  const size_t busy = tb::GameRunner::log().size();
  click();
  tb::GameRunner::frames(5);
  EXPECT_EQ(since(busy).find("notify 99"), std::string::npos);
  EXPECT_EQ(since(busy).find("00_tutorial: notify 100"), std::string::npos);
  EXPECT_EQ(readout::panelActive(), 1);
  g_app.options.setVarI("00_fader_busy", 0);
  pointAt(512, 200);
}

TEST_F(PanelMenus, ACounterShowsItsCountAndRecountsFromItsPickTask) {
  RestoredGame fresh(Vars{});
  ASSERT_FALSE(HasFatalFailure());
  enterRoom(1, 1);
  const _PLAY_THREAD* thread = readout::playThreads()->getThread("hidden");
  ASSERT_TRUE(thread);
  ASSERT_EQ(thread->tasks.at(1).objectCount, 12);
  int slot = -1;
  ASSERT_NO_FATAL_FAILURE(startPickTask(slot));
  const std::string nn = twoDigits(slot);
  auto* text = element("Counter_" + nn);
  ASSERT_TRUE(text);
  EXPECT_TRUE(text->isVisible());
  EXPECT_EQ(text->getCaption().asUTF8(), "12");
  EXPECT_EQ(tb::GameRunner::var("item_" + nn + "_num"), 12);
  Ogre::OverlayElement* bg = element("__MenuItem_" + twoDigits(13 + slot) + "__GameInterfaceNum");
  ASSERT_TRUE(bg);
  EXPECT_EQ(bg->getMaterialName(), "00_ginterface/menuitems/num_" + nn);
  EXPECT_NEAR(counter(slot).x, counter(slot).wideX, 1e-6);

  // The number and its background fade in together over two seconds.
  tb::GameRunner::frames(50);
  EXPECT_NEAR(counter(slot).alpha, 0.5f, 0.03f);
  EXPECT_NEAR(tb::GameRunner::passAlpha("Fonts/00_font_counter_" + nn, 0), counter(slot).alpha, 1e-5);
  EXPECT_NEAR(tb::GameRunner::passAlpha("00_ginterface/menuitems/num_" + nn, 0), 0.5f, 0.03f);
  ASSERT_TRUE(
      tb::GameRunner::framesUntil([&] { return counter(slot).state == readout::PanelCounterState::kShown; }, 60));
  EXPECT_FLOAT_EQ(counter(slot).alpha, 1);
  // It stands by its background.
  EXPECT_NEAR(text->getLeft(), bg->getLeft() + 0.03125f, 1e-5);
  EXPECT_NEAR(text->getTop(), bg->getTop(), 1e-5);
  EXPECT_NEAR(static_cast<Ogre::TextAreaOverlayElement*>(text)->getCharHeight(), 0.03125f, 1e-6);

  // Three objects found: two fly to the slot (the third finds both flights in the air), and
  // the first landing counts all three.
  const std::vector<std::string> hidden = hiddenObjects();
  const int landed = tb::heard("00_movies", 6003, "00_game_interface");
  for (int i = 0; i < 3; ++i) tb::GameRunner::notify("00_game_interface", 777, hidden[i]);
  ASSERT_TRUE(tb::GameRunner::framesUntil(
      [&] { return tb::heard("00_movies", 6003, "00_game_interface") == landed + 2; }, 200));
  EXPECT_EQ(text->getCaption().asUTF8(), "9");
  EXPECT_EQ(tb::GameRunner::var("item_" + nn + "_num"), 9);
  EXPECT_EQ(counter(slot).count, 9);
  EXPECT_NEAR(counter(slot).x, counter(slot).narrowX, 1e-6);
  EXPECT_EQ(bg->getMaterialName(), "00_ginterface/menuitems/num_" + nn);

  // While the panel is hidden the numbers are drawn below the screen.
  tb::GameRunner::notify("00_game_interface", 68);
  tb::GameRunner::frames(2);
  EXPECT_EQ(menu(0), Menu::kHidden);
  EXPECT_FLOAT_EQ(text->getTop(), 1.0f);
  // A room entered meanwhile shows no panel.
  tb::GameRunner::notify("00_game_interface", 555, "00_loader");
  tb::GameRunner::frames(2);
  EXPECT_EQ(menu(0), Menu::kHidden) << "not while the interface is hidden";
  tb::GameRunner::notify("00_game_interface", 69);
  tb::GameRunner::frames(2);
  EXPECT_NEAR(text->getTop(), bg->getTop(), 1e-5);

  // The other nine found at once: the task is done, its counter goes, and the landings of
  // the flights still in the air change nothing.
  for (int i = 3; i < kHiddenCount; ++i) tb::GameRunner::notify("00_game_interface", 777, hidden[i]);
  tb::GameRunner::frame();
  EXPECT_FALSE(text->isVisible());
  EXPECT_EQ(counter(slot).count, 0);
  EXPECT_EQ(over(0, 13 + slot).hover, readout::PanelHover::kFadingOut);
  ASSERT_TRUE(tb::GameRunner::framesUntil(
      [&] { return tb::heard("00_movies", 6003, "00_game_interface") == landed + 4; }, 200));
  EXPECT_EQ(text->getCaption().asUTF8(), "9");
  EXPECT_EQ(tb::GameRunner::var("item_" + nn + "_num"), 9);
  EXPECT_EQ(counter(slot).count, 0);
}

TEST_F(PanelMenus, TheSkipDialogButtonFocusesWhileHovered) {
  ASSERT_NO_FATAL_FAILURE(startDialog());
  pointAt(512, 640);
  EXPECT_TRUE(focusBecomes(1));
  pointAt(512, 200);
  EXPECT_TRUE(focusBecomes(0));
  pointAt(512, 640);
  ASSERT_TRUE(focusBecomes(1));
  // The dialog's end hides the button and brings the panel back.
  endDialog();
  EXPECT_EQ(menu(4), Menu::kHidden);
  EXPECT_NE(menu(0), Menu::kHidden);
  pointAt(512, 200);
}

// No route of the game hides "the menu shown last" (-1) or counts a landing for no slot:
// these cases call the interface's own functions (probes/Unreached.h).
TEST_F(PanelMenus, HidingMinusOneHidesTheMenuShownLast) {
  enterRoom(1, 1);
  enterRoom(1, 3);
  ASSERT_TRUE(tb::GameRunner::framesUntil([] { return menu(1) == Menu::kShown; }, 50));
  ASSERT_EQ(backButton().lastShownMenu, 1);
  ASSERT_TRUE(element("__MenuItemFx_00__GameInterfaceBackFx")->isVisible());
  ASSERT_TRUE(unreached::hideMenu(-1));
  EXPECT_EQ(menu(1), Menu::kHiding);
  EXPECT_FALSE(element("__MenuItemFx_00__GameInterfaceBackFx")->isVisible());
  ASSERT_TRUE(tb::GameRunner::framesUntil([] { return menu(1) == Menu::kHidden; }, 100));
  EXPECT_NEAR(element("__MenuItem_00__GameInterfaceBack")->getTop(), 1.2f, 1e-5);
  enterRoom(1, 1);
}

TEST_F(PanelMenus, ALandingForNoSlotChangesNoCounter) {
  RestoredGame fresh(Vars{});
  ASSERT_FALSE(HasFatalFailure());
  int slot = -1;
  ASSERT_NO_FATAL_FAILURE(startPickTask(slot));
  auto counters = [] {
    std::vector<std::string> shown;
    for (int i = 0; i < 10; ++i)
      shown.push_back(element("Counter_" + twoDigits(i))->getCaption().asUTF8() + " " +
                      std::to_string(counter(i).count) + " " +
                      std::to_string(tb::GameRunner::var("item_" + twoDigits(i) + "_num")));
    return shown;
  };
  const std::vector<std::string> before = counters();
  EXPECT_EQ(before.at(slot), "12 12 12");
  ASSERT_TRUE(unreached::updateCounter(-1));
  EXPECT_EQ(counters(), before);
}

// The dialog's end hides the skip button under a pointer that rests on it: its focus ends
// at once and for good, or the next ordinary click would skip a dialog.
TEST_F(PanelMenus, HidingTheSkipDialogButtonClearsItsFocus) {
  ASSERT_NO_FATAL_FAILURE(startDialog());
  pointAt(512, 640);
  ASSERT_TRUE(focusBecomes(1));
  endDialog();
  ASSERT_EQ(menu(4), Menu::kHidden);
  EXPECT_EQ(tb::GameRunner::var("00_skip_dlg_focused"), 0);
  tb::GameRunner::frames(50);
  EXPECT_EQ(tb::GameRunner::var("00_skip_dlg_focused"), 0) << "the hidden button keeps its focus";
  pointAt(512, 200);
}

}  // namespace
