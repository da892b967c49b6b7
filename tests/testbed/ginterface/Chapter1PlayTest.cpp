// The first chapter of location 1 played through on the fixture location with the
// location's boxes: the objects that the notify and cut-scene tasks name answer as the
// location's scripts do, the comment and removal objects stay silent on 1, the dialog
// player, the camera manager, the tutorial and the item zones answer, and every pick zone
// reports its find once its item has been brought forward. Real Ogre with the GL render
// system in a real X window.
#include "GameRunner.h"
#include "TestSupport.h"
#include "probes/ReadOut.h"
#include "sc-hdr/ginterface/PlayThreads.h"
#include "services/ObjectServices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string extraNodes() {
  std::string s;
  for (const char* name : {"01_25_base", "01_02_az_admin", "01_31_foto", "01_12_az_admin", "01_12_az_gm", "01_17_base"})
    s += tb::echoNode(name, 0);
  for (const char* name : {"01_perscomments", "01_12_deldisks", "01_12_delcrystals"}) s += tb::standIn(name);
  return s;
}

TEST(Chapter1, PlaysThroughToTheLastTaskOfTheMainThreadWithEveryItemFound) {
  kt::TempDir dir("chapter1");
  tb::GameRunner::start(
      dir.path(),
      {{"var.cur_loc", "1"}, {"opt.game_state", "100"}, {"opt.load_from_save", "0"}, {"var.game_progress", "0"}},
      extraNodes(), {"01_scenario_objects.scene"});
  tb::GameRunner::frames(3);
  ASSERT_TRUE(readout::playThreads()) << "no game interface";
  PlayThreads& s = *readout::playThreads();
  ASSERT_EQ(s.threadCount, 8);
  ASSERT_EQ(s.threads[0].taskCount, 62);

  tb::GameRunner::notify("00_game_interface", 555, "00_loader");
  tb::GameRunner::frame();
  ASSERT_EQ(readout::gameInterfaceStarted(), 1);

  // The pick threads 1 to 4 (items 103 to 106): their zones report once the thread is
  // active for help, which the main thread's show-task of the item makes it.
  std::vector<bool> reported(5, false);
  auto done = [&] {
    for (int t = 1; t <= 4; ++t) {
      if (reported[t] || tb::GameRunner::var("thread_0" + std::to_string(t) + "_active_for_help") != 1) continue;
      reported[t] = true;
      const __TASK& pick = s.threads[t].tasks[0];
      for (int i = 0; i < pick.objectCount; ++i) {
        std::string zone;
        ObjectServices::getObjName(pick.objects[i].object, zone);
        tb::GameRunner::notify("00_game_interface", 777, zone);
      }
    }
    if (tb::GameRunner::var("thread_00_cur__TASK") != 62) return false;
    for (int item = 103; item <= 106; ++item)
      if (tb::GameRunner::var("item" + std::to_string(item)) != 1) return false;
    return true;
  };
  ASSERT_TRUE(tb::GameRunner::framesUntil(done, 3000))
      << "main at " << s.threads[0].currentTask << ", picks at " << s.threads[1].currentTask << " "
      << s.threads[2].currentTask << " " << s.threads[3].currentTask << " " << s.threads[4].currentTask;

  EXPECT_EQ(s.threads[0].currentTask, 62);
  for (int t = 0; t < 5; ++t)
    for (int k = 0; k < s.threads[t].taskCount; ++k)
      EXPECT_EQ(s.threads[t].tasks[k].state, kTaskEnded) << "thread " << t << " task " << k;
  for (int t = 1; t <= 4; ++t) EXPECT_EQ(tb::GameRunner::var("thread_0" + std::to_string(t) + "_cur__TASK"), 1);
  // The comment and removal threads wait on objects that stay silent on 1.
  EXPECT_EQ(s.threads[5].currentTask, 0);
  EXPECT_EQ(s.threads[6].currentTask, 0);
  EXPECT_EQ(s.threads[7].currentTask, 0);
  EXPECT_EQ(readout::panelActive(), 1) << "no wait is left open";
  const std::string log = tb::GameRunner::log();
  EXPECT_EQ(log.find("already trying to start thread"), std::string::npos);
  // Notify and cut-scene tasks send as the game interface; the save task asks the front end.
  for (const char* told : {"test_echo 01_25_base: notify 151 from 00_game_interface",
                           "test_echo 01_31_foto: notify 151 from 00_game_interface",
                           "test_echo 01_items: notify 104 from 00_game_interface",
                           "test_echo interface: notify 100 from 00_game_interface"})
    EXPECT_NE(log.find(told), std::string::npos) << told;
  for (int dialog : {1051, 1000, 1001, 1002, 1004, 1005, 1007, 1009})
    EXPECT_NE(log.find("test_echo 02_dialogs: notify " + std::to_string(dialog) + " from 00_game_interface"),
              std::string::npos)
        << dialog;
  for (int camera : {80101, 83002, 83101, 83103, 81201, 81701})
    EXPECT_NE(log.find("test_echo 01_cam_move: notify " + std::to_string(camera) + " from 00_game_interface"),
              std::string::npos)
        << camera;
}

}  // namespace
