// Location 1's second chapter played by a replay: the game starts where location 3 leaves
// it (the story at step 20, a new game's state, a ready profile whose save tasks write),
// and the data kit's "chapter2.game.env" plays under -play through the real input manager
// at 50 frames a second of game clock: the administrator's dialogs, the faces of room 18
// played by the arrow buttons, the searches of rooms 14 to 16, the bottles given to the
// administrator, the silhouettes of room 21 carried onto their shapes, the director's talk
// in the office, and the pictures of rooms 07 and 08, the last one in the close-up behind
// room 07's cover, and out of it by the panel's back button into the office. The test
// waits on the player and
// on what the game sets, then reads the variables, the profile's save and the log. Real
// Ogre with the GL render system in a real X window.
#include "GameRunner.h"
#include "Loc1Menu.h"
#include "Loc1Start.h"
#include "TestSupport.h"
#include "app/GameApp.h"
#include "app/Options.h"
#include "input/EventRecorder.h"
#include "input/InputManager.h"
#include "sc-hdr/01_18_base.h"
#include "sc-hdr/01_21_base.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using Runner = tb::GameRunner;

// Location 1 as location 3 leaves it: a new game's state at story step 20.
std::map<std::string, std::string> chapter2Start() {
  std::map<std::string, std::string> vars = tb::loc1StartVars("100");
  vars["var.game_progress"] = "20";
  vars["opt.load_from_save"] = "0";
  vars["var.name"] = tb::kReadyProfileName;  // the profile's name, as the front end set it
  return vars;
}

TEST(Loc1Chapter2, TheReplayPlaysThePuzzlesAndTheSearchesUpToThePictures) {
  kt::TempDir dir("loc1_chapter2");
  tb::readyProfile(dir.path());
  Runner::startPlaying("loc1", "chapter2.game.env", dir.path(), chapter2Start());
  ASSERT_NE(g_app.input->player, nullptr);
  ASSERT_TRUE(g_app.input->player->playing());

  ASSERT_TRUE(Runner::framesUntil([] { return Runner::replayDone(); }, 12000));
  // The faces and the silhouettes are solved, and the five searches of rooms 14 to 16
  // found every piece.
  const Script_01_18_base& faces = tb::scriptOf<Script_01_18_base>("01_18_base");
  for (int image : faces.images) EXPECT_EQ(image, 6);
  const Script_01_21_base& board = tb::scriptOf<Script_01_21_base>("01_21_base");
  for (const auto& it : board.items) EXPECT_EQ(it.placed, 1);
  for (int item = 112; item <= 116; ++item) EXPECT_EQ(Runner::var("item" + std::to_string(item)), 1) << item;
  // The pictures of rooms 07 and 08 are taken, and the fifth in the close-up that the cover
  // of room 07 opens; the back button leads from the close-up into the office, where the
  // main thread waits for the director to be given the pictures.
  EXPECT_EQ(Runner::var("item117"), 1);
  ASSERT_TRUE(
      Runner::framesUntil([] { return Runner::var("cur_room") == 6 && Runner::var("thread_00_cur__TASK") == 45; }, 500))
      << "room " << Runner::var("cur_room") << ", the main thread at task " << Runner::var("thread_00_cur__TASK");
  EXPECT_EQ(Runner::var("game_progress"), 23);
  // The save task after the faces wrote the profile's save at progress 21; the name stays.
  EXPECT_EQ(tb::savedValue(dir.path(), "game_progress"), "21");
  EXPECT_EQ(tb::savedValue(dir.path(), "name"), tb::kReadyProfileName);

  for (int i = 0; i < 10; ++i) { char b[32]; std::snprintf(b, sizeof b, "item_%02d", i); std::string k = b;
    printf("SLOT %d id %d ready %d need %d\n", i, Runner::var(k + "_id"), Runner::var(k + "_ready_to_use"), Runner::var(k + "_need_counter")); }
  const std::string log = Runner::log();
  EXPECT_EQ(log.find("Event player can't found"), std::string::npos);
  EXPECT_EQ(log.find("Exception in script"), std::string::npos);
  EXPECT_EQ(tb::chapterProblems(log), "");
}

}  // namespace
