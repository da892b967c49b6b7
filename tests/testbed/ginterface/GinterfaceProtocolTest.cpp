// The game interface's frame on its fixture location: the tick, the notify protocol with
// its waits for answers, the start of the game, the hero's saved pose, the chapter skip
// and the room classification. Real Ogre with the GL render system in a real X window;
// the objects the interface talks to are the test bed's echoes.
#include "GameRunner.h"
#include "TestSupport.h"
#include "app/GameApp.h"
#include "input/InputManager.h"
#include "objects/GameObject.h"
#include "objects/Hero.h"
#include "sc-hdr/00_ginterface.h"
#include "sc-hdr/tables/RoomTables.h"

#include <OgreSceneNode.h>
#include <gtest/gtest.h>

namespace {

using tb::occurrences;

// A close-up zone that answers after a fifth of a second, and the puzzle bases.
std::string extraNodes() {
  std::string s = tb::echoNode("01_05_az_closeup", 200) + tb::echoNode("01_05_az_closeup2", 0);
  for (const MiniGameRoom& r : kMiniGameRooms) s += tb::echoNode(r.base, 0);
  return s;
}

class GinterfaceProtocol : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (s_dir) return;
    s_dir = &kt::programDir("giproto");
    tb::GameRunner::start(s_dir->path(), {{"opt.game_state", "100"}, {"var.cur_loc", "1"}}, extraNodes());
    tb::GameRunner::frames(5);
  }
  static Script_00_ginterface& gi() { return tb::GameRunner::gameInterface(); }
  static OBJECT_HANDLE handle(const std::string& name) { return tb::GameRunner::handle(name); }
  // What the game logged after `mark` (a length of the log).
  static std::string since(size_t mark) { return tb::GameRunner::log().substr(mark); }
  static bool loggedSince(size_t mark, const std::string& text) {
    return tb::GameRunner::framesUntil([&] { return since(mark).find(text) != std::string::npos; }, 50);
  }
  static void setRoom(int loc, int room, int cam = 1) {
    g_app.options.setVarI("cur_loc", loc);
    g_app.options.setVarI("cur_room", room);
    g_app.options.setVarI("cur_cam", cam);
  }

  static kt::TempDir* s_dir;
};
kt::TempDir* GinterfaceProtocol::s_dir = nullptr;

TEST_F(GinterfaceProtocol, TheTickRunsEveryFrameInAPlayedLocation) {
  Script_00_ginterface& s = gi();
  s.frameSeconds = 0;
  s.captionTimer = 1;
  tb::GameRunner::frames(3);
  EXPECT_FLOAT_EQ(s.frameSeconds, tb::kFrameSeconds);
  EXPECT_NEAR(s.captionTimer, 1 - 3 * tb::kFrameSeconds, 1e-4f);
  // The caption timer starts again at 1 when it runs out.
  tb::GameRunner::frames(50);
  EXPECT_GT(s.captionTimer, 0.0f);
  EXPECT_LE(s.captionTimer, 1.0f);
  EXPECT_EQ(s.started, 0) << "nothing has started the game yet";
  EXPECT_EQ(g_app.input->pointerActive, 0) << "the pointer stays off until the game starts";
}

TEST_F(GinterfaceProtocol, TheFirst555StartsTheGameAndLaterOnesRefreshTheRoom) {
  Script_00_ginterface& s = gi();
  const size_t mark = tb::GameRunner::log().size();
  tb::GameRunner::notify("00_game_interface", 555, "00_loader");
  ASSERT_TRUE(loggedSince(mark, "\n invUpdateMenuTargets"));
  EXPECT_EQ(occurrences(since(mark), "GAME START!"), 1);
  EXPECT_EQ(s.started, 1);
  EXPECT_EQ(g_app.input->pointerActive, 1);
  EXPECT_EQ(tb::GameRunner::option("load_from_save"), "0");
  ASSERT_TRUE(loggedSince(mark, "test_echo 00_hint: notify 100 from none"));

  tb::GameRunner::frames(5);  // the echoes' answers come in
  // A second 555 reaches the threads (the pointer's last item is taken) and refreshes.
  const size_t second = tb::GameRunner::log().size();
  s.pointerItem = 117;
  s.lastItem = 0;
  tb::GameRunner::notify("00_game_interface", 555, "00_loader");
  ASSERT_TRUE(loggedSince(second, "\n invUpdateMenuTargets"));
  EXPECT_EQ(s.lastItem, 117);
  EXPECT_EQ(occurrences(since(second), "GAME START!"), 0);
  EXPECT_NE(since(second).find("IS MINI GAME loc = 1"), std::string::npos);

  // 300 without a zone opens nothing and goes to the threads.
  tb::GameRunner::frames(5);
  s.pointerItem = 130;
  g_app.options.setVar("near_plane_obj", "kept");
  tb::GameRunner::notify("00_game_interface", 300);
  tb::GameRunner::frames(2);
  EXPECT_EQ(s.lastItem, 130) << "the threads heard it";
  EXPECT_EQ(tb::GameRunner::varText("near_plane_obj"), "kept");
  EXPECT_EQ(s.panelActive, 1);
  EXPECT_EQ(since(second).find("Deactivate game"), std::string::npos);
  s.pointerItem = 0;
}

TEST_F(GinterfaceProtocol, ACloseUpBlocksInputUntilItsZoneAnswers) {
  Script_00_ginterface& s = gi();
  const OBJECT_HANDLE zone = handle("01_05_az_closeup");
  const OBJECT_HANDLE other = handle("01_05_az_closeup2");
  ASSERT_NE(zone, 0);
  s.closeUpObject = other;  // a close-up that was open before
  const size_t mark = tb::GameRunner::log().size();
  tb::GameRunner::notify("00_game_interface", 300, "01_05_az_closeup");
  tb::GameRunner::frame();
  EXPECT_EQ(tb::GameRunner::varText("near_plane_obj"), "01_05_az_closeup");
  EXPECT_EQ(tb::GameRunner::varText("near_plane_obj2"), "01_05_az_closeup2");
  EXPECT_EQ(s.closeUpObject, zone);
  EXPECT_EQ(s.prevCloseUpObject, other);
  EXPECT_EQ(g_app.pickingOff, 1);
  EXPECT_EQ(s.panelActive, 0);
  EXPECT_NE(since(mark).find("Deactivate game 2 0x"), std::string::npos);

  // A value outside the awaited range from the zone goes to the threads and the wait stands.
  s.pointerItem = 121;
  s.lastItem = 0;
  tb::GameRunner::notify("00_game_interface", 3, "01_05_az_closeup");
  tb::GameRunner::frame();
  EXPECT_EQ(s.lastItem, 121) << "the threads heard it";
  EXPECT_EQ(s.panelActive, 0);
  EXPECT_EQ(g_app.pickingOff, 1);
  s.pointerItem = 0;
  // The same value from another object ends nothing either.
  tb::GameRunner::notify("00_game_interface", 2, "01_05_az_closeup2");
  tb::GameRunner::frame();
  EXPECT_EQ(s.panelActive, 0);

  // The zone's own answer (after its delay) ends the wait.
  ASSERT_TRUE(loggedSince(mark, "\nActivate game\n"));
  EXPECT_NE(since(mark).find("test_echo 01_05_az_closeup: answers 2 to 00_game_interface"), std::string::npos);
  EXPECT_EQ(s.panelActive, 1);
  EXPECT_EQ(g_app.pickingOff, 0);
  EXPECT_EQ(s.awaitedObject, -1);

  // Leaving the close-up tells the zone and forgets both.
  const size_t leave = tb::GameRunner::log().size();
  tb::GameRunner::notify("00_game_interface", 301);
  ASSERT_TRUE(loggedSince(leave, "test_echo 01_05_az_closeup: notify 2 from 00_game_interface"));
  EXPECT_EQ(tb::GameRunner::varText("near_plane_obj"), "");
  EXPECT_EQ(tb::GameRunner::varText("near_plane_obj2"), "");
  EXPECT_EQ(s.closeUpObject, 0);
  EXPECT_EQ(s.prevCloseUpObject, 0);
  tb::GameRunner::frames(20);
  EXPECT_EQ(s.panelActive, 1) << "the zone's echo of 2 opens no wait";
}

TEST_F(GinterfaceProtocol, AWaitOnAMissingObjectLeavesInputOn) {
  Script_00_ginterface& s = gi();
  const size_t mark = tb::GameRunner::log().size();
  s.deactivateWhile(0, 4001, 2);
  EXPECT_EQ(s.panelActive, 1);
  EXPECT_EQ(g_app.pickingOff, 0);
  EXPECT_EQ(s.awaitedValue, 4001);
  EXPECT_NE(since(mark).find("WARNING"), std::string::npos);
  s.awaitedValue = 0;
  s.awaitedObject = -1;
}

TEST_F(GinterfaceProtocol, AnAgreedSkipSendsEachPuzzleBaseItsValue) {
  Script_00_ginterface& s = gi();
  for (const MiniGameRoom& r : kMiniGameRooms) {
    SCOPED_TRACE(r.base);
    setRoom(r.loc, r.room);
    const size_t mark = tb::GameRunner::log().size();
    s.readAnswer(90, 1);
    ASSERT_TRUE(loggedSince(
        mark, std::string("test_echo ") + r.base + ": notify " + std::to_string(r.skipValue) + " from none"));
  }
  EXPECT_EQ(findMiniGameRoom(1, 19)->skipValue, 401);
  EXPECT_EQ(findMiniGameRoom(2, 12)->skipValue, 501);

  // Declined in puzzle 11, through the question's real round trip: the echo of
  // "interface" answers 90, which is "no".
  setRoom(4, 10);
  const size_t mark = tb::GameRunner::log().size();
  s.deactivateWhile(handle("interface"), 90, 2);
  ASSERT_TRUE(loggedSince(mark, "test_echo 04_10_base: notify 302 from none"));
  EXPECT_NE(since(mark).find("\nActivate game\n"), std::string::npos);
  EXPECT_EQ(since(mark).find("04_10_base: notify 301"), std::string::npos);
  // Declined elsewhere: nothing is sent.
  setRoom(4, 9);
  const size_t elsewhere = tb::GameRunner::log().size();
  s.readAnswer(90, 0);
  tb::GameRunner::frames(3);
  EXPECT_EQ(since(elsewhere).find("test_echo 04_"), std::string::npos);
  setRoom(1, 0);
}

TEST_F(GinterfaceProtocol, TheHerosPoseAndTheHintChargeAreSavedAsWholeNumbers) {
  Script_00_ginterface& s = gi();
  CGameObject* hero = tb::GameRunner::object("01_guy");
  ASSERT_TRUE(hero && hero->node);
  hero->node->setPosition(12.7f, -3.9f, 0.5f);
  hero->node->setOrientation(Ogre::Quaternion(Ogre::Degree(45.6f), Ogre::Vector3::UNIT_Z));
  s.helpCharge = 0.999f;
  s.SaveParams();
  EXPECT_EQ(tb::GameRunner::var("01_guy_pos_x"), 12);
  EXPECT_EQ(tb::GameRunner::var("01_guy_pos_y"), -3);
  EXPECT_EQ(tb::GameRunner::var("01_guy_pos_z"), 0);
  EXPECT_EQ(tb::GameRunner::var("01_guy_rot_z"), 45);
  EXPECT_EQ(tb::GameRunner::var("00_ginterface_help_progress"), 99);
}

// A save task right after a walk's arrival: the hero still settles the last few units onto
// the walk's end, and the save keeps that end.
TEST_F(GinterfaceProtocol, TheSaveAtAWalksArrivalKeepsTheWalksEnd) {
  Script_00_ginterface& s = gi();
  CHero* hero = dynamic_cast<CHero*>(tb::GameRunner::object("01_guy"));
  ASSERT_TRUE(hero && hero->node);
  const Ogre::Vector3 end(-272, 3646, -195);
  hero->node->setPosition(end + Ogre::Vector3(21, 0, 0));
  hero->settling = true;
  hero->settleFrom = hero->node->getPosition();
  hero->settleTo = end;
  s.SaveParams();
  EXPECT_EQ(tb::GameRunner::var("01_guy_pos_x"), -272);
  EXPECT_EQ(tb::GameRunner::var("01_guy_pos_y"), 3646);
  EXPECT_EQ(tb::GameRunner::var("01_guy_pos_z"), -195);
  // Settled, the place is the hero's own again.
  hero->settling = false;
  hero->node->setPosition(40, 20, 0);
  s.SaveParams();
  EXPECT_EQ(tb::GameRunner::var("01_guy_pos_x"), 40);
}

TEST_F(GinterfaceProtocol, F3SkipsTheChapterOnceUnderCheats) {
  Script_00_ginterface& s = gi();
  unsigned char& f3 = g_app.input->keys[0x3D];
  struct Case {
    bool cheats;
    int progress;
    int loc;
    int expect;  // the new progress; the old one when nothing happens
    int load;    // 0: nothing is sent
  };
  const Case cases[] = {
      {true, 40, 1, 42, 1001}, {true, 5, 3, 10, 1003},  {true, 22, 1, 25, 1002}, {true, 22, 2, 40, 1004},
      {true, 65, 2, 80, 1002}, {true, 81, 4, 82, 1004}, {true, 82, 4, 82, 0},    {false, 40, 1, 40, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.progress) + (c.cheats ? " with cheats" : " without cheats"));
    s.cheats = c.cheats;
    s.f3State = 0;
    setRoom(c.loc, 7);
    g_app.options.setVarI("prev_room", 6);
    g_app.options.setVarI("game_progress", c.progress);
    const size_t mark = tb::GameRunner::log().size();
    // Held for many ticks, it acts once.
    f3 = 1;
    tb::GameRunner::frames(10);
    f3 = 0;
    tb::GameRunner::frames(3);
    EXPECT_EQ(s.f3State, 0);
    EXPECT_EQ(tb::GameRunner::var("game_progress"), c.expect);
    const std::string logged = since(mark);
    if (c.load) {
      EXPECT_EQ(occurrences(logged, "test_echo 00_loader: notify " + std::to_string(c.load) + " from none"), 1);
      EXPECT_EQ(tb::GameRunner::var("cur_room"), 0);
      EXPECT_EQ(tb::GameRunner::var("prev_room"), 0);
    } else {
      EXPECT_EQ(logged.find("test_echo 00_loader: notify"), std::string::npos);
      EXPECT_EQ(tb::GameRunner::var("cur_room"), 7);
    }
  }
  EXPECT_EQ(tb::GameRunner::var("02_01_crane"), 4);
  EXPECT_EQ(tb::GameRunner::var("02_06_dad"), 2);
  s.cheats = false;
  setRoom(1, 0);
}

TEST(RoomTables, PuzzleRoomsBackButtonsAndSkippableDialogs) {
  // Each table pair is its puzzle; the room after it in the same location is another or none.
  Script_00_ginterface s;
  for (const MiniGameRoom& r : kMiniGameRooms) {
    g_app.options.setVarI("cur_loc", r.loc);
    g_app.options.setVarI("cur_room", r.room);
    EXPECT_EQ(s.IsMiniGame(), r.number) << r.base;
    EXPECT_EQ(s.IsNeedBackButton(), 1) << r.base;
    s.helpState = 1;
    EXPECT_EQ(s.IsNeedBackButton(), 0) << "no back button while the hint runs";
    s.helpState = 0;
  }
  struct Room {
    int loc, room, cam, miniGame, back;
  };
  const Room rooms[] = {
      {1, 16, 1, 0, 1}, {1, 20, 1, 0, 0}, {2, 15, 1, 0, 0}, {3, 8, 1, 0, 0},  {4, 11, 1, 0, 0}, {5, 15, 1, 0, 0},
      {4, 25, 4, 0, 1}, {4, 25, 5, 0, 0}, {4, 8, 9, 0, 1},  {6, 17, 1, 0, 0}, {0, 0, 0, 0, 0},  {2, 10, 1, 0, 1},
  };
  // The puzzle test logs on every call, also where there is no puzzle.
  const size_t mark = tb::GameRunner::log().size();
  for (const Room& r : rooms) {
    g_app.options.setVarI("cur_loc", r.loc);
    g_app.options.setVarI("cur_room", r.room);
    g_app.options.setVarI("cur_cam", r.cam);
    EXPECT_EQ(s.IsMiniGame(), r.miniGame) << r.loc << "/" << r.room;
    EXPECT_EQ(s.IsNeedBackButton(), r.back) << r.loc << "/" << r.room << " camera " << r.cam;
  }
  const std::string logged = tb::GameRunner::log().substr(mark);
  EXPECT_EQ(occurrences(logged, "\n IS MINI GAME loc = "), 24) << logged;
  EXPECT_EQ(occurrences(logged, "\n IS MINI GAME loc = 4, room = 25"), 4);
  const std::pair<int, int> dialogs[] = {{1003, 0}, {1004, 1}, {5011, 0}, {5012, 1}, {5013, 1},
                                         {5014, 1}, {1051, 1}, {4024, 1}, {6001, 0}, {0, 0}};
  for (const auto& d : dialogs) EXPECT_EQ(s.IsNeedSkipDialogButton(d.first), d.second) << d.first;
}

}  // namespace
