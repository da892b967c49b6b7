// Location 1's screens as a player sees them, against their golden pictures: room 01 with
// the game interface's panel, a dialog of the administrator and the hero, and a puzzle
// board. The game runs in the test's process at a fixed frame time on the kit's location 1;
// each picture is taken once the fades, glides and the dialog's line have come to rest.
#include "GameRunner.h"
#include "GoldenShot.h"

#include <gtest/gtest.h>

namespace {

using Runner = tb::GameRunner;

TEST(ScreensLocation, TheRoomADialogAndABoardLookAsTheirGoldenPictures) {
  kt::TempDir dir("screens_location");
  // The location restored from a save: the game interface starts at once, with its panel.
  Runner::startOn("loc1", dir.path(),
                  {{"opt.game_state", "100"},
                   {"var.cur_loc", "1"},
                   {"var.cur_room", "1"},
                   {"var.cur_cam", "1"},
                   {"var.game_progress", "30"},
                   {"opt.load_from_save", "1"}});
  Runner::frames(5);
  ASSERT_TRUE(tb::pastTheLoadingWindow()) << Runner::problems();
  Runner::frames(150);
  tb::expectScreenMatchesGolden("room_with_panel");

  // The ropes board of room 17.
  ASSERT_TRUE(tb::enterRoomByCamMove(17));
  Runner::frames(150);
  tb::expectScreenMatchesGolden("puzzle_board");

  // Back in room 02, a line of the administrator's (a dialog of one line, in the room's own
  // camera), shown with its text.
  ASSERT_TRUE(tb::enterRoomByCamMove(2));
  Runner::frames(50);
  Runner::notify("02_dialogs", 1007);
  Runner::frames(10);
  // The subtitle's band is held to the allowance on its own.
  tb::expectScreenMatchesGolden("dialog", {{0.1f, 0.84f, 0.8f, 0.04f}});
}

}  // namespace
