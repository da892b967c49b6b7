// Location 1's fixture with every object a location carries running its real script, the
// game interface playing location 1 as a restored game, in the test process at 50 frames
// a second of game clock: the fixture loads with a clean log, the player continues from
// the loading window, and a comment that a clicked zone asks for is played by the game
// interface's comment thread through the dialog player. Clicks through the X server
// (xdotool). Real Ogre with the GL render system in a real X window.
#include "GameRunner.h"
#include "Loc1Start.h"
#include "LocSuite.h"
#include "TestSupport.h"
#include "probes/ReadOut.h"
#include "sc-hdr/ginterface/PlayThreads.h"
#include "services/OptionServices.h"

#include <OgreOverlayElement.h>
#include <gtest/gtest.h>

namespace {

using Runner = tb::GameRunner;

class Loc1Fixture : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (s_dir) return;
    s_dir = &tb::startLocationSuite("loc1_fixture", tb::loc1StartVars("100"));
    Runner::frames(2);
    // Story step 30 lies outside every chapter: the scenario built no thread. The comment
    // thread every chapter's scenario runs is added as its row adds it, before the loader's
    // first 555 starts the game's threads.
    PlayThreads* threads = readout::playThreads();
    ASSERT_TRUE(threads) << "no game interface";
    ASSERT_EQ(readout::gameInterfaceStarted(), 0) << "the game has started already";
    threads->threadAdd();
    threads->threadName("perscomments");
    threads->taskAddNotify("01_perscomments", 1);
    threads->taskAddDialogCustom();
    threads->lastThread()->loop = 1;
  }
  // The player continues from the loading window; the loader fades in.
  static void continueFromLoadingWindow() {
    if (s_continued) return;
    s_continued = true;
    ASSERT_TRUE(Runner::pointerTo(0.5f, 0.5f));
    ASSERT_TRUE(Runner::leftButton(true));
    ASSERT_TRUE(Runner::leftButton(false));
    ASSERT_TRUE(Runner::framesUntil(tb::loaderFaded, 600));
    Runner::frames(5);
  }
  static std::string subtitle() {
    Ogre::OverlayElement* e = Runner::element("Line");
    return e ? e->getCaption().asUTF8() : std::string("(none)");
  }

  static kt::TempDir* s_dir;
  static bool s_continued;
};
kt::TempDir* Loc1Fixture::s_dir = nullptr;
bool Loc1Fixture::s_continued = false;

TEST_F(Loc1Fixture, LoadsWithACleanLogAndContinuesIntoRoom1) {
  for (const char* name :
       {"00_game_interface", "01_cam_move", "02_dialogs", "00_loader", "00_fader", "00_tutorial", "00_hint",
        "00_movies", "00_sfx_env", "interface", "01_perscomments", "01_items", "01_guyposdlg", "01_guy", "01_guy1",
        "01_01_wp_01", "01_02_wp_01", "01_01_Camera01", "01_02_Camera01"})
    EXPECT_NE(Runner::object(name), nullptr) << name;
  EXPECT_EQ(Runner::problems(), "");
  const size_t before = Runner::problems().size();
  continueFromLoadingWindow();
  EXPECT_EQ(Runner::var("cur_room"), 1);
  // Restoring a game saved outside any close-up ("near_plane_obj" empty) logs no problem.
  EXPECT_EQ(Runner::problems().substr(before), "");
}

TEST_F(Loc1Fixture, AClickedCommentIsPlayedByTheCommentThread) {
  continueFromLoadingWindow();
  ASSERT_EQ(readout::gameInterfaceStarted(), 1);
  PlayThreads& threads = *readout::playThreads();
  ASSERT_EQ(threads.threadCount, 1);
  EXPECT_GE(threads.threads[0].currentTask, 0) << "the game's start started the comment thread";
  OptionServices::setVarI("game_progress", 43);
  Runner::frames(5);
  ASSERT_NE(readout::dialogSteps(), -1) << "no dialog player on 02_dialogs";
  EXPECT_EQ(readout::dialogId(), 0) << "the thread's own 1 plays nothing";

  ASSERT_TRUE(Runner::clickObject("01_01_az_suitpart"));
  ASSERT_TRUE(Runner::framesUntil([] { return readout::dialogId() == 1028; }, 50));
  EXPECT_EQ(Runner::var("dialog_custom"), 1028);
  ASSERT_TRUE(Runner::framesUntil([] { return subtitle() == "It is not the time for that yet."; }, 50));
  ASSERT_TRUE(Runner::framesUntil([] { return readout::dialogId() == 0 || readout::dialogSteps() == 0; }, 1000));
  Runner::frames(10);

  // The thread starts over: a second click plays the comment again.
  OptionServices::setVarI("dialog_custom", 0);
  ASSERT_TRUE(Runner::clickObject("01_01_az_suitpart"));
  ASSERT_TRUE(Runner::framesUntil([] { return subtitle() == "It is not the time for that yet."; }, 100));
  EXPECT_EQ(Runner::var("dialog_custom"), 1028);
}

}  // namespace
