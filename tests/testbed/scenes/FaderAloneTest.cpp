// The snapshot fader in a scene without the camera manager (the fixture's manager left
// out), with the real loader and stand-ins, in the test process at 50 frames a second of
// game clock: it finds no manager when it is created, and a request still covers the view,
// answers the jump that nobody makes and dissolves. A process of its own, since the
// close-up suite's scene has the manager. Real Ogre with the GL render system in a real X
// window.
#include "GameRunner.h"
#include "TestSupport.h"
#include "objects/GameObject.h"
#include "probes/Scenes.h"

#include <gtest/gtest.h>

namespace {

using tb::heard;
using Runner = tb::GameRunner;

class FaderAlone : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    static kt::TempDir* dir = nullptr;
    if (dir) return;
    dir = &kt::programDir("fader_alone");
    Runner::start(dir->path(),
                  {{"opt.game_state", "0"},
                   {"var.cur_loc", "1"},
                   {"var.cur_room", "1"},
                   {"var.cur_cam", "1"},
                   {"var.game_progress", "5"}},
                  tb::leftOut("01_cam_move") + tb::scriptNode("00_loader", "00_loader.sc") +
                      tb::standIn("00_game_interface") + tb::standIn("00_hint") + tb::standIn("cu_req") +
                      tb::scriptNode("00_fader", "00_fader.sc"),
                  {"01_rooms.scene"});
    Runner::frames(3);
    Runner::framesUntil(tb::loaderFaded, 200);
  }
};

TEST_F(FaderAlone, TheFaderWithoutTheManagerStillCoversAndDissolves) {
  ASSERT_EQ(Runner::handle("01_cam_move"), 0) << "the scene has no camera manager";
  ASSERT_TRUE(tb::loaderFaded());
  Runner::notify("00_fader", 5203, "cu_req");
  ASSERT_TRUE(Runner::framesUntil([] { return heard("cu_req", 100, "00_fader") == 1; }, 100));
  EXPECT_EQ(Runner::var("cur_room"), 1) << "nobody jumps";
  EXPECT_TRUE(Runner::overlayShown("FaderOverlay"));
  ASSERT_TRUE(Runner::framesUntil([] { return readout::faderStage() == readout::FaderStage::kFinished; }, 100));
  Runner::frame();
  EXPECT_EQ(heard("cu_req", 5203, "00_fader"), 1);
  EXPECT_FALSE(Runner::overlayShown("FaderOverlay"));
  EXPECT_EQ(Runner::object("00_fader")->timers.count(), 0);
  EXPECT_EQ(Runner::var("cur_room"), 1);
  EXPECT_EQ(Runner::var("cur_cam"), 1);
}

}  // namespace
