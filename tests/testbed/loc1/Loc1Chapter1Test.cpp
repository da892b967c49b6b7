// Location 1's first chapter played by a replay from the front end's menus: a ready profile
// (a user is current, so no name is typed), New game and Normal, and on through the chapter's
// tasks. The replay is the data kit's "chapter1.game.env", which plays the ropes board of
// room 17 by its pins, or, when KRO_CHAPTER1_REPLAY names it, "chapter1_skip.game.env", which
// skips that board by the panel's back button as a player may; played under -play through the
// real input manager at 50 frames a second of game clock with the replay's fixed random
// numbers; every object of location 1's fixture runs its real script. The test waits on the
// player and on what the game sets, then reads the game's variables, the saved profile
// (through the game's own option store) and the log. Real Ogre with the GL render system in
// a real X window.
#include "ChapterReplays.h"
#include "GameRunner.h"
#include "Loc1Menu.h"
#include "TestSupport.h"
#include "app/GameApp.h"
#include "input/EventRecorder.h"
#include "input/InputManager.h"
#include "objects/GameObject.h"
#include "objects/ViewState.h"
#include "probes/ReadOut.h"

#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreOverlayElement.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

using Runner = tb::GameRunner;

// Where the view shows a point, as fractions of the window; false when it lies behind the
// camera.
bool inView(const Ogre::Vector3& point, float& x, float& y) {
  const Ogre::Vector3 eye = g_view.camera->getViewMatrix() * point;
  if (eye.z >= 0) return false;
  const Ogre::Vector3 q = g_view.camera->getProjectionMatrix() * eye;
  x = 0.5f + 0.5f * q.x;
  y = 0.5f - 0.5f * q.y;
  return true;
}

// Whether the camera has come to room 01 after "GAME START!" and the game interface has heard
// that the fade into it is over.
bool inRoom01AfterGameStart() {
  const std::string log = Runner::log();
  const size_t start = log.find("GAME START!");
  if (start == std::string::npos) return false;
  const size_t room = log.find("Cam 01_01_Camera01", start);
  return room != std::string::npos && log.find("Message 7 (555) in script 00_ginterface.sc", room) != std::string::npos;
}

// The hero shown, his feet and his head inside the window and above the game interface's
// panel.
void expectHeroInViewAbovePanel() {
  CGameObject* hero = Runner::object("01_guy");
  ASSERT_TRUE(hero && hero->entity && hero->node);
  EXPECT_TRUE(hero->entity->isVisible());
  Ogre::OverlayElement* panel = Runner::element("__MenuItem_02__GameInterfacePanel");
  ASSERT_NE(panel, nullptr);
  const float panelTop = panel->_getDerivedTop();
  const Ogre::AxisAlignedBox body = hero->entity->getWorldBoundingBox(true);
  const Ogre::Vector3 centre = body.getCenter();
  const Ogre::Vector3 camera = g_view.camera->getDerivedPosition();
  const struct {
    const char* name;
    Ogre::Vector3 point;
  } ends[] = {{"feet", {centre.x, centre.y, body.getMinimum().z}}, {"head", {centre.x, centre.y, body.getMaximum().z}}};
  for (const auto& end : ends) {
    SCOPED_TRACE(end.name);
    float x = -1, y = -1;
    ASSERT_TRUE(inView(end.point, x, y)) << "behind the camera at " << camera;
    EXPECT_GT(x, 0.0f) << end.point << " from the camera at " << camera;
    EXPECT_LT(x, 1.0f) << end.point << " from the camera at " << camera;
    EXPECT_GT(y, 0.0f) << end.point << " from the camera at " << camera;
    EXPECT_LT(y, panelTop) << end.point << " from the camera at " << camera << ", the panel's top at " << panelTop;
  }
}

// New game, Normal, from the main menu: the director's scene, the hero in view in room 01,
// and the story of the tickets, the keys, the photograph, the disks and crystals that the
// machine upstairs takes, the ropes board of room 17 (its ropes joined, or the board
// skipped), and the machine's ride to location 3.
TEST(Loc1Chapter1, NewGameFromTheMenuPlaysTheChapterToLocation3) {
  const char* chosen = std::getenv("KRO_CHAPTER1_REPLAY");
  const std::string replay = chosen ? chosen : "chapter1.game.env";
  const bool skipsTheRopes = replay == "chapter1_skip.game.env";
  kt::TempDir dir("loc1_chapter1");
  tb::frameLengthFromEnvironment();
  tb::startPlayingFromMenuWithProfile("loc1", replay, dir.path());
  ASSERT_NE(g_app.input->player, nullptr);
  ASSERT_TRUE(g_app.input->player->playing());

  // After the director's scene the camera comes to room 01, where the new game has stood the
  // hero: he is in the player's view.
  ASSERT_TRUE(Runner::framesUntil(inRoom01AfterGameStart, 6000)) << "the camera did not come to room 01";
  expectHeroInViewAbovePanel();

  ASSERT_TRUE(Runner::framesUntil([] { return Runner::replayDone(); }, 15000));
  // The replay's last steps ended the ropes board: its ropes joined as its layout asks, or
  // skipped with its ropes as they were.
  EXPECT_EQ(readout::ropesSolved(), !skipsTheRopes) << "ropes layout " << readout::ropesLayout();
  // The machine's scene, the administrator's last words, and the loader's fade into
  // location 3.
  ASSERT_TRUE(Runner::framesUntil(
      [] { return Runner::log().find("Scene 03_location_start.scene loaded") != std::string::npos; }, 3000))
      << "main thread at task " << Runner::var("thread_00_cur__TASK") << " in room " << Runner::var("cur_room")
      << " of location " << Runner::var("cur_loc");

  // A new game of the ready profile's user, at the chapter's end.
  EXPECT_EQ(Runner::varText("name"), tb::kReadyProfileName);
  EXPECT_EQ(Runner::var("cur_loc"), 3);
  EXPECT_EQ(Runner::var("game_progress"), 7);
  // Every item of the chapter found, the disks and the crystals in the machine, the ropes
  // board done.
  for (const char* name : {"item103", "item104", "item105", "item106", "01_12_az_gm_disks", "01_12_az_gm_crystals",
                           "01_17_base_done", "01_16_disk_03"})
    EXPECT_EQ(Runner::var(name), 1) << name;
  // The main thread at its last task, the pick threads past theirs.
  EXPECT_EQ(Runner::var("thread_00_cur__TASK"), 61);
  for (const char* pick : {"thread_01_cur__TASK", "thread_02_cur__TASK", "thread_03_cur__TASK", "thread_04_cur__TASK"})
    EXPECT_EQ(Runner::var(pick), 1) << pick;

  // The last save task (before the machine) left the profile at the chapter's progress.
  EXPECT_EQ(tb::savedValue(dir.path(), "game_progress"), "7");
  EXPECT_EQ(tb::savedValue(dir.path(), "name"), tb::kReadyProfileName);

  const std::string log = Runner::log();
  EXPECT_EQ(log.find("Event player can't found"), std::string::npos);
  EXPECT_EQ(log.find("Event player gives up"), std::string::npos);
  EXPECT_EQ(log.find("Exception in script"), std::string::npos);
  EXPECT_EQ(tb::chapterProblems(log, {tb::kSideStepGiveUp}), "");
}

}  // namespace
