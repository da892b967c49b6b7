// The exit, trigger and click-task zones on the fixture location, with the real camera
// manager and loader, in the test process at 50 frames a second of game clock: the zone
// cursor and hint of each on focus and when the pointer leaves; the exit's room change,
// its answer to a requester and its report; the trigger's one-shot opening and closing;
// the click task's report. Pointer and clicks through the X server (xdotool).
#include "GameRunner.h"
#include "ZoneSuite.h"
#include "app/GameApp.h"
#include "probes/ReadOut.h"
#include "services/OptionServices.h"

#include <OgreParticleEmitter.h>
#include <OgreParticleSystem.h>
#include <OgreSceneManager.h>
#include <gtest/gtest.h>

namespace {

using tb::heard;
using Runner = tb::GameRunner;

const std::string kNodes = tb::managerAndStandIns({"00_game_interface", "00_hint", "00_movies", "cu_anim", "cu_req"});

// The tests share one running game and one growing log, so they depend on their order. Some counts
// are absolute: the first exit test expects 41 and 301 heard exactly once, which holds only while
// no earlier test has used that exit. A new test that clicks a zone belongs after those, or must
// compare against a count taken beforehand.
class RoomZones : public tb::ZoneSuite {
 protected:
  static void SetUpTestSuite() { startOnce("roomzones", kNodes, "cu_zones.scene"); }

  // Counts over the whole log since the game started, so callers take a number before an action
  // and compare the difference after it.
  static int logged(const std::string& part) { return tb::occurrences(Runner::log(), part); }
  // Back to room 1's first camera at once.
  static void backHome() {
    Runner::notify("01_cam_move", 5101, "");
    Runner::frames(3);
    settle();
  }
};

// Walks the table with the pointer: away, onto the zone, away again, comparing log counts and the
// cursor's particle emitter at each stop. The click task appears twice because its cursor depends
// on "az_sparkle", while its restoring of the normal cursor does not.
TEST_F(RoomZones, EachZoneShowsItsCursorAndHintOnlyUnderItsRule) {
  Ogre::ParticleSystem* ps = g_app.sceneMgr->getParticleSystem("cur_new_loc");
  ASSERT_GT(ps->getNumEmitters(), 0u);
  struct Row {
    const char* zone;
    int sparkle;   // "az_sparkle"
    bool cursor;   // the zone cursor on focus
    int hint;      // the string sent to "00_hint", 0 for none
    bool restore;  // the normal cursor set when the pointer leaves
  };
  const Row rows[] = {
      {"cu_exit", 0, true, 601, true},    {"cu_exit_far", 0, false, 0, false},  // another room's exit
      {"cu_trigger", 0, true, 603, true}, {"cu_click_task", 1, true, 0, true}, {"cu_click_task", 0, false, 0, true},
  };
  for (const Row& r : rows) {
    OptionServices::setVarI("az_sparkle", r.sparkle);
    pointerAway();
    // Switched off by hand, so that an enabled emitter after the hover can only come from this
    // row's focus.
    ps->getEmitter(0)->setEnabled(false);
    const int off = logged("\nMouse Cursor OFF "), on = logged("\nMouse Cursor ON ");
    const int hints = logged("test_echo 00_hint: notify");
    ASSERT_TRUE(Runner::pointerOnto(r.zone)) << r.zone;
    Runner::frame();
    EXPECT_EQ(logged("\nMouse Cursor OFF "), off + (r.cursor ? 1 : 0)) << r.zone << " " << r.sparkle;
    EXPECT_EQ(ps->getEmitter(0)->getEnabled(), r.cursor) << r.zone << " " << r.sparkle;
    if (r.hint) {
      // An absolute count: it holds because each zone with a hint has a single row here and no
      // earlier test hovers it.
      EXPECT_EQ(heard("00_hint", r.hint, r.zone), 1) << r.zone;
    }
    pointerAway();
    EXPECT_EQ(logged("\nMouse Cursor ON "), on + (r.restore ? 1 : 0)) << r.zone << " " << r.sparkle;
    EXPECT_FALSE(ps->getEmitter(0)->getEnabled()) << r.zone;
    if (r.hint) {
      EXPECT_EQ(heard("00_hint", 100, r.zone), 1) << r.zone;
    }
    // Counts notifies from any sender, which catches extra ones: "cu_exit" adds two, 601 on focus
    // and 100 on leaving, while "cu_exit_far" must add none.
    EXPECT_EQ(logged("test_echo 00_hint: notify"), hints + (r.hint ? 2 : 0)) << r.zone;
  }
  OptionServices::setVarI("az_sparkle", 0);
  EXPECT_EQ(Runner::var("cur_room"), 1) << "hovering leaves nobody";
}

TEST_F(RoomZones, AClickedExitLeavesAndReports777ButAnswersNobody) {
  const int moves = logged("CAM_MOVE PARAM: 8502");
  ASSERT_TRUE(Runner::clickObject("cu_exit"));
  EXPECT_EQ(logged("CAM_MOVE PARAM: 8502"), moves + 1);
  Runner::frame();
  EXPECT_EQ(heard("cu_anim", 41, "cu_exit"), 1);
  EXPECT_EQ(heard("00_game_interface", 301, "cu_exit"), 1);
  EXPECT_EQ(heard("00_game_interface", 777, "cu_exit"), 0) << "not before the manager answers";
  // The report waits for the camera manager, so the test polls, for at most 300 frames: 6 seconds
  // of game clock at 50 frames a second.
  ASSERT_TRUE(Runner::framesUntil([] { return heard("00_game_interface", 777, "cu_exit") == 1; }, 300));
  EXPECT_EQ(Runner::var("cur_room"), 5);
  EXPECT_EQ(Runner::var("cur_cam"), 2);
  EXPECT_EQ(readout::exitRequester("cu_exit"), 0);
  // Holds only before the next test, which makes "cu_req" the requester and gets it an answer.
  EXPECT_EQ(tb::occurrences(Runner::log(), "test_echo cu_req: notify"), 0);
  settle();
  backHome();
}

TEST_F(RoomZones, AnExitAskedBy100AnswersItsRequesterOnceTheManagerHasMoved) {
  const int reports = heard("00_game_interface", 777, "cu_exit");
  const int moves = logged("CAM_MOVE PARAM: 8502");
  Runner::notify("cu_exit", 100, "cu_req");
  Runner::frames(2);
  EXPECT_EQ(logged("CAM_MOVE PARAM: 8502"), moves + 1);
  // The move is already under way here, yet the requester must hear nothing until it has finished.
  EXPECT_EQ(heard("cu_req", 100, "cu_exit"), 0);
  ASSERT_TRUE(Runner::framesUntil([&] { return heard("00_game_interface", 777, "cu_exit") == reports + 1; }, 300));
  EXPECT_EQ(heard("cu_req", 100, "cu_exit"), 1);
  EXPECT_EQ(Runner::var("cur_room"), 5);
  EXPECT_EQ(Runner::var("cur_cam"), 2);
  settle();
  backHome();

  // A click keeps the requester of the last notify.
  ASSERT_TRUE(Runner::clickObject("cu_exit"));
  ASSERT_TRUE(Runner::framesUntil([&] { return heard("00_game_interface", 777, "cu_exit") == reports + 2; }, 300));
  // Two answers in all: one for the notify above and one for this click, which named no requester
  // itself.
  EXPECT_EQ(heard("cu_req", 100, "cu_exit"), 2);
  settle();
  backHome();
}

// The same zone showed neither cursor nor hint in the hover test; that rule covers only the
// display, and the click still changes the room.
TEST_F(RoomZones, AnExitOfAnotherRoomStillLeavesWhenClicked) {
  const int reports = heard("00_game_interface", 777, "cu_exit_far");
  const int moves = logged("CAM_MOVE PARAM: 8201");
  ASSERT_TRUE(Runner::clickObject("cu_exit_far"));
  ASSERT_TRUE(Runner::framesUntil([&] { return heard("00_game_interface", 777, "cu_exit_far") == reports + 1; }, 300));
  EXPECT_EQ(logged("CAM_MOVE PARAM: 8201"), moves + 1);
  EXPECT_EQ(Runner::var("cur_room"), 2);
  EXPECT_EQ(Runner::var("cur_cam"), 1);
  settle();
  backHome();
}

TEST_F(RoomZones, ATriggerOpensOnceClosesOn200AndOpensAgainOnAClick) {
  pointerAway();
  ASSERT_TRUE(Runner::clickObject("cu_trigger"));
  Runner::frame();
  EXPECT_EQ(readout::triggerOpened("cu_trigger"), 1);
  EXPECT_FALSE(visible("cu_trigger"));
  EXPECT_EQ(heard("cu_anim", 51, ""), 1);
  // Opened already: a second opening changes nothing.
  Runner::notify("cu_trigger", 100, "cu_req");
  Runner::frames(2);
  EXPECT_EQ(heard("cu_anim", 51, ""), 1);
  EXPECT_FALSE(visible("cu_trigger"));

  // Sends 200 twice, so the single 52 expected below shows that closing a closed trigger does
  // nothing.
  for (int i = 0; i < 2; ++i) {
    Runner::notify("cu_trigger", 200, "cu_req");
    Runner::frames(2);
  }
  EXPECT_EQ(readout::triggerOpened("cu_trigger"), 0);
  EXPECT_TRUE(visible("cu_trigger"));
  EXPECT_EQ(heard("cu_anim", 52, ""), 1) << "closed once";

  pointerAway();
  ASSERT_TRUE(Runner::clickObject("cu_trigger"));
  Runner::frame();
  EXPECT_EQ(readout::triggerOpened("cu_trigger"), 1);
  EXPECT_FALSE(visible("cu_trigger"));
  // One 51 from each click; the 100 sent in between to the open trigger added none.
  EXPECT_EQ(heard("cu_anim", 51, ""), 2);
  // Leaves the trigger closed and visible again, as the test found it.
  Runner::notify("cu_trigger", 200, "cu_req");
  Runner::frames(2);
  EXPECT_TRUE(visible("cu_trigger"));
}

TEST_F(RoomZones, AClickTaskReports777WithAndWithoutTheSparkle) {
  for (int sparkle : {0, 1}) {
    OptionServices::setVarI("az_sparkle", sparkle);
    pointerAway();
    const int reports = heard("00_game_interface", 777, "cu_click_task");
    ASSERT_TRUE(Runner::clickObject("cu_click_task"));
    Runner::frame();
    EXPECT_EQ(heard("00_game_interface", 777, "cu_click_task"), reports + 1) << sparkle;
  }
  OptionServices::setVarI("az_sparkle", 0);
  EXPECT_TRUE(visible("cu_click_task"));
  EXPECT_EQ(Runner::var("cur_room"), 1);
  // Reads the log of the whole suite so far, so a problem logged during an earlier test fails here
  // too.
  EXPECT_EQ(tb::problemsIn(Runner::log()), "");
}

}  // namespace
