// The camera and room manager and the loader's quick fades on the fixture location, in
// the test process at 50 frames a second of game clock: creation, room changes through
// the loader's fade, the lock of close-up moves and camera paths, and the loader's
// answers. Real Ogre with the GL render system in a real X window.
#include "GameRunner.h"
#include "TestSupport.h"
#include "app/GameApp.h"
#include "input/InputManager.h"
#include "probes/ReadOut.h"

#include <OgreEntity.h>
#include <OgreSceneManager.h>
#include <OgreViewport.h>
#include <gtest/gtest.h>

namespace {

// The manager on the rig, the real loader, and stand-ins that record what they hear and
// answer only after the test has ended.
const std::string kNodes = tb::managerAndStandIns({"00_game_interface", "00_hint", "zone_a", "zone_b"});

class CamMove : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (s_dir) return;
    s_dir = &kt::programDir("cammove");
    tb::GameRunner::start(s_dir->path(), {{"opt.game_state", "0"}, {"var.cur_loc", "1"}, {"var.game_progress", "5"}},
                          kNodes, {"01_rooms.scene"});
    // The objects are created in the first frames; then the start scene fades in by itself.
    tb::GameRunner::frames(3);
    tb::GameRunner::framesUntil(tb::loaderFaded, 200);
    tb::GameRunner::frames(2);
  }

  static unsigned mask() { return g_app.viewport->getVisibilityMask(); }
  static unsigned flagsOf(const std::string& entity) { return g_app.sceneMgr->getEntity(entity)->getVisibilityFlags(); }
  // How often `who` has heard `value` from `from` so far.
  static int heard(const std::string& who, int value, const std::string& from) {
    return kt::countOf(tb::GameRunner::log(), "test_echo " + who + ": notify " + std::to_string(value) + " from " +
                                                  (from.empty() ? "none" : from));
  }
  // Runs frames until the condition holds; the game-clock milliseconds that took.
  static int msUntil(const std::function<bool()>& pred, int maxFrames = 1000) {
    const int start = g_frame.gameClock;
    EXPECT_TRUE(tb::GameRunner::framesUntil(pred, maxFrames));
    return g_frame.gameClock - start;
  }

  static kt::TempDir* s_dir;
};
kt::TempDir* CamMove::s_dir = nullptr;

TEST_F(CamMove, CreationPicksTheStartRoomTagsTheRoomsAndDrawsOne) {
  EXPECT_EQ(tb::GameRunner::var("cur_room"), 1);
  EXPECT_EQ(tb::GameRunner::var("cur_cam"), 1);
  EXPECT_EQ(tb::GameRunner::var("is_camera_moving"), 0);
  EXPECT_EQ(flagsOf("01_01_box"), 1u);
  EXPECT_EQ(flagsOf("01_01_dyn_box"), 1u);
  EXPECT_EQ(flagsOf("01_02_box"), 2u);
  EXPECT_EQ(flagsOf("01_25_box"), 1u << 24);
  EXPECT_EQ(mask(), 1u);
  EXPECT_EQ(g_app.camera->getName(), "Camera");
  EXPECT_NE(tb::GameRunner::log().find("\n CAM MOVE ON CREATE GameProgress = 5"), std::string::npos);
  // The start scene's own fade-in ended with 550 and 555 to the interface.
  const std::string log = tb::GameRunner::log();
  const size_t swap = log.find("test_echo 00_game_interface: notify 550");
  ASSERT_NE(swap, std::string::npos);
  EXPECT_NE(log.find("test_echo 00_game_interface: notify 555", swap), std::string::npos);
}

TEST_F(CamMove, ARoomChangeFadesToBlackAndAnswersThere) {
  ASSERT_EQ(tb::GameRunner::var("cur_room"), 1);
  const int gameStarts = heard("00_game_interface", 555, "");
  tb::GameRunner::notify("01_cam_move", 80201, "zone_a");
  // Delivered at once: the manager has changed room and camera when the post returns.
  EXPECT_EQ(tb::GameRunner::var("cur_room"), 2);
  EXPECT_EQ(tb::GameRunner::var("prev_room"), 1);
  EXPECT_EQ(tb::GameRunner::var("cur_cam"), 1);
  EXPECT_EQ(mask(), 1u) << "the old room stays until black";
  // Black after about 0.83 s; the loader hears 666 and the zone its answer a frame later each.
  const int ms = msUntil([] { return heard("zone_a", 80201, "01_cam_move") == 1; });
  EXPECT_NEAR(ms, 873, 30);
  EXPECT_EQ(heard("00_hint", 100, ""), 1);
  EXPECT_EQ(mask(), 2u) << "only room 2 is drawn at black";
  EXPECT_FLOAT_EQ(readout::loaderAlpha(), 1.f);
  const int fadeIn = msUntil([&] { return heard("00_game_interface", 555, "") > gameStarts; });
  EXPECT_NEAR(fadeIn, 460, 60);
  EXPECT_EQ(g_app.queryMask, 1);
  EXPECT_EQ(heard("zone_a", 80201, "01_cam_move"), 1);
}

TEST_F(CamMove, ShortRoomChangeAnswersWithoutTheBaseAndBackSwaps) {
  tb::GameRunner::notify("01_cam_move", 8502, "zone_a");
  EXPECT_EQ(tb::GameRunner::var("cur_room"), 5);
  tb::GameRunner::frame();
  EXPECT_EQ(g_app.queryMask, 0) << "no picking during the fade";
  msUntil([] { return heard("zone_a", 502, "01_cam_move") == 1; });
  tb::GameRunner::framesUntil([] { return readout::loaderFadeState() == 0; }, 200);
  tb::GameRunner::notify("01_cam_move", 5101, "");
  tb::GameRunner::notify("01_cam_move", 5105, "");
  ASSERT_EQ(tb::GameRunner::var("cur_cam"), 5);
  tb::GameRunner::notify("01_cam_move", 5000, "");
  EXPECT_EQ(tb::GameRunner::var("cur_cam"), 1);
  tb::GameRunner::notify("01_cam_move", 5000, "");
  EXPECT_EQ(tb::GameRunner::var("cur_cam"), 5);
  EXPECT_EQ(tb::GameRunner::var("cur_room"), 1);
  EXPECT_EQ(mask(), 1u);
  // A room beyond the mask's 32 bits sets no bit; room 1, left, is hidden.
  tb::GameRunner::notify("01_cam_move", 50000 + 40 * 100 + 1, "");
  EXPECT_EQ(mask(), 0u);
  EXPECT_NE(tb::GameRunner::log().find("room 40 has no visibility bit"), std::string::npos);
  tb::GameRunner::notify("01_cam_move", 5101, "");
  EXPECT_EQ(tb::GameRunner::var("cur_room"), 1);
  EXPECT_EQ(mask(), 1u);
}

TEST_F(CamMove, ACloseUpLocksUntilItsPlacementEnds) {
  tb::GameRunner::notify("01_cam_move", 6105, "zone_b");
  EXPECT_EQ(tb::GameRunner::var("is_camera_moving"), 1);
  EXPECT_EQ(tb::GameRunner::var("cur_cam"), 5);
  // Room changes meanwhile change nothing.
  tb::GameRunner::notify("01_cam_move", 80201, "zone_a");
  tb::GameRunner::notify("01_cam_move", 8201, "zone_a");
  EXPECT_EQ(tb::GameRunner::var("cur_room"), 1);
  EXPECT_EQ(readout::loaderFadeState(), 0);
  msUntil([] { return heard("zone_b", 6105, "01_cam_move") == 1; }, 1200);
  EXPECT_EQ(tb::GameRunner::var("is_camera_moving"), 0);
  EXPECT_EQ(g_app.input->pointerActive, 1);
  tb::GameRunner::frames(50);
  EXPECT_EQ(heard("zone_b", 6105, "01_cam_move"), 1) << "answered once";
}

TEST_F(CamMove, ACloseUpWithALoaderFadeAnswersAtBlack) {
  tb::GameRunner::notify("01_cam_move", 6101, "zone_b");
  tb::GameRunner::notify("00_loader", 666, "01_cam_move");
  const int ms = msUntil([] { return heard("zone_b", 6101, "01_cam_move") == 1; });
  EXPECT_NEAR(ms, 853, 40) << "the answer is delivered a frame after black";
  EXPECT_EQ(tb::GameRunner::var("is_camera_moving"), 0);
  tb::GameRunner::frames(400);
  EXPECT_EQ(heard("zone_b", 6101, "01_cam_move"), 1) << "the placement's end answers no more";
}

TEST_F(CamMove, ACameraPathLocksUntilItsEnd) {
  tb::GameRunner::notify("01_cam_move", 10101, "zone_a");
  EXPECT_EQ(tb::GameRunner::var("is_camera_moving"), 1);
  tb::GameRunner::notify("01_cam_move", 10102, "zone_b");
  EXPECT_NE(tb::GameRunner::log().find("\nERROR: Camera is busy (param 10102)!"), std::string::npos);
  const int ms = msUntil([] { return heard("zone_a", 10101, "01_cam_move") == 1; }, 400);
  EXPECT_NEAR(ms, 4000, 60);
  EXPECT_EQ(tb::GameRunner::var("is_camera_moving"), 0);
}

TEST_F(CamMove, Path10614PlaysAtATenthOfItsSpeed) {
  // Its skeleton's path lasts half a second.
  tb::GameRunner::notify("01_cam_move", 10614, "zone_a");
  const int ms = msUntil([] { return heard("zone_a", 10614, "01_cam_move") == 1; }, 400);
  EXPECT_NEAR(ms, 5000, 60);
  EXPECT_EQ(tb::GameRunner::var("is_camera_moving"), 0);
}

// Turning to another camera of the room keeps the room on screen in every frame of the turn:
// its own geometry and its objects, drawn as before it, and no other room.
TEST_F(CamMove, TurningToAnotherCameraOfTheRoomKeepsTheRoomOnScreen) {
  ASSERT_TRUE(tb::GameRunner::framesUntil([] { return tb::GameRunner::var("is_camera_moving") == 0; }, 600));
  // Room 1 entered from room 2, its first camera.
  tb::GameRunner::notify("01_cam_move", 5201, "");
  tb::GameRunner::notify("01_cam_move", 5101, "");
  ASSERT_EQ(tb::GameRunner::var("cur_room"), 1);
  ASSERT_EQ(tb::GameRunner::var("prev_room"), 2);
  ASSERT_EQ(mask(), 1u);
  const std::vector<std::string> own = {"01_01_box", "01_01_dyn_box"};
  auto onScreen = [&] {
    std::string seen = "mask " + std::to_string(mask());
    for (const std::string& e : own)
      seen +=
          " " + e + (g_app.sceneMgr->getEntity(e)->isVisible() ? " shown " : " hidden ") + std::to_string(flagsOf(e));
    return seen;
  };
  const std::string before = onScreen();
  for (int cam : {5, 1}) {
    SCOPED_TRACE("camera " + std::to_string(cam));
    const int answers = heard("zone_a", 6100 + cam, "01_cam_move");
    tb::GameRunner::notify("01_cam_move", 6100 + cam, "zone_a");
    EXPECT_EQ(tb::GameRunner::var("cur_room"), 1);
    EXPECT_EQ(tb::GameRunner::var("cur_cam"), cam);
    int frames = 0;
    while (heard("zone_a", 6100 + cam, "01_cam_move") == answers && frames++ < 1200) {
      tb::GameRunner::frame();
      ASSERT_EQ(onScreen(), before) << "frame " << frames << " of the turn";
    }
    ASSERT_LT(frames, 1200) << "the turn never ended";
    tb::GameRunner::frames(20);
    EXPECT_EQ(onScreen(), before) << "after the turn";
    EXPECT_EQ(tb::GameRunner::var("cur_room"), 1);
    EXPECT_EQ(tb::GameRunner::var("cur_cam"), cam);
  }
}

// A dialog that moves the camera into another room and back leaves the game's record of where
// the player is (the room and camera a save stores) on the player's room and camera, and the
// next room change starts from there: both the dialog's after-camera and the return to the
// camera before.
TEST_F(CamMove, AfterADialogsCameraTheRecordIsThePlayersRoomAgain) {
  const struct {
    const char* name;
    int playerCam;
    int back;  // what the dialog's end sends
  } cases[] = {{"the after-camera", 5, 50000 + 105}, {"the camera before", 5, 50000}, {"the after-camera", 1, 50101}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + ", the player's camera " + std::to_string(c.playerCam));
    tb::GameRunner::notify("01_cam_move", 5201, "");
    tb::GameRunner::notify("01_cam_move", 5100 + c.playerCam, "");
    ASSERT_EQ(tb::GameRunner::var("cur_room"), 1);
    tb::GameRunner::notify("01_cam_move", 50000 + 2 * 100 + 1, "");
    EXPECT_EQ(tb::GameRunner::var("cur_room"), 2);
    EXPECT_EQ(mask(), 2u) << "the dialog's room is drawn";
    tb::GameRunner::frames(5);
    tb::GameRunner::notify("01_cam_move", c.back, "");
    EXPECT_EQ(tb::GameRunner::var("cur_room"), 1);
    EXPECT_EQ(tb::GameRunner::var("cur_cam"), c.playerCam);
    EXPECT_EQ(mask(), 1u) << "the player's room is drawn again, the dialog's not";
    tb::GameRunner::frames(5);
    EXPECT_EQ(tb::GameRunner::var("cur_room"), 1);
    EXPECT_EQ(tb::GameRunner::var("cur_cam"), c.playerCam);
  }
  // The next room change leaves from the player's room and camera.
  const int answers = heard("zone_a", 80201, "01_cam_move");
  tb::GameRunner::notify("01_cam_move", 80201, "zone_a");
  EXPECT_EQ(tb::GameRunner::var("prev_room"), 1);
  EXPECT_EQ(tb::GameRunner::var("prev_cam"), 1);
  msUntil([&] { return heard("zone_a", 80201, "01_cam_move") > answers; });
  EXPECT_EQ(mask(), 2u);
  ASSERT_TRUE(tb::GameRunner::framesUntil(tb::loaderFaded, 300));
  tb::GameRunner::notify("01_cam_move", 5101, "");
  EXPECT_EQ(mask(), 1u);
}

// The loader's quick fades, each from an idle loader.
TEST_F(CamMove, QuickFadesAnswerTheirRequesters) {
  auto idle = [] {
    ASSERT_TRUE(tb::GameRunner::framesUntil(tb::loaderFaded, 300));
    EXPECT_EQ(tb::GameRunner::var("00_fader_busy"), 0);
  };
  idle();
  // 101 answers twice at black and stays black until 102.
  tb::GameRunner::notify("00_loader", 101, "zone_a");
  msUntil([] { return heard("zone_a", 101, "00_loader") == 1; });
  EXPECT_EQ(heard("zone_a", 101, ""), 1);
  EXPECT_EQ(tb::GameRunner::var("00_fader_busy"), 0) << "the fade-out is over at black";
  const int starts = heard("00_game_interface", 555, "");
  tb::GameRunner::frames(30);
  EXPECT_FLOAT_EQ(readout::loaderAlpha(), 1.f);
  tb::GameRunner::notify("00_loader", 102, "zone_a");
  const int in = msUntil([&] { return heard("00_game_interface", 555, "") > starts; });
  EXPECT_NEAR(in, 1000, 60);
  idle();

  // 2223 then 2222 makes the running fade five times faster; 2222 alone does nothing.
  tb::GameRunner::notify("00_loader", 777, "zone_a");
  tb::GameRunner::frame();
  tb::GameRunner::notify("00_loader", 2222);
  tb::GameRunner::frame();
  EXPECT_EQ(readout::loaderAccel(), 1);
  tb::GameRunner::notify("00_loader", 2223);
  tb::GameRunner::notify("00_loader", 2222);
  const int fast = msUntil([] { return heard("zone_a", 777, "") == 1; });
  EXPECT_LT(fast, 300);
  idle();

  // A second quick fade during a fade-out keeps the first requester; both hear their
  // own number at the same black.
  tb::GameRunner::notify("00_loader", 666, "zone_a");
  tb::GameRunner::frames(5);
  tb::GameRunner::notify("00_loader", 888, "zone_b");
  msUntil([] { return heard("zone_a", 666, "") == 1; });
  EXPECT_EQ(heard("zone_b", 888, ""), 1);
  EXPECT_EQ(heard("zone_a", 888, ""), 0);
  idle();
  // What the cases above ask for on purpose: rooms without cameras, a busy manager.
  std::string problems = tb::GameRunner::problems();
  for (const char* expected :
       {"WARNING: Can't find object [01_05_Camera02] by name!", "WARNING: Can't find object [01_40_Camera01] by name!",
        "ERROR: Camera is busy (param 10102)!"})
    for (size_t at = problems.find(expected); at != std::string::npos; at = problems.find(expected))
      problems.erase(at, std::string(expected).size());
  EXPECT_EQ(problems.find_first_not_of("Kro-> \n"), std::string::npos) << problems;
}

}  // namespace
