// The inventory on the game interface's fixture location: items entering their slots and
// gliding to their rows, the counter and the light of a collecting item, removal and the
// slot freed by its button, the top row in the right-aligned rooms, the panel caption,
// taking an item with the real pointer (xdotool in the game's X window) and letting it go,
// and the pick flights toward a slot. Real Ogre with the GL render system.
#include "GameRunner.h"
#include "TestSupport.h"
#include "app/GameApp.h"
#include "input/InputManager.h"
#include "objects/GameObject.h"
#include "sc-hdr/00_ginterface.h"
#include "services/ObjectServices.h"

#include <OgreOverlayElement.h>
#include <gtest/gtest.h>

#include <cmath>

namespace {

std::string box(const std::string& name) {
  return "<node name=\"" + name + "\"><entity name=\"" + name + "\" meshFile=\"00_box.mesh\"/></node>\n";
}

// The hint and the sound player record; a door and four boxes are the zones.
std::string extraNodes() {
  std::string s = tb::standIn("00_hint") + tb::standIn("00_movies") + tb::echoNode("interface", 300);
  s += box("01_05_az_door") + box("01_05_door");
  for (int i = 1; i <= 4; ++i) s += box("01_05_az_box_0" + std::to_string(i));
  return s;
}

class Inventory : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (s_dir) return;
    s_dir = new kt::TempDir("inventory");
    tb::startPanelOutsideStory(s_dir->path(), extraNodes());
  }
  // An empty inventory, nothing held, the panel up and the pointer away from it.
  void SetUp() override {
    Script_00_ginterface& s = gi();
    s.helpState = 0;
    s.helpCharge = 0;
    ASSERT_TRUE(tb::GameRunner::pointerTo(0.5f, 0.3f));
    ASSERT_TRUE(tb::GameRunner::leftButton(false));
    for (const _ITEM& it : s.items)
      if (it.occupied != 0) s.invRemoveTask(it.itemId);
    ASSERT_TRUE(tb::GameRunner::framesUntil([&] { return s.invGetItemsCount() == 0; }, 100));
    ASSERT_EQ(s.pointerItem, 0);
    s.threadCount = 0;
    s.threads.clear();
    setRoom(1, 1);
  }
  // The zone reports a click to the game interface, as zone scripts do.
  static void zoneClicked(const std::string& zone) {
    tb::GameRunner::notify("00_game_interface", 777, zone);
    tb::GameRunner::frame();
  }
  // A real click on the slot's item, then another over the scene once the first click's
  // grace is over: the item was carried and is let go by the second.
  static void carryAndLetGo(int slot) {
    pointAtItem(slot);
    ASSERT_TRUE(tb::GameRunner::leftButton(true));
    ASSERT_TRUE(tb::GameRunner::leftButton(false));
    ASSERT_EQ(gi().dragState, DRAG_CARRIED);
    ASSERT_TRUE(tb::GameRunner::pointerTo(0.5f, 0.4f));
    tb::GameRunner::frames(12);
    ASSERT_TRUE(tb::GameRunner::leftButton(true));
    ASSERT_TRUE(tb::GameRunner::leftButton(false));
    ASSERT_EQ(gi().pointerItem, 0);
  }

  static Script_00_ginterface& gi() { return tb::GameRunner::gameInterface(); }
  static void setRoom(int loc, int room) {
    g_app.options.setVarI("cur_loc", loc);
    g_app.options.setVarI("cur_room", room);
    tb::GameRunner::notify("00_game_interface", 555, "00_loader");
    tb::GameRunner::frames(2);
  }
  static vec3& slotPos(int slot) { return gi().menus[0].items[3 + slot].picture.position; }
  static vec3& slotTarget(int slot) { return gi().menus[0].items[3 + slot].picture.hitPosition; }
  static std::string slotVar(int slot, const char* suffix) {
    char b[32];
    std::snprintf(b, sizeof b, "item_%02d%s", slot, suffix);
    return b;
  }
  // The centre of the slot's picture as the pointer finds it.
  static void pointAtItem(int slot) {
    const ___OVERLAY& p = gi().items[slot].picture;
    ASSERT_TRUE(tb::GameRunner::pointerTo(p.hitPosition.x + p.hitSize.x / 2, p.hitPosition.y + p.hitSize.y / 2));
  }
  static bool arrived(int slot) {
    return slotPos(slot).x == slotTarget(slot).x && slotPos(slot).y == slotTarget(slot).y;
  }

  static kt::TempDir* s_dir;
};
kt::TempDir* Inventory::s_dir = nullptr;

TEST_F(Inventory, AReadyItemRisesToTheBottomRowAndACollectedOneGlidesToTheTopRowAndBlinks) {
  Script_00_ginterface& s = gi();
  const int a = s.invAddTask(105, 1, 1);
  ASSERT_GE(a, 0);
  EXPECT_FLOAT_EQ(slotPos(a).x, 0.4375f);
  EXPECT_FLOAT_EQ(slotPos(a).y, 1.0f);
  EXPECT_EQ(tb::GameRunner::var(slotVar(a, "_id")), 105);
  EXPECT_EQ(tb::GameRunner::var(slotVar(a, "_ready_to_use")), 1);
  EXPECT_EQ(s.counters[a].state, COUNTER_HIDDEN) << "one object and no wanted counter";

  const int b = s.invAddTask(110, 5, 0);
  ASSERT_GE(b, 0);
  EXPECT_NE(a, b);
  EXPECT_NEAR(slotPos(b).x, 0.025f, 1e-6);
  EXPECT_NEAR(slotPos(b).y, -0.1666667f, 1e-6);
  EXPECT_EQ(s.counters[b].count, 5);
  EXPECT_EQ(tb::GameRunner::var(slotVar(b, "_num")), 5);
  EXPECT_EQ(s.counters[b].state, COUNTER_FADING_IN);
  // A second add of the same item is refused.
  EXPECT_EQ(s.invAddTask(110, 3, 0), -1);
  EXPECT_EQ(s.counters[b].count, 5);
  EXPECT_EQ(s.invGetItemsCount(), 2);

  // The new picture is invisible at first and fades in within a second.
  EXPECT_FLOAT_EQ(tb::GameRunner::passAlpha("00_ginterface/item/110", 0), 0);

  // The light: 1.2 s wait, 1 s up, 2 s full, 1 s down.
  const int up = tb::msUntil([&] { return s.items[b].lightState == 1; }, 200);
  EXPECT_NEAR(up, 1200, 40);
  EXPECT_NEAR(tb::GameRunner::passAlpha("00_ginterface/item/110", 0), 1.0f, 1e-5);
  EXPECT_NEAR(tb::msUntil([&] { return s.items[b].lightState == 2; }, 200), 1000, 40);
  EXPECT_TRUE(arrived(a)) << "the ready item has risen";
  EXPECT_TRUE(arrived(b)) << "the collected item has glided in";
  EXPECT_FLOAT_EQ(slotPos(a).x, 0.4375f);
  EXPECT_FLOAT_EQ(slotPos(a).y, 0.8233333f);
  EXPECT_FLOAT_EQ(slotPos(b).x, -0.0072f);
  EXPECT_FLOAT_EQ(slotPos(b).y, -0.01f);
  EXPECT_NEAR(tb::msUntil([&] { return s.items[b].lightState == 3; }, 200), 2000, 40);
  EXPECT_NEAR(tb::msUntil([&] { return s.items[b].lightState == 0; }, 200), 1000, 40);
  EXPECT_FLOAT_EQ(s.items[b].lightLevel, 0);
  tb::GameRunner::frames(100);
  EXPECT_EQ(s.items[b].lightState, 0) << "one blink only";
  EXPECT_EQ(s.items[a].lightState, 0) << "a ready item does not blink";

  // Made usable, the collected item moves to the bottom row beside the other.
  s.invMakeItemUsable(110);
  tb::GameRunner::frame();
  EXPECT_EQ(tb::GameRunner::var(slotVar(b, "_need_counter")), 0);
  const float left = 0.5f - 2 * 0.09765625f / 2 - 0.013671875f;
  EXPECT_FLOAT_EQ(slotTarget(a).x, a < b ? left : left + 0.09765625f);
  EXPECT_FLOAT_EQ(slotTarget(b).y, 0.8233333f);
  ASSERT_TRUE(tb::GameRunner::framesUntil([&] { return arrived(b); }, 200));
}

TEST_F(Inventory, ARemovedItemFadesInPlaceForASecondBeforeItsSlotIsFree) {
  Script_00_ginterface& s = gi();
  const int a = s.invAddTask(111, 1, 1);
  ASSERT_GE(a, 0);
  ASSERT_TRUE(tb::GameRunner::framesUntil([&] { return arrived(a); }, 200));
  tb::GameRunner::frames(50);
  const vec3 at = slotPos(a);
  s.invRemoveTask(111);
  EXPECT_EQ(tb::GameRunner::var(slotVar(a, "_id")), 0);
  EXPECT_EQ(s.items[a].occupied, 1) << "it fades first";
  tb::GameRunner::frames(25);
  EXPECT_NEAR(tb::GameRunner::passAlpha("00_ginterface/item/111", 0), 0.5f, 0.05f);
  EXPECT_FLOAT_EQ(slotPos(a).x, at.x) << "in place";
  // An item added meanwhile takes another slot.
  const int b = s.invAddTask(112, 1, 1);
  EXPECT_NE(b, a);
  EXPECT_GE(b, 0);
  const int freed = tb::msUntil([&] { return s.items[a].occupied == 0; }, 100);
  EXPECT_NEAR(freed, 500, 60) << "a second after the removal";
  tb::GameRunner::frame();
  Ogre::OverlayElement* picture = tb::GameRunner::element(slotVar(a, "").replace(0, 5, "__InvPanel_"));
  ASSERT_TRUE(picture);
  EXPECT_FALSE(picture->isVisible());
  EXPECT_EQ(s.invGetItemsCount(), 1);
  // The rest close up: the one item left is centred.
  tb::GameRunner::frame();
  EXPECT_FLOAT_EQ(slotTarget(b).x, 0.4375f);
  // And the freed slot is the next one filled.
  EXPECT_EQ(s.invAddTask(113, 1, 1), a);
}

TEST_F(Inventory, InTheRightAlignedRoomsTheTopRowEndsAtTheRightEdge) {
  Script_00_ginterface& s = gi();
  setRoom(2, 7);
  EXPECT_EQ(s.topAlign, 2);
  const int a = s.invAddTask(114, 3, 0);
  EXPECT_NEAR(slotPos(a).x, 0.87734375f, 1e-6) << "it enters from the right";
  const int b = s.invAddTask(115, 3, 0);
  EXPECT_NEAR(slotPos(b).x, 0.87734375f - 0.09765625f, 1e-6);
  EXPECT_EQ(s.items[a].lightTimer, 0) << "no light in the right-aligned row";
  tb::GameRunner::frame();
  EXPECT_FLOAT_EQ(slotTarget(a).x, 0.98f - 2 * 0.09765625f);
  EXPECT_FLOAT_EQ(slotTarget(b).x, 0.98f - 0.09765625f);
  setRoom(1, 1);
  EXPECT_EQ(s.topAlign, 1);
  // A location shown anew puts the slots where they belong at once.
  EXPECT_FLOAT_EQ(slotPos(a).x, -0.0072f);
  EXPECT_FLOAT_EQ(slotPos(b).x, -0.0072f + 0.09765625f);
}

TEST_F(Inventory, ThePanelCaptionFollowsTheStory) {
  Script_00_ginterface& s = gi();
  struct Case {
    int advanced, progress;
    const char* var;
    int value;
    int loc, room;
    int text;
  };
  const Case cases[] = {
      {1, 25, nullptr, 0, 1, 1, 42},          {0, 25, "02_01_crane", 5, 1, 1, 42},
      {0, 25, "02_01_crane", 2, 1, 1, 7015}, {0, 45, nullptr, 0, 1, 1, 7027},
      {0, 45, nullptr, 0, 2, 1, 7028},        {0, 0, nullptr, 0, 1, 1, 7001},
      {0, 15, "03_01_az_mirror_keys", 1, 1, 1, 7008}, {0, 15, "03_01_az_mirror_keys", 0, 1, 1, 7007},
      {0, 69, nullptr, 0, 1, 5, 7042},        {0, 69, nullptr, 0, 1, 9, 7044},
      {0, 84, "item165", 1, 1, 1, 7056},      {0, 90, nullptr, 0, 1, 1, 7057},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.progress) + " " + (c.var ? c.var : "") + " loc " + std::to_string(c.loc));
    g_app.options.setVarI("advanced", c.advanced);
    g_app.options.setVarI("game_progress", c.progress);
    if (c.var) g_app.options.setVarI(c.var, c.value);
    g_app.options.setVarI("cur_loc", c.loc);
    g_app.options.setVarI("cur_room", c.room);
    ASSERT_TRUE(tb::GameRunner::framesUntil([&] { return s.panelCaption == c.text; }, 60));
    if (c.var) g_app.options.setVarI(c.var, 0);
  }
  g_app.options.setVarI("advanced", 0);
  g_app.options.setVarI("game_progress", 30);
  setRoom(1, 1);
}

TEST_F(Inventory, AnItemTakenAndDraggedAwayIsCarriedWithinTheGraceAndFliesBackAfterIt) {
  Script_00_ginterface& s = gi();
  const int a = s.invAddTask(116, 1, 1);
  ASSERT_TRUE(tb::GameRunner::framesUntil([&] { return arrived(a); }, 200));
  tb::GameRunner::frames(5);

  // Pressed, dragged away and let go at once: carried.
  pointAtItem(a);
  ASSERT_TRUE(tb::GameRunner::leftButton(true));
  EXPECT_EQ(s.pointerItem, 116);
  EXPECT_EQ(tb::GameRunner::var("current_item"), 116);
  EXPECT_EQ(tb::GameRunner::var("drag_item"), 1);
  EXPECT_EQ(s.dragState, DRAG_TAKEN);
  ASSERT_TRUE(tb::GameRunner::pointerTo(0.5f, 0.4f));
  EXPECT_EQ(s.dragState, DRAG_DRAGGED);
  ASSERT_GT(s.pressGrace, 0) << "the press was too slow for this run";
  ASSERT_TRUE(tb::GameRunner::leftButton(false));
  EXPECT_EQ(s.dragState, DRAG_CARRIED);
  EXPECT_EQ(s.pointerItem, 116);
  // It follows the pointer, just above and left of its tip.
  tb::GameRunner::frames(20);
  EXPECT_NEAR(s.items[a].picture.position.x, s.mousePos.x - 0.01f, 1e-4);
  EXPECT_NEAR(s.items[a].picture.position.y, s.mousePos.y - 0.01f, 1e-4);
  // The next click lets it go; it waits two ticks and flies back.
  const size_t mark = tb::GameRunner::log().size();
  ASSERT_TRUE(tb::GameRunner::leftButton(true));
  ASSERT_TRUE(tb::GameRunner::leftButton(false));
  EXPECT_EQ(s.pointerItem, 0);
  EXPECT_EQ(tb::GameRunner::var("current_item"), 0);
  EXPECT_EQ(tb::GameRunner::var("drag_item"), 0);
  EXPECT_EQ(s.dragState, DRAG_NONE);
  EXPECT_NE(tb::GameRunner::log().find("DETACH!!!", mark), std::string::npos);
  EXPECT_EQ(s.items[a].flightKind, ITEM_FLIGHT_BACK);
  EXPECT_TRUE(tb::GameRunner::framesUntil([&] { return s.items[a].flightKind == ITEM_FLIGHT_NONE; }, 60));

  // Pressed, dragged away, and let go after the grace: it flies back at once.
  tb::GameRunner::frames(30);
  pointAtItem(a);
  ASSERT_TRUE(tb::GameRunner::leftButton(true));
  ASSERT_TRUE(tb::GameRunner::pointerTo(0.5f, 0.4f));
  tb::GameRunner::frames(12);
  EXPECT_LE(s.pressGrace, 0);
  ASSERT_TRUE(tb::GameRunner::leftButton(false));
  EXPECT_EQ(s.pointerItem, 0);
  EXPECT_EQ(tb::GameRunner::var("current_item"), 0);
  EXPECT_EQ(s.items[a].flightKind, ITEM_FLIGHT_BACK);
  // Back home it is as it was before.
  ASSERT_TRUE(tb::GameRunner::framesUntil([&] { return s.items[a].flightKind == ITEM_FLIGHT_NONE; }, 60));

  // A plain click carries it too, and a press during a hint takes nothing.
  tb::GameRunner::frames(30);
  pointAtItem(a);
  ASSERT_TRUE(tb::GameRunner::leftButton(true));
  ASSERT_TRUE(tb::GameRunner::leftButton(false));
  EXPECT_EQ(s.dragState, DRAG_CARRIED);
  ASSERT_TRUE(tb::GameRunner::pointerTo(0.5f, 0.4f));
  // A second click within the grace of the first is the same click.
  tb::GameRunner::frames(12);
  ASSERT_TRUE(tb::GameRunner::leftButton(true));
  ASSERT_TRUE(tb::GameRunner::leftButton(false));
  EXPECT_EQ(s.pointerItem, 0);
  ASSERT_TRUE(tb::GameRunner::framesUntil([&] { return s.items[a].flightKind == ITEM_FLIGHT_NONE; }, 60));
  tb::GameRunner::frames(10);
  s.helpState = 1;
  pointAtItem(a);
  ASSERT_TRUE(tb::GameRunner::leftButton(true));
  EXPECT_EQ(s.pointerItem, 0);
  EXPECT_EQ(s.dragState, DRAG_NONE);
  ASSERT_TRUE(tb::GameRunner::leftButton(false));
  s.helpState = 0;
}

TEST_F(Inventory, ACollectingItemCannotBeTakenNorGrows) {
  Script_00_ginterface& s = gi();
  const int a = s.invAddTask(117, 4, 0);
  ASSERT_TRUE(tb::GameRunner::framesUntil([&] { return arrived(a); }, 200));
  tb::GameRunner::frames(5);
  pointAtItem(a);
  tb::GameRunner::frames(10);
  EXPECT_FLOAT_EQ(s.items[a].hover, 0);
  ASSERT_TRUE(tb::GameRunner::leftButton(true));
  ASSERT_TRUE(tb::GameRunner::leftButton(false));
  EXPECT_EQ(s.pointerItem, 0);
  EXPECT_EQ(tb::GameRunner::var("current_item"), 0);
}

TEST_F(Inventory, PickFlightsLandOnTheSlotAndAThirdWhileBothFlyIsDropped) {
  Script_00_ginterface& s = gi();
  const int a = s.invAddTask(118, 3, 0);
  ASSERT_TRUE(tb::GameRunner::framesUntil([&] { return arrived(a); }, 200));
  const size_t mark = tb::GameRunner::log().size();
  s.pickerStart(0.5f, 0.5f, 0, 0, a);
  s.pickerStart(0.6f, 0.5f, 0, 0, a);
  EXPECT_EQ(s.pickers[0].flying, 1);
  EXPECT_EQ(s.pickers[1].flying, 1);
  s.pickerStart(0.7f, 0.5f, 0, 0, a);  // both busy: nothing
  tb::GameRunner::frame();
  EXPECT_EQ(tb::heard("00_movies", 6002, "00_game_interface"), 2);
  EXPECT_EQ(tb::GameRunner::log().substr(mark).find("PICKER START") != std::string::npos, true);
  const int landed = tb::msUntil([&] { return s.pickers[0].flying == 0 && s.pickers[1].flying == 0; }, 100);
  EXPECT_GT(landed, 0);
  EXPECT_TRUE(tb::GameRunner::framesUntil([] { return tb::heard("00_movies", 6003, "00_game_interface") == 2; }, 3));
  EXPECT_GT(s.pickers[0].upBurstEnd, 0) << "a burst where it landed";
  EXPECT_TRUE(tb::GameRunner::framesUntil([&] { return s.pickers[0].upBurstEnd == -1; }, 80)) << "a second's burst";

  // A flight of no length lands on its first tick, even at a zero frame time.
  const ___OVERLAY& p = s.items[a].picture;
  const float cx = p.position.x + p.hitSize.x / 2, cy = p.position.y + p.hitSize.y / 2;
  s.pickerStart(cx, cy, cx, cy, a);
  s.pickerUpdate(0);
  EXPECT_EQ(s.pickers[0].flying, 0);
  EXPECT_TRUE(tb::GameRunner::framesUntil([] { return tb::heard("00_movies", 6003, "00_game_interface") == 3; }, 3));
}

TEST_F(Inventory, AnItemWithoutAPictureIsHeldAndAllSixPassesAreTheLimit) {
  Script_00_ginterface& s = gi();
  const size_t mark = tb::GameRunner::log().size();
  const int a = s.invAddTask(999, 1, 1);
  ASSERT_GE(a, 0) << "the item is held without its picture";
  EXPECT_EQ(s.items[a].occupied, 1);
  EXPECT_EQ(tb::GameRunner::var(slotVar(a, "_id")), 999);
  EXPECT_NE(tb::GameRunner::log().find("no picture [00_ginterface/item/999] for item 999", mark), std::string::npos);
  tb::GameRunner::frames(5);
  s.invRemoveTask(999);

  const int b = s.invAddTask(119, 1, 1);
  for (int part = 1; part <= 6; ++part) s.invAddTaskPart(119, part);
  EXPECT_EQ(s.items[b].passCount, 6);
  EXPECT_EQ(s.items[b].passes[5].pass, 5);
  EXPECT_NE(tb::GameRunner::log().find("item 119 has all its 6 passes; pass 6 is not shown", mark), std::string::npos);
  tb::GameRunner::frames(60);
  for (int pass = 0; pass < 6; ++pass) EXPECT_NEAR(tb::GameRunner::passAlpha("00_ginterface/item/119", pass), 1.0f, 1e-5);
  // The completed picture: its base fades out under the full one.
  s.invHideTaskPart(119, 0);
  tb::GameRunner::frames(60);
  EXPECT_NEAR(tb::GameRunner::passAlpha("00_ginterface/item/119", 0), 0.0f, 1e-5);
  EXPECT_EQ(s.readyItem(119), 1);
  EXPECT_EQ(s.readyItem2(119), 1);
  EXPECT_EQ(s.readyItem(150), 1);
  EXPECT_EQ(s.readyItem2(150), 0);
}

TEST_F(Inventory, AUseTaskCompletesWithItsItemFromTheSlotAndNotWithAnother) {
  Script_00_ginterface& s = gi();
  ObjectServices::setVisible(tb::GameRunner::handle("01_05_az_door"), 1);
  g_app.options.setVarI("01_05_az_door@used", 0);
  s.threadAdd();
  s.__TASKAddObjEx(TT_USE, 120, "01_05_az_door", 1, nullptr, nullptr, 1, 0);
  s.threadStart(*s.thread(0));
  const int right = s.invAddTask(120, 1, 1);
  const int wrong = s.invAddTask(121, 1, 1);
  ASSERT_TRUE(tb::GameRunner::framesUntil([&] { return arrived(right) && arrived(wrong); }, 200));
  tb::GameRunner::frames(5);

  carryAndLetGo(wrong);
  zoneClicked("01_05_az_door");
  EXPECT_EQ(s.thread(0)->currentTask, 0) << "another item changes nothing";
  EXPECT_EQ(tb::GameRunner::var("01_05_az_door@used"), 0);
  EXPECT_EQ(ObjectServices::isObjVisible(tb::GameRunner::handle("01_05_az_door")), 1);
  ASSERT_TRUE(tb::GameRunner::framesUntil([&] { return s.items[wrong].flightKind == ITEM_FLIGHT_NONE; }, 60));
  tb::GameRunner::frames(10);

  carryAndLetGo(right);
  zoneClicked("01_05_az_door");
  EXPECT_EQ(s.thread(0)->currentTask, 1) << "the use completes";
  EXPECT_EQ(tb::GameRunner::var("01_05_az_door@used"), 1);
  EXPECT_EQ(ObjectServices::isObjVisible(tb::GameRunner::handle("01_05_az_door")), 0);
  EXPECT_EQ(tb::GameRunner::var(slotVar(right, "_id")), 0) << "the used item leaves the panel";
  EXPECT_EQ(s.items[right].flightKind, ITEM_FLIGHT_SILENT);
  EXPECT_EQ(s.lastItem, 0);
  EXPECT_TRUE(tb::GameRunner::framesUntil([&] { return s.items[right].occupied == 0; }, 60));
  EXPECT_EQ(s.items[wrong].occupied, 1);
}

TEST_F(Inventory, EachFindFliesToTheSlotAndTheCounterCatchesUpAtTheNextLanding) {
  Script_00_ginterface& s = gi();
  s.threadAdd();
  s.taskInit(*s.nextFreeTask(), TT_PICK, 122);
  ++s.lastThread()->taskCount;
  for (int i = 1; i <= 4; ++i) {
    const std::string zone = "01_05_az_box_0" + std::to_string(i);
    ObjectServices::setVisible(tb::GameRunner::handle(zone), 1);
    g_app.options.setVarI(zone + "@picked", 0);
    s.taskAddPikedObj(zone.c_str(), 5, 1, 1);
  }
  s.threadStart(*s.thread(0));
  int slot = -1;
  for (int i = 0; i < 10; ++i)
    if (s.items[i].occupied != 0 && s.items[i].itemId == 122) slot = i;
  ASSERT_GE(slot, 0);
  EXPECT_EQ(s.counters[slot].count, 4);
  ASSERT_TRUE(tb::GameRunner::framesUntil([&] { return arrived(slot); }, 200));

  const int heardBefore = tb::heard("00_movies", 6002, "00_game_interface");
  zoneClicked("01_05_az_box_01");
  zoneClicked("01_05_az_box_02");
  EXPECT_EQ(s.pickers[0].flying + s.pickers[1].flying, 2);
  zoneClicked("01_05_az_box_03");  // both pickers fly: no flight for it
  EXPECT_EQ(tb::heard("00_movies", 6002, "00_game_interface") - heardBefore, 2);
  EXPECT_EQ(s.counters[slot].count, 4) << "the counter waits for a landing";
  ASSERT_TRUE(tb::GameRunner::framesUntil([&] { return s.pickers[0].flying + s.pickers[1].flying < 2; }, 100));
  EXPECT_EQ(s.counters[slot].count, 1) << "the first landing counts every find so far";
  EXPECT_EQ(tb::GameRunner::var(slotVar(slot, "_num")), 1);
  EXPECT_EQ(s.thread(0)->currentTask, 0);
}

}  // namespace
