// The ropes board of room 17 on location 1's fixture, with the pieces of the other puzzles
// beside it, in the test process at 50 frames a second of game clock: every piece script's
// numbers for its pointer events; ropes taken, joined, rehung and dropped with the real
// pointer and button (xdotool); the rope stretched between its pins; the pin lights; ticks
// outside the room; each layout's solution; the solved board's show and its single ending; a
// skip with a rope in hand.
// Real Ogre with the GL render system in a real X window.
#include "GameRunner.h"
#include "PuzzleSupport.h"
#include "TestSupport.h"
#include "sc-hdr/01_17_base.h"
#include "sc-hdr/family/MinigameMath.h"
#include "sc-hdr/tables/PuzzlePieces.h"
#include "sc-hdr/tables/Ropes.h"
#include "services/ObjectServices.h"
#include "services/OptionServices.h"

#include <OgreBone.h>
#include <OgreEntity.h>
#include <OgreSceneNode.h>
#include <OgreSkeletonInstance.h>
#include <OgreSubEntity.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

using tb::heard;
using Runner = tb::GameRunner;
using Base = Script_01_17_base;

// The puzzle bases that location 1's fixture has: they hear their pieces themselves, and
// the game logs each notify they are handed (with the base's script).
struct RealBase {
  const char* object;
  const char* script;
};
const RealBase kRealBases[] = {{"01_19_rectbk", "01_19_base.sc"}, {"01_21_base", "01_21_base.sc"}};

const RealBase* realBase(const std::string& base) {
  for (const RealBase& b : kRealBases)
    if (base == b.object) return &b;
  return nullptr;
}

bool onTheBoard(const PuzzlePieceRow& r) {
  const std::string script = r.script;
  return script == "01_17_pin.sc" || script == "01_18_az_btn.sc";
}

std::string pieceName(const PuzzlePieceRow& r) {
  const std::string script = r.script;
  return "piece_" + script.substr(0, script.size() - 3);
}

// The pieces of the other puzzles, each with number 7, and a stand-in for each base that
// the fixture lacks; the set-up hangs the pieces on the ropes board, in a row below it.
std::string pieceNodes() {
  std::string s;
  for (const PuzzlePieceRow& r : kPuzzlePieces) {
    if (onTheBoard(r)) continue;
    const std::string name = pieceName(r);
    char b[640];
    std::snprintf(b, sizeof b,
                  "<node name=\"%s\" script=\"%s\"><scale x=\"0.3\" y=\"0.3\" z=\"0.3\"/>"
                  "<entity name=\"%s\" meshFile=\"00_box.mesh\" selectable=\"true\"/>"
                  "<params><param name=\"%s\" value=\"7\"/></params></node>\n",
                  name.c_str(), r.script, name.c_str(), r.param);
    s += b;
    if (!realBase(r.base)) s += tb::standIn(r.base);
  }
  return s;
}

// The notifies of `value` that a piece's base was handed in `log`, and all of them.
int baseHeard(const PuzzlePieceRow& r, const std::string& log, int value) {
  if (const RealBase* b = realBase(r.base))
    return tb::occurrences(log, "Message 7 (" + std::to_string(value) + ") in script " + b->script);
  return tb::occurrences(log, std::string("test_echo ") + r.base + ": notify " + std::to_string(value) + " from none");
}
int baseHeardAll(const PuzzlePieceRow& r, const std::string& log) {
  if (const RealBase* b = realBase(r.base)) return tb::occurrences(log, std::string(") in script ") + b->script);
  return tb::occurrences(log, std::string("test_echo ") + r.base + ": notify");
}

std::string pinName(int pin) {
  char b[32];
  std::snprintf(b, sizeof b, pin < 10 ? "01_17_pinL_%02d" : "01_17_pinR_%02d", pin % 10 + 1);
  return b;
}

std::string ropeName(int n) {
  char b[32];
  std::snprintf(b, sizeof b, "01_17_rope_%02d", n + 1);
  return b;
}

// The carried pieces' rule, step by step: a take, ticks of 0.05 s with their edges, and what
// is in hand after each step.
TEST(PickDrop, AQuickClickKeepsThePieceAndTheDroppingClickTakesNone) {
  struct Step {
    int offer;  // a piece's button-down number arrives (-1: a tick instead)
    bool press, release;
    int held, dropped;
  };
  struct Case {
    const char* what;
    std::vector<Step> steps;
  };
  const Case cases[] = {
      {"a release within the grace keeps the piece; the next press drops it",
       {{3, 0, 0, 3, -1}, {-1, 0, 0, 3, -1}, {-1, 0, 1, 3, -1}, {-1, 0, 0, 3, -1}, {-1, 1, 0, -1, 3}}},
      {"a release after the grace drops the piece",
       {{3, 0, 0, 3, -1},
        {-1, 0, 0, 3, -1},
        {-1, 0, 0, 3, -1},
        {-1, 0, 0, 3, -1},
        {-1, 0, 0, 3, -1},
        {-1, 0, 1, -1, 3}}},
      {"the click that dropped a piece takes none; the one after does",
       {{3, 0, 0, 3, -1}, {-1, 1, 0, -1, 3}, {5, 0, 0, -1, -1}, {-1, 0, 1, -1, -1}, {5, 0, 0, 5, -1}}},
      {"a release clears the dropped-by-this-click flag",
       {{2, 0, 0, 2, -1}, {-1, 1, 0, -1, 2}, {-1, 0, 1, -1, -1}, {4, 0, 0, 4, -1}}},
      {"a piece in hand is not swapped for another", {{2, 0, 0, 2, -1}, {4, 0, 0, 2, -1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    minigame::PickDrop pd;
    int n = 0;
    for (const Step& s : c.steps) {
      SCOPED_TRACE(n++);
      const int dropped = s.offer >= 0 ? (pd.offer(s.offer), -1) : pd.tick(0.05f, s.press, s.release);
      EXPECT_EQ(pd.held, s.held);
      EXPECT_EQ(dropped, s.dropped);
    }
  }
}

class Ropes : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (s_dir) return;
    s_dir = &kt::programDir("ropes");
    Runner::startOn(
        "loc1", s_dir->path(),
        {{"opt.game_state", "0"}, {"var.cur_loc", "1"}, {"var.cur_room", "17"}, {"var.game_progress", "5"}},
        tb::standIn("00_game_interface") + tb::standIn("00_movies") + tb::standIn("interface") + pieceNodes());
    // The pieces in a row below the pins, in the board's units.
    Ogre::SceneNode* board = g_app.sceneMgr->getSceneNode("01_17_board");
    int i = 0;
    for (const PuzzlePieceRow& r : kPuzzlePieces) {
      if (onTheBoard(r)) continue;
      Ogre::SceneNode* n = Runner::object(pieceName(r))->node;
      n->getParentSceneNode()->removeChild(n);
      board->addChild(n);
      n->setPosition(static_cast<float>(300 + 60 * i++), 0, -705);
    }
    // The loader's fade at the start turns picking off and on again; the pieces' focus
    // numbers are counted after it.
    ASSERT_TRUE(tb::loaderFadeOver());
    ObjectServices::setVisible(Runner::handle("05_admin"), 0);
    tb::enterPuzzleRoom("01_17_Camera01_cam");
  }
  void SetUp() override {
    OptionServices::setVarI("cur_room", 17);
    pointAway();
    // Every test but the last starts on a board without ropes and nothing in hand.
    for (int pin = 0; pin < 10; ++pin) base().PinDisconnect(pin);
    base().RopeDrop();
    Runner::frames(2);
  }

  static Base& base() { return tb::scriptOf<Base>("01_17_base"); }
  static Ogre::Entity* entity(const std::string& name) { return g_app.sceneMgr->getEntity(name); }
  static Ogre::Bone* bone(int rope, const char* name) { return entity(ropeName(rope))->getSkeleton()->getBone(name); }
  static bool ropeShown(int rope) { return entity(ropeName(rope))->getVisible(); }

  // The pointer onto a pin, until the board has it as the pin under the pointer.
  static void pointAtPin(int pin) {
    tb::pointOnto(pinName(pin));
    ASSERT_TRUE(Runner::framesUntil([&] { return base().nPinIndex == pin; }, 10)) << pinName(pin);
  }
  // The pointer onto the empty middle of the board.
  static void pointAway() {
    ASSERT_TRUE(Runner::pointerTo(0.5f, 0.5f));
    ASSERT_TRUE(Runner::framesUntil([] { return base().nPinIndex == -1; }, 10));
  }
  static void clickPin(int pin) {
    pointAtPin(pin);
    tb::clickHere();
  }
  static void join(int a, int b) {
    clickPin(a);
    clickPin(b);
  }
  static void expectAt(const Ogre::Bone* b, const vec3& p) {
    EXPECT_NEAR(b->getPosition().x, p.x, 0.01f);
    EXPECT_NEAR(b->getPosition().z, p.z, 0.01f);
  }

  static kt::TempDir* s_dir;
};
kt::TempDir* Ropes::s_dir = nullptr;

TEST_F(Ropes, EveryPieceSendsItsNumberPlusTheOffsetOfEachOfItsEvents) {
  for (const PuzzlePieceRow& r : kPuzzlePieces) {
    if (onTheBoard(r)) continue;
    SCOPED_TRACE(r.script);
    const size_t from = Runner::log().size();
    tb::pointOnto(pieceName(r));
    tb::clickHere();
    pointAway();
    Runner::frames(2);
    const std::string log = Runner::log().substr(from);
    int sent = 0;
    for (int offset : {r.down, r.up, r.focus, r.unfocus}) {
      if (offset == 0) continue;
      EXPECT_EQ(baseHeard(r, log, 7 + offset), 1) << offset;
      ++sent;
    }
    EXPECT_EQ(baseHeardAll(r, log), sent);
  }
}

TEST_F(Ropes, PinsTellTheBoardWhichPinIsUnderThePointer) {
  pointAtPin(3);
  pointAtPin(14);
  pointAway();
  EXPECT_EQ(base().takeStart, -1);
  EXPECT_NE(Runner::log().find("nPinIndex = 14"), std::string::npos);
}

TEST_F(Ropes, AClickOnAPinThenOnAPinOfTheOtherSideJoinsThemWithTheirRope) {
  const int sounds = heard("00_movies", 1018, "01_17_base");
  clickPin(2);
  // The rope in hand hangs from the pin and follows the pointer.
  EXPECT_EQ(base().hangingPin, 2);
  EXPECT_TRUE(ropeShown(Base::kHeldRope));
  expectAt(bone(Base::kHeldRope, "bone1"), base().pinPos[2]);
  pointAtPin(15);
  expectAt(bone(Base::kHeldRope, "bone2"), base().boardPoint());
  tb::clickHere();
  EXPECT_EQ(base().hangingPin, -1);
  EXPECT_FALSE(ropeShown(Base::kHeldRope));
  EXPECT_TRUE(ropeShown(2));
  EXPECT_EQ(base().ropes[2].connected, 15);
  EXPECT_EQ(base().PinGetConnected(15), 2);
  expectAt(bone(2, "bone1"), base().pinPos[2]);
  expectAt(bone(2, "bone2"), base().pinPos[15]);
  const float dx = base().pinPos[2].x - base().pinPos[15].x, dz = base().pinPos[2].z - base().pinPos[15].z;
  EXPECT_NEAR(tb::firstUnit(ropeName(2))->getTextureUScale(), 128.0f / std::sqrt(dx * dx + dz * dz), 1e-5f);
  Runner::frames(2);
  EXPECT_EQ(heard("00_movies", 1018, "01_17_base"), sounds + 1);
}

TEST_F(Ropes, PressingAJoinedPinHangsTheRopeFromItsOtherEnd) {
  join(4, 12);
  // Pressed and released on the left end: the rope now hangs from the right pin.
  pointAtPin(4);
  ASSERT_TRUE(Runner::leftButton(true));
  EXPECT_EQ(base().ropes[4].connected, -1);
  EXPECT_FALSE(ropeShown(4));
  EXPECT_EQ(base().hangingPin, 12);
  ASSERT_TRUE(Runner::leftButton(false));
  EXPECT_EQ(base().hangingPin, 12);
  expectAt(bone(Base::kHeldRope, "bone1"), base().pinPos[12]);
  // Released over the empty board the rope is gone for good.
  pointAway();
  tb::clickHere();
  EXPECT_EQ(base().hangingPin, -1);
  EXPECT_FALSE(ropeShown(Base::kHeldRope));
  EXPECT_EQ(base().PinGetConnected(12), -1);
  EXPECT_EQ(base().PinGetConnected(4), -1);
}

TEST_F(Ropes, ADragFromPinToPinJoinsThemOnRelease) {
  pointAtPin(17);
  ASSERT_TRUE(Runner::leftButton(true));
  pointAtPin(6);
  ASSERT_TRUE(Runner::leftButton(false));
  EXPECT_EQ(base().ropes[6].connected, 17);
  EXPECT_EQ(base().hangingPin, -1);
}

TEST_F(Ropes, ARopeOfferedToAPinOfItsOwnSideRemovesThatPinsRopeAndIsDropped) {
  join(1, 11);
  clickPin(5);
  clickPin(1);
  EXPECT_EQ(base().hangingPin, -1);
  EXPECT_EQ(base().ropes[1].connected, -1);
  EXPECT_EQ(base().ropes[5].connected, -1);
  EXPECT_FALSE(ropeShown(1));
  EXPECT_FALSE(ropeShown(Base::kHeldRope));
}

TEST_F(Ropes, ARightPinHoldsOneRope) {
  join(0, 19);
  join(3, 19);
  EXPECT_EQ(base().ropes[0].connected, -1);
  EXPECT_FALSE(ropeShown(0));
  EXPECT_EQ(base().ropes[3].connected, 19);
  EXPECT_EQ(base().PinGetConnected(19), 3);
}

TEST_F(Ropes, TheHeldRopeIsTurnedTowardThePointer) {
  // From left pin 5 to the pointer in each direction; d = pin - pointer on the board.
  struct Case {
    float dx, dz;  // pointer minus pin, board units
    float angle;   // the bones' turn about their third axis
  };
  const Case cases[] = {{150, 0, 0}, {-100, 0, 180}, {0, -150, -90}, {0, 150, 90}, {120, -120, -45}, {-90, 90, 135}};
  clickPin(5);
  const vec3 pin = base().pinPos[5];
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.dx) + "," + std::to_string(c.dz));
    // The window pixel of that board point.
    const float px = (pin.x + c.dx - 83.0f) * 1.19f, py = -(pin.z + c.dz + 74.0f) * 1.19f;
    ASSERT_TRUE(Runner::pointerTo(px / 1024.0f, py / 768.0f));
    Runner::frame();
    expectAt(bone(Base::kHeldRope, "bone2"), base().boardPoint());
    float q[4];
    ObjectServices::eulerToQuaternion(vec3{90, 0, c.angle}, q);
    const Ogre::Quaternion want(q[0], q[1], q[2], q[3]);
    for (const char* b : {"bone1", "bone2"}) {
      const Ogre::Quaternion got = bone(Base::kHeldRope, b)->getOrientation();
      // Pixels round the pointer: within a degree and a half.
      EXPECT_GT(std::abs(got.Dot(want)), std::cos(Ogre::Degree(0.75f).valueRadians())) << b;
    }
  }
  // A rope of length 0 keeps its scale and turn and hands the engine no NaN.
  const float scale = tb::firstUnit(ropeName(Base::kHeldRope))->getTextureUScale();
  const Ogre::Quaternion turn = bone(Base::kHeldRope, "bone1")->getOrientation();
  base().SetRope(Base::kHeldRope, pin, pin);
  EXPECT_EQ(tb::firstUnit(ropeName(Base::kHeldRope))->getTextureUScale(), scale);
  EXPECT_EQ(bone(Base::kHeldRope, "bone1")->getOrientation(), turn);
  EXPECT_FALSE(std::isnan(minigame::ropeAngle(1e-30f, 0.0f)));
  EXPECT_FALSE(std::isnan(minigame::ropeAngle(-3e-38f, 1e-38f)));
  // No pin at -1: attaching there leaves the rope in hand.
  base().takeStart = 5;
  base().RopeAttachTo(-1);
  EXPECT_EQ(base().hangingPin, 5);
  for (int l = 0; l < 10; ++l) EXPECT_EQ(base().ropes[l].connected, -1);
}

TEST_F(Ropes, OutsideTheRoomTheHeldRopeStaysAndTheButtonIsNotSeen) {
  clickPin(8);
  pointAway();
  const float x = bone(Base::kHeldRope, "bone2")->getPosition().x;
  OptionServices::setVarI("cur_room", 1);
  ASSERT_TRUE(Runner::pointerTo(0.8f, 0.3f));
  tb::clickHere();
  Runner::frames(3);
  EXPECT_EQ(base().hangingPin, 8);
  EXPECT_EQ(bone(Base::kHeldRope, "bone2")->getPosition().x, x);
  OptionServices::setVarI("cur_room", 17);
  Runner::frames(2);
  EXPECT_EQ(base().hangingPin, 8);
  EXPECT_NEAR(bone(Base::kHeldRope, "bone2")->getPosition().x, base().boardPoint().x, 0.01f);
}

TEST_F(Ropes, ThePinLightsGlowUnderThePointerFlashOnARightJoinAndSpin) {
  // The pin under the pointer rises by 6 a second to 0.5; the others fall by 4 a second.
  pointAtPin(7);
  tb::expectGlowStep(base().lights[7].alpha, 0.12f, 0.5f);
  Runner::frames(5);
  EXPECT_FLOAT_EQ(tb::manualColour("01_17_light1_08", Ogre::LBX_MODULATE), 0.5f);
  EXPECT_FLOAT_EQ(tb::manualColour("01_17_light1_09", Ogre::LBX_MODULATE), 0.0f);
  pointAway();
  tb::expectGlowStep(base().lights[7].alpha, -0.08f, 0.0f);
  Runner::frames(10);
  EXPECT_FLOAT_EQ(tb::manualColour("01_17_light1_08", Ogre::LBX_MODULATE), 0.0f);
  // A join the layout wants flashes both pins' lights to 1; they hold and fade out.
  const int left = 0, right = 9 + kRopeLayouts[base().layout].solution[left];
  join(left, right);
  EXPECT_EQ(base().lights[left].state, 1);
  EXPECT_EQ(base().lights[right].state, 1);
  pointAway();
  ASSERT_GE(tb::msUntil([&] { return base().lights[right].alpha == 1.0f; }, 30), 0);
  ASSERT_TRUE(
      Runner::framesUntil([&] { return base().lights[left].state == 0 && base().lights[right].state == 0; }, 150));
  EXPECT_FLOAT_EQ(tb::manualColour("01_17_light1_01", Ogre::LBX_MODULATE), 0.0f);
  // A join that the layout does not want lights nothing.
  join(1, 9 + kRopeLayouts[base().layout].solution[1] == 10 ? 11 : 10);
  EXPECT_EQ(base().lights[1].state, 0);
  // 150 degrees a second about the lights' own axis.
  const float before = base().lights[4].angle;
  Runner::frames(10);
  EXPECT_NEAR(std::fmod(base().lights[4].angle - before + 360.0f, 360.0f), 30.0f, 0.01f);
  // The node's turn, compared as an orientation: read back as angles a turn past 90 degrees
  // comes as another set of three.
  float q[4];
  ObjectServices::eulerToQuaternion(vec3{0, base().lights[4].angle, 0}, q);
  const Ogre::Quaternion want(q[0], q[1], q[2], q[3]);
  EXPECT_GT(std::abs(Runner::object("01_17_pl_05")->node->getOrientation().Dot(want)),
            std::cos(Ogre::Degree(0.05f).valueRadians()));
}

TEST_F(Ropes, ANewGameDrawsALayoutAndPaintsItsClues) {
  for (int draws = 0; draws < 50; ++draws) {
    Runner::notify("01_17_base", 151);
    Runner::frame();
    const int layout = base().layout;
    ASSERT_GE(layout, 0);
    ASSERT_LT(layout, 3);
    const RopeLayout& t = kRopeLayouts[layout];
    EXPECT_EQ(entity("01_17_reelL_01")->getSubEntity(0)->getMaterialName(),
              "01_17_reel_" + std::string(t.reels[0][0] < 10 ? "0" : "") + std::to_string(t.reels[0][0]));
    EXPECT_EQ(entity("01_17_reelR_10")->getSubEntity(0)->getMaterialName(),
              "01_17_reel_" + std::string(t.reels[1][9] < 10 ? "0" : "") + std::to_string(t.reels[1][9]));
    char seg[32];
    std::snprintf(seg, sizeof seg, "01_17_rope3R_%02d", t.segments[2][1][0]);
    EXPECT_EQ(entity(seg)->getSubEntity(0)->getMaterialName(), "01_17_rope3_02");
  }
}

// A skip with a rope in hand. It runs before the solved board, and gives that test the board
// back unended.
TEST_F(Ropes, ASkipEndsTheBoardAtOnceWithTheRopeInHand) {
  const int overs = heard("interface", 20001);
  const int answers = heard("00_game_interface", 151, "01_17_base");
  Runner::notify("01_17_base", 101);
  Runner::frame();
  tb::clickHere();
  ASSERT_EQ(base().hangingPin, 0);
  Ogre::Entity* held = entity("01_17_rope_11");
  ASSERT_TRUE(held->getVisible());
  Runner::notify("01_17_base", 301);
  Runner::frame();
  EXPECT_EQ(Runner::var("01_17_base_done"), 1);
  Runner::frame();
  EXPECT_EQ(heard("00_game_interface", 151, "01_17_base"), answers + 1);
  EXPECT_EQ(heard("interface", 20001), overs + 1);
  // The rope stays where it was; the pointer no longer moves it.
  const Ogre::Vector3 end = held->getSkeleton()->getBone("bone2")->getPosition();
  ASSERT_TRUE(Runner::pointerTo(0.2f, 0.2f));
  tb::clickHere();
  Runner::frames(3);
  EXPECT_TRUE(held->getVisible());
  EXPECT_EQ(held->getSkeleton()->getBone("bone2")->getPosition(), end);
  EXPECT_EQ(base().hangingPin, 0);
  Runner::notify("01_17_base", 301);
  Runner::frames(2);
  EXPECT_EQ(heard("00_game_interface", 151, "01_17_base"), answers + 1);
  EXPECT_EQ(Runner::var("game_progress"), 5);
  // The board back as it was before the skip.
  base().ended = false;
  OptionServices::setVarI("01_17_base_done", 0);
  ObjectServices::setVisible(Runner::handle("05_admin"), 0);
}

// A layout's solution joined rope by rope; true when the board then shows itself solved.
bool solvedBy(int solutionOf) {
  for (int l = 0; l < 10; ++l) {
    const int r = 9 + kRopeLayouts[solutionOf].solution[l];
    Runner::notify("01_17_base", 101 + l);
    Runner::frame();
    if (!Runner::leftButton(true)) return false;
    Runner::notify("01_17_base", 201 + l);
    Runner::notify("01_17_base", 101 + r);
    Runner::frame();
    if (!Runner::leftButton(false)) return false;
    Runner::notify("01_17_base", 201 + r);
    Runner::frame();
    if (tb::scriptOf<Base>("01_17_base").exitState == 1) return l == 9;
  }
  return false;
}

TEST_F(Ropes, EachLayoutTakesItsOwnSolutionOnlyAndTheSolvedBoardEndsOnce) {
  const int answers = heard("00_game_interface", 151, "01_17_base");
  ASSERT_TRUE(Runner::pointerTo(0.5f, 0.02f));
  Runner::frames(2);
  // Other layouts' solutions are not this layout's.
  for (int layout = 0; layout < 3; ++layout) {
    for (int draws = 0; draws < 200 && base().layout != layout; ++draws) {
      Runner::notify("01_17_base", 151);
      Runner::frame();
    }
    ASSERT_EQ(base().layout, layout);
    for (int other = 0; other < 3; ++other) {
      if (other == layout) continue;
      SCOPED_TRACE(std::to_string(layout) + " with the solution of " + std::to_string(other));
      EXPECT_FALSE(solvedBy(other));
      for (int pin = 0; pin < 10; ++pin) base().PinDisconnect(pin);
    }
  }
  // The last layout drawn is solved by its own table.
  const int start = heard("00_movies", 6001, "01_17_base");
  ASSERT_TRUE(solvedBy(base().layout));
  const int clock = g_frame.gameClock;
  Runner::frame();
  EXPECT_EQ(heard("00_movies", 6001, "01_17_base"), start + 1);
  // Every light rises to full and stays lit (one already there after a flash).
  for (const auto& l : base().lights) EXPECT_TRUE(l.state == 4 || l.state == -1) << l.state;
  // During the show the pointer is ignored: a click on a joined pin takes no rope.
  ASSERT_TRUE(Runner::leftButton(true));
  Runner::notify("01_17_base", 101);
  ASSERT_TRUE(Runner::leftButton(false));
  EXPECT_EQ(base().hangingPin, -1);
  EXPECT_EQ(heard("00_game_interface", 151, "01_17_base"), answers);
  Runner::frames(20);
  for (const auto& l : base().lights) EXPECT_EQ(l.state, -1);
  const int overs = heard("interface", 20001);
  ASSERT_TRUE(Runner::framesUntil([&] { return heard("interface", 20001) == overs + 1; }, 250));
  EXPECT_NEAR(g_frame.gameClock - clock, 4000, 200);
  EXPECT_EQ(heard("00_game_interface", 151, "01_17_base"), answers + 1);
  EXPECT_EQ(Runner::var("01_17_base_done"), 1);
  EXPECT_EQ(base().nPinIndex, -1);
  // A solved board stays solved: a skip, a new game and the pins are ignored from now on.
  const int layout = base().layout;
  const int lines = tb::occurrences(Runner::log(), "nPinIndex = ");
  Runner::notify("01_17_base", 301);
  Runner::notify("01_17_base", 151);
  Runner::notify("01_17_base", 103);
  Runner::frames(3);
  tb::clickHere();
  Runner::frames(3);
  EXPECT_EQ(heard("00_game_interface", 151, "01_17_base"), answers + 1);
  EXPECT_EQ(heard("interface", 20001), overs + 1);
  EXPECT_EQ(base().layout, layout);
  EXPECT_EQ(base().nPinIndex, -1);
  EXPECT_EQ(base().hangingPin, -1);
  // Its log line still follows every notify.
  EXPECT_EQ(tb::occurrences(Runner::log(), "nPinIndex = "), lines + 3);
  for (int l = 0; l < 10; ++l) EXPECT_TRUE(base().RopeIsDone(l));
}

}  // namespace
