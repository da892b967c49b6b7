// Location 1's character zones on the location's fixture, in the test process at 50 frames
// a second of game clock: clicks through the X server (xdotool) on the administrator's and
// the director's zones answer by the story step and the pointer, a talk walks the hero up
// and sets the dialog double; the scenario's numbers, the administrator's walk away and
// arrival upstairs, and the persons shown and placed at each room entry of the real
// camera manager and loader. The game interface, the tutorial and the ambience are
// stand-ins that record what they hear. Real Ogre with the GL render system in a real X
// window.
#include "GameRunner.h"
#include "Loc1Boards.h"
#include "Loc1Start.h"
#include "LocSuite.h"
#include "SceneXml.h"
#include "TestSupport.h"
#include "ZoneCases.h"
#include "ZoneHover.h"
#include "objects/AnimatableObject.h"
#include "objects/Hero.h"
#include "probes/ReadOut.h"
#include "sc-hdr/tables/CharZones.h"
#include "services/ObjectServices.h"
#include "services/OptionServices.h"
#include "services/ScreenServices.h"

#include <OgreSceneNode.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using tb::heard;
using Runner = tb::GameRunner;

using tb::guy;
CAnimatableObject& person(const std::string& name) { return *dynamic_cast<CAnimatableObject*>(Runner::object(name)); }
using tb::logged;
using tb::shown;
// The row of the character zone on the object of that name (its script is named after it).
const CharZoneRow& rowOf(const std::string& zone) { return charZoneRow((zone + ".sc").c_str()); }

// Everything "00_game_interface" has heard from that zone, in order.
std::vector<int> toldStory(const std::string& from) { return tb::zc::heardFrom(0, "00_game_interface", from); }
std::vector<int> toldSince(const std::string& from, size_t before) {
  std::vector<int> all = toldStory(from);
  return std::vector<int>(all.begin() + static_cast<long>(std::min(before, all.size())), all.end());
}

Ogre::Vector3 at(const std::string& name) { return Runner::object(name)->node->getPosition(); }
float turnOf(const std::string& name) {
  vec3 r{0, 0, 0};
  ObjectServices::getObjRotation(Runner::handle(name), r);
  return r.z;
}
std::vector<std::pair<std::string, int>> idleOf(const std::string& name) {
  std::vector<std::pair<std::string, int>> out;
  CAnimatableObject& p = person(name);
  for (const CAnimPoint& pt : p.mPointList) {
    const CAnimLayerEntry& e = pt.layers.at(0);
    out.emplace_back(p.animations.at(static_cast<size_t>(e.animIndex)).name, e.loops);
  }
  return out;
}

const char* kItems[] = {"item101", "item103", "item104", "item112", "item113", "item114", "item115",
                        "item116", "item117", "item118", "item132", "item133", "item134", "item135",
                        "item136", "item137", "item138", "item139", "item140"};

class Loc1Chars : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (s_dir) return;
    s_dir =
        &tb::startLocationSuite("loc1_chars", tb::loc1StartVars(), {"00_game_interface", "00_tutorial", "00_sfx_env"});
    ASSERT_TRUE(fadeOver());
    ScreenServices::setMouseCursor(0);
    ScreenServices::setMouseCursor(1);
    Runner::frames(3);
  }
  static bool fadeOver() { return tb::loaderFadeOver(); }
  // The room entered through the camera manager (its room-entered notifies go out), the
  // hero standing in its middle: from another room when it is current already.
  static void enter(int room) {
    if (Runner::var("cur_room") == room) inRoom(room == 2 ? 1 : 2);
    inRoom(room);
  }
  // The room made current through the camera manager when it is not, the hero standing in
  // its middle.
  static void inRoom(int room) {
    ASSERT_TRUE(tb::enterRoomByCamMove(room)) << "room " << room;
    guy().place(Ogre::Vector3(0, -250, 0), Ogre::Vector3::ZERO);
    Runner::frames(2);
  }
  static void pointerAway() {
    ASSERT_TRUE(Runner::pointerTo(0.95f, 0.05f));
    Runner::frames(2);
  }
  static void setItems(const std::vector<std::pair<int, int>>& flags) {
    for (const char* f : kItems) OptionServices::setVarI(f, 0);
    for (const auto& f : flags) OptionServices::setVarI("item" + std::to_string(f.first), f.second);
  }

  static kt::TempDir* s_dir;
};
kt::TempDir* Loc1Chars::s_dir = nullptr;

constexpr int kTalk = -1;
constexpr int kRandom = tb::kRandomComment;
constexpr int kNothing = 0;

const std::vector<std::pair<int, int>> kFive = {{112, 1}, {113, 1}, {114, 1}, {115, 1}, {116, 1}};
const std::vector<std::pair<int, int>> kSetA = {{132, 1}, {133, 1}, {134, 1}};
// Set B without item 139's flag: the director does not ask for it.
const std::vector<std::pair<int, int>> kSetB = {{135, 1}, {136, 1}, {137, 1}, {138, 1}, {140, 1}};

TEST_F(Loc1Chars, ClicksAnswerByTheStoryStepTheItemInHandAndTheItemFlags) {
  struct Case {
    const char* zone;
    int room, progress, item;
    std::vector<std::pair<int, int>> flags;
    int answer;              // kTalk, kRandom, kNothing or the comment number
    std::vector<int> story;  // what "00_game_interface" hears from the zone
    int progressAfter;
  };
  const char* admin = "01_02_az_admin";
  const char* director2 = "01_02_az_director";
  const char* director6 = "01_06_az_director";
  const char* admin12 = "01_12_az_admin";
  std::vector<std::pair<int, int>> four = kFive;
  four.pop_back();
  std::vector<std::pair<int, int>> six = kFive;
  six.back().second = 2;
  std::vector<std::pair<int, int>> setAShort = kSetA;
  setAShort.pop_back();
  std::vector<std::pair<int, int>> setBWith139Only = {{135, 1}, {136, 1}, {137, 1}, {138, 1}, {139, 1}};
  const Case cases[] = {
      {admin, 2, 1, 0, {}, kTalk, {777}, 2},
      {admin, 2, 1, 105, {}, kRandom, {}, 1},
      {admin, 2, 3, 0, {}, 1030, {}, 3},
      {admin, 2, 3, 103, {}, kTalk, {777}, 3},
      {admin, 2, 3, 104, {}, kRandom, {}, 3},
      {admin, 2, 4, 0, {}, 1031, {}, 4},
      {admin, 2, 4, 104, {}, kTalk, {777}, 4},
      {admin, 2, 5, 0, {}, 1032, {}, 5},
      {admin, 2, 5, 101, {}, kTalk, {777}, 5},
      {admin, 2, 20, 0, {}, kTalk, {777}, 20},
      {admin, 2, 21, 0, four, 1036, {}, 21},
      {admin, 2, 21, 0, kFive, 1033, {}, 21},
      {admin, 2, 21, 0, six, 1015, {}, 21},
      {admin, 2, 21, 112, kFive, kTalk, {777}, 22},
      {admin, 2, 21, 116, kFive, kTalk, {777}, 22},
      {admin, 2, 21, 117, kFive, kRandom, {}, 21},
      {admin, 2, 21, 114, four, kRandom, {}, 21},
      {admin, 2, 22, 0, {}, 1037, {}, 22},
      {admin, 2, 23, 0, {{118, 1}}, 1038, {}, 23},
      {admin, 2, 25, 0, {{118, 2}}, 1015, {}, 25},
      {admin, 2, 24, 118, {{118, 1}}, kRandom, {}, 24},
      {admin, 2, 0, 0, {}, 1003, {}, 0},
      {admin, 2, 6, 0, {}, 1003, {}, 6},
      {admin, 2, 8, 0, {}, 1015, {}, 8},
      {admin, 2, 30, 102, {}, kRandom, {}, 30},
      {director2, 2, 42, 0, {}, kTalk, {151}, 43},
      {director2, 2, 42, 132, kSetA, kRandom, {}, 42},
      {director2, 2, 43, 0, kSetA, 1040, {}, 43},
      {director2, 2, 43, 133, kSetA, kTalk, {152}, 44},
      {director2, 2, 43, 133, setAShort, kRandom, {}, 43},
      {director2, 2, 43, 135, kSetA, kRandom, {}, 43},
      {director2, 2, 44, 0, kSetB, 1041, {}, 44},
      {director2, 2, 44, 140, kSetB, kTalk, {153}, 44},
      {director2, 2, 44, 139, kSetB, kTalk, {153}, 44},
      {director2, 2, 44, 136, setBWith139Only, kRandom, {}, 44},
      {director2, 2, 45, 0, {}, 1042, {}, 45},
      {director2, 2, 45, 135, kSetB, kRandom, {}, 45},
      {director2, 2, 46, 0, {}, kNothing, {}, 46},
      {director6, 6, 0, 0, {}, kNothing, {}, 0},
      {director6, 6, 21, 0, {}, kNothing, {}, 21},
      {director6, 6, 21, 117, {}, kRandom, {}, 21},
      {director6, 6, 22, 0, {}, kTalk, {777}, 22},
      {director6, 6, 22, 117, {}, kRandom, {}, 22},
      {director6, 6, 23, 0, {}, 1021, {}, 23},
      {director6, 6, 23, 117, {}, kTalk, {777}, 23},
      {director6, 6, 23, 118, {}, kRandom, {}, 23},
      {director6, 6, 24, 0, {}, 1039, {}, 24},
      {director6, 6, 41, 0, {}, 1039, {}, 41},
      {admin12, 12, 7, 0, {}, 1035, {}, 7},
      {admin12, 12, 7, 105, {}, kRandom, {}, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.zone) + " progress " + std::to_string(c.progress) + " item " + std::to_string(c.item));
    OptionServices::setVarI("current_item", 0);
    OptionServices::setVarI("game_progress", c.progress);
    setItems(c.flags);
    inRoom(c.room);
    // The zone's room-entered notify, as the camera manager sends it, shows the zone at this
    // progress.
    Runner::notify(c.zone, 99, "01_cam_move");
    Runner::frames(2);
    ASSERT_TRUE(shown(c.zone));
    OptionServices::setVarI("current_item", c.item);
    OptionServices::setVarI("dialog_custom", 0);
    ObjectServices::setObjPosition(Runner::handle("01_guy1"), vec3{-400, 300, 0});
    const size_t told = toldStory(c.zone).size();
    const int tutorials = heard("00_tutorial", 151, c.zone);

    ASSERT_TRUE(Runner::clickObject(c.zone));
    Runner::frames(2);

    if (c.answer == kTalk) {
      const CharZoneRow& row = rowOf(c.zone);
      EXPECT_FALSE(guy().path.empty()) << "the hero walks up";
      EXPECT_TRUE(guy().path.back().positionEquals(Ogre::Vector3(row.talk.x, row.talk.y, row.talk.z), 0.5f));
      EXPECT_TRUE(at("01_guy1").positionEquals(Ogre::Vector3(row.double_.x, row.double_.y, row.double_.z), 0.01f));
      EXPECT_NEAR(turnOf("01_guy1"), row.double_.turn, 0.01f);
      EXPECT_EQ(Runner::var("dialog_custom"), 0);
    } else {
      EXPECT_TRUE(guy().path.empty()) << "no talk, no walk";
      EXPECT_TRUE(at("01_guy1").positionEquals(Ogre::Vector3(-400, 300, 0), 0.01f));
      tb::expectComment(c.answer);
    }
    EXPECT_EQ(toldSince(c.zone, told), c.story);
    EXPECT_EQ(Runner::var("game_progress"), c.progressAfter);
    const bool adminTalk = c.answer == kTalk && std::string(c.zone) == admin;
    EXPECT_EQ(heard("00_tutorial", 151, c.zone), tutorials + (adminTalk ? 1 : 0));
  }
  OptionServices::setVarI("current_item", 0);
  pointerAway();
  // Every person, animation and object the zones name is in the fixture.
  EXPECT_EQ(tb::occurrences(Runner::problems(), "WARNING"), 0) << Runner::problems();
  EXPECT_EQ(tb::occurrences(Runner::problems(), "Can't find animation"), 0) << Runner::problems();
}

TEST_F(Loc1Chars, TheScenarioNumbersSetTheStepRestartTheIdleAndAnswerOnlyWhereTheyShould) {
  struct Case {
    const char* zone;
    int progress, param;
    int progressAfter;
    std::vector<int> story;  // what "00_game_interface" hears from the zone
    const char* idlePerson;  // the person whose idle cycle is checked after, or null
    std::vector<std::pair<std::string, int>> idle;
    bool loops;
  };
  const std::vector<std::pair<std::string, int>> adminAtSix = {
      {"static", 2}, {"static1", 1}, {"static", 2}, {"static2", 1}};
  const std::vector<std::pair<std::string, int>> director = {{"sstatic", 2},  {"sstatic1", 1}, {"sstatic", 2},
                                                             {"sstatic2", 1}, {"sstatic", 2},  {"sstatic3", 1}};
  const Case cases[] = {
      {"01_02_az_admin", 30, 1101, 1, {}, nullptr, {}, false},
      {"01_02_az_admin", 30, 1103, 3, {}, nullptr, {}, false},
      {"01_02_az_admin", 30, 1199, 99, {}, nullptr, {}, false},
      {"01_02_az_admin", 30, 1100, 30, {}, nullptr, {}, false},
      {"01_02_az_admin", 30, 1200, 30, {}, nullptr, {}, false},
      {"01_02_az_admin", 6, 89, 6, {89}, "05_admin", adminAtSix, true},
      {"01_02_az_admin", 3, 89, 3, {89}, "05_admin", {{"static", -1}}, false},
      {"01_02_az_director", 30, 1142, 30, {}, nullptr, {}, false},
      {"01_02_az_director", 43, 89, 43, {89}, "09_director", director, true},
      {"01_06_az_director", 30, 1122, 22, {}, nullptr, {}, false},
      {"01_06_az_director", 30, 1124, 24, {1124}, nullptr, {}, false},
      {"01_06_az_director", 23, 89, 23, {89}, "09_director", director, true},
      {"01_12_az_admin", 30, 1107, 30, {}, nullptr, {}, false},
      {"01_12_az_admin", 30, 89, 30, {}, nullptr, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.zone) + " " + std::to_string(c.param) + " at " + std::to_string(c.progress));
    OptionServices::setVarI("game_progress", c.progress);
    ObjectServices::setVisible(Runner::handle("01_01_az_to02"), 0);
    const size_t told = toldStory(c.zone).size();
    const int ambience = heard("00_sfx_env", 100);
    Runner::notify(c.zone, c.param, "00_game_interface");
    Runner::frames(2);
    EXPECT_EQ(Runner::var("game_progress"), c.progressAfter);
    EXPECT_EQ(toldSince(c.zone, told), c.story);
    EXPECT_EQ(shown("01_01_az_to02"), c.param == 1101 && std::string(c.zone) == "01_02_az_admin");
    EXPECT_EQ(heard("00_sfx_env", 100), ambience + (c.param == 1124 ? 1 : 0)) << "and with no sender";
    if (c.idlePerson) {
      EXPECT_EQ(idleOf(c.idlePerson), c.idle);
      EXPECT_EQ(person(c.idlePerson).mLoop, c.loops ? 1 : 0);
      EXPECT_EQ(person(c.idlePerson).running, 1);
    }
  }
  ObjectServices::setVisible(Runner::handle("01_01_az_to02"), 1);
}

TEST_F(Loc1Chars, TheAdministratorWalksAwayAndHisArrivalTellsTheStory) {
  OptionServices::setVarI("game_progress", 5);
  enter(2);
  ASSERT_TRUE(shown("05_admin"));
  EXPECT_TRUE(at("05_admin").positionEquals(Ogre::Vector3(217, -17, 0), 0.01f));
  const size_t told = toldStory("01_02_az_admin").size();
  Runner::notify("01_02_az_admin", 151, "00_game_interface");
  Runner::frames(2);
  EXPECT_FALSE(guy().path.empty());
  EXPECT_TRUE(guy().path.back().positionEquals(Ogre::Vector3(150, -285, 0), 0.5f)) << "the hero steps aside";
  EXPECT_EQ(Runner::var("game_progress"), 5) << "until the administrator has arrived";
  EXPECT_GT(tb::msUntil([&] { return !toldSince("01_02_az_admin", told).empty(); }, 500), 0);
  EXPECT_EQ(toldSince("01_02_az_admin", told), std::vector<int>{151});
  EXPECT_EQ(Runner::var("game_progress"), 6);
  // He counts as there within two frames' walk (400 units a second in the fixture).
  EXPECT_LT(at("05_admin").distance(Ogre::Vector3(230, -285, 0)), 2 * tb::kFrameSeconds * 400);
  EXPECT_EQ(idleOf("05_admin").back(), (std::pair<std::string, int>{"static", -1}));

  // Back in room 02 later on, at 7 the administrator is upstairs: he and his zone are hidden.
  OptionServices::setVarI("game_progress", 7);
  enter(2);
  EXPECT_FALSE(shown("05_admin"));
  EXPECT_FALSE(shown("01_02_az_admin"));
  OptionServices::setVarI("game_progress", 8);
  enter(2);
  EXPECT_TRUE(shown("05_admin"));
  EXPECT_TRUE(at("05_admin").positionEquals(Ogre::Vector3(217, -17, 0), 0.01f));
}

TEST_F(Loc1Chars, UpstairsTheAdministratorArrivesAndTheStoryGoesOnOnlyInHisRoom) {
  ASSERT_NE(readout::adminArrivalTimer(), -1) << "no administrator zone";
  // Room 12 at progress 6: shown, placed, progress 7, and 151 600 ms later.
  OptionServices::setVarI("game_progress", 6);
  size_t told = toldStory("01_12_az_admin").size();
  if (Runner::var("cur_room") == 12) enter(2);
  Runner::notify("01_cam_move", 81201);
  // The 600 ms count from the room entry, at black, while the loader fades in.
  ASSERT_TRUE(Runner::framesUntil([] { return Runner::var("game_progress") == 7; }, 400));
  const int entered = g_frame.gameClock;
  ASSERT_TRUE(Runner::framesUntil([&] { return !toldSince("01_12_az_admin", told).empty(); }, 200));
  const int ms = g_frame.gameClock - entered;
  EXPECT_GE(ms, 580);
  EXPECT_LE(ms, 640);
  ASSERT_TRUE(fadeOver());
  EXPECT_TRUE(shown("05_admin"));
  EXPECT_TRUE(shown("01_12_az_admin"));
  EXPECT_TRUE(at("05_admin").positionEquals(Ogre::Vector3(-305, 90, 0), 0.01f));
  EXPECT_NEAR(turnOf("05_admin"), -90, 0.01f);
  EXPECT_EQ(idleOf("05_admin"), (std::vector<std::pair<std::string, int>>{{"static", -1}}));
  EXPECT_EQ(toldSince("01_12_az_admin", told), std::vector<int>{151});
  EXPECT_EQ(readout::adminArrivalTimer(), 0);

  // 100 at progress 7 does nothing; 99 at 7 shows and places him without a timer.
  told = toldStory("01_12_az_admin").size();
  Runner::notify("01_12_az_admin", 100, "01_cam_move");
  Runner::frames(2);
  EXPECT_EQ(readout::adminArrivalTimer(), 0);
  EXPECT_EQ(Runner::var("game_progress"), 7);
  ObjectServices::setVisible(Runner::handle("05_admin"), 0);
  ObjectServices::setObjPosition(Runner::handle("05_admin"), vec3{0, 0, 0});
  Runner::notify("01_12_az_admin", 99, "01_cam_move");
  Runner::frames(2);
  EXPECT_TRUE(shown("05_admin"));
  EXPECT_TRUE(at("05_admin").positionEquals(Ogre::Vector3(-305, 90, 0), 0.01f));
  EXPECT_EQ(readout::adminArrivalTimer(), 0);
  // At any other progress the room shows neither him nor his zone.
  OptionServices::setVarI("game_progress", 8);
  Runner::notify("01_12_az_admin", 99, "01_cam_move");
  Runner::frames(2);
  EXPECT_FALSE(shown("05_admin"));
  EXPECT_FALSE(shown("01_12_az_admin"));
  EXPECT_EQ(toldSince("01_12_az_admin", told), std::vector<int>{});

  // Leaving room 12 before the 600 ms are out holds the story until the hero is back.
  OptionServices::setVarI("game_progress", 6);
  enter(12);
  ASSERT_NE(readout::adminArrivalTimer(), 0);
  told = toldStory("01_12_az_admin").size();
  Runner::notify("01_cam_move", 80201);
  ASSERT_TRUE(fadeOver());
  ASSERT_EQ(Runner::var("cur_room"), 2);
  // Past the first 600 ms, and another 600 ms, in room 02.
  const int start = g_frame.gameClock;
  ASSERT_TRUE(Runner::framesUntil([&] { return g_frame.gameClock - start > 1300; }, 200));
  EXPECT_EQ(toldSince("01_12_az_admin", told), std::vector<int>{});
  EXPECT_NE(readout::adminArrivalTimer(), 0) << "still waiting";
  enter(12);
  EXPECT_GT(tb::msUntil([&] { return !toldSince("01_12_az_admin", told).empty(); }, 100), -1);
  EXPECT_EQ(toldSince("01_12_az_admin", told), std::vector<int>{151});
  EXPECT_EQ(readout::adminArrivalTimer(), 0);
}

TEST_F(Loc1Chars, ARestoredProfileAt42ShowsTheDirectorInRoom02AndHidesHimInRoom06) {
  OptionServices::setVarI("game_progress", 42);
  enter(6);
  EXPECT_FALSE(shown("09_director"));
  EXPECT_FALSE(shown("01_06_az_director"));
  enter(2);
  EXPECT_TRUE(shown("09_director"));
  EXPECT_TRUE(shown("01_02_az_director"));
  EXPECT_TRUE(at("09_director").positionEquals(Ogre::Vector3(-457.7f, -296.7f, 3.2f), 0.01f));
  EXPECT_NEAR(turnOf("09_director"), -94, 0.01f);
  EXPECT_EQ(idleOf("09_director").size(), 6u);
  EXPECT_EQ(person("09_director").mLoop, 1);
  // Room 24 (98): the zone's visibility by the progress, no placing.
  ObjectServices::setObjPosition(Runner::handle("09_director"), vec3{0, 0, 0});
  OptionServices::setVarI("game_progress", 41);
  Runner::notify("01_02_az_director", 98, "01_cam_move");
  Runner::frames(2);
  EXPECT_FALSE(shown("01_02_az_director"));
  OptionServices::setVarI("game_progress", 44);
  Runner::notify("01_02_az_director", 98, "01_cam_move");
  Runner::frames(2);
  EXPECT_TRUE(shown("01_02_az_director"));
  EXPECT_TRUE(shown("09_director"));
  EXPECT_TRUE(at("09_director").positionEquals(Ogre::Vector3(0, 0, 0), 0.01f));
  // Before 42 the director is in room 06, placed there.
  OptionServices::setVarI("game_progress", 22);
  enter(6);
  EXPECT_TRUE(shown("09_director"));
  EXPECT_TRUE(shown("01_06_az_director"));
  EXPECT_TRUE(at("09_director").positionEquals(Ogre::Vector3(184.5f, -100, 1), 0.01f));
  EXPECT_NEAR(turnOf("09_director"), 82, 0.01f);
}

// The location loaded anew with a cast scene that lacks the administrator and the
// director, so that the zones find no person at their creation; then as it was.
TEST_F(Loc1Chars, AMissingPersonNeverMovesTheHero) {
  const std::string cast = s_dir->path() + "/01_cast.scene";
  const std::string whole = kt::readFile(cast);
  sx::Scene without;
  ASSERT_TRUE(without.parse(whole));
  ASSERT_TRUE(without.removeNode("05_admin"));
  ASSERT_TRUE(without.removeNode("09_director"));
  kt::writeFile(cast, without.text());
  tb::reloadLocation("01_02_az_admin", [] { return Runner::handle("01_12_az_admin") != 0; });
  kt::writeFile(cast, whole);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(Runner::handle("05_admin"), 0);
  ASSERT_EQ(Runner::handle("09_director"), 0);
  OptionServices::setVarI("game_progress", 6);
  enter(2);
  const Ogre::Vector3 heroAt = at("01_guy");
  for (const char* name : {"01_02_az_admin", "01_02_az_director", "01_06_az_director", "01_12_az_admin"}) {
    SCOPED_TRACE(name);
    ASSERT_NE(rowOf(name).person, nullptr);
    for (int param : {99, 98, 89, 100}) {
      OptionServices::setVarI("game_progress", std::string(name) == "01_02_az_director" ? 42 : 6);
      Runner::notify(name, param, "01_cam_move");
      Runner::frames(2);
    }
    EXPECT_TRUE(at("01_guy").positionEquals(heroAt, 0.01f));
    EXPECT_TRUE(guy().path.empty());
  }
  // Upstairs the arrival's timer still runs: let it end in room 12.
  ASSERT_NE(readout::adminArrivalTimer(), -1) << "no administrator zone";
  if (readout::adminArrivalTimer()) {
    enter(12);
    ASSERT_TRUE(Runner::framesUntil([] { return readout::adminArrivalTimer() == 0; }, 100));
  }
  // The location back with its cast for the tests after.
  tb::reloadLocation("01_02_az_admin", [] { return Runner::handle("05_admin") != 0; });
  ASSERT_NE(Runner::handle("09_director"), 0);
}

TEST_F(Loc1Chars, FocusShowsTheZoneCursorByTheSparkleAndLeavingSetsTheNormalOne) {
  struct Case {
    const char* zone;
    int room, progress, sparkle;
    int offOnFocus;
  };
  const Case cases[] = {{"01_02_az_admin", 2, 1, 1, 1},     {"01_02_az_admin", 2, 1, 0, 0},
                        {"01_02_az_director", 2, 42, 1, 1}, {"01_06_az_director", 6, 22, 0, 0},
                        {"01_06_az_director", 6, 22, 1, 1}, {"01_12_az_admin", 12, 7, 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.zone) + " sparkle " + std::to_string(c.sparkle));
    OptionServices::setVarI("game_progress", c.progress);
    enter(c.room);
    OptionServices::setVarI("az_sparkle", c.sparkle);
    const tb::CursorSwitches sw = tb::hoverZone(c.zone, pointerAway);
    EXPECT_EQ(sw.offOnFocus, c.offOnFocus);
    EXPECT_EQ(sw.onOnLeave, 1);
  }
  OptionServices::setVarI("az_sparkle", 1);
}

}  // namespace
