// The moving-parts zone on the fixture room, with the real camera manager and loader, in
// the test process at 50 frames a second of game clock: the drawer's timed opening with a
// part that moves only in its slice of the way, its revealed objects, its answers and its
// alternatives; the bump; the zone that hides itself; the zone that a restored game shows
// open; parts on empty and reversed slices; clicks through the X server (xdotool). Real
// Ogre with the GL render system in a real X window.
#include "GameRunner.h"
#include "SceneXml.h"
#include "TestSupport.h"
#include "app/GameApp.h"
#include "objects/GameObject.h"
#include "probes/Scenes.h"
#include "sc-hdr/family/Easing.h"
#include "services/ObjectServices.h"
#include "services/OptionServices.h"
#include "services/ScreenServices.h"

#include <OgreEntity.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using tb::heard;
using Runner = tb::GameRunner;
using Stage = readout::MoveZoneStage;

// A box of that size at (x, -400, z) on its own node, with the script and what `more` adds.
std::string box(const std::string& name, const std::string& script, float x, float z, float size,
                void (*more)(sx::Node&) = nullptr) {
  // The entity takes the node's own name, which is what lets visible() look a zone or part up by
  // the name that pos() and turn() use for its node.
  return sx::nodeText(name, script, [&](sx::Node& n) {
    n.position(x, -400, z).scale(size, size, size).entity(name, "00_box.mesh");
    // A plain function pointer, so a lambda passed as `more` must capture nothing; null means the
    // box needs nothing further. It runs after the placement and the mesh.
    if (more) more(n);
  });
}

// The slices of the overall progress in which the parts of "mz_slices" move, on nodes of
// their own without a box: a part moves 100 along x over its slice.
struct Slice {
  // Fractions of the zone's progress from 0 to 1. Nothing requires start < end: the equal and the
  // reversed pair are cases under test.
  float start, end;
};
// In order: the second half, an empty slice, a reversed one, the whole way. An entry's index is
// both the part number in the zone's params and Row::slice in the last test, so reordering these
// means changing the rows there too.
const Slice kSlices[] = {{0.5f, 1.0f}, {0.3f, 0.3f}, {0.8f, 0.3f}, {0.0f, 1.0f}};
// The literal "0" before the number gives the two-digit form only for an index below 10.
std::string slicePart(int i) { return "mz_slice_0" + std::to_string(i); }

// A zone of those parts that opens over 2 s (by its notifies only: it has no box), closed
// when the game was saved.
std::string slicesZone() {
  std::string s;
  // The number of parts comes from the array, so a slice added to kSlices reaches the zone without
  // a second edit.
  std::vector<std::pair<std::string, std::string>> params = {
      {"no_hide", "1"}, {"time", "2"}, {"move_parts_num", std::to_string(std::size(kSlices))}};
  for (int i = 0; i < static_cast<int>(std::size(kSlices)); ++i) {
    // The parts start 10 apart along x (-300, -290, -280, -270), so each has its own home position
    // and the test must measure its travel from there.
    s += sx::nodeText(slicePart(i), "", [i](sx::Node& n) { n.position(-300.0f + 10 * i, -400, 300); });
    const std::string k = "_0" + std::to_string(i);
    // The way of 100 along x turns a part's displacement into a fraction of its way by a division
    // by 100; y and z are given as 0 to keep the motion on one axis.
    params.insert(params.end(), {{"move_obj" + k, slicePart(i)},
                                 {"start_obj" + k, std::to_string(kSlices[i].start)},
                                 {"end_obj" + k, std::to_string(kSlices[i].end)},
                                 {"move_obj" + k + "_x", "100"},
                                 {"move_obj" + k + "_y", "0"},
                                 {"move_obj" + k + "_z", "0"}});
  }
  return s + sx::nodeText("mz_slices", "00_move_side_zone.sc", [&](sx::Node& n) { n.params(params); });
}

const std::string kNodes = tb::managerAndStandIns({"00_game_interface", "00_hint", "00_movies", "mz_alt_a", "mz_alt_b",
                                                   "mz_alt_never", "mz_req"}) +
                           // Open when the game was saved. Created after the set-up object (unlike the objects of
                           // included scenes), so it sees the restored game.
                           box("mz_restored_part", "", -280, 240, 0.15f) +
                           box("mz_restored_reveal", "", -260, 240, 0.15f) +
                           box("mz_restored", "00_move_side_zone.sc", -280, 200, 0.2f,
                               [](sx::Node& n) {
                                 // The closed part has no turn of its own, so the open pose
                                 // expected by the first test is its place plus (10, 0, -20) and a
                                 // plain 45 degrees about Z.
                                 n.params({{"no_hide", "1"},
                                           {"open_obj_00_name", "mz_restored_reveal"},
                                           {"move_parts_num", "1"},
                                           {"move_obj_00", "mz_restored_part"},
                                           {"move_obj_00_x", "10"},
                                           {"move_obj_00_y", "0"},
                                           {"move_obj_00_z", "-20"},
                                           {"rotate_obj_00_x", "0"},
                                           {"rotate_obj_00_y", "0"},
                                           {"rotate_obj_00_z", "1"},
                                           {"rotate_obj_00_angle", "45"}});
                               }) +
                           slicesZone();

class MoveZone : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The pointer doubles as the mark that the game has been started. One running game serves the
    // whole suite, so variables, visibility and the log carry over from test to test, and a test
    // has to put back what it changes.
    if (s_dir) return;
    s_dir = &kt::programDir("movezone");
    // A restored game in which "mz_restored" was open.
    Runner::start(s_dir->path(),
                  {{"opt.game_state", "0"},
                   {"opt.load_from_save", "1"},
                   {"var.cur_loc", "1"},
                   {"var.cur_room", "1"},
                   {"var.cur_cam", "1"},
                   {"var.game_progress", "5"},
                   {"var.mz_restored@lock", "0"},
                   {"var.mz_slices@lock", "1"}},
                  kNodes, {"01_rooms.scene", "mz_zones.scene"});
    Runner::frames(3);
    Runner::framesUntil(tb::loaderFaded, 200);
    // Counted before any test moves a zone: the drawer's own reveals come later, and a count taken
    // inside a test could include them.
    s_revealsAtStart = tb::occurrences(Runner::log(), "DO OBJS");
    ScreenServices::setMouseCursor(0);
    Runner::frames(2);
  }
  // The clicks depend on the current camera, and a test that left it changed would upset the next
  // one. A fatal failure here makes gtest skip the test's body.
  void SetUp() override {
    ASSERT_EQ(Runner::var("cur_room"), 1);
    ASSERT_EQ(Runner::var("cur_cam"), 1);
  }

  // The zone's state as it is now; throws without the zone.
  static readout::MoveZoneState zone(const std::string& name) {
    // The state is returned by value, a snapshot of this moment. Loops must call zone() again
    // after each frame; a kept copy would not follow the motion.
    auto z = readout::moveZone(name);
    // An ASSERT macro needs a function returning void, so a helper with a result throws instead,
    // and gtest reports the exception as the test's failure.
    if (!z) throw std::runtime_error("no side zone on " + name);
    return *z;
  }
  static Stage stage(const std::string& name) { return zone(name).stage; }
  static bool visible(const std::string& entity) { return g_app.sceneMgr->getEntity(entity)->getVisible(); }
  static void show(const std::string& name, bool on) { ObjectServices::setVisible(Runner::handle(name), on ? 1 : 0); }
  // Relative to the parent node, as Ogre stores it, so the tests compare differences from a
  // position read earlier.
  static Ogre::Vector3 pos(const std::string& name) { return Runner::object(name)->node->getPosition(); }
  static Ogre::Quaternion turn(const std::string& name) { return Runner::object(name)->node->getOrientation(); }
  // The angle in degrees between two orientations.
  static float degreesApart(const Ogre::Quaternion& a, const Ogre::Quaternion& b) {
    // A quaternion and its negative are the same rotation, hence the absolute value. The cap at 1
    // matters because rounding can push the dot product just above it, where acos gives NaN.
    // Orientations 90 degrees apart have a dot of 0.7071, whose acos is 45 degrees, doubled to 90.
    const float d = std::min(1.0f, std::fabs(a.Dot(b)));
    return 2.0f * std::acos(d) * 180.0f / 3.14159265f;
  }
  static void untilState(const std::string& name, Stage state, int maxFrames = 400) {
    // A failed ASSERT leaves this helper, not the test that called it, so the caller carries on
    // after a timeout. At 20 ms a frame the default of 400 frames is 8 s of game clock, and the 5
    // that callers pass for a start is 0.1 s.
    ASSERT_TRUE(Runner::framesUntil([&] { return stage(name) == state; }, maxFrames))
        << name << " never reached state " << static_cast<int>(state);
  }

  static void pointerAway() {
    ASSERT_TRUE(Runner::pointerTo(0.9f, 0.1f));
    Runner::frames(2);
  }

  static kt::TempDir* s_dir;
  static int s_revealsAtStart;
};
kt::TempDir* MoveZone::s_dir = nullptr;
int MoveZone::s_revealsAtStart = 0;

TEST_F(MoveZone, ARestoredOpenZoneStandsOpenWithoutMotionOrReveal) {
  const std::string name = "mz_restored";
  EXPECT_EQ(stage(name), Stage::kOpen);
  EXPECT_FLOAT_EQ(zone(name).progress, 1.0f);
  EXPECT_EQ(zone(name).moveTimer, 0);
  // The zone keeps the closed places of its parts even when it starts open; they are the reference
  // here, as the part itself was never seen closed.
  const std::vector<std::array<float, 3>> closed = zone(name).partsClosed;
  ASSERT_EQ(closed.size(), 1u);
  const Ogre::Vector3 open = pos("mz_restored_part");
  EXPECT_NEAR(open.x - closed[0][0], 10, 1e-3);
  EXPECT_NEAR(open.z - closed[0][2], -20, 1e-3);
  // The half degree of tolerance is for acos, which is steep near 1: a dot product off by just
  // 0.000001 already reads as about 0.16 degrees.
  EXPECT_NEAR(degreesApart(turn("mz_restored_part"), Ogre::Quaternion(Ogre::Degree(45), Ogre::Vector3::UNIT_Z)), 0,
              0.5);
  EXPECT_EQ(s_revealsAtStart, 0) << "the restore reveals nothing";
  // A @lock of 0 stands for open and 1 for closed.
  EXPECT_EQ(Runner::var("mz_restored@lock"), 0);
  EXPECT_EQ(Runner::var("mz_drawer@lock"), 1);
  EXPECT_EQ(stage("mz_drawer"), Stage::kClosed);
}

TEST_F(MoveZone, DrawerOpensOverItsTimeWithTheSlicedPartOnTheCosineCurve) {
  const std::string name = "mz_drawer";
  // The revealed objects must start hidden, or their becoming visible could not be observed.
  show("mz_reveal_a", false);
  show("mz_reveal_b", false);
  show("mz_reveal_never", false);
  // A reveal object marked as picked must stay hidden through the opening. The variable is set
  // back to 0 at the end, since later tests share the game.
  OptionServices::setVarI("mz_reveal_b@picked", 1);
  const Ogre::Vector3 body0 = pos("mz_drawer_body");
  const Ogre::Quaternion lid0 = turn("mz_drawer_lid");
  Runner::notify("mz_drawer", 100, "mz_req");
  untilState("mz_drawer", Stage::kOpening, 5);
  // Taken once the opening is seen, which can be a frame after it began; the 50 ms tolerances on
  // the times below absorb that.
  const int start = g_frame.gameClock;
  // The body's way (40 along z) in its slice, the second half of the opening, on the cosine
  // curve: where it stands at these points of the opening.
  struct Point {
    float progress, z;
    bool seen;
  };
  // With the slice from 0.5 to 1, progress 0.6 is 0.2 of the slice; the cosine curve gives (1 -
  // cos 36°) / 2, about 0.0955, and 40 times that is about 3.82. At 0.75 the slice is half done
  // and the body is half way, near 20.
  Point points[] = {{0.3f, 0, false},         {0.5f, 0, false},        {0.6f, 3.8194f, false},
                    {0.75f, 19.9991f, false}, {0.9f, 36.1795f, false}, {1.0f, 40.0f, false}};
  int firstMove = -1;
  float lidAtHalf = -1;
  bool revealedEarly = false, revealedLate = false;
  // The stage is tested before the frame runs, so the frame that completes the opening is still
  // examined and the point at 1.0 can be seen. The 3000 ms limit ends the loop if the zone never
  // opens.
  while (stage(name) == Stage::kOpening && g_frame.gameClock - start < 3000) {
    Runner::frame();
    const float p = zone(name).progress;
    const Ogre::Vector3 body = pos("mz_drawer_body");
    // An exact comparison is enough, because the body's z stays untouched until its slice begins.
    if (firstMove < 0 && body.z != body0.z) firstMove = g_frame.gameClock - start;
    for (Point& at : points) {
      // Two seconds at 20 ms a frame advance the progress by about 0.01, so the listed points fall
      // on frames, and the small margin allows for float sums.
      if (std::fabs(p - at.progress) > 1e-4f) continue;
      at.seen = true;
      EXPECT_NEAR(body.z - body0.z, at.z, 0.01) << "at " << at.progress << " of the opening";
    }
    EXPECT_FLOAT_EQ(body.x, body0.x);
    // The reveal point is 0.2 of the progress: up to it the object must be hidden, and from the
    // first frame past it visible. Two flags tell a reveal that came too soon from one that came
    // too late.
    if (p <= 0.2f && visible("mz_reveal_a")) revealedEarly = true;
    if (p > 0.2f && !visible("mz_reveal_a")) revealedLate = true;
    if (lidAtHalf < 0 && p >= 0.5f) lidAtHalf = degreesApart(turn("mz_drawer_lid"), lid0);
  }
  ASSERT_EQ(stage(name), Stage::kOpen);
  const int opened = g_frame.gameClock - start;
  EXPECT_NEAR(firstMove, 1000, 50) << "still for the first second";
  EXPECT_NEAR(opened, 2000, 50);
  for (const Point& at : points) EXPECT_TRUE(at.seen) << "no frame at " << at.progress << " of the opening";
  EXPECT_FALSE(revealedEarly);
  EXPECT_FALSE(revealedLate);
  EXPECT_FALSE(visible("mz_reveal_b")) << "picked already";
  EXPECT_FALSE(visible("mz_reveal_never")) << "after a gap in the numbers";
  // The lid turns fast at first: well past half its way at the middle of the opening.
  EXPECT_GT(lidAtHalf, 70.0f);
  // The turn is multiplied on the right, so it is about the lid's own X axis as the lid stood when
  // closed.
  EXPECT_NEAR(degreesApart(turn("mz_drawer_lid"), lid0 * Ogre::Quaternion(Ogre::Degree(90), Ogre::Vector3::UNIT_X)), 0,
              0.5);
  EXPECT_EQ(Runner::var("mz_drawer@lock"), 0);
  EXPECT_TRUE(visible("mz_drawer")) << "no_hide 1 keeps the zone";
  EXPECT_EQ(zone(name).moveTimer, 0);
  EXPECT_EQ(Runner::object("mz_drawer")->timers.count(), 0);
  Runner::frame();
  // This is a total over the whole log, not a difference: an earlier test that sent the drawer 100
  // from "mz_req" would break it.
  EXPECT_EQ(heard("mz_req", 100, "mz_drawer"), 1);
  EXPECT_EQ(heard("mz_alt_a", 200), 0) << "only a click or 201 closes the alternatives";

  // 201 closes it, hides what it revealed at once and closes every alternative.
  Runner::notify("mz_drawer", 201, "mz_req");
  untilState("mz_drawer", Stage::kClosing, 5);
  EXPECT_FALSE(visible("mz_reveal_a"));
  Runner::frame();
  EXPECT_EQ(heard("mz_alt_a", 200, ""), 1);
  EXPECT_EQ(heard("mz_alt_b", 200, ""), 1);
  EXPECT_EQ(heard("mz_alt_never", 200), 0) << "after a gap in the numbers";
  EXPECT_EQ(heard("mz_req", 201, "mz_drawer"), 0) << "answered when the closing ends";
  const int closing = g_frame.gameClock;
  untilState("mz_drawer", Stage::kClosed);
  EXPECT_NEAR(g_frame.gameClock - closing, 2000, 60);
  Runner::frame();
  EXPECT_EQ(heard("mz_req", 201, "mz_drawer"), 1);
  EXPECT_EQ(Runner::var("mz_drawer@lock"), 1);
  EXPECT_NEAR(pos("mz_drawer_body").distance(body0), 0, 1e-3);
  EXPECT_NEAR(degreesApart(turn("mz_drawer_lid"), lid0), 0, 0.5);
  OptionServices::setVarI("mz_reveal_b@picked", 0);
}

TEST_F(MoveZone, ABumpAnswersOnlyOnceItsClosingHasEnded) {
  const std::string name = "mz_drawer";
  // The log runs on through the suite, so the answer is checked as an increase over this count.
  const int before = heard("mz_req", 300, "mz_drawer");
  Runner::notify("mz_drawer", 300, "mz_req");
  untilState("mz_drawer", Stage::kOpening, 5);
  float highest = 0;
  ASSERT_TRUE(Runner::framesUntil(
      [&] {
        // The maximum is updated before the stage is tested, so the frame on which the closing
        // first shows counts as well. The bump goes from opening straight to closing, and there is
        // no open stage to wait for.
        highest = std::max(highest, zone(name).progress);
        return stage(name) == Stage::kClosing;
      },
      200));
  EXPECT_FLOAT_EQ(highest, 1.0f) << "it opened fully first";
  EXPECT_FALSE(visible("mz_reveal_a")) << "hidden when the closing starts";
  Runner::frames(2);
  EXPECT_EQ(heard("mz_req", 300, "mz_drawer"), before);
  // The variable changes when a zone comes to rest open, which a bump skips, so it still reads as
  // closed here.
  EXPECT_EQ(Runner::var("mz_drawer@lock"), 1) << "never stood open";
  untilState("mz_drawer", Stage::kClosed);
  Runner::frame();
  EXPECT_EQ(heard("mz_req", 300, "mz_drawer"), before + 1);
  EXPECT_EQ(zone(name).moveTimer, 0);
}

TEST_F(MoveZone, AZoneWithoutHideHidesItselfPastTheRevealPointAndItsReversedPartJumps) {
  const std::string name = "mz_hider";
  EXPECT_FLOAT_EQ(zone(name).seconds, 1.0f);
  EXPECT_EQ(tb::occurrences(Runner::log(), "mz_hider: time 0 is not above 0, 1 s taken"), 1);
  show("mz_hider_reveal", false);
  const Ogre::Vector3 part0 = pos("mz_hider_part");
  Runner::notify("mz_hider", 100, "mz_req");
  untilState("mz_hider", Stage::kOpening, 5);
  const int start = g_frame.gameClock;
  bool hiddenEarly = false, wrongPart = false;
  while (stage(name) == Stage::kOpening && g_frame.gameClock - start < 2000) {
    Runner::frame();
    const float p = zone(name).progress;
    if (p <= 0.2f && !visible("mz_hider")) hiddenEarly = true;
    // This part's slice starts at 0.8 and ends before that, so there is no way to spread the
    // motion over: below 0.8 it is at home, and from 0.8 on it has the full 30.
    const float expected = p < 0.8f ? part0.x : part0.x + 30;
    if (std::fabs(pos("mz_hider_part").x - expected) > 1e-3) wrongPart = true;
  }
  ASSERT_EQ(stage(name), Stage::kOpen);
  EXPECT_NEAR(g_frame.gameClock - start, 1000, 50) << "a time of 0 counts as one second";
  EXPECT_FALSE(hiddenEarly);
  EXPECT_FALSE(wrongPart) << "the part stands until its start and then jumps";
  EXPECT_FALSE(visible("mz_hider"));
  // Hiding itself also marks the zone as picked.
  EXPECT_EQ(Runner::var("mz_hider@picked"), 1);
  EXPECT_TRUE(visible("mz_hider_reveal"));
  // The zone's box is hidden by now, yet it still takes notifies: it closes, hides its reveal
  // again and answers.
  Runner::notify("mz_hider", 200, "mz_req");
  untilState("mz_hider", Stage::kClosed);
  EXPECT_FALSE(visible("mz_hider_reveal"));
  EXPECT_NEAR(pos("mz_hider_part").x, part0.x, 1e-3);
  Runner::frame();
  EXPECT_EQ(heard("mz_req", 200, "mz_hider"), 1);
}

TEST_F(MoveZone, AClickOpensOnlyOnItsCameraAndWithFreeHandsAndAnswersNobody) {
  const std::string name = "mz_drawer";
  pointerAway();
  struct Blocker {
    const char* var;
    int value;
  };
  const int hintsBefore = heard("00_hint", 502, "mz_drawer");
  for (const Blocker& b : {Blocker{"cur_cam", 2}, Blocker{"drag_item", 1}}) {
    OptionServices::setVarI(b.var, b.value);
    // clickOn returns a text that is empty on success, so a failure prints what it reported.
    ASSERT_EQ(Runner::clickOn("mz_drawer"), "");
    Runner::frames(3);
    EXPECT_EQ(stage(name), Stage::kClosed) << b.var;
    EXPECT_EQ(heard("00_movies", 33, "mz_drawer"), 0) << b.var;
    // The pointer leaves before the variable is put back; otherwise the zone would be under the
    // pointer with its blocker gone, and the hint count below could change.
    pointerAway();
    // The std::string makes this a comparison of text; two char pointers would be compared by
    // address. The camera goes back to 1 and the dragged item to 0.
    OptionServices::setVarI(b.var, b.var == std::string("cur_cam") ? 1 : 0);
  }
  // On another camera the pointer shows no hint either.
  EXPECT_EQ(heard("00_hint", 502, "mz_drawer"), hintsBefore + 1) << "only the drag_item round hinted";

  // Both answers are summed before the clicks and again after them. An equal sum shows that
  // neither the opening nor the closing sent one.
  const int answers = heard("mz_req", 100, "mz_drawer") + heard("mz_req", 201, "mz_drawer");
  const int altCloses = heard("mz_alt_a", 200, "");
  ASSERT_EQ(Runner::clickOn("mz_drawer"), "");
  Runner::frames(2);
  EXPECT_EQ(stage(name), Stage::kOpening);
  EXPECT_EQ(heard("00_movies", 33, "mz_drawer"), 1);
  EXPECT_EQ(heard("mz_alt_a", 200, ""), altCloses + 1);
  ASSERT_EQ(Runner::clickOn("mz_drawer"), "");
  Runner::frames(2);
  EXPECT_EQ(stage(name), Stage::kOpening) << "a click while it moves does nothing";
  untilState("mz_drawer", Stage::kOpen);
  ASSERT_EQ(Runner::clickOn("mz_drawer"), "");
  Runner::frames(2);
  EXPECT_EQ(stage(name), Stage::kClosing);
  untilState("mz_drawer", Stage::kClosed);
  Runner::frame();
  EXPECT_EQ(heard("mz_req", 100, "mz_drawer") + heard("mz_req", 201, "mz_drawer"), answers)
      << "a click's motion answers nobody";
  pointerAway();
  // After the pointer has left, every hint sent as 502 must be matched by a 100.
  EXPECT_EQ(heard("00_hint", 100, "mz_drawer"), heard("00_hint", 502, "mz_drawer"));
}

TEST_F(MoveZone, SliceProgressOfEmptyAndReversedSlices) {
  struct Row {
    int slice;  // of kSlices
    float at, expected;
  };
  // Slice 0 at 0.75 gives (0.75 - 0.5) / 0.5 = 0.5. The empty and the reversed slice have no such
  // quotient: they give 0 below their start and 1 from the start on, so slice 2 is done at 0.8
  // although its end is 0.3.
  const Row rows[] = {{0, 0.4f, 0.0f}, {0, 0.75f, 0.5f}, {0, 1.0f, 1.0f}, {1, 0.2f, 0.0f},
                      {1, 0.3f, 1.0f}, {2, 0.5f, 0.0f},  {2, 0.8f, 1.0f}, {3, 0.0f, 0.0f}};
  for (const Row& r : rows) {
    const Slice& sl = kSlices[r.slice];
    const float t = readout::moveZoneSliceProgress(sl.start, sl.end, r.at);
    // An empty slice has length 0, and dividing by it at its start would be 0 / 0, a NaN.
    EXPECT_TRUE(std::isfinite(t));
    EXPECT_FLOAT_EQ(t, r.expected) << sl.start << " " << sl.end << " " << r.at;
  }

  // The parts of "mz_slices" stand there at points of its opening on the cosine curve: off
  // the slices' ends, which the frames' sums of the progress miss by a little either way.
  const Row onTheView[] = {{0, 0.4f, 0.0f},  {0, 0.75f, 0.5f}, {0, 1.0f, 1.0f},  {1, 0.2f, 0.0f},
                           {1, 0.35f, 1.0f}, {2, 0.5f, 0.0f},  {2, 0.85f, 1.0f}, {3, 0.5f, 0.5f}};
  std::vector<float> home;
  for (int i = 0; i < static_cast<int>(std::size(kSlices)); ++i) home.push_back(pos(slicePart(i)).x);
  ASSERT_EQ(stage("mz_slices"), Stage::kClosed);
  Runner::notify("mz_slices", 100, "mz_req");
  untilState("mz_slices", Stage::kOpening, 5);
  // Without these marks a point that no frame landed on would go unchecked and the test would
  // still pass.
  std::vector<bool> seen(std::size(onTheView), false);
  const int start = g_frame.gameClock;
  while (stage("mz_slices") == Stage::kOpening && g_frame.gameClock - start < 3000) {
    Runner::frame();
    const float p = zone("mz_slices").progress;
    for (size_t k = 0; k < std::size(onTheView); ++k) {
      const Row& r = onTheView[k];
      if (std::fabs(p - r.at) > 1e-4f) continue;
      seen[k] = true;
      const Slice& sl = kSlices[r.slice];
      // The table holds progress within the slice, before easing. The part's travel over its way
      // of 100 must equal the cosine curve at that value, so slice 3 at 0.5 stands at half its
      // way.
      EXPECT_NEAR((pos(slicePart(r.slice)).x - home[r.slice]) / 100, ease::cosFunc(r.expected), 1e-4)
          << sl.start << " " << sl.end << " at " << r.at;
    }
  }
  ASSERT_EQ(stage("mz_slices"), Stage::kOpen);
  for (size_t k = 0; k < std::size(onTheView); ++k) EXPECT_TRUE(seen[k]) << "no frame at " << onTheView[k].at;
  Runner::notify("mz_slices", 200, "mz_req");
  untilState("mz_slices", Stage::kClosed);
  // Closing must bring every part home, including those that jumped.
  for (int i = 0; i < static_cast<int>(std::size(kSlices)); ++i) EXPECT_NEAR(pos(slicePart(i)).x, home[i], 1e-3);
}

}  // namespace
