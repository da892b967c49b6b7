// The close-up zones and the snapshot fader on the fixture location, with the real camera
// manager and loader, in the test process at 50 frames a second of game clock: the fader's
// cover, jump and dissolve; the plane zone's camera condition, lock, entry by message,
// objects shown only inside and its two ways out; the open zone's picks, their reports and
// its release watch; the minigame zone's whole road through the fader. Clicks through the X
// server (xdotool). Real Ogre with the GL render system in a real X window.
#include "GameRunner.h"
#include "SceneXml.h"
#include "ZoneSuite.h"
#include "app/GameApp.h"
#include "objects/GameObject.h"
#include "objects/Message.h"
#include "objects/MessageQueue.h"
#include "probes/ReadOut.h"
#include "probes/Scenes.h"
#include "services/ObjectServices.h"
#include "services/OptionServices.h"

#include <OgreAnimationState.h>
#include <OgreParticleEmitter.h>
#include <OgreParticleSystem.h>
#include <OgreSceneManager.h>
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <string>
#include <vector>

namespace {

using tb::heard;
using Runner = tb::GameRunner;
using readout::CloseUpStage;
using readout::FaderStage;

// Open zones of one pick each, for the reports: the pick's mission numbers and the report
// the game interface hears (0: none). Zone i takes its pick while script values 60 + i and
// 70 + i are 0; it has no box, so the pointer never finds it.
struct ReportRow {
  int update, start, finish, report;
};
// The reported number is a base plus the mission number that won: 7000 + update, 8000 + start,
// 9000 + finish. Rows one to three take away the winner one at a time, so 5, 6, 7 gives 7005, then
// 8006, then 9007. The last row leaves out start alone and must still give 7005.
const ReportRow kReportRows[] = {{5, 6, 7, 7005}, {0, 6, 7, 8006}, {0, 0, 7, 9007}, {0, 0, 0, 0}, {5, 0, 7, 7005}};
// Both the scene text and the last test build the name here, so a row's index finds its zone
// again.
std::string reportZone(int i) { return "cu_report_" + std::to_string(i); }

// Writes one open zone for each row of the table, with the row's index spread through its
// parameters. Row 2, for instance, becomes cu_report_2 with script ids 62 and 72 and mission
// numbers 0, 0, 7. The separate ids keep a pick taken in one zone from changing the condition of
// another.
std::string reportZones() {
  std::string s;
  int i = 0;
  for (const ReportRow& r : kReportRows) {
    s += sx::nodeText(reportZone(i), "00_near_open_zone.sc", [&](sx::Node& n) {
      // The zone flies to camera 2 and back to camera 1. Both script conditions ask for 0, which
      // holds until the pick is taken and sets 60 + i to 1, so each of these zones can give its
      // report once in a run.
      n.params({{"cam_in", "2"},
                {"cam_out", "1"},
                {"picked_script_id", std::to_string(60 + i)},
                {"picked_script_value", "0"},
                {"zone_script_id", std::to_string(70 + i)},
                {"zone_script_value", "0"},
                {"update_mission_id", std::to_string(r.update)},
                {"start_mission_id", std::to_string(r.start)},
                {"finish_mission_id", std::to_string(r.finish)}});
    });
    ++i;
  }
  return s;
}

const std::string kNodes = tb::managerAndStandIns({"00_game_interface", "00_hint", "00_movies", "02_dialogs",
                                                   "cu_puzzle", "cu_anim", "cu_anim2", "cu_req"}) +
                           tb::scriptNode("00_fader", "00_fader.sc") + reportZones();

// The tests share one running game, so variables, script values, visibility and the log carry over
// from one test to the next. A test that changes them puts them back at its end, or the next one
// sets what it needs. Counts given as plain numbers rely on GoogleTest's default order, that of
// definition; the others are taken relative to a count read beforehand.
class CloseUps : public tb::ZoneSuite {
 protected:
  static void SetUpTestSuite() { startOnce("closeups", kNodes, "cu_closeups.scene"); }

  static CloseUpStage plane() { return readout::closeUpStage("cu_plane_zone"); }
  static CloseUpStage open() { return readout::closeUpStage("cu_open_zone"); }
  static CloseUpStage mini() { return readout::closeUpStage("cu_mini_zone"); }
  // Above 0 the zone is watching for the left button's release, which sends it out. At 0 a click
  // leaves it inside.
  static int releaseTimer() { return readout::openZoneReleaseTimer("cu_open_zone"); }
  static void setVisible(const std::string& name, bool show) {
    ObjectServices::setVisible(Runner::handle(name), show ? 1 : 0);
  }
  // An ASSERT in a helper returns from the helper alone. A failed click is reported, but the
  // calling test goes on with its next line.
  static void click(const std::string& name) { ASSERT_TRUE(Runner::clickObject(name)); }
};

TEST_F(CloseUps, TheFaderCoversJumpsBehindThePhotographAndDissolves) {
  // Both times below are measured from this reading, taken before the request. A frame is 20 ms of
  // game clock, so the tolerance of 60 ms at the jump is three frames.
  const int start = g_frame.gameClock;
  // The number holds the destination as 5000 + room * 100 + camera: 5203 is room 2, camera 3, as
  // the checks after the jump confirm.
  Runner::notify("00_fader", 5203, "cu_req");
  ASSERT_TRUE(Runner::framesUntil([] { return Runner::overlayShown("FaderOverlay"); }, 5));
  // The view keeps its room and camera while the photograph covers it.
  ASSERT_TRUE(Runner::framesUntil([] { return Runner::var("cur_room") == 2; }, 100));
  const int jump = g_frame.gameClock - start;
  EXPECT_NEAR(jump, 500, 60);
  EXPECT_EQ(Runner::var("cur_cam"), 3);
  EXPECT_EQ(Runner::var("prev_room"), 1);
  Runner::frame();
  // The requester hears two messages: 100 once the view has jumped behind the photograph, and its
  // own number when the dissolve is over. The minigame test relies on the same two moments, the
  // puzzle starting at the first and the zone being inside at the second.
  EXPECT_EQ(heard("cu_req", 100, "00_fader"), 1);
  EXPECT_EQ(heard("cu_req", 5203, "00_fader"), 0);
  // One frame after the jump the photograph must still be almost opaque, or the change of camera
  // would be seen.
  EXPECT_GT(Runner::passAlpha("interf/faderRtt", 0), 0.9f);
  ASSERT_TRUE(Runner::framesUntil([] { return heard("cu_req", 5203, "00_fader") == 1; }, 100));
  EXPECT_NEAR(g_frame.gameClock - start, 1500, 100);
  EXPECT_FALSE(Runner::overlayShown("FaderOverlay"));
  EXPECT_EQ(readout::faderStage(), FaderStage::kFinished);
  // A finished fade must leave no timer behind, as a timer still running would go on driving a
  // fade nobody asked for.
  EXPECT_EQ(Runner::object("00_fader")->timers.count(), 0);

  // 5000 goes back: the manager swaps current and previous room and camera.
  Runner::notify("00_fader", 5000, "cu_req");
  ASSERT_TRUE(Runner::framesUntil([] { return heard("cu_req", 5000, "00_fader") == 1; }, 150));
  EXPECT_EQ(Runner::var("cur_room"), 1);
  EXPECT_EQ(Runner::var("cur_cam"), 1);

  // Values outside the range do nothing.
  for (int v : {4999, 6000, 100}) {
    // 4999 and 6000 lie just outside the two ends of the range, whose lowest value, 5000, was
    // accepted above. 100 is the number the fader itself sends at its jump.
    Runner::notify("00_fader", v, "cu_req");
    Runner::frames(3);
    EXPECT_FALSE(Runner::overlayShown("FaderOverlay")) << v;
    EXPECT_EQ(Runner::object("00_fader")->timers.count(), 0) << v;
  }
  EXPECT_EQ(Runner::var("cur_room"), 1);
}

TEST_F(CloseUps, ARequestDuringACrossFadeStartsOverWithOneTimer) {
  // Ten frames are 200 ms, well before the jump at about 500 ms, so the second request arrives
  // while the first is still covering the view.
  Runner::notify("00_fader", 5102, "cu_req");
  Runner::frames(10);
  Runner::notify("00_fader", 5101, "cu_req");
  Runner::frames(2);
  // Two timers here would mean that the new request had added its own beside the old one, and the
  // fade would be stepped twice.
  EXPECT_EQ(Runner::object("00_fader")->timers.count(), 1);
  ASSERT_TRUE(Runner::framesUntil([] { return heard("cu_req", 5101, "00_fader") == 1; }, 150));
  Runner::frames(5);
  EXPECT_EQ(Runner::object("00_fader")->timers.count(), 0);
  EXPECT_FALSE(Runner::overlayShown("FaderOverlay"));
  // Left alone, the first request would have ended about 1500 ms after it was made. The second,
  // made 200 ms later, ends at about 1700 ms, so a late answer to the first would already be in
  // the log.
  EXPECT_EQ(heard("cu_req", 5102, "00_fader"), 0) << "only the newest request is answered";
  EXPECT_EQ(Runner::var("cur_cam"), 1);
}

TEST_F(CloseUps, PlaneZoneIgnoresPointerAndClickOnAnotherCamera) {
  pointerAway();
  const int hints = heard("00_hint", 501, "cu_plane_zone");
  // The variable alone is written and the manager gets no camera message, so the zone can still be
  // clicked where it was while its own camera condition is false.
  OptionServices::setVarI("cur_cam", 2);
  click("cu_plane_zone");
  Runner::frames(3);
  EXPECT_EQ(plane(), CloseUpStage::kIdle);
  EXPECT_EQ(heard("00_hint", 501, "cu_plane_zone"), hints);
  // This 0, like the counts of 1 in later tests, holds because no test before this one has got
  // into the zone.
  EXPECT_EQ(heard("00_game_interface", 300, "cu_plane_zone"), 0);
  OptionServices::setVarI("cur_cam", 1);
  pointerAway();
}

TEST_F(CloseUps, LockedPlaneZoneLogsAndDoesNothing) {
  OptionServices::setVarI("cu_locked", 1);
  const int locked = tb::occurrences(Runner::log(), "\nLOCKED!");
  // 555 gets into the same zone when it is not locked, as the test of the full black shows, so the
  // lock is the one thing that stops it here.
  Runner::notify("cu_plane_zone", 555, "cu_req");
  Runner::frames(3);
  // Exactly one line for one request, though three frames have run: the refusal is not repeated
  // from frame to frame.
  EXPECT_EQ(tb::occurrences(Runner::log(), "\nLOCKED!"), locked + 1);
  EXPECT_EQ(plane(), CloseUpStage::kIdle);
  EXPECT_TRUE(visible("cu_plane_zone"));
  EXPECT_EQ(heard("00_game_interface", 300, "cu_plane_zone"), 0);
  EXPECT_EQ(Runner::var("is_camera_moving"), 0);
  OptionServices::setVarI("cu_locked", 0);
}

TEST_F(CloseUps, PlaneZoneClickedShowsItsObjectsInsideAndFliesOutUnderTheFade) {
  // All three start hidden, so one that is visible later must have been shown by the zone. The
  // second is also marked as picked, which must keep it hidden.
  setVisible("cu_inside_a", false);
  setVisible("cu_inside_b", false);
  setVisible("cu_inside_never", false);
  OptionServices::setVarI("cu_inside_b@picked", 1);
  pointerAway();
  click("cu_plane_zone");
  EXPECT_EQ(heard("00_hint", 501, "cu_plane_zone"), 1) << "the hint on focus";
  Runner::frames(2);
  EXPECT_EQ(plane(), CloseUpStage::kFlyingIn);
  EXPECT_EQ(heard("00_game_interface", 300, "cu_plane_zone"), 1);
  EXPECT_FALSE(visible("cu_plane_zone"));
  EXPECT_EQ(heard("cu_anim", 11, "cu_plane_zone"), 1);
  EXPECT_EQ(heard("cu_anim2", 21, "cu_plane_zone"), 1);
  EXPECT_EQ(heard("00_movies", 31, ""), 2);
  EXPECT_FALSE(visible("cu_inside_a")) << "shown only once inside";
  ASSERT_TRUE(Runner::framesUntil([] { return plane() == CloseUpStage::kInside; }, 300));
  EXPECT_EQ(Runner::var("cur_cam"), 3);
  EXPECT_TRUE(visible("cu_inside_a"));
  EXPECT_FALSE(visible("cu_inside_b")) << "picked already";
  EXPECT_FALSE(visible("cu_inside_never")) << "after a gap in the numbers";
  Runner::frame();
  // The zone reports 2 to the interface once it is inside and 1 once it is out again. Each is
  // checked a frame after the stage has changed, to give the message time to arrive.
  EXPECT_EQ(heard("00_game_interface", 2, "cu_plane_zone"), 1);
  settle();

  // 1 from the interface asks for the flight back under the loader's fade. The other way out, 2,
  // is used in the next test and leaves the zone without moving the camera.
  Runner::notify("cu_plane_zone", 1, "00_game_interface");
  Runner::frames(2);
  EXPECT_EQ(plane(), CloseUpStage::kFlyingOut);
  EXPECT_FALSE(visible("cu_inside_a"));
  EXPECT_EQ(heard("00_movies", 32, ""), 1);
  EXPECT_EQ(heard("cu_anim", 12, "cu_plane_zone"), 1);
  EXPECT_EQ(heard("cu_anim2", 22, "cu_plane_zone"), 1);
  EXPECT_GT(readout::loaderFadeState(), 0) << "the way out runs under the loader's fade";
  ASSERT_TRUE(Runner::framesUntil([] { return plane() == CloseUpStage::kIdle; }, 300));
  EXPECT_EQ(Runner::var("cur_cam"), 1);
  EXPECT_TRUE(visible("cu_plane_zone"));
  Runner::frame();
  EXPECT_EQ(heard("00_game_interface", 1, "cu_plane_zone"), 1);
  settle();
  EXPECT_EQ(Runner::var("is_camera_moving"), 0);
  EXPECT_FALSE(visible("cu_inside_a"));
  // The mark would otherwise keep the second object hidden on later visits.
  OptionServices::setVarI("cu_inside_b@picked", 0);
}

TEST_F(CloseUps, PlaneZoneEnteredByItsMessageAnswersTheSenderAndLeavesInPlace) {
  // The sender gets its own number back once the zone is inside, and that message arrives with no
  // sender, hence the empty name in the count.
  Runner::notify("cu_plane_zone", 4321, "cu_req");
  ASSERT_TRUE(Runner::framesUntil([] { return plane() == CloseUpStage::kInside; }, 300));
  Runner::frame();
  EXPECT_EQ(heard("cu_req", 4321, ""), 1);
  settle();
  EXPECT_EQ(Runner::var("is_camera_moving"), 0);
  // The test before has already made the second script hear 22, so the check below compares with
  // this count and not with 0.
  const int closes2 = heard("cu_anim2", 22, "cu_plane_zone");
  Runner::notify("cu_plane_zone", 2, "00_game_interface");
  Runner::frames(2);
  // Two frames are enough because nothing has to fly: the stage goes straight from inside to idle,
  // and the camera is never locked.
  EXPECT_EQ(plane(), CloseUpStage::kIdle);
  EXPECT_EQ(Runner::var("cur_cam"), 3) << "the view stays";
  EXPECT_EQ(Runner::var("is_camera_moving"), 0);
  EXPECT_TRUE(visible("cu_plane_zone"));
  EXPECT_EQ(heard("cu_anim2", 22, "cu_plane_zone"), closes2) << "the second script is not told";
  EXPECT_EQ(heard("cu_req", 4321, ""), 1) << "answered once";
  // Back to the first camera for the tests after this one.
  Runner::notify("01_cam_move", 5101, "");
  Runner::frames(3);
}

TEST_F(CloseUps, OpenZoneWithBothConditionsFalseWatchesTheReleaseAndFliesOut) {
  // The first pick waits for script value 42 to be 1, the second for 44 to be 0.
  OptionServices::setScriptValue(44, 5);
  pointerAway();
  click("cu_open_zone");
  Runner::frames(2);
  EXPECT_EQ(open(), CloseUpStage::kFlyingIn);
  // The open zone's steps reach the interface without a sender, 101 on the way in and 100 on the
  // way out, where the other two zones send 300 under their own names.
  EXPECT_EQ(heard("00_game_interface", 101, ""), 1);
  ASSERT_TRUE(Runner::framesUntil([] { return open() == CloseUpStage::kInside; }, 400));
  EXPECT_EQ(Runner::var("cur_cam"), 2);
  EXPECT_GT(releaseTimer(), 0) << "the release watch starts at once";
  EXPECT_TRUE(visible("cu_picked"));
  EXPECT_TRUE(visible("cu_picked_02"));
  EXPECT_EQ(OptionServices::getScriptValue(41), 0);
  EXPECT_EQ(OptionServices::getScriptValue(43), 0);
  Runner::frames(2);
  // The thousands tell the kind of report, 7 for update, 8 for start and 9 for finish, so the list
  // looks for all three kinds. None may appear when no pick was taken.
  for (int v : {7012, 8012, 9013, 7021, 8022, 9023}) EXPECT_EQ(heard("00_game_interface", v, ""), 0) << v;
  EXPECT_EQ(Runner::var("is_camera_moving"), 0);

  ASSERT_TRUE(Runner::leftButton(true));
  EXPECT_EQ(open(), CloseUpStage::kInside) << "pressing alone does not leave";
  ASSERT_TRUE(Runner::leftButton(false));
  Runner::frame();
  EXPECT_EQ(open(), CloseUpStage::kFlyingOut);
  ASSERT_TRUE(Runner::framesUntil([] { return open() == CloseUpStage::kIdle; }, 400));
  EXPECT_EQ(Runner::var("cur_cam"), 1);
  Runner::frame();
  EXPECT_EQ(heard("00_game_interface", 100, ""), 1);
  settle();
}

TEST_F(CloseUps, OpenZoneTakesTheSecondPickAndWaitsForItsDialog) {
  // With 44 back at 0 the second pick's condition holds. Script value 42 has not been set to 1
  // yet, so the first pick still stays where it is.
  OptionServices::setScriptValue(44, 0);
  const int reports = heard("00_game_interface", 7021, "");
  pointerAway();
  click("cu_open_zone");
  ASSERT_TRUE(Runner::framesUntil([] { return open() == CloseUpStage::kInside; }, 400));
  EXPECT_TRUE(visible("cu_picked"));
  EXPECT_FALSE(visible("cu_picked_02"));
  EXPECT_EQ(OptionServices::getScriptValue(43), 1);
  EXPECT_EQ(OptionServices::getScriptValue(41), 0);
  Runner::frame();
  EXPECT_EQ(heard("00_game_interface", 7021, ""), reports + 1);
  EXPECT_EQ(heard("02_dialogs", 7, "cu_open_zone"), 1);
  EXPECT_EQ(releaseTimer(), 0) << "the watch waits for the dialog's end";
  settle();
  // A whole click while the dialog is pending must not send the zone out. The same click works
  // further down, once the watch is running.
  ASSERT_TRUE(Runner::leftButton(true));
  ASSERT_TRUE(Runner::leftButton(false));
  EXPECT_EQ(open(), CloseUpStage::kInside);

  Runner::notify("cu_open_zone", 7, "02_dialogs");
  // The watch has to be running before the button is touched, since a release that comes earlier
  // is not taken as leaving.
  ASSERT_TRUE(Runner::framesUntil([] { return releaseTimer() > 0; }, 10));
  ASSERT_TRUE(Runner::leftButton(true));
  ASSERT_TRUE(Runner::leftButton(false));
  ASSERT_TRUE(Runner::framesUntil([] { return open() == CloseUpStage::kIdle; }, 400));
  EXPECT_EQ(Runner::var("cur_cam"), 1);
  settle();
  setVisible("cu_picked_02", true);
}

TEST_F(CloseUps, MinigameZoneRunsTheWholeRoadThroughTheFader) {
  pointerAway();
  click("cu_mini_zone");
  Runner::frame();
  EXPECT_EQ(mini(), CloseUpStage::kFlyingIn);
  EXPECT_NE(Runner::log().find("\nfly_in\n"), std::string::npos);
  EXPECT_EQ(heard("00_game_interface", 300, "cu_mini_zone"), 1);
  // The puzzle is told to start when the fader has jumped, so room and camera are already the
  // minigame's while the photograph still hides them. The zone itself counts as inside when the
  // dissolve is over.
  ASSERT_TRUE(Runner::framesUntil([] { return heard("cu_puzzle", 1, "cu_mini_zone") == 1; }, 100));
  EXPECT_EQ(Runner::var("cur_room"), 2);
  EXPECT_EQ(Runner::var("cur_cam"), 3);
  EXPECT_EQ(mini(), CloseUpStage::kFlyingIn) << "inside only once the dissolve ends";
  ASSERT_TRUE(Runner::framesUntil([] { return mini() == CloseUpStage::kInside; }, 100));
  Runner::frame();
  EXPECT_EQ(heard("00_game_interface", 2, "cu_mini_zone"), 1);
  // The query mask, which decides what can be picked, is 2 inside the minigame and must be back at
  // 1 after the way out.
  EXPECT_EQ(g_app.queryMask, 2);

  // A solved message from another object, or a second one, changes nothing more.
  Runner::notify("cu_mini_zone", 555, "cu_req");
  Runner::frames(2);
  EXPECT_EQ(readout::minigameZoneSolved("cu_mini_zone"), 0);
  EXPECT_EQ(heard("00_game_interface", 999, ""), 0);
  // The same number as before, now from the zone's own puzzle. The sender decides: this one marks
  // the zone solved and passes 999 on to the interface.
  Runner::notify("cu_mini_zone", 555, "cu_puzzle");
  Runner::frames(2);
  EXPECT_EQ(readout::minigameZoneSolved("cu_mini_zone"), 1);
  EXPECT_EQ(heard("00_game_interface", 999, ""), 1);

  Runner::notify("cu_mini_zone", 1, "00_game_interface");
  Runner::frame();
  EXPECT_EQ(mini(), CloseUpStage::kFlyingOut);
  ASSERT_TRUE(Runner::framesUntil([] { return heard("cu_puzzle", 2, "cu_mini_zone") == 1; }, 100));
  EXPECT_EQ(Runner::var("cur_room"), 1);
  EXPECT_EQ(Runner::var("cur_cam"), 1);
  // The zone is still hidden when the view is back and sends 111 to the interface. It is shown
  // again when 111 comes back to it, which the test does by hand below.
  EXPECT_FALSE(visible("cu_mini_zone"));
  Runner::frame();
  EXPECT_EQ(heard("00_game_interface", 111, "cu_mini_zone"), 1);
  ASSERT_TRUE(Runner::framesUntil([] { return mini() == CloseUpStage::kIdle; }, 100));
  Runner::frame();
  EXPECT_EQ(heard("00_game_interface", 1, "cu_mini_zone"), 1);
  EXPECT_EQ(g_app.queryMask, 1);

  // Outside the minigame a solved message changes nothing; 111 shows the zone again.
  Runner::notify("cu_mini_zone", 555, "cu_puzzle");
  Runner::frames(2);
  EXPECT_EQ(heard("00_game_interface", 999, ""), 1);
  Runner::notify("cu_mini_zone", 111, "00_game_interface");
  Runner::frames(2);
  EXPECT_TRUE(visible("cu_mini_zone"));
  EXPECT_EQ(tb::problemsIn(Runner::log()), "");
}

TEST_F(CloseUps, AnItemOnThePointerRefusesTheClick) {
  OptionServices::setVarI("drag_item", 1);
  // The open zone announces its way in as 101 without a sender, so it has a count of its own; the
  // loop's count of 300 by zone name would not notice it.
  const int openSteps = heard("00_game_interface", 101, "");
  for (const char* zone : {"cu_plane_zone", "cu_mini_zone", "cu_open_zone"}) {
    pointerAway();
    const int steps = heard("00_game_interface", 300, zone);
    click(zone);
    Runner::frames(3);
    EXPECT_EQ(heard("00_game_interface", 300, zone), steps) << zone;
    EXPECT_TRUE(visible(zone)) << zone;
  }
  EXPECT_EQ(heard("00_game_interface", 101, ""), openSteps);
  EXPECT_EQ(open(), CloseUpStage::kIdle);
  EXPECT_EQ(plane(), CloseUpStage::kIdle);
  EXPECT_EQ(mini(), CloseUpStage::kIdle);
  EXPECT_EQ(Runner::var("is_camera_moving"), 0);
  EXPECT_FALSE(Runner::overlayShown("FaderOverlay"));
  OptionServices::setVarI("drag_item", 0);
  pointerAway();
}

TEST_F(CloseUps, FocusShowsTheZoneCursorAndItsParticleAndLeavingGivesThemBack) {
  Ogre::ParticleSystem* ps = g_app.sceneMgr->getParticleSystem("cur_new_loc");
  ASSERT_GT(ps->getNumEmitters(), 0u);
  struct Row {
    const char* zone;
    int hint;
  };
  for (const Row& r : {Row{"cu_plane_zone", 501}, Row{"cu_open_zone", 0}, Row{"cu_mini_zone", 0}}) {
    pointerAway();
    // The particle is switched off by hand first, so that finding it on afterwards proves that the
    // focus did it.
    ps->setVisible(false);
    ps->getEmitter(0)->setEnabled(false);
    const int off = tb::occurrences(Runner::log(), "\nMouse Cursor OFF ");
    const int on = tb::occurrences(Runner::log(), "\nMouse Cursor ON ");
    const int hints = tb::occurrences(Runner::log(), "test_echo 00_hint: notify");
    ASSERT_TRUE(Runner::pointerOnto(r.zone));
    Runner::frame();
    EXPECT_EQ(tb::occurrences(Runner::log(), "\nMouse Cursor OFF "), off + 1) << r.zone;
    EXPECT_TRUE(ps->getEmitter(0)->getEnabled()) << r.zone;
    EXPECT_TRUE(ps->isVisible()) << r.zone;
    // Read after the focus on purpose: leaving must add one 100 and must not send the hint a
    // second time.
    const int shown = heard("00_hint", r.hint, r.zone);
    const int hidden = heard("00_hint", 100, r.zone);

    pointerAway();
    EXPECT_EQ(tb::occurrences(Runner::log(), "\nMouse Cursor ON "), on + 1) << r.zone;
    EXPECT_FALSE(ps->getEmitter(0)->getEnabled()) << r.zone;
    if (r.hint) {
      EXPECT_EQ(heard("00_hint", r.hint, r.zone), shown) << r.zone;
      EXPECT_EQ(heard("00_hint", 100, r.zone), hidden + 1) << r.zone;
      // One message on focus and one 100 on leaving make two; a third would mean a repeated hint.
      EXPECT_EQ(tb::occurrences(Runner::log(), "test_echo 00_hint: notify"), hints + 2) << r.zone;
    } else {
      EXPECT_EQ(tb::occurrences(Runner::log(), "test_echo 00_hint: notify"), hints) << r.zone << " has no hint";
    }
  }
}

TEST_F(CloseUps, PlaneZoneResumedInsideLeavesInPlaceAndStaysHiddenInOneCloseUpOnly) {
  struct Row {
    int loc, room, cam;
    bool staysHidden;
  };
  // The zone stays hidden in location 3, room 4, camera 5. Each further row changes one of the
  // three values, so a check that ignored location, room or camera would fail on its row.
  const Row rows[] = {{3, 4, 5, true}, {3, 4, 4, false}, {3, 1, 5, false}, {1, 4, 5, false}};
  for (const Row& r : rows) {
    setVisible("cu_plane_zone", false);
    Runner::notify("cu_plane_zone", 444, "");
    Runner::frames(2);
    EXPECT_EQ(plane(), CloseUpStage::kInside) << "444 takes the zone as inside already";
    EXPECT_EQ(Runner::var("is_camera_moving"), 0);
    // The variables only pretend to be that close-up, since the camera is not sent there. They
    // hold for the one frame in which the zone handles its 2, and are then put back to the real
    // place.
    OptionServices::setVarI("cur_loc", r.loc);
    OptionServices::setVarI("cur_room", r.room);
    OptionServices::setVarI("cur_cam", r.cam);
    Runner::notify("cu_plane_zone", 2, "00_game_interface");
    Runner::frame();
    OptionServices::setVarI("cur_loc", 1);
    OptionServices::setVarI("cur_room", 1);
    OptionServices::setVarI("cur_cam", 1);
    Runner::frame();
    EXPECT_EQ(plane(), CloseUpStage::kIdle) << r.loc << r.room << r.cam;
    EXPECT_EQ(visible("cu_plane_zone"), !r.staysHidden) << r.loc << r.room << r.cam;
  }
  setVisible("cu_plane_zone", true);
}

TEST_F(CloseUps, PlaneZoneTellsItsScriptAtFullBlackAndMirrorsTheWayOut) {
  Runner::notify("cu_plane_zone", 555, "cu_req");
  ASSERT_TRUE(Runner::framesUntil([] { return plane() == CloseUpStage::kInside; }, 300));
  settle();
  const int black = heard("cu_anim", 13, "cu_plane_zone");
  CGameObject* cam = Runner::object("01_cam_move");
  Runner::notify("cu_plane_zone", 1, "00_game_interface");
  // The length is read from the manager's animation, so the wait also asks for the pointer to be
  // set before it is used.
  ASSERT_TRUE(Runner::framesUntil([&] { return plane() == CloseUpStage::kFlyingOut && cam->linkedAnimation; }, 5));
  const float length = cam->linkedAnimation->getLength();
  // The way out's time runs on a frame at a time until the black; there it jumps to its
  // mirrored position, and the zone's script hears its message.
  float from = -1, to = -1;
  // Ends at the frame in which the script hears 13, or after 200 frames, which are 4 seconds.
  for (int i = 0; i < 200 && heard("cu_anim", 13, "cu_plane_zone") == black; ++i) {
    const float before = cam->animTime;
    Runner::frame();
    // An ordinary frame moves the time on by one frame's length, 0.02 s. A step that differs from
    // this by more than 0.005 s is the jump, and the test on from keeps the first one found.
    if (std::fabs(cam->animTime - before - tb::kFrameSeconds) > 0.005f && from < 0) {
      from = before;
      to = cam->animTime;
    }
  }
  ASSERT_EQ(heard("cu_anim", 13, "cu_plane_zone"), black + 1);
  ASSERT_GE(from, 0.f) << "the time never jumped";
  // At the middle of the path the mirrored position is the position itself and no jump could be
  // seen. With at least 0.2 s to spare before the middle, the jump is longer than 0.4 s.
  EXPECT_LT(from, length / 2 - 0.2f) << "the black comes early in the way out";
  // For a path of 2 s that turns black at 0.5 s, the time must land at 1.5 s. The tolerance leaves
  // room for one frame of running on.
  EXPECT_NEAR(to, length - from, 0.03f) << "from " << from << " of " << length;
  ASSERT_TRUE(Runner::framesUntil([] { return plane() == CloseUpStage::kIdle; }, 300));
  settle();
  EXPECT_EQ(heard("cu_anim", 13, "cu_plane_zone"), black + 1) << "once a way out";
  EXPECT_EQ(Runner::var("cur_cam"), 1);
}

TEST_F(CloseUps, MinigameZoneEnteredBy444RunsTheRoadInAndOut) {
  const int inside = heard("00_game_interface", 2, "cu_mini_zone");
  const int starts = heard("cu_puzzle", 1, "cu_mini_zone");
  // 444 works differently here than for the plane zone, which takes itself as inside at once: this
  // zone goes through the whole way in, the puzzle's start included.
  Runner::notify("cu_mini_zone", 444, "");
  Runner::frame();
  EXPECT_EQ(mini(), CloseUpStage::kFlyingIn);
  ASSERT_TRUE(Runner::framesUntil([] { return mini() == CloseUpStage::kInside; }, 200));
  Runner::frame();
  EXPECT_EQ(heard("cu_puzzle", 1, "cu_mini_zone"), starts + 1);
  EXPECT_EQ(heard("00_game_interface", 2, "cu_mini_zone"), inside + 1);
  EXPECT_EQ(Runner::var("cur_room"), 2);
  Runner::notify("cu_mini_zone", 1, "00_game_interface");
  ASSERT_TRUE(Runner::framesUntil([] { return mini() == CloseUpStage::kIdle; }, 200));
  EXPECT_EQ(Runner::var("cur_room"), 1);
  EXPECT_EQ(Runner::var("cur_cam"), 1);
  EXPECT_EQ(g_app.queryMask, 1);
}

TEST_F(CloseUps, OpenZonePlaysTheChestOpenOnTheWayInAndClosedOnTheWayOut) {
  // With 44 at 5 and 42 at 0 no pick is taken, so no dialog holds up the release watch and a click
  // is enough to leave.
  OptionServices::setScriptValue(44, 5);
  CGameObject* chest = Runner::object("cu_chest");
  pointerAway();
  click("cu_open_zone");
  ASSERT_TRUE(Runner::framesUntil([&] { return chest->linkedAnimation != nullptr; }, 5));
  Ogre::AnimationState* opening = chest->linkedAnimation;
  EXPECT_EQ(opening->getAnimationName(), "open");
  EXPECT_TRUE(opening->getEnabled());
  EXPECT_EQ(chest->notifyTarget.get(), Runner::object("cu_open_zone")) << "the opening's end goes to the zone";
  const float early = opening->getTimePosition();
  Runner::frames(10);
  EXPECT_GT(chest->linkedAnimation->getTimePosition(), early) << "the opening plays";
  ASSERT_TRUE(Runner::framesUntil([] { return open() == CloseUpStage::kInside; }, 400));
  settle();
  ASSERT_TRUE(Runner::leftButton(true));
  ASSERT_TRUE(Runner::leftButton(false));
  Runner::frame();
  EXPECT_EQ(open(), CloseUpStage::kFlyingOut);
  ASSERT_NE(chest->linkedAnimation, nullptr);
  // The closing uses the animation named open as well, so the name cannot tell the two apart. The
  // missing target and the time starting again near 0 do.
  EXPECT_EQ(chest->linkedAnimation->getAnimationName(), "open");
  EXPECT_FALSE(chest->notifyTarget.isSet()) << "the closing tells nobody";
  const float closing = chest->linkedAnimation->getTimePosition();
  EXPECT_LT(closing, 0.1f) << "the closing starts from its beginning";
  Runner::frames(10);
  // Checked again before use, because the link may be gone once an animation has ended.
  ASSERT_NE(chest->linkedAnimation, nullptr);
  EXPECT_GT(chest->linkedAnimation->getTimePosition(), closing) << "the closing plays";
  ASSERT_TRUE(Runner::framesUntil([] { return open() == CloseUpStage::kIdle; }, 400));
  settle();
}

TEST_F(CloseUps, OpenZoneTakesTheFirstPickWithItsFinishReportAndDialog) {
  // The first pick waits for script value 41 to be 0 and 42 to be 1; it reports no update
  // and no start, so its finish, and has dialog 6 after it.
  OptionServices::setScriptValue(42, 1);
  OptionServices::setScriptValue(44, 0);
  const int reports = heard("00_game_interface", 9013, "");
  // Read and not assumed, as an earlier test has already taken the second pick and left its value
  // at 1. What matters is that this visit does not change it.
  const int second = OptionServices::getScriptValue(43);
  pointerAway();
  click("cu_open_zone");
  ASSERT_TRUE(Runner::framesUntil([] { return open() == CloseUpStage::kInside; }, 400));
  EXPECT_FALSE(visible("cu_picked"));
  EXPECT_TRUE(visible("cu_picked_02")) << "one pick a visit";
  EXPECT_EQ(OptionServices::getScriptValue(41), 1);
  // Taking the pick sets 41, its own mark, and leaves 42, the condition it waited for, as it was.
  EXPECT_EQ(OptionServices::getScriptValue(42), 1);
  EXPECT_EQ(OptionServices::getScriptValue(43), second);
  Runner::frame();
  EXPECT_EQ(heard("00_game_interface", 9013, ""), reports + 1);
  EXPECT_EQ(heard("02_dialogs", 6, "cu_open_zone"), 1);
  EXPECT_EQ(releaseTimer(), 0) << "the watch waits for the dialog's end";
  settle();

  Runner::notify("cu_open_zone", 6, "02_dialogs");
  ASSERT_TRUE(Runner::framesUntil([] { return releaseTimer() > 0; }, 10));
  ASSERT_TRUE(Runner::leftButton(true));
  ASSERT_TRUE(Runner::leftButton(false));
  ASSERT_TRUE(Runner::framesUntil([] { return open() == CloseUpStage::kIdle; }, 400));
  settle();

  // Taken once: the next visit finds the first condition false.
  click("cu_open_zone");
  ASSERT_TRUE(Runner::framesUntil([] { return open() == CloseUpStage::kInside; }, 400));
  EXPECT_EQ(OptionServices::getScriptValue(41), 1);
  Runner::frame();
  EXPECT_EQ(heard("00_game_interface", 9013, ""), reports + 1);
  settle();
  // No pick means no dialog, so this time the click leaves without a message from the dialog
  // manager.
  ASSERT_TRUE(Runner::leftButton(true));
  ASSERT_TRUE(Runner::leftButton(false));
  ASSERT_TRUE(Runner::framesUntil([] { return open() == CloseUpStage::kIdle; }, 400));
  settle();
  // Undoes the pick: both script values and both objects go back to how the other tests expect
  // them.
  OptionServices::setScriptValue(41, 0);
  OptionServices::setScriptValue(42, 0);
  setVisible("cu_picked", true);
  setVisible("cu_picked_02", true);
}

// Last: its zones' steps and returns reach the game interface's stand-in from no sender, as
// the fixture's open zone's do, which the tests above count from the start.
TEST_F(CloseUps, MissionReportPrefersUpdateOverStartOverFinish) {
  for (int i = 0; i < static_cast<int>(std::size(kReportRows)); ++i) {
    const ReportRow& r = kReportRows[i];
    const std::string zone = reportZone(i);
    SCOPED_TRACE(zone + ": " + std::to_string(r.update) + " " + std::to_string(r.start) + " " +
                 std::to_string(r.finish));
    // Only what is logged after this point belongs to this zone's visit; the log before it holds
    // the reports of the other rows.
    const size_t mark = Runner::log().size();
    // The release of the left button on the zone, as the input posts it.
    CMessage m;
    // The message goes straight to the zone's object, because a zone without a box cannot be
    // clicked through the pointer.
    m.target = Runner::object(zone);
    m.type = MSG_LBUTTONUP;
    ASSERT_TRUE(postMessage(m));
    ASSERT_TRUE(Runner::framesUntil([&] { return readout::closeUpStage(zone) == CloseUpStage::kInside; }, 400));
    Runner::frame();
    EXPECT_EQ(OptionServices::getScriptValue(60 + i), 1) << "the pick is taken";
    std::vector<std::string> reports;
    // Each entry starts with its number, as in "7005 from none", and stoi stops at the space.
    // Values under 7000, such as the step 101, are not reports and are dropped.
    for (const std::string& h : tb::heardSince(mark, "00_game_interface"))
      if (std::stoi(h) >= 7000) reports.push_back(h);
    // Comparing the whole list also rejects a second report beside the right one. The row without
    // mission numbers must leave the list empty.
    EXPECT_EQ(reports, r.report ? std::vector<std::string>{std::to_string(r.report) + " from none"}
                                : std::vector<std::string>{});
    settle();
    // The zone is left before the next row starts, so that the camera is back and free for the
    // next zone's flight.
    ASSERT_TRUE(Runner::leftButton(true));
    ASSERT_TRUE(Runner::leftButton(false));
    ASSERT_TRUE(Runner::framesUntil([&] { return readout::closeUpStage(zone) == CloseUpStage::kIdle; }, 400));
    settle();
  }
}

}  // namespace
