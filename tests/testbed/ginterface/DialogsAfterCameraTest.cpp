// The dialog player's after-camera on a dialog without a camera step. No row of the dialog
// table sets an after-camera on a dialog without camera steps, and the player takes its rows
// from the table compiled into it, so this one case sets the after-camera on the player
// itself (probes/Unreached.h) while a one-step dialog plays; every other case of the
// player is in DialogsTest.cpp, started by notifies only.
#include "DialogsBed.h"
#include "probes/Unreached.h"

namespace {

using dialogs_bed::Dialogs;

TEST_F(Dialogs, AnAfterCameraWithoutACameraStepRestoresNothing) {
  const int answers = tb::heard("zone_a", 1027, "02_dialogs");
  start(1027);
  ASSERT_EQ(player().dialogId, 1027);
  ASSERT_FALSE(player().hasCamera);
  ASSERT_TRUE(unreached::setDialogAfterCamera(201));
  EXPECT_EQ(player().afterCam, 201);
  const int room = tb::GameRunner::var("cur_room"), moves = kt::countOf(tb::GameRunner::log(), "CAM_MOVE PARAM: 5");
  EXPECT_NEAR(msUntil([&] { return answered(1027, answers); }), 5000, 60);
  EXPECT_EQ(tb::GameRunner::var("cur_room"), room);
  EXPECT_EQ(kt::countOf(tb::GameRunner::log(), "CAM_MOVE PARAM: 5"), moves);
  EXPECT_EQ(player().dialogId, 0);
}

}  // namespace
