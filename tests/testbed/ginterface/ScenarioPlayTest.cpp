// The story lines of locations 3, 4 and 5 played through on their fixture locations: the
// game starts, every object a thread talks to answers as its script does (the echoes of
// the fixture), and the threads' saved task indices run to their ends. The objects that
// wait for another script's 100 are silent in the fixture; the test sends the 777 they
// would send. Real Ogre with the GL render system in a real X window.
#include "GameRunner.h"
#include "ScenarioRecords.h"
#include "TestSupport.h"
#include "probes/ReadOut.h"
#include "sc-hdr/ginterface/PlayThreads.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <stdexcept>

namespace {

class ScenarioPlay : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (s_dir) return;
    s_dir = &kt::programDir("scenplay");
    tb::GameRunner::start(s_dir->path(), {{"opt.game_state", "100"}}, "",
                          {"03_scenario.scene", "04_scenario.scene", "05_scenario.scene"});
    tb::GameRunner::frames(5);
  }
  static PlayThreads& gi() {
    PlayThreads* t = readout::playThreads();
    if (!t) throw std::runtime_error("no game interface");
    return *t;
  }
  // The saved current task of a thread.
  static int savedTask(int thread) {
    char name[32];
    std::snprintf(name, sizeof name, "thread_%02d_cur__TASK", thread);
    return tb::GameRunner::var(name);
  }
  // A location created afresh on a new game and its game started by the loader's 555; the
  // loader's next 555 (its room refresh) is the first notify the started threads hear.
  static void startLocation(int loc, int progress) {
    ASSERT_TRUE(tb::recreateLocation(loc, progress, 0));
    tb::GameRunner::notify("00_game_interface", 555, "00_loader");
    ASSERT_TRUE(tb::GameRunner::framesUntil([] { return readout::gameInterfaceStarted() != 0; }, 100));
    tb::GameRunner::notify("00_game_interface", 555, "00_loader");
  }
  static bool savedTaskReaches(int thread, int index, int frames = 3000) {
    return tb::GameRunner::framesUntil([&] { return savedTask(thread) == index; }, frames);
  }

  static kt::TempDir* s_dir;
};
kt::TempDir* ScenarioPlay::s_dir = nullptr;

TEST_F(ScenarioPlay, Location3sMainThreadRunsToItsEnd) {
  startLocation(3, 30);
  ASSERT_TRUE(savedTaskReaches(0, 28)) << "main stopped at " << savedTask(0);
  EXPECT_EQ(gi().thread(0)->currentTask, 28);
  // The looping threads wait on their silent objects at their first task.
  for (int t : {4, 5, 13, 14, 15, 16}) EXPECT_EQ(savedTask(t), 0) << gi().thread(t)->name;
}

TEST_F(ScenarioPlay, Location3sPanelThreadsHideAndShowThePanel) {
  startLocation(3, 30);
  tb::GameRunner::notify("00_game_interface", 777, "03_inv_off");
  ASSERT_TRUE(tb::GameRunner::framesUntil([] { return readout::interfaceHidden() == 1; }, 50));
  tb::GameRunner::notify("00_game_interface", 777, "03_inv_on");
  ASSERT_TRUE(tb::GameRunner::framesUntil([] { return readout::interfaceHidden() == 0; }, 50));
}

// Each round's notify task waited for its 777, so the panel task that completes at once
// after it is no lap of at-once tasks: both threads go back to their task 0 every time.
TEST_F(ScenarioPlay, Location3sPanelThreadsHideAndShowThePanelAgainAndAgain) {
  startLocation(3, 30);
  for (int round = 0; round < 2; ++round) {
    tb::GameRunner::notify("00_game_interface", 777, "03_inv_off");
    ASSERT_TRUE(tb::GameRunner::framesUntil([] { return readout::interfaceHidden() == 1; }, 50)) << round;
    EXPECT_EQ(savedTask(14), 0) << "inv_off is back at its first task";
    tb::GameRunner::notify("00_game_interface", 777, "03_inv_on");
    ASSERT_TRUE(tb::GameRunner::framesUntil([] { return readout::interfaceHidden() == 0; }, 50)) << round;
    EXPECT_EQ(savedTask(15), 0) << "inv_on is back at its first task";
  }
}

TEST_F(ScenarioPlay, Location4sFirstChapterEndsAtItsNinthTask) {
  startLocation(4, 40);
  ASSERT_TRUE(savedTaskReaches(0, 9)) << "main stopped at " << savedTask(0);
}

TEST_F(ScenarioPlay, Location5sTwoStoryLinesRunSideBySide) {
  startLocation(5, 60);
  ASSERT_TRUE(tb::GameRunner::framesUntil([] { return savedTask(0) == 68 && savedTask(12) == 46; }, 6000))
      << "main at " << savedTask(0) << ", main_mom at " << savedTask(12);
  // The key and coin threads wait on their silent objects.
  EXPECT_EQ(savedTask(4), 0);
  EXPECT_EQ(savedTask(5), 0);
}

}  // namespace
