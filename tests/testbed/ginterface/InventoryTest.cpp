// The inventory on the game interface's fixture location: items entering their slots and
// gliding to their rows, the counter and the light of a collecting item, removal and the
// slot freed by its button, the top row in the right-aligned rooms, the panel caption,
// taking an item with the real pointer (xdotool in the game's X window) and letting it go,
// the pick flights toward a slot with their bursts, the hover growth and the bounce home, the
// item previews, and the inventory of a saved game restored with its location. Where the
// game gives the items, they come from a restored game, from the finds of location 1's
// first chapter as its scenario builds it, or from threads a case builds on the location
// made anew (pick, remove and use tasks, moved on by stand-ins' answers and zones' finds).
// Real Ogre with the GL render system.
#include "ChapterStart.h"
#include "GameRunner.h"
#include "PanelSlots.h"
#include "SceneXml.h"
#include "TestSupport.h"
#include "app/GameApp.h"
#include "input/Picking.h"
#include "objects/GameObject.h"
#include "probes/Inventory.h"
#include "probes/PanelMenus.h"
#include "probes/ReadOut.h"
#include "probes/Slots.h"
#include "probes/Unreached.h"
#include "sc-hdr/ginterface/PlayThreads.h"
#include "services/ObjectServices.h"
#include "services/OverlayServices.h"
#include "services/ScreenServices.h"

#include <OgreEntity.h>
#include <OgreHardwarePixelBuffer.h>
#include <OgreOverlayElement.h>
#include <OgreParticleEmitter.h>
#include <OgreParticleSystem.h>
#include <OgreRenderTargetListener.h>
#include <OgreRenderTexture.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSubEntity.h>
#include <OgreTextureManager.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

std::string box(const std::string& name) { return tb::boxNode(name); }

// The hint and the sound player record; a door and four boxes are the zones. The door
// stands beside the boxes and reports its clicks as the locations' zones do.
std::string extraNodes() {
  std::string s = tb::standIn("00_hint") + tb::standIn("00_movies") + tb::echoNode("interface", 300);
  s += sx::nodeText("01_05_az_door", "test_zone.sc",
                    [](sx::Node& n) { n.position(200, 0, 0).entity("01_05_az_door", "00_box.mesh").selectable(); });
  s += box("01_05_door");
  for (int i = 1; i <= 4; ++i) s += box("01_05_az_box_0" + std::to_string(i));
  return s;
}

// The stand-ins whose answers move a case's threads on.
constexpr const char* kCue1 = "kit_inv_cue_1";
constexpr const char* kCue2 = "kit_inv_cue_2";
constexpr const char* kCue3 = "kit_inv_cue_3";
constexpr const char* kCue4 = "kit_inv_cue_4";

// The box a case's pick task shows for its item: this name for a pick of one object, with
// "_01", "_02", ... for more.
std::string pickBox(int item) { return "01_05_az_pick_" + std::to_string(item); }

class Inventory : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (s_dir) return;
    s_dir = &kt::programDir("inventory");
    tb::startPanelOutsideStory(s_dir->path(), extraNodes());
  }
  // An empty inventory, nothing held, no thread, the hint idle on an empty charge, the
  // panel up and the pointer away from it: the fixture's location made anew from a save
  // with no item and no charge, and its game started.
  void SetUp() override {
    saveSlots({});
    g_app.options.setVarI("00_ginterface_help_progress", 0);
    ASSERT_TRUE(tb::GameRunner::pointerTo(0.5f, 0.3f));
    ASSERT_TRUE(tb::GameRunner::leftButton(false));
    ASSERT_NO_FATAL_FAILURE(loadInPlace("start.scene"));
    ASSERT_NO_FATAL_FAILURE(startGame());
    setRoom(1, 1);
    ASSERT_EQ(itemsHeld(), 0);
    const readout::PanelPointer pointer = pointerNow();
    ASSERT_EQ(pointer.item, 0);
    ASSERT_EQ(pointer.hintState, 0);
    ASSERT_LT(pointer.hintCharge, 0.01f) << "the charge fills from empty";
    ASSERT_EQ(readout::playThreads()->threadCount, 0);
  }
  // An item as a save keeps it in its slot's variables.
  struct SavedItem {
    int id, num, ready, needCounter;
  };
  // The slots' variables as a save leaves them: these items in the lowest slots, the rest
  // empty.
  static void saveSlots(const std::vector<SavedItem>& saved) {
    for (int i = 0; i < kSlots; ++i) {
      const SavedItem it = i < static_cast<int>(saved.size()) ? saved[i] : SavedItem{0, 0, 0, 0};
      g_app.options.setVarI(slotVar(i, "_id"), it.id);
      g_app.options.setVarI(slotVar(i, "_num"), it.num);
      g_app.options.setVarI(slotVar(i, "_ready_to_use"), it.ready);
      g_app.options.setVarI(slotVar(i, "_need_counter"), it.needCounter);
    }
  }
  // A step of a case's thread: the thread waits for the cue's answer, then gives the item (a
  // pick task of that many boxes, with that many parts of its picture; the item enters
  // collecting them) or, with no objects, takes it away.
  struct Step {
    const char* cue;
    int item;
    int objects;
    int parts = 0;
  };
  // A thread of one task: the item used on that object.
  struct Use {
    int item;
    const char* on;
  };
  // The fixture's location made anew as a new game outside every chapter, with the cues,
  // the pick boxes (and their visible models), a thread for each use and then one of these
  // steps for each list, as a scenario adds them; then the loader's 555 that starts them.
  // The inventory is empty.
  static void startThreads(const std::vector<std::vector<Step>>& steps, const std::vector<Use>& uses = {}) {
    std::vector<std::string> boxes;
    for (const std::vector<Step>& thread : steps)
      for (const Step& step : thread) {
        if (step.objects == 1) boxes.push_back(pickBox(step.item));
        for (int i = 1; step.objects > 1 && i <= step.objects; ++i)
          boxes.push_back(pickBox(step.item) + (i < 10 ? "_0" : "_") + std::to_string(i));
      }
    std::string nodes = extraNodes() + tb::zoneBoxes(boxes);
    for (const char* standIn : {kCue1, kCue2, kCue3, kCue4}) nodes += tb::standIn(standIn);
    kt::writeFile("threads.scene", tb::startScene({{"opt.game_state", "100"},
                                                   {"var.cur_loc", "1"},
                                                   {"var.cur_room", "1"},
                                                   {"var.game_progress", "30"},
                                                   {"opt.load_from_save", "0"}},
                                                  nodes));
    ASSERT_NO_FATAL_FAILURE(loadInPlace("threads.scene"));
    PlayThreads* threads = readout::playThreads();
    ASSERT_TRUE(threads) << "no game interface";
    for (const Use& use : uses) {
      threads->threadAdd();
      ASSERT_TRUE(threads->__TASKAddObjEx(TT_USE, use.item, use.on, 1, nullptr, nullptr, 1, 0));
    }
    for (const std::vector<Step>& thread : steps) {
      threads->threadAdd();
      for (const Step& step : thread) {
        threads->taskAddNotify(step.cue, 1);
        if (step.objects == 0)
          threads->taskAddRemoveInv(step.item);
        else
          ASSERT_TRUE(threads->__TASKAddObjEx(TT_PICK, step.item, pickBox(step.item), step.objects, nullptr, nullptr, 1,
                                              step.parts));
      }
    }
    ASSERT_NO_FATAL_FAILURE(startGame());
    ASSERT_EQ(itemsHeld(), 0);
  }
  // The scene file loaded in place of the location (the next case loads the fixture's
  // again).
  static void loadInPlace(const std::string& file) {
    ASSERT_TRUE(tb::loadInPlace(file)) << "a new game interface ticks";
  }
  // The loader's 555 that starts the game; then picking is opened as the loader does (the
  // fixture has no loader to open it after the scene load).
  static void startGame() {
    tb::GameRunner::notify("00_game_interface", 555, "00_loader");
    ASSERT_TRUE(tb::GameRunner::framesUntil([] { return readout::gameInterfaceStarted() == 1; }, 20));
    createPickQuery(1);
  }
  // The cue answers: the threads waiting on it move on within the frame.
  static void cue(const char* standIn) {
    tb::GameRunner::notify("00_game_interface", 1, standIn);
    tb::GameRunner::frame();
  }
  // How often the sound player heard the game interface's notify `value` since `mark`.
  static int soundsSince(size_t mark, int value) {
    return tb::occurrences(tb::GameRunner::log().substr(mark),
                           "test_echo 00_movies: notify " + std::to_string(value) + " from 00_game_interface");
  }
  // How many slots are taken (a removed item keeps its slot while it fades).
  static int itemsHeld() {
    int n = 0;
    for (int i = 0; i < kSlots; ++i) n += slotNow(i).occupied != 0 ? 1 : 0;
    return n;
  }
  // The zone reports a click to the game interface, as zone scripts do.
  static void zoneClicked(const std::string& zone) {
    tb::GameRunner::notify("00_game_interface", 777, zone);
    tb::GameRunner::frame();
  }
  // A real click on the slot's item, then another on the zone once the first click's grace
  // is over: the item was carried, is let go by the second click, and the zone hears that
  // click and reports it.
  static void carryOnto(int slot, const std::string& zone) {
    pointAtItem(slot);
    ASSERT_TRUE(tb::GameRunner::leftButton(true));
    ASSERT_TRUE(tb::GameRunner::leftButton(false));
    ASSERT_EQ(pointerNow().hold, readout::PointerHold::kCarried);
    CGameObject* z = tb::GameRunner::object(zone);
    float x = 0, y = 0;
    ASSERT_TRUE(objectScreenPos(z, x, y)) << zone;
    ASSERT_TRUE(x > 0.05f && x < 0.95f && y > 0.05f && y < 0.75f) << zone << " off the scene at " << x << "," << y;
    ASSERT_TRUE(tb::GameRunner::pointerTo(x, y));
    ASSERT_TRUE(tb::GameRunner::framesUntil([&] { return g_app.hovered == z; }, 50))
        << "the pointer is not on " << zone;
    tb::GameRunner::frames(12);
    const size_t mark = tb::GameRunner::log().size();
    ASSERT_TRUE(tb::GameRunner::leftButton(true));
    ASSERT_TRUE(tb::GameRunner::leftButton(false));
    ASSERT_EQ(pointerNow().item, 0);
    const std::string clicked = "test_zone " + zone + ": clicked";
    ASSERT_TRUE(tb::GameRunner::framesUntil(
        [&] { return tb::GameRunner::log().find(clicked, mark) != std::string::npos; }, 10));
    tb::GameRunner::frame();
  }
  // The element that draws the slot's picture.
  static Ogre::OverlayElement* pictureElement(int slot) {
    return tb::GameRunner::element(slotVar(slot, "").replace(0, 5, "__InvPanel_"));
  }

  static void setRoom(int loc, int room) {
    g_app.options.setVarI("cur_loc", loc);
    g_app.options.setVarI("cur_room", room);
    tb::GameRunner::notify("00_game_interface", 555, "00_loader");
    tb::GameRunner::frames(2);
  }
  static std::string slotVar(int slot, const char* suffix) {
    char b[32];
    std::snprintf(b, sizeof b, "item_%02d%s", slot, suffix);
    return b;
  }
  // The slot as the game interface holds it; throws when there is no game interface.
  static readout::InventorySlot slotNow(int slot) { return readout::inventorySlot(slot).value(); }
  static readout::PanelCounter counterNow(int slot) { return readout::panelCounter(slot).value(); }
  static readout::SlotLight lightNow(int slot) { return readout::slotLight(slot).value(); }
  static readout::PanelPointer pointerNow() { return readout::panelPointer().value(); }
  // The centre of the slot's picture as the pointer finds it.
  static void pointAtItem(int slot) {
    const readout::InventorySlot p = slotNow(slot);
    ASSERT_TRUE(tb::GameRunner::pointerTo(p.hitX + p.hitWidth / 2, p.hitY + p.hitHeight / 2));
  }
  static bool arrived(int slot) {
    const readout::InventorySlot p = slotNow(slot);
    return p.x == p.targetX && p.y == p.targetY;
  }
  // Frames until the location's game interface is another than the one of serial `before`
  // and has ticked, then the loader's 555 that starts its game (a restored game brings its
  // inventory back then), until the game has started (logged after `mark`).
  static void startNewInterface(std::uint32_t before, size_t mark) {
    ASSERT_TRUE(tb::GameRunner::framesUntil(
        [&] {
          CGameObject* o = tb::GameRunner::object("00_game_interface");
          return o && o->serial() != before && readout::gameInterfaceFrameTime() > 0;
        },
        100))
        << "a new game interface ticks";
    tb::GameRunner::notify("00_game_interface", 555, "00_loader");
    ASSERT_TRUE(tb::GameRunner::framesUntil(
        [&] { return tb::GameRunner::log().find("GAME START!", mark) != std::string::npos; }, 20));
    tb::GameRunner::frame();
  }
  static std::uint32_t interfaceSerial() {
    CGameObject* o = tb::GameRunner::object("00_game_interface");
    return o ? o->serial() : 0;
  }
  // The game restored with these items in the lowest slots, as a saved game brings them
  // back: the slots' variables as the save left them and the start scene loaded again as a
  // restored game; then each slot at rest in its row.
  static void restoreItems(const std::vector<SavedItem>& saved) {
    saveSlots(saved);
    const std::uint32_t before = interfaceSerial();
    const size_t mark = tb::GameRunner::log().size();
    requestSceneDelete();
    requestSceneLoad("start.scene");
    startNewInterface(before, mark);
    if (::testing::Test::HasFatalFailure()) return;
    // A scene load leaves nothing to point at until the location loader's fade ends and
    // opens picking again; the fixture has no loader, so the test opens it as the loader does.
    createPickQuery(1);
    for (int i = 0; i < static_cast<int>(saved.size()); ++i) {
      ASSERT_EQ(slotNow(i).itemId, saved[i].id) << i;
      ASSERT_TRUE(tb::GameRunner::framesUntil([&] { return arrived(i); }, 200)) << i;
    }
    tb::GameRunner::frames(5);
  }
  static constexpr int kSlots = 10;

  static kt::TempDir* s_dir;
};
kt::TempDir* Inventory::s_dir = nullptr;

TEST_F(Inventory, AReadyItemRisesToTheBottomRowAndACollectedOneGlidesToTheTopRowAndBlinks) {
  const int a = unreached::addItem(105, 1, 1);
  ASSERT_GE(a, 0);
  EXPECT_FLOAT_EQ(slotNow(a).x, 0.4375f);
  EXPECT_FLOAT_EQ(slotNow(a).y, 1.0f);
  EXPECT_EQ(tb::GameRunner::var(slotVar(a, "_id")), 105);
  EXPECT_EQ(tb::GameRunner::var(slotVar(a, "_ready_to_use")), 1);
  EXPECT_EQ(counterNow(a).state, readout::PanelCounterState::kHidden) << "one object and no wanted counter";

  const int b = unreached::addItem(110, 5, 0);
  ASSERT_GE(b, 0);
  EXPECT_NE(a, b);
  EXPECT_NEAR(slotNow(b).x, 0.025f, 1e-6);
  EXPECT_NEAR(slotNow(b).y, -0.1666667f, 1e-6);
  EXPECT_EQ(counterNow(b).count, 5);
  EXPECT_EQ(tb::GameRunner::var(slotVar(b, "_num")), 5);
  EXPECT_EQ(counterNow(b).state, readout::PanelCounterState::kFadingIn);
  // A second add of the same item is refused.
  EXPECT_EQ(unreached::addItem(110, 3, 0), -1);
  EXPECT_EQ(counterNow(b).count, 5);
  EXPECT_EQ(unreached::itemCount(), 2);

  // The new picture is invisible at first and fades in within a second.
  EXPECT_FLOAT_EQ(tb::GameRunner::passAlpha("00_ginterface/item/110", 0), 0);

  // The light: 1.2 s wait, 1 s up, 2 s full, 1 s down.
  const int up = tb::msUntil([&] { return lightNow(b).state == 1; }, 200);
  EXPECT_NEAR(up, 1200, 40);
  EXPECT_NEAR(tb::GameRunner::passAlpha("00_ginterface/item/110", 0), 1.0f, 1e-5);
  EXPECT_NEAR(tb::msUntil([&] { return lightNow(b).state == 2; }, 200), 1000, 40);
  EXPECT_TRUE(arrived(a)) << "the ready item has risen";
  EXPECT_TRUE(arrived(b)) << "the collected item has glided in";
  EXPECT_FLOAT_EQ(slotNow(a).x, 0.4375f);
  EXPECT_FLOAT_EQ(slotNow(a).y, 0.8233333f);
  EXPECT_FLOAT_EQ(slotNow(b).x, -0.0072f);
  EXPECT_FLOAT_EQ(slotNow(b).y, -0.01f);
  EXPECT_NEAR(tb::msUntil([&] { return lightNow(b).state == 3; }, 200), 2000, 40);
  EXPECT_NEAR(tb::msUntil([&] { return lightNow(b).state == 0; }, 200), 1000, 40);
  EXPECT_FLOAT_EQ(lightNow(b).level, 0);
  tb::GameRunner::frames(100);
  EXPECT_EQ(lightNow(b).state, 0) << "one blink only";
  EXPECT_EQ(lightNow(a).state, 0) << "a ready item does not blink";

  // Made usable, the collected item moves to the bottom row beside the other.
  ASSERT_TRUE(unreached::makeItemUsable(110));
  tb::GameRunner::frame();
  EXPECT_EQ(tb::GameRunner::var(slotVar(b, "_need_counter")), 0);
  const float left = 0.5f - 2 * 0.09765625f / 2 - 0.013671875f;
  EXPECT_FLOAT_EQ(slotNow(a).targetX, a < b ? left : left + 0.09765625f);
  EXPECT_FLOAT_EQ(slotNow(b).targetY, 0.8233333f);
  ASSERT_TRUE(tb::GameRunner::framesUntil([&] { return arrived(b); }, 200));
}

TEST_F(Inventory, AnItemOfTwoOrMoreObjectsShowsItsCounterAndOneOfOneDoesNot) {
  struct Case {
    int item, objects;
    bool counter;
  };
  const Case cases[] = {{111, 1, false}, {112, 2, true}, {113, 3, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.objects) + " objects");
    const int slot = unreached::addItem(c.item, c.objects, 0);
    ASSERT_GE(slot, 0);
    EXPECT_EQ(counterNow(slot).state,
              c.counter ? readout::PanelCounterState::kFadingIn : readout::PanelCounterState::kHidden);
    EXPECT_EQ(tb::GameRunner::var(slotVar(slot, "_num")), c.objects);
    if (c.counter) {
      EXPECT_EQ(counterNow(slot).count, c.objects);
    }
  }
  // Shown for good, and hidden for good, a second later.
  tb::GameRunner::frames(60);
  for (const Case& c : cases) {
    const int slot = panel::slotOf(c.item);
    ASSERT_GE(slot, 0);
    EXPECT_EQ(slotNow(slot).counterHidden, !c.counter) << c.objects << " objects";
  }
}

TEST_F(Inventory, ARemovedItemFadesInPlaceForASecondBeforeItsSlotIsFree) {
  ASSERT_NO_FATAL_FAILURE(startThreads({{{kCue1, 111, 1}, {kCue2, 111, 0}}, {{kCue3, 112, 1}}, {{kCue4, 113, 1}}}));
  // Each item is found at once: ready, it heads for the bottom row.
  cue(kCue1);
  zoneClicked(pickBox(111));
  const int a = panel::slotOf(111);
  ASSERT_GE(a, 0);
  ASSERT_TRUE(tb::GameRunner::framesUntil([&] { return slotNow(a).ready == 1 && arrived(a); }, 200));
  tb::GameRunner::frames(50);
  const readout::InventorySlot at = slotNow(a);
  const int removed = g_frame.gameClock;
  cue(kCue2);
  EXPECT_EQ(tb::GameRunner::var(slotVar(a, "_id")), 0);
  EXPECT_EQ(slotNow(a).occupied, 1) << "it fades first";
  tb::GameRunner::frames(24);
  EXPECT_NEAR(tb::GameRunner::passAlpha("00_ginterface/item/111", 0), 0.5f, 0.05f);
  EXPECT_FLOAT_EQ(slotNow(a).x, at.x) << "in place";
  // An item added meanwhile takes another slot.
  cue(kCue3);
  zoneClicked(pickBox(112));
  const int b = panel::slotOf(112);
  EXPECT_NE(b, a);
  ASSERT_GE(b, 0);
  ASSERT_TRUE(tb::GameRunner::framesUntil([&] { return slotNow(a).occupied == 0; }, 100));
  EXPECT_NEAR(g_frame.gameClock - removed, 1000, 60) << "a second after the removal";
  tb::GameRunner::frame();
  Ogre::OverlayElement* picture = pictureElement(a);
  ASSERT_TRUE(picture);
  EXPECT_FALSE(picture->isVisible());
  EXPECT_EQ(itemsHeld(), 1);
  // The rest close up: the one item left is centred.
  tb::GameRunner::frame();
  EXPECT_FLOAT_EQ(slotNow(b).targetX, 0.4375f);
  // And the freed slot is the next one filled.
  cue(kCue4);
  EXPECT_EQ(panel::slotOf(113), a);
}

// An item that came in collecting, found at once and taken away while its slot still waits
// to light takes the light with it: neither the fading slot nor the rising item that comes
// into it next blinks.
TEST_F(Inventory, AnItemRemovedWhileItsLightWaitsLeavesTheSlotDarkForTheNextItem) {
  ASSERT_NO_FATAL_FAILURE(startThreads({{{kCue1, 116, 1}, {kCue2, 116, 0}}, {{kCue3, 121, 1}}}));
  cue(kCue1);
  const int a = panel::slotOf(116);
  ASSERT_GE(a, 0);
  zoneClicked(pickBox(116));
  tb::GameRunner::frames(10);
  ASSERT_EQ(slotNow(a).ready, 1);
  ASSERT_EQ(lightNow(a).state, 0);
  ASSERT_GT(lightNow(a).wait, 0.5f) << "the slot waits to light";
  cue(kCue2);
  ASSERT_EQ(tb::GameRunner::var(slotVar(a, "_id")), 0) << "the item was not taken away";
  EXPECT_EQ(lightNow(a).wait, 0) << "the wait ends with its item";
  auto lit = [&] { return lightNow(a).state != 0 || lightNow(a).level > 0; };
  ASSERT_TRUE(tb::GameRunner::framesUntil([&] { return lit() || slotNow(a).occupied == 0; }, 100));
  EXPECT_FALSE(lit()) << "the fading slot lit";
  cue(kCue3);
  ASSERT_EQ(panel::slotOf(121), a);
  // Longer than a whole blink: 1.2 s wait, 1 s up, 2 s full, 1 s down.
  EXPECT_FALSE(tb::GameRunner::framesUntil(lit, static_cast<int>(6.0f / tb::kFrameSeconds)))
      << "the rising item blinks in state " << lightNow(a).state;
}

TEST_F(Inventory, InTheRightAlignedRoomsTheTopRowEndsAtTheRightEdge) {
  ASSERT_NO_FATAL_FAILURE(startThreads({{{kCue1, 114, 3}}, {{kCue2, 115, 3}}}));
  setRoom(2, 7);
  EXPECT_EQ(readout::topRowAlign(), 2);
  // Each item comes in a frame of no game time: where it enters, before it moves.
  tb::GameRunner::notify("00_game_interface", 1, kCue1);
  tb::GameRunner::frames(1, 0);
  const int a = panel::slotOf(114);
  ASSERT_GE(a, 0);
  EXPECT_NEAR(slotNow(a).x, 0.87734375f, 1e-6) << "it enters from the right";
  tb::GameRunner::notify("00_game_interface", 1, kCue2);
  tb::GameRunner::frames(1, 0);
  const int b = panel::slotOf(115);
  ASSERT_GE(b, 0);
  EXPECT_NEAR(slotNow(b).x, 0.87734375f - 0.09765625f, 1e-6);
  EXPECT_EQ(readout::slotLight(a).value().wait, 0) << "no light in the right-aligned row";
  tb::GameRunner::frame();
  EXPECT_FLOAT_EQ(slotNow(a).targetX, 0.98f - 2 * 0.09765625f);
  EXPECT_FLOAT_EQ(slotNow(b).targetX, 0.98f - 0.09765625f);
  setRoom(1, 1);
  EXPECT_EQ(readout::topRowAlign(), 1);
  // A location shown anew puts the slots where they belong at once.
  EXPECT_FLOAT_EQ(slotNow(a).x, -0.0072f);
  EXPECT_FLOAT_EQ(slotNow(b).x, -0.0072f + 0.09765625f);
}

TEST_F(Inventory, OnlyRoomsSevenAndEightOfTheSecondLocationAlignTheTopRowRight) {
  struct Case {
    int loc, room;
    bool right;
  };
  // Each right-aligned room and its neighbours, and those rooms' numbers elsewhere.
  const Case cases[] = {{2, 6, false}, {2, 7, true}, {2, 8, true}, {2, 9, false}, {1, 8, false}, {3, 7, false}};
  int collecting = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE("location " + std::to_string(c.loc) + " room " + std::to_string(c.room));
    setRoom(c.loc, c.room);
    EXPECT_EQ(readout::topRowAlign(), c.right ? 2 : 1);
    // A collecting item enters beside those already in the top row, from the row's side.
    const int slot = unreached::addItem(111 + collecting, 1, 0);
    ASSERT_GE(slot, 0);
    const float beside = static_cast<float>(collecting) * 0.09765625f;
    EXPECT_NEAR(slotNow(slot).x, c.right ? 0.87734375f - beside : 0.025f + beside, 1e-6);
    ++collecting;
  }
}

// The objective caption as the panel shows it: string 42 alone, any other string after
// string 657 (a space in the kit), each as the location's string table holds it.
std::string captionFor(int text) {
  auto string = [](int id) { return captions::toUtf8(g_app.strings.getString(id)); };
  return text == 42 ? string(42) : string(657) + string(text);
}

std::string captionShown() {
  Ogre::OverlayElement* e = tb::GameRunner::element("__MenuItemBt_02__GameInterfacePanel");
  return e ? e->getCaption().asUTF8() : "<no caption>";
}

TEST_F(Inventory, ThePanelCaptionFollowsTheStory) {
  struct Case {
    int advanced, progress;
    const char* var;
    int value;
    int loc, room;
    int text;
  };
  // Every range of the story's progress, and each story variable that changes a caption.
  // clang-format off
  const Case cases[] = {
      {1, 25, nullptr, 0, 1, 1, 42},          {0, 25, "02_01_crane", 5, 1, 1, 42},
      {0, 25, "02_01_crane", 2, 1, 1, 7015}, {0, 45, nullptr, 0, 1, 1, 7027},
      {0, 45, nullptr, 0, 2, 1, 7028},        {0, 0, nullptr, 0, 1, 1, 7001},
      {0, 15, "03_01_az_mirror_keys", 1, 1, 1, 7008}, {0, 15, "03_01_az_mirror_keys", 0, 1, 1, 7007},
      {0, 69, nullptr, 0, 1, 5, 7042},        {0, 69, nullptr, 0, 1, 9, 7044},
      {0, 84, "item165", 1, 1, 1, 7056},      {0, 90, nullptr, 0, 1, 1, 7057},
      {0, 1, nullptr, 0, 1, 1, 7001},         {0, 3, nullptr, 0, 1, 1, 7002},
      {0, 4, nullptr, 0, 1, 1, 7003},         {0, 5, nullptr, 0, 1, 1, 7004},
      {0, 9, nullptr, 0, 1, 1, 7005},         {0, 10, nullptr, 0, 1, 1, 7006},
      {0, 19, nullptr, 0, 1, 1, 7007},        {0, 20, nullptr, 0, 1, 1, 7009},
      {0, 21, nullptr, 0, 1, 1, 7010},        {0, 23, nullptr, 0, 1, 1, 7011},
      {0, 24, "item118", 0, 1, 1, 7011},      {0, 24, "item118", 1, 1, 1, 7012},
      {0, 25, "02_01_crane", 0, 1, 1, 7013}, {0, 25, "02_01_crane", 1, 1, 1, 7014},
      {0, 25, "02_01_crane", 3, 1, 1, 7016}, {0, 25, "02_01_crane", 4, 1, 1, 7017},
      {0, 26, nullptr, 0, 1, 1, 7018},        {0, 27, nullptr, 0, 1, 1, 7020},
      {0, 28, "02_06_dad", 0, 1, 1, 7019},    {0, 29, "02_06_dad", 1, 1, 1, 7021},
      {0, 30, nullptr, 0, 1, 1, 7022},        {0, 41, nullptr, 0, 1, 1, 7023},
      {0, 42, nullptr, 0, 1, 1, 7024},        {0, 43, nullptr, 0, 1, 1, 7025},
      {0, 44, nullptr, 0, 1, 1, 7026},        {0, 46, nullptr, 0, 1, 1, 7029},
      {0, 47, nullptr, 0, 1, 1, 7030},        {0, 48, nullptr, 0, 1, 1, 7031},
      {0, 49, nullptr, 0, 1, 1, 7032},        {0, 51, nullptr, 0, 1, 1, 7033},
      {0, 52, nullptr, 0, 1, 1, 7034},        {0, 60, nullptr, 0, 1, 1, 7035},
      {0, 62, nullptr, 0, 1, 1, 7036},        {0, 63, nullptr, 0, 1, 1, 7037},
      {0, 65, nullptr, 0, 1, 1, 7038},        {0, 66, nullptr, 0, 1, 1, 7039},
      {0, 67, nullptr, 0, 1, 1, 7040},        {0, 68, nullptr, 0, 1, 1, 7041},
      {0, 69, nullptr, 0, 1, 2, 7043},        {0, 72, nullptr, 0, 1, 1, 7045},
      {0, 73, nullptr, 0, 1, 1, 7046},        {0, 74, nullptr, 0, 1, 1, 7047},
      {0, 79, nullptr, 0, 1, 1, 7048},        {0, 80, "02_06_dad2", 0, 1, 1, 7050},
      {0, 81, "02_06_dad2", 1, 1, 1, 7051},   {0, 82, nullptr, 0, 1, 1, 7052},
      {0, 83, "04_08_lamps", 0, 1, 1, 7053},  {0, 83, "04_08_lamps", 1, 1, 1, 7054},
      {0, 84, "item165", 0, 1, 1, 7055},
      // Each side of every bound of the crane's captions and of step 69's two room ranges.
      {0, 25, "02_01_crane", -1, 1, 1, 42},  {0, 69, nullptr, 0, 1, 3, 7043},
      {0, 69, nullptr, 0, 1, 4, 7042},        {0, 69, nullptr, 0, 1, 0, 7044},
      {0, 69, nullptr, 0, 1, 1, 7043},        {0, 69, nullptr, 0, 1, 7, 7042},
      {0, 69, nullptr, 0, 1, 8, 7044},
  };
  // clang-format on
  // The location's strings tell every choice apart, so that a caption shows which was made.
  std::map<std::string, int> chosenBy;
  for (const Case& c : cases) {
    const auto [at, added] = chosenBy.emplace(captionFor(c.text), c.text);
    EXPECT_TRUE(added || at->second == c.text)
        << "strings " << at->second << " and " << c.text << " read \"" << at->first << "\"";
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.progress) + " " + (c.var ? c.var : "") + " loc " + std::to_string(c.loc) + " room " +
                 std::to_string(c.room));
    g_app.options.setVarI("advanced", c.advanced);
    g_app.options.setVarI("game_progress", c.progress);
    if (c.var) g_app.options.setVarI(c.var, c.value);
    g_app.options.setVarI("cur_loc", c.loc);
    g_app.options.setVarI("cur_room", c.room);
    // The panel chooses its caption once a second: the caption of the first choice made
    // after the story's change.
    tb::GameRunner::frame();
    ASSERT_TRUE(tb::GameRunner::framesUntil([] { return readout::panelCaptionCountdown() == 1.0f; }, 60));
    EXPECT_EQ(captionShown(), captionFor(c.text));
    if (c.var) g_app.options.setVarI(c.var, 0);
  }
  g_app.options.setVarI("advanced", 0);
  g_app.options.setVarI("game_progress", 30);
  setRoom(1, 1);
}

TEST_F(Inventory, AnItemTakenAndDraggedAwayIsCarriedWithinTheGraceAndFliesBackAfterIt) {
  // The location made anew from a save: the ready 116 in slot 0, the hint's charge full,
  // the exit it shows at step 30, and a loader that answers its fade after half a second.
  std::map<std::string, std::string> setup =
      panel::restoredOutsideStory({{"var.help_num", "3"}, {"var.00_ginterface_help_progress", "250"}});
  panel::savedSlot(setup, 0, 116);
  kt::writeFile("hint.scene",
                tb::startScene(setup, extraNodes() + tb::echoNode("00_loader", 500), {"hint_targets.scene"}));
  ASSERT_NO_FATAL_FAILURE(loadInPlace("hint.scene"));
  ASSERT_NO_FATAL_FAILURE(startGame());
  const int a = panel::slotOf(116);
  ASSERT_EQ(a, 0);
  ASSERT_TRUE(tb::GameRunner::framesUntil([&] { return arrived(a) && readout::panelActive() == 1; }, 200));
  tb::GameRunner::frames(5);

  // Pressed, dragged away and let go at once: carried.
  pointAtItem(a);
  ASSERT_TRUE(tb::GameRunner::leftButton(true));
  EXPECT_EQ(pointerNow().item, 116);
  EXPECT_EQ(tb::GameRunner::var("current_item"), 116);
  EXPECT_EQ(tb::GameRunner::var("drag_item"), 1);
  EXPECT_EQ(pointerNow().hold, readout::PointerHold::kTaken);
  ASSERT_TRUE(tb::GameRunner::pointerTo(0.5f, 0.4f));
  EXPECT_EQ(pointerNow().hold, readout::PointerHold::kDragged);
  ASSERT_GT(readout::panelPress().value().grace, 0) << "the press was too slow for this run";
  ASSERT_TRUE(tb::GameRunner::leftButton(false));
  EXPECT_EQ(pointerNow().hold, readout::PointerHold::kCarried);
  EXPECT_EQ(pointerNow().item, 116);
  // It follows the pointer, just above and left of its tip.
  tb::GameRunner::frames(20);
  EXPECT_NEAR(slotNow(a).pictureX, readout::panelPress().value().x - 0.01f, 1e-4);
  EXPECT_NEAR(slotNow(a).pictureY, readout::panelPress().value().y - 0.01f, 1e-4);
  // The next click lets it go; it waits two ticks and flies back.
  const size_t mark = tb::GameRunner::log().size();
  ASSERT_TRUE(tb::GameRunner::leftButton(true));
  ASSERT_TRUE(tb::GameRunner::leftButton(false));
  EXPECT_EQ(pointerNow().item, 0);
  EXPECT_EQ(tb::GameRunner::var("current_item"), 0);
  EXPECT_EQ(tb::GameRunner::var("drag_item"), 0);
  EXPECT_EQ(pointerNow().hold, readout::PointerHold::kNone);
  EXPECT_NE(tb::GameRunner::log().find("DETACH!!!", mark), std::string::npos);
  EXPECT_EQ(slotNow(a).flight, readout::ItemFlight::kBack);
  EXPECT_TRUE(tb::GameRunner::framesUntil([&] { return slotNow(a).flight == readout::ItemFlight::kNone; }, 60));

  // Pressed, dragged away, and let go after the grace: it flies back at once.
  tb::GameRunner::frames(30);
  pointAtItem(a);
  ASSERT_TRUE(tb::GameRunner::leftButton(true));
  ASSERT_TRUE(tb::GameRunner::pointerTo(0.5f, 0.4f));
  tb::GameRunner::frames(12);
  EXPECT_LE(readout::panelPress().value().grace, 0);
  ASSERT_TRUE(tb::GameRunner::leftButton(false));
  EXPECT_EQ(pointerNow().item, 0);
  EXPECT_EQ(tb::GameRunner::var("current_item"), 0);
  EXPECT_EQ(slotNow(a).flight, readout::ItemFlight::kBack);
  // Back home it is as it was before.
  ASSERT_TRUE(tb::GameRunner::framesUntil([&] { return slotNow(a).flight == readout::ItemFlight::kNone; }, 60));

  // A plain click carries it too, and a press during a hint takes nothing.
  tb::GameRunner::frames(30);
  pointAtItem(a);
  ASSERT_TRUE(tb::GameRunner::leftButton(true));
  ASSERT_TRUE(tb::GameRunner::leftButton(false));
  EXPECT_EQ(pointerNow().hold, readout::PointerHold::kCarried);
  ASSERT_TRUE(tb::GameRunner::pointerTo(0.5f, 0.4f));
  // A second click within the grace of the first is the same click.
  tb::GameRunner::frames(12);
  ASSERT_TRUE(tb::GameRunner::leftButton(true));
  ASSERT_TRUE(tb::GameRunner::leftButton(false));
  EXPECT_EQ(pointerNow().item, 0);
  ASSERT_TRUE(tb::GameRunner::framesUntil([&] { return slotNow(a).flight == readout::ItemFlight::kNone; }, 60));
  tb::GameRunner::frames(10);
  // The hint pressed with the real pointer: until the loader's fade answers, the hint runs.
  ASSERT_TRUE(tb::GameRunner::pointerTo(40.0f / 1024, 726.0f / 768));
  tb::GameRunner::frames(2);
  ASSERT_TRUE(tb::GameRunner::leftButton(true));
  ASSERT_TRUE(tb::GameRunner::leftButton(false));
  ASSERT_EQ(pointerNow().hintState, 1) << "the hint runs";
  pointAtItem(a);
  ASSERT_TRUE(tb::GameRunner::leftButton(true));
  EXPECT_EQ(pointerNow().item, 0);
  EXPECT_EQ(pointerNow().hold, readout::PointerHold::kNone);
  ASSERT_TRUE(tb::GameRunner::leftButton(false));
  EXPECT_EQ(pointerNow().hintState, 1) << "the press fell within the hint";
}

TEST_F(Inventory, ACollectingItemCannotBeTakenNorGrows) {
  ASSERT_NO_FATAL_FAILURE(restoreItems({{117, 4, 0, 0}}));
  const int a = 0;
  pointAtItem(a);
  tb::GameRunner::frames(10);
  EXPECT_FLOAT_EQ(slotNow(a).hover, 0);
  ASSERT_TRUE(tb::GameRunner::leftButton(true));
  ASSERT_TRUE(tb::GameRunner::leftButton(false));
  EXPECT_EQ(pointerNow().item, 0);
  EXPECT_EQ(tb::GameRunner::var("current_item"), 0);
}

TEST_F(Inventory, PickFlightsLandOnTheSlotAndAThirdWhileBothFlyIsDropped) {
  ASSERT_NO_FATAL_FAILURE(startThreads({{{kCue1, 118, 3}}}));
  cue(kCue1);
  const int a = panel::slotOf(118);
  ASSERT_GE(a, 0);
  ASSERT_TRUE(tb::GameRunner::framesUntil([&] { return arrived(a); }, 200));
  const size_t mark = tb::GameRunner::log().size();
  auto sounds = [&](int value) { return soundsSince(mark, value); };
  // Three finds at once: two flights, the third finds both busy.
  for (int i = 1; i <= 3; ++i)
    tb::GameRunner::notify("00_game_interface", 777, pickBox(118) + "_0" + std::to_string(i));
  tb::GameRunner::frame();
  EXPECT_TRUE(readout::pickFlight(0).value().flying);
  EXPECT_TRUE(readout::pickFlight(1).value().flying);
  tb::GameRunner::frame();
  EXPECT_EQ(sounds(6002), 2);
  EXPECT_EQ(tb::GameRunner::log().substr(mark).find("PICKER START") != std::string::npos, true);
  const int landed = tb::msUntil([] { return readout::pickFlightsFlying() == 0; }, 100);
  EXPECT_GT(landed, 0);
  EXPECT_TRUE(tb::GameRunner::framesUntil([&] { return sounds(6003) == 2; }, 3));
  EXPECT_TRUE(readout::pickFlight(0).value().landingBurst) << "a burst where it landed";
  EXPECT_TRUE(tb::GameRunner::framesUntil([] { return !readout::pickFlight(0).value().landingBurst; }, 80))
      << "a second's burst";
}

// No find starts a flight at its slot's very centre: the script's own start of one.
TEST_F(Inventory, AFlightOfNoLengthLandsOnItsFirstTickEvenAtAZeroFrameTime) {
  const int a = unreached::addItem(118, 3, 0);
  ASSERT_GE(a, 0);
  ASSERT_TRUE(tb::GameRunner::framesUntil([&] { return arrived(a); }, 200));
  const size_t mark = tb::GameRunner::log().size();
  const readout::InventorySlot p = slotNow(a);
  const float cx = p.pictureX + p.hitWidth / 2, cy = p.pictureY + p.hitHeight / 2;
  ASSERT_TRUE(unreached::startPickFlight(cx, cy, cx, cy, a));
  ASSERT_TRUE(unreached::tickPickFlights(0));
  EXPECT_FALSE(readout::pickFlight(0).value().flying);
  EXPECT_TRUE(tb::GameRunner::framesUntil([&] { return soundsSince(mark, 6003) == 1; }, 3));
}

// Ten items fill the ten slots in order, the tenth too, and each slot's tooltip names its
// own item; an eleventh item finds no slot.
TEST_F(Inventory, TenItemsFillTheTenSlotsAndEachSlotTipsItsOwnItem) {
  // Eleven threads give their items at one answer, in their order; each item is found.
  std::vector<std::vector<Step>> threads;
  for (int i = 0; i < kSlots; ++i) threads.push_back({{kCue1, 121 + i, 1}});
  threads.push_back({{kCue1, 140, 1}});
  ASSERT_NO_FATAL_FAILURE(startThreads(threads));
  cue(kCue1);
  for (int i = 0; i < kSlots; ++i) EXPECT_EQ(panel::slotOf(121 + i), i);
  EXPECT_EQ(panel::slotOf(140), -1) << "the eleventh finds no slot";
  for (int i = 0; i < kSlots; ++i) zoneClicked(pickBox(121 + i));
  ASSERT_TRUE(tb::GameRunner::framesUntil(
      [] {
        for (int i = 0; i < kSlots; ++i)
          if (slotNow(i).ready != 1 || !arrived(i)) return false;
        return true;
      },
      300));
  tb::GameRunner::frames(5);
  EXPECT_EQ(itemsHeld(), kSlots);
  for (int i = 0; i < kSlots; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(tb::GameRunner::var(slotVar(i, "_id")), 121 + i);
    Ogre::OverlayElement* e = pictureElement(i);
    ASSERT_TRUE(e);
    EXPECT_TRUE(e->isVisible());
  }
  for (const int slot : {9, 4}) {
    SCOPED_TRACE(slot);
    const size_t mark = tb::GameRunner::log().size();
    pointAtItem(slot);
    const std::string tip = "test_echo 00_hint: notify " + std::to_string(2121 + slot) + " from none";
    EXPECT_TRUE(
        tb::GameRunner::framesUntil([&] { return tb::GameRunner::log().find(tip, mark) != std::string::npos; }, 20));
    // The last slot of a full row lies over the menu button: only the item's tip shows.
    tb::GameRunner::frames(10);
    std::set<std::string> tips;
    for (const std::string& line : kt::splitLines(tb::GameRunner::log().substr(mark)))
      if (line.find("test_echo 00_hint: notify 2") != std::string::npos)
        tips.insert(line.substr(line.find("test_echo")));
    EXPECT_EQ(tips, std::set<std::string>{tip});
    ASSERT_TRUE(tb::GameRunner::pointerTo(0.5f, 0.3f));
    tb::GameRunner::frames(5);
  }
}

TEST_F(Inventory, AnItemWithoutAPictureIsHeldAndAllSixPassesAreTheLimit) {
  // The 119 is collected in seven finds, each of the first six adding a part of its picture.
  ASSERT_NO_FATAL_FAILURE(startThreads({{{kCue1, 999, 1}}, {{kCue2, 999, 0}}, {{kCue3, 119, 7, 6}}}));
  const size_t mark = tb::GameRunner::log().size();
  cue(kCue1);
  const int a = panel::slotOf(999);
  ASSERT_GE(a, 0) << "the item is held without its picture";
  EXPECT_EQ(slotNow(a).occupied, 1);
  EXPECT_EQ(tb::GameRunner::var(slotVar(a, "_id")), 999);
  EXPECT_NE(tb::GameRunner::log().find("no picture [00_ginterface/item/999] for item 999", mark), std::string::npos);
  tb::GameRunner::frames(5);
  cue(kCue2);

  cue(kCue3);
  const int b = panel::slotOf(119);
  ASSERT_GE(b, 0);
  auto find = [](int n) { zoneClicked(pickBox(119) + "_0" + std::to_string(n)); };
  for (int part = 1; part <= 6; ++part) find(part);
  EXPECT_EQ(slotNow(b).passCount, 6);
  EXPECT_EQ(readout::slotPasses(b).at(5), 5);
  EXPECT_NE(tb::GameRunner::log().find("item 119 has all its 6 passes; pass 6 is not shown", mark), std::string::npos);
  tb::GameRunner::frames(60);
  for (int pass = 0; pass < 6; ++pass)
    EXPECT_NEAR(tb::GameRunner::passAlpha("00_ginterface/item/119", pass), 1.0f, 1e-5);
  // The completed picture: its base fades out under the full one.
  find(7);
  tb::GameRunner::frames(60);
  EXPECT_NEAR(tb::GameRunner::passAlpha("00_ginterface/item/119", 0), 0.0f, 1e-5);
  const readout::HintItem done = readout::hintItem(119).value(), absent = readout::hintItem(150).value();
  EXPECT_TRUE(done.notWaiting);
  EXPECT_TRUE(done.ready);
  EXPECT_TRUE(absent.notWaiting);
  EXPECT_FALSE(absent.ready);
}

TEST_F(Inventory, AUseTaskCompletesWithItsItemFromTheSlotAndNotWithAnother) {
  const char* door = "01_05_az_door";
  g_app.options.setVarI(std::string(door) + "@used", 0);
  // Thread 0 waits for 120 on the door; the others give 120 and 121, both found at once.
  ASSERT_NO_FATAL_FAILURE(startThreads({{{kCue1, 120, 1}}, {{kCue1, 121, 1}}}, {{120, door}}));
  const _PLAY_THREAD* use = readout::playThreads()->thread(0);
  ASSERT_TRUE(use);
  cue(kCue1);
  zoneClicked(pickBox(120));
  zoneClicked(pickBox(121));
  const int right = panel::slotOf(120), wrong = panel::slotOf(121);
  ASSERT_GE(right, 0);
  ASSERT_GE(wrong, 0);
  ASSERT_TRUE(tb::GameRunner::framesUntil(
      [&] {
        return slotNow(right).ready == 1 && slotNow(wrong).ready == 1 && arrived(right) && arrived(wrong) &&
               readout::pickFlightsFlying() == 0;
      },
      200));
  tb::GameRunner::frames(5);
  EXPECT_EQ(ObjectServices::isObjVisible(tb::GameRunner::handle(door)), 1) << "the use shows its object";

  carryOnto(wrong, door);
  EXPECT_EQ(use->currentTask, 0) << "another item changes nothing";
  EXPECT_EQ(tb::GameRunner::var(std::string(door) + "@used"), 0);
  EXPECT_EQ(ObjectServices::isObjVisible(tb::GameRunner::handle(door)), 1);
  ASSERT_TRUE(tb::GameRunner::framesUntil([&] { return slotNow(wrong).flight == readout::ItemFlight::kNone; }, 60));
  tb::GameRunner::frames(10);

  carryOnto(right, door);
  EXPECT_EQ(use->currentTask, 1) << "the use completes";
  EXPECT_EQ(tb::GameRunner::var(std::string(door) + "@used"), 1);
  EXPECT_EQ(ObjectServices::isObjVisible(tb::GameRunner::handle(door)), 0);
  EXPECT_EQ(tb::GameRunner::var(slotVar(right, "_id")), 0) << "the used item leaves the panel";
  EXPECT_EQ(slotNow(right).flight, readout::ItemFlight::kSilent);
  EXPECT_EQ(pointerNow().lastItem, 0);
  EXPECT_TRUE(tb::GameRunner::framesUntil([&] { return slotNow(right).occupied == 0; }, 60));
  EXPECT_EQ(slotNow(wrong).occupied, 1);
}

// The crystals of location 1's first chapter, a pick task of five zones: the first find
// brings the item onto the panel with its five to find, and each find flies to its slot.
TEST_F(Inventory, EachFindFliesToTheSlotAndTheCounterCatchesUpAtTheNextLanding) {
  const std::vector<std::string> zones = tb::pickZones(scenario::loc1(), 0, "crystals");
  ASSERT_EQ(zones.size(), 5u);
  tb::ChapterStart chapter(1, 0, extraNodes() + tb::zoneBoxes(zones));
  ASSERT_NO_FATAL_FAILURE(chapter.start());
  const _PLAY_THREAD* pick = readout::playThreads()->getThread("crystals");
  ASSERT_TRUE(pick);
  zoneClicked(zones[0]);
  int slot = -1;
  for (int i = 0; i < kSlots; ++i)
    if (slotNow(i).occupied != 0 && slotNow(i).itemId == 106) slot = i;
  ASSERT_GE(slot, 0);
  EXPECT_EQ(slotNow(slot).counterCount, 5);
  ASSERT_TRUE(tb::GameRunner::framesUntil([&] { return arrived(slot) && readout::pickFlightsFlying() == 0; }, 200));
  EXPECT_EQ(slotNow(slot).counterCount, 4) << "the first find's landing";

  const int heardBefore = tb::heard("00_movies", 6002, "00_game_interface");
  zoneClicked(zones[1]);
  zoneClicked(zones[2]);
  EXPECT_EQ(readout::pickFlightsFlying(), 2);
  zoneClicked(zones[3]);  // both pickers fly: no flight for it
  EXPECT_EQ(tb::heard("00_movies", 6002, "00_game_interface") - heardBefore, 2);
  EXPECT_EQ(slotNow(slot).counterCount, 4) << "the counter waits for a landing";
  ASSERT_TRUE(tb::GameRunner::framesUntil([&] { return readout::pickFlightsFlying() < 2; }, 100));
  EXPECT_EQ(slotNow(slot).counterCount, 1) << "the first landing counts every find so far";
  EXPECT_EQ(tb::GameRunner::var(slotVar(slot, "_num")), 1);
  EXPECT_EQ(pick->currentTask, 0);
}

TEST_F(Inventory, AReadyItemGrowsAroundItsCentreWhileThePointerIsOverItAndShrinksAfter) {
  ASSERT_NO_FATAL_FAILURE(restoreItems({{135, 1, 1, 0}}));
  const int a = 0;
  Ogre::OverlayElement* e = pictureElement(a);
  ASSERT_TRUE(e);
  // The picture is placed on its slot before the tick's hover step: it shows the hover
  // the tick began with.
  auto drawnWith = [&](float h) {
    SCOPED_TRACE("hover " + std::to_string(h));
    const readout::InventorySlot slot = slotNow(a);
    EXPECT_NEAR(e->getWidth(), 0.078125f + 0.046875f * h, 1e-5);
    EXPECT_NEAR(e->getHeight(), 0.1041667f + 0.0625f * h, 1e-5);
    EXPECT_NEAR(e->getLeft(), slot.x + (1 - h) * 0.0234f, 1e-5);
    EXPECT_NEAR(e->getTop(), slot.y + (1 - h) * 0.0312f - h * 0.0156f, 1e-5);
  };
  EXPECT_FLOAT_EQ(slotNow(a).hover, 0);
  drawnWith(0);  // 80 x 80 pixels

  // Six per second up while the pointer is over it, four per second down after.
  struct Leg {
    bool over;
    float step, until;
  };
  for (const Leg& leg : {Leg{true, 6 * tb::kFrameSeconds, 1}, Leg{false, -4 * tb::kFrameSeconds, 0}}) {
    if (leg.over)
      pointAtItem(a);
    else
      ASSERT_TRUE(tb::GameRunner::pointerTo(0.5f, 0.3f));
    for (int i = 0; i < 30 && slotNow(a).hover != leg.until; ++i) {
      const float before = slotNow(a).hover;
      tb::GameRunner::frame();
      drawnWith(before);
      EXPECT_NEAR(slotNow(a).hover, std::clamp(before + leg.step, 0.0f, 1.0f), 1e-5);
    }
    ASSERT_FLOAT_EQ(slotNow(a).hover, leg.until);
    tb::GameRunner::frame();
    drawnWith(leg.until);  // at full hover 128 x 128 pixels, risen by 12
  }
}

TEST_F(Inventory, AnItemLetGoHitsItsSlotBouncesBackALittleAndSettles) {
  ASSERT_NO_FATAL_FAILURE(restoreItems({{136, 1, 1, 0}}));
  const int a = 0;
  pointAtItem(a);
  ASSERT_TRUE(tb::GameRunner::leftButton(true));
  ASSERT_TRUE(tb::GameRunner::leftButton(false));
  ASSERT_EQ(pointerNow().hold, readout::PointerHold::kCarried);
  ASSERT_TRUE(tb::GameRunner::pointerTo(0.55f, 0.3f));
  tb::GameRunner::frames(20);
  const readout::InventorySlot carried = slotNow(a);
  ASSERT_FLOAT_EQ(carried.hover, 1) << "carried, it has grown";
  const float endX = carried.hitX, endY = carried.hitY;
  ASSERT_TRUE(tb::GameRunner::leftButton(true));
  ASSERT_TRUE(tb::GameRunner::leftButton(false));
  const readout::InventorySlot letGo = slotNow(a);
  ASSERT_EQ(letGo.flight, readout::ItemFlight::kBack);
  const float startX = letGo.flightStartX, startY = letGo.flightStartY;
  const float dx = endX - startX, dy = endY - startY;
  const float len2 = dx * dx + dy * dy;
  ASSERT_GT(len2, 0.1f) << "a flight of some length";
  EXPECT_FLOAT_EQ(letGo.flightTime, 0) << "it waits two ticks first";

  // The share of the way covered at each tick, against the flight's time.
  std::vector<std::pair<float, float>> track;
  int ticks = 0;
  while (slotNow(a).flight != readout::ItemFlight::kNone && ticks < 80) {
    tb::GameRunner::frame();
    ++ticks;
    const readout::InventorySlot it = slotNow(a);
    const float f = ((it.pictureX - startX) * dx + (it.pictureY - startY) * dy) / len2;
    const float off = std::fabs((it.pictureX - startX) * dy - (it.pictureY - startY) * dx) / std::sqrt(len2);
    EXPECT_LT(off, 1e-4) << "straight home";
    EXPECT_LE(f, 1.0f + 1e-4) << "it never passes its slot";
    if (it.flightTime > 0) track.push_back({it.flightTime, f});
  }
  ASSERT_EQ(slotNow(a).flight, readout::ItemFlight::kNone);
  EXPECT_NEAR(ticks, 51, 1) << "one second";
  // The first turn of the way: the slot reached (between two ticks).
  auto hit =
      std::adjacent_find(track.begin(), track.end(), [](const auto& l, const auto& r) { return r.second < l.second; });
  ASSERT_NE(hit, track.end());
  EXPECT_GT(hit->second, 0.99f);
  EXPECT_NEAR(hit->first, 0.35f, 0.025f) << "it reaches the slot at about a third of the flight";
  auto low = std::min_element(hit, track.end(), [](const auto& l, const auto& r) { return l.second < r.second; });
  EXPECT_NEAR(low->second, 0.892f, 0.006f) << "and bounces back by about a ninth of the way";
  EXPECT_NEAR(low->first, 0.56f, 0.04f);
  EXPECT_NEAR(track.back().second, 0.9999f, 2e-4) << "then settles";
}

// A find of location 1's crystals once the item rests on the panel.
TEST_F(Inventory, ThePickBurstsGoOffWhereTheFindIsAndWhereTheFlightLands) {
  const std::vector<std::string> zones = tb::pickZones(scenario::loc1(), 0, "crystals");
  ASSERT_GE(zones.size(), 2u);
  tb::ChapterStart chapter(1, 0, extraNodes() + tb::zoneBoxes(zones));
  ASSERT_NO_FATAL_FAILURE(chapter.start());
  auto flight = [] { return readout::pickFlight(0).value(); };
  auto over = [] {
    for (int i = 0; i < 2; ++i) {
      const readout::PickFlight f = readout::pickFlight(i).value();
      if (f.flying || f.startBurst || f.landingBurst) return false;
    }
    return true;
  };
  zoneClicked(zones[0]);
  int a = -1;
  for (int i = 0; i < kSlots; ++i)
    if (slotNow(i).occupied != 0 && slotNow(i).itemId == 106) a = i;
  ASSERT_GE(a, 0);
  ASSERT_TRUE(tb::GameRunner::framesUntil([&] { return arrived(a) && over(); }, 300));
  auto onScreen = [](const std::string& name) {
    float x = -1, y = -1;
    EXPECT_TRUE(objectScreenPos(tb::GameRunner::object(name), x, y)) << name;
    return std::make_pair(x, y);
  };
  // Its emitters are switched on and off.
  auto emitting = [](const char* name) { return g_app.sceneMgr->getParticleSystem(name)->getEmitter(0)->getEnabled(); };

  const auto find = onScreen(zones[1]);
  ASSERT_TRUE(find.first > 0.05f && find.first < 0.95f && find.second > 0.05f && find.second < 0.75f)
      << zones[1] << " off the scene at " << find.first << "," << find.second;
  const int started = g_frame.gameClock;
  zoneClicked(zones[1]);
  auto down = onScreen("00_downexplode_01");
  EXPECT_NEAR(down.first, find.first, 2e-3);
  EXPECT_NEAR(down.second, find.second, 2e-3);
  EXPECT_TRUE(emitting("00_downexplode_01"));
  EXPECT_TRUE(emitting("00_pick_01"));
  // The particle flies straight at the slot's centre.
  tb::GameRunner::frames(5);
  ASSERT_TRUE(flight().flying);
  const readout::InventorySlot pic = slotNow(a);
  const float cx = pic.pictureX + pic.hitWidth / 2, cy = pic.pictureY + pic.hitHeight / 2;
  auto mid = onScreen("00_pick_01");
  EXPECT_NEAR(mid.first, find.first + (cx - find.first) * flight().time, 2e-3);
  EXPECT_NEAR(mid.second, find.second + (cy - find.second) * flight().time, 2e-3);

  ASSERT_TRUE(tb::GameRunner::framesUntil([&] { return !flight().flying; }, 100));
  auto up = onScreen("00_upexplode_01");
  EXPECT_NEAR(up.first, cx, 2e-3);
  EXPECT_NEAR(up.second, cy, 2e-3);
  EXPECT_TRUE(emitting("00_upexplode_01"));
  EXPECT_FALSE(emitting("00_pick_01"));
  // Each burst stops emitting a second after it went off.
  const int downStopped = tb::msUntil([&] { return !flight().startBurst; }, 100);
  EXPECT_NEAR(g_frame.gameClock - started, 1000, 40) << downStopped;
  EXPECT_FALSE(emitting("00_downexplode_01"));
  ASSERT_TRUE(tb::GameRunner::framesUntil([&] { return !flight().landingBurst; }, 100));
  EXPECT_FALSE(emitting("00_upexplode_01"));
}

TEST_F(Inventory, ASlotFilledAndEmptiedInOneTickIsFreedAndItsNextItemShows) {
  // One answer moves both threads on: the first gives the item, the second takes it away
  // within the same notify.
  ASSERT_NO_FATAL_FAILURE(startThreads({{{kCue1, 138, 1}}, {{kCue1, 138, 0}, {kCue2, 139, 1}}}));
  cue(kCue1);
  const int a = 0;  // the first free slot
  EXPECT_EQ(slotNow(a).itemId, 138) << "the item came into the slot";
  ASSERT_TRUE(tb::GameRunner::framesUntil([&] { return slotNow(a).occupied == 0; }, 60)) << "the slot frees";
  EXPECT_EQ(tb::GameRunner::var(slotVar(a, "_id")), 0);
  EXPECT_EQ(itemsHeld(), 0);
  // The slot's next item is not hidden by the removal of the one before.
  cue(kCue2);
  EXPECT_EQ(panel::slotOf(139), a);
  tb::GameRunner::frames(70);
  EXPECT_TRUE(pictureElement(a)->isVisible());
  EXPECT_NEAR(tb::GameRunner::passAlpha("00_ginterface/item/139", 0), 1.0f, 1e-5);
}

TEST_F(Inventory, ASlotSavesTheCountOfItsOwnItemNotOfTheOneBefore) {
  ASSERT_NO_FATAL_FAILURE(startThreads({{{kCue1, 141, 5}}, {{kCue2, 141, 0}, {kCue3, 142, 1}}}));
  cue(kCue1);
  const int a = panel::slotOf(141);
  ASSERT_GE(a, 0);
  EXPECT_EQ(tb::GameRunner::var(slotVar(a, "_num")), 5);
  cue(kCue2);
  ASSERT_TRUE(tb::GameRunner::framesUntil([&] { return slotNow(a).occupied == 0; }, 100));
  // One object and no counter: a restore of this slot shows none.
  cue(kCue3);
  ASSERT_EQ(panel::slotOf(142), a);
  EXPECT_EQ(tb::GameRunner::var(slotVar(a, "_num")), 1);
  EXPECT_TRUE(slotNow(a).counterHidden);
}

TEST_F(Inventory, ANewPictureSurvivesATickThatBringsNoTime) {
  ASSERT_NO_FATAL_FAILURE(startThreads({{{kCue1, 140, 1}}, {{kCue2, 140, 0}}}));
  // The item comes in a frame of no game time, and the next brings none either.
  tb::GameRunner::notify("00_game_interface", 1, kCue1);
  tb::GameRunner::frames(2, 0);
  const int a = panel::slotOf(140);
  ASSERT_GE(a, 0);
  EXPECT_TRUE(pictureElement(a)->isVisible()) << "it is still fading in";
  tb::GameRunner::frames(60);
  EXPECT_TRUE(pictureElement(a)->isVisible());
  EXPECT_NEAR(tb::GameRunner::passAlpha("00_ginterface/item/140", 0), 1.0f, 1e-5);
  // Removed, it fades out and is hidden.
  cue(kCue2);
  ASSERT_TRUE(tb::GameRunner::framesUntil([&] { return slotNow(a).occupied == 0; }, 100));
  tb::GameRunner::frame();
  EXPECT_FALSE(pictureElement(a)->isVisible());
}

// Counts the renders of a render texture and what was visible at each.
struct PreviewRenders : Ogre::RenderTargetListener {
  std::vector<std::pair<bool, bool>> shown;  // box 1, box 2
  void preRenderTargetUpdate(const Ogre::RenderTargetEvent&) override {
    shown.push_back({g_app.sceneMgr->getEntity("01_05_az_box_01")->getVisible(),
                     g_app.sceneMgr->getEntity("01_05_az_box_02")->getVisible()});
  }
};

TEST_F(Inventory, PreviewsRenderOneRecordATickOnceEachAloneInItsMaterialAndTurned) {
  EXPECT_TRUE(unreached::previews().empty()) << "the table starts empty";
  ScreenServices::_createRTT("inv_preview", 0, "Camera", 64, 64, 0xFFFFFFFF, 32);
  Ogre::TexturePtr tex = Ogre::TextureManager::getSingleton().getByName("inv_preview", Ogre::RGN_AUTODETECT);
  ASSERT_TRUE(tex);
  Ogre::RenderTarget* target = tex->getBuffer()->getRenderTarget();
  PreviewRenders renders;
  target->addListener(&renders);
  tb::GameRunner::frames(3);
  EXPECT_TRUE(renders.shown.empty());

  const Ogre::Quaternion tilt(Ogre::Degree(90), Ogre::Vector3::UNIT_X);
  unreached::Preview r0;
  r0.texture = "inv_preview";
  r0.material = "00_ginterface/item/105";
  r0.object = tb::GameRunner::handle("01_05_az_box_01");
  r0.orientation[0] = tilt.w;
  r0.orientation[1] = tilt.x;
  r0.orientation[2] = tilt.y;
  r0.orientation[3] = tilt.z;
  r0.swing = 0.5f;
  r0.subEntityCount = 1;
  unreached::Preview r1 = r0;
  r1.material = "00_ginterface/item/106";
  r1.object = tb::GameRunner::handle("01_05_az_box_02");
  r1.orientation[0] = 1;
  r1.orientation[1] = r1.orientation[2] = r1.orientation[3] = 0;
  r1.swing = 0;
  ASSERT_TRUE(unreached::setPreviews({r0, r1}));
  auto rendered = [](size_t i) { return unreached::previews().at(i).rendered; };

  // Not while the inventory is disabled, nor while the panel is inactive.
  ASSERT_TRUE(unreached::disableInventory(1));
  tb::GameRunner::frames(3);
  ASSERT_TRUE(unreached::disableInventory(0));
  ASSERT_TRUE(unreached::setPanelActive(0));
  tb::GameRunner::frames(3);
  ASSERT_TRUE(unreached::setPanelActive(1));
  EXPECT_TRUE(renders.shown.empty());
  EXPECT_EQ(rendered(0), 0);

  tb::GameRunner::frame();
  ASSERT_EQ(renders.shown.size(), 1u);
  EXPECT_EQ(renders.shown[0], std::make_pair(true, false)) << "the first object alone";
  EXPECT_EQ(rendered(0), 1);
  EXPECT_EQ(rendered(1), 0);
  Ogre::Entity* box1 = g_app.sceneMgr->getEntity("01_05_az_box_01");
  EXPECT_EQ(box1->getSubEntity(0)->getMaterialName(), "00_ginterface/item/105");
  // Its own turn, swung about the vertical by sin(swing) x 30 degrees.
  const Ogre::Quaternion want = Ogre::Quaternion(Ogre::Degree(std::sin(0.5f) * 30), Ogre::Vector3::UNIT_Y) * tilt;
  const Ogre::Quaternion got = box1->getParentSceneNode()->getOrientation();
  EXPECT_NEAR(std::fabs(want.Dot(got)), 1.0f, 1e-5) << got;

  tb::GameRunner::frame();
  ASSERT_EQ(renders.shown.size(), 2u);
  EXPECT_EQ(renders.shown[1], std::make_pair(false, true));
  EXPECT_EQ(rendered(1), 1);
  EXPECT_EQ(g_app.sceneMgr->getEntity("01_05_az_box_02")->getSubEntity(0)->getMaterialName(), "00_ginterface/item/106");
  tb::GameRunner::frames(5);
  EXPECT_EQ(renders.shown.size(), 2u) << "each record is rendered once";

  target->removeListener(&renders);
  ASSERT_TRUE(unreached::setPreviews({}));
  for (const char* box : {"01_05_az_box_01", "01_05_az_box_02"})
    ObjectServices::setVisible(tb::GameRunner::handle(box), 1);
}

// Last: it replaces the location with the restored one.
TEST_F(Inventory, ASavedInventoryComesBackWithTheLocationInTheLowestSlots) {
  // The saved game: slot 0 emptied (with what its last item left behind), slot 1 the ready
  // 105, slot 2 the 110 with 3 objects still to find.
  const std::pair<const char*, int> saved[] = {
      {"item_00_id", 0},   {"item_00_num", 4}, {"item_00_ready_to_use", 1}, {"item_00_need_counter", 1},
      {"item_01_id", 105}, {"item_01_num", 1}, {"item_01_ready_to_use", 1}, {"item_01_need_counter", 0},
      {"item_02_id", 110}, {"item_02_num", 3}, {"item_02_ready_to_use", 0}, {"item_02_need_counter", 0},
  };
  for (const auto& v : saved) g_app.options.setVarI(v.first, v.second);
  ASSERT_TRUE(g_app.options.writeSaveFile("inventory.sav", g_app.options.vars));
  // What the game holds now is not what was saved.
  g_app.options.setVarI("item_01_id", 0);
  g_app.options.setVarI("item_02_id", 0);
  g_app.options.setVarI("item_05_id", 150);

  kt::writeFile("restore.scene",
                tb::startScene({{"save", "inventory.sav"}, {"opt.game_state", "100"}, {"opt.load_from_save", "1"}},
                               extraNodes()));
  const std::uint32_t before = interfaceSerial();
  const size_t mark = tb::GameRunner::log().size();
  requestSceneDelete();
  requestSceneLoad("restore.scene");
  ASSERT_TRUE(tb::GameRunner::framesUntil(
      [&] { return tb::GameRunner::log().find("test_setup: save inventory.sav read (1)", mark) != std::string::npos; },
      100));
  ASSERT_NO_FATAL_FAILURE(startNewInterface(before, mark));
  std::vector<readout::InventorySlot> slots;
  for (int i = 0; i < kSlots; ++i) {
    const std::optional<readout::InventorySlot> slot = readout::inventorySlot(i);
    ASSERT_TRUE(slot) << i;
    slots.push_back(*slot);
  }

  EXPECT_EQ(std::count_if(slots.begin(), slots.end(), [](const auto& r) { return r.occupied != 0; }), 2);
  EXPECT_EQ(slots[0].itemId, 105);
  EXPECT_EQ(slots[0].ready, 1);
  EXPECT_EQ(slots[1].itemId, 110);
  EXPECT_EQ(slots[1].ready, 0);
  const std::pair<const char*, int> now[] = {
      {"item_00_id", 105}, {"item_00_num", 1}, {"item_00_ready_to_use", 1}, {"item_00_need_counter", 0},
      {"item_01_id", 110}, {"item_01_num", 3}, {"item_01_ready_to_use", 0}, {"item_01_need_counter", 0},
      {"item_02_id", 0},   {"item_02_num", 0}, {"item_02_ready_to_use", 0}, {"item_02_need_counter", 0},
      {"item_05_id", 0},
  };
  for (const auto& v : now) EXPECT_EQ(tb::GameRunner::var(v.first), v.second) << v.first;
  // The ready item in the bottom row with its full picture fading in over its base; the
  // other in the top row with its counter.
  EXPECT_FLOAT_EQ(slots[0].x, 0.4375f);
  EXPECT_FLOAT_EQ(slots[0].y, 0.8233333f);
  EXPECT_FLOAT_EQ(slots[1].x, -0.0072f);
  EXPECT_FLOAT_EQ(slots[1].y, -0.01f);
  EXPECT_TRUE(slots[0].counterHidden);
  EXPECT_EQ(slots[1].counterCount, 3);
  EXPECT_FALSE(slots[1].counterHidden);
  EXPECT_EQ(slots[0].passCount, 2);
  EXPECT_EQ(slots[1].passCount, 1);
  tb::GameRunner::frames(60);
  EXPECT_NEAR(tb::GameRunner::passAlpha("00_ginterface/item/105", 1), 1.0f, 1e-5);
  EXPECT_NEAR(tb::GameRunner::passAlpha("00_ginterface/item/105", 0), 0.0f, 1e-5);
  EXPECT_NEAR(tb::GameRunner::passAlpha("00_ginterface/item/110", 0), 1.0f, 1e-5);
}

}  // namespace
