// The game interface's frame on its fixture location: the tick, the notify protocol with
// its waits for answers, the start of the game, the hero's saved pose, the chapter skip
// and the room classification. Real Ogre with the GL render system in a real X window;
// the objects the interface talks to are the test bed's echoes and stand-ins. The game is a
// restored one whose first three slots held items; two threads of the test's own, built
// as a scenario builds its threads, open the journal (which the scene lacks) and save the
// game when their stand-ins answer. The real pointer and button through the X server
// (xdotool).
#include "GameRunner.h"
#include "PanelSlots.h"
#include "TestSupport.h"
#include "app/GameApp.h"
#include "input/InputManager.h"
#include "objects/GameObject.h"
#include "objects/Hero.h"
#include "probes/Panel.h"
#include "probes/ReadOut.h"
#include "sc-hdr/ginterface/PlayThreads.h"
#include "sc-hdr/tables/RoomTables.h"

#include <OgreSceneNode.h>
#include <gtest/gtest.h>

namespace {

using tb::occurrences;

// The stand-ins whose answers make the test's threads open the journal and save.
constexpr const char* kJournalCue = "kit_journal_cue";
constexpr const char* kSaveCue = "kit_save_cue";
// The journal message the first thread asks for.
constexpr int kJournalMessage = 4001;
// The restored items of slots 0, 1 and 2.
constexpr int kItems[] = {117, 130, 121};

// A close-up zone that answers after a fifth of a second, the puzzle bases, the question
// box that answers only what the test answers, the threads' stand-ins, and no journal.
std::string extraNodes() {
  std::string s = tb::echoNode("01_05_az_closeup", 200) + tb::echoNode("01_05_az_closeup2", 0) +
                  tb::standIn("interface") + tb::standIn(kJournalCue) + tb::standIn(kSaveCue) + tb::leftOut("journal");
  for (const MiniGameRoom& r : kMiniGameRooms) s += tb::echoNode(r.base, 0);
  return s;
}

// A restored game outside every chapter, its first three slots holding the items.
std::map<std::string, std::string> setup() {
  std::map<std::string, std::string> vars = panel::restoredOutsideStory();
  for (int i = 0; i < 3; ++i) panel::savedSlot(vars, i, kItems[i]);
  return vars;
}

class GinterfaceProtocol : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (s_dir) return;
    s_dir = &kt::programDir("giproto");
    // The hint's boxes give the hint a target at story step 0.
    tb::GameRunner::start(s_dir->path(), setup(), extraNodes(), {"hint_targets.scene"});
    tb::GameRunner::frames(5);
    addCueThreads();
  }
  // Two looping threads: each waits for its stand-in's answer, then opens the journal or
  // saves the game.
  static void addCueThreads() {
    PlayThreads* threads = readout::playThreads();
    ASSERT_TRUE(threads) << "no game interface";
    threads->threadAdd();
    threads->threadName("journal");
    threads->taskAddNotify(kJournalCue, 1);
    threads->__TASKAddObjEx(TT_JOURNAL, kJournalMessage, "", 1, nullptr, nullptr, 0, 0);
    threads->lastThread()->loop = 1;
    threads->threadAdd();
    threads->threadName("save");
    threads->taskAddNotify(kSaveCue, 1);
    threads->taskAddSaveGame();
    threads->lastThread()->loop = 1;
  }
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
  // The room is entered: the interface refreshes its menus for it.
  static void enterRoom(int loc, int room) {
    setRoom(loc, room);
    tb::GameRunner::notify("00_game_interface", 555, "00_loader");
    tb::GameRunner::frames(2);
  }
  // The loader's first 555, when nothing has started the game yet.
  static void startGame() {
    if (readout::gameInterfaceStarted() == 1) return;
    tb::GameRunner::notify("00_game_interface", 555, "00_loader");
    ASSERT_TRUE(tb::GameRunner::framesUntil([] { return readout::gameInterfaceStarted() == 1; }, 20));
    tb::GameRunner::frames(5);
  }
  static readout::PanelWait wait() {
    const std::optional<readout::PanelWait> w = readout::panelWait();
    if (!w) throw std::runtime_error("no game interface");
    return *w;
  }
  static float captionTimer() { return readout::panelTick().value().captionTimer; }
  static bool click() { return tb::GameRunner::leftButton(true) && tb::GameRunner::leftButton(false); }
  // The player takes the item out of its slot: it is on the pointer.
  static void takeItem(int item) {
    const int slot = panel::slotOf(item);
    ASSERT_GE(slot, 0) << "item " << item << " is in no slot";
    ASSERT_TRUE(tb::GameRunner::framesUntil([&] { return panel::slotAtRest(slot); }, 300))
        << "the slot comes to rest in its row";
    ASSERT_TRUE(tb::GameRunner::pointerTo(panel::slotMiddle(slot)[0], panel::slotMiddle(slot)[1]));
    ASSERT_TRUE(click());
    ASSERT_TRUE(tb::GameRunner::framesUntil([&] { return panel::pointer().item == item; }, 20)) << "item " << item;
  }
  // A click beside the panel, past the press grace, lets the item on the pointer go.
  static void letItemGo() {
    ASSERT_TRUE(tb::GameRunner::pointerTo(0.5f, 0.3f));
    tb::GameRunner::frames(15);
    ASSERT_TRUE(click());
    ASSERT_TRUE(tb::GameRunner::framesUntil([] { return panel::pointer().item == 0; }, 20));
  }
  // The hint, charged full over game time, pressed in the first room, where story step 0
  // gives it a target: it runs.
  static void pressTheHint() {
    enterRoom(1, 1);
    g_app.options.setVarI("game_progress", 0);
    ASSERT_TRUE(tb::GameRunner::framesUntil(
        [] { return readout::panelActive() == 1 && panel::pointer().hintState == 0; }, 100));
    for (int i = 0; i < 1000 && panel::pointer().hintCharge < 1; ++i) tb::GameRunner::frame(0.5f);
    ASSERT_TRUE(tb::GameRunner::pointerTo(40.0f / 1024, 726.0f / 768));
    tb::GameRunner::frames(2);
    ASSERT_TRUE(click());
    ASSERT_NE(panel::pointer().hintState, 0) << "the hint did not start";
  }
  static void waitForTheHintsEnd() {
    ASSERT_TRUE(tb::GameRunner::framesUntil(
        [] { return panel::pointer().hintState == 0 && readout::panelActive() == 1; }, 2000))
        << "the hint never ended";
    ASSERT_TRUE(tb::GameRunner::pointerTo(0.5f, 0.3f));
    g_app.options.setVarI("game_progress", 30);
  }
  // The save thread's stand-in answers: the thread's save task saves the game.
  static void saveByTask() {
    const int saves = tb::heard("interface", 100, "00_game_interface");
    tb::GameRunner::notify("00_game_interface", 1, kSaveCue);
    // Frames of a millisecond: the hint's charge stays where the test brought it.
    bool saved = false;
    for (int i = 0; i < 10 && !saved; ++i) {
      tb::GameRunner::frame(0.001f);
      saved = tb::heard("interface", 100, "00_game_interface") == saves + 1;
    }
    ASSERT_TRUE(saved) << "the save task did not run";
  }

  static kt::TempDir* s_dir;
};
kt::TempDir* GinterfaceProtocol::s_dir = nullptr;

TEST_F(GinterfaceProtocol, TheTickRunsEveryFrameInAPlayedLocation) {
  // The caption timer starts again at 1 when it runs out; from there three ticks take three
  // frames off it.
  ASSERT_TRUE(tb::GameRunner::framesUntil([] { return captionTimer() == 1.0f; }, 60));
  tb::GameRunner::frames(3);
  EXPECT_FLOAT_EQ(readout::panelTick()->frameSeconds, tb::kFrameSeconds);
  EXPECT_NEAR(captionTimer(), 1 - 3 * tb::kFrameSeconds, 1e-4f);
  tb::GameRunner::frames(50);
  EXPECT_GT(captionTimer(), 0.0f);
  EXPECT_LE(captionTimer(), 1.0f);
  EXPECT_EQ(readout::gameInterfaceStarted(), 0) << "nothing has started the game yet";
  EXPECT_EQ(g_app.input->pointerActive, 0) << "the pointer stays off until the game starts";
}

TEST_F(GinterfaceProtocol, TheFirst555StartsTheGameAndLaterOnesRefreshTheRoom) {
  const size_t mark = tb::GameRunner::log().size();
  tb::GameRunner::notify("00_game_interface", 555, "00_loader");
  ASSERT_TRUE(loggedSince(mark, "\n invUpdateMenuTargets"));
  EXPECT_EQ(occurrences(since(mark), "GAME START!"), 1);
  EXPECT_EQ(readout::gameInterfaceStarted(), 1);
  EXPECT_EQ(g_app.input->pointerActive, 1);
  EXPECT_EQ(tb::GameRunner::option("load_from_save"), "0");
  ASSERT_TRUE(loggedSince(mark, "test_echo 00_hint: notify 100 from none"));

  tb::GameRunner::frames(5);  // the echoes' answers come in
  // A second 555 reaches the threads (the pointer's last item is taken) and refreshes.
  takeItem(117);
  const size_t second = tb::GameRunner::log().size();
  tb::GameRunner::notify("00_game_interface", 555, "00_loader");
  ASSERT_TRUE(loggedSince(second, "\n invUpdateMenuTargets"));
  EXPECT_NE(since(second).find("mouseGetLastId"), std::string::npos) << "the threads heard it";
  EXPECT_EQ(panel::pointer().lastItem, 117);
  EXPECT_EQ(occurrences(since(second), "GAME START!"), 0);
  EXPECT_NE(since(second).find("IS MINI GAME loc = 1"), std::string::npos);

  // 300 without a zone opens nothing and goes to the threads.
  tb::GameRunner::frames(5);
  letItemGo();
  takeItem(130);
  g_app.options.setVar("near_plane_obj", "kept");
  const size_t third = tb::GameRunner::log().size();
  tb::GameRunner::notify("00_game_interface", 300);
  tb::GameRunner::frames(2);
  EXPECT_NE(since(third).find("mouseGetLastId"), std::string::npos) << "the threads heard it";
  EXPECT_EQ(panel::pointer().lastItem, 130);
  EXPECT_EQ(tb::GameRunner::varText("near_plane_obj"), "kept");
  EXPECT_EQ(readout::panelActive(), 1);
  EXPECT_EQ(since(second).find("Deactivate game"), std::string::npos);
  letItemGo();
}

TEST_F(GinterfaceProtocol, ACloseUpBlocksInputUntilItsZoneAnswers) {
  startGame();
  const OBJECT_HANDLE zone = handle("01_05_az_closeup");
  const OBJECT_HANDLE other = handle("01_05_az_closeup2");
  ASSERT_NE(zone, 0);
  // A close-up that was open before: its zone answers at once.
  tb::GameRunner::notify("00_game_interface", 300, "01_05_az_closeup2");
  ASSERT_TRUE(tb::GameRunner::framesUntil([] { return wait().closeUp != 0 && readout::panelActive() == 1; }, 20));
  ASSERT_EQ(wait().closeUp, other);
  takeItem(121);
  const size_t mark = tb::GameRunner::log().size();
  tb::GameRunner::notify("00_game_interface", 300, "01_05_az_closeup");
  tb::GameRunner::frame();
  EXPECT_EQ(tb::GameRunner::varText("near_plane_obj"), "01_05_az_closeup");
  EXPECT_EQ(tb::GameRunner::varText("near_plane_obj2"), "01_05_az_closeup2");
  EXPECT_EQ(wait().closeUp, zone);
  EXPECT_EQ(wait().prevCloseUp, other);
  EXPECT_EQ(g_app.pickingOff, 1);
  EXPECT_EQ(readout::panelActive(), 0);
  EXPECT_NE(since(mark).find("Deactivate game 2 0x"), std::string::npos);

  // A value outside the awaited range from the zone goes to the threads and the wait stands.
  ASSERT_EQ(panel::pointer().item, 121);
  const size_t outside = tb::GameRunner::log().size();
  tb::GameRunner::notify("00_game_interface", 3, "01_05_az_closeup");
  tb::GameRunner::frame();
  EXPECT_NE(since(outside).find("mouseGetLastId"), std::string::npos) << "the threads heard it";
  EXPECT_EQ(panel::pointer().lastItem, 121);
  EXPECT_EQ(readout::panelActive(), 0);
  EXPECT_EQ(g_app.pickingOff, 1);
  // The same value from another object ends nothing either.
  tb::GameRunner::notify("00_game_interface", 2, "01_05_az_closeup2");
  tb::GameRunner::frame();
  EXPECT_EQ(readout::panelActive(), 0);

  // The zone's own answer (after its delay) ends the wait.
  ASSERT_TRUE(loggedSince(mark, "\nActivate game\n"));
  EXPECT_NE(since(mark).find("test_echo 01_05_az_closeup: answers 2 to 00_game_interface"), std::string::npos);
  EXPECT_EQ(readout::panelActive(), 1);
  EXPECT_EQ(g_app.pickingOff, 0);
  EXPECT_EQ(wait().awaitedObject, -1);
  letItemGo();

  // Leaving the close-up tells the zone and forgets both.
  const size_t leave = tb::GameRunner::log().size();
  tb::GameRunner::notify("00_game_interface", 301);
  ASSERT_TRUE(loggedSince(leave, "test_echo 01_05_az_closeup: notify 2 from 00_game_interface"));
  EXPECT_EQ(tb::GameRunner::varText("near_plane_obj"), "");
  EXPECT_EQ(tb::GameRunner::varText("near_plane_obj2"), "");
  EXPECT_EQ(wait().closeUp, 0);
  EXPECT_EQ(wait().prevCloseUp, 0);
  tb::GameRunner::frames(20);
  EXPECT_EQ(readout::panelActive(), 1) << "the zone's echo of 2 opens no wait";
}

TEST_F(GinterfaceProtocol, AWaitOnAMissingObjectLeavesInputOn) {
  startGame();
  // The journal thread's stand-in answers: the thread opens the journal, which the scene
  // lacks.
  const size_t mark = tb::GameRunner::log().size();
  tb::GameRunner::notify("00_game_interface", 1, kJournalCue);
  ASSERT_TRUE(loggedSince(mark, "open journal " + std::to_string(kJournalMessage)));
  EXPECT_EQ(readout::panelActive(), 1);
  EXPECT_EQ(g_app.pickingOff, 0);
  EXPECT_EQ(wait().awaitedValue, kJournalMessage);
  EXPECT_EQ(wait().awaitedObject, 0);
  EXPECT_NE(since(mark).find("WARNING"), std::string::npos);
}

TEST_F(GinterfaceProtocol, AnAgreedSkipSendsEachPuzzleBaseItsValue) {
  startGame();
  // In a puzzle room the back button asks whether to skip the puzzle, once its sweep is
  // over; the question box answers 91, "yes".
  auto ask = [](int loc, int room) {
    enterRoom(loc, room);
    ASSERT_TRUE(
        tb::GameRunner::framesUntil([] { return readout::panelMenuState(1) == readout::PanelMenuState::kShown; }, 50));
    tb::GameRunner::frames(70, 0.5f);  // the sweep
    ASSERT_TRUE(tb::GameRunner::pointerTo(300.0f / 1024, 200.0f / 768));
    ASSERT_TRUE(tb::GameRunner::pointerTo(512.0f / 1024, 757.0f / 768));
    const int asked = tb::heard("interface", 90, "00_game_interface");
    ASSERT_TRUE(click());
    ASSERT_TRUE(
        tb::GameRunner::framesUntil([&] { return tb::heard("interface", 90, "00_game_interface") == asked + 1; }, 50))
        << "the back button asked nothing";
    ASSERT_EQ(readout::panelActive(), 0);
  };
  for (const MiniGameRoom& r : kMiniGameRooms) {
    SCOPED_TRACE(r.base);
    ask(r.loc, r.room);
    const size_t mark = tb::GameRunner::log().size();
    tb::GameRunner::notify("00_game_interface", 91, "interface");
    ASSERT_TRUE(loggedSince(
        mark, std::string("test_echo ") + r.base + ": notify " + std::to_string(r.skipValue) + " from none"));
    EXPECT_EQ(readout::panelActive(), 1);
  }
  EXPECT_EQ(findMiniGameRoom(1, 19)->skipValue, 401);
  EXPECT_EQ(findMiniGameRoom(2, 12)->skipValue, 501);

  // Declined in puzzle 11, through the question's real round trip: "interface" answers 90,
  // which is "no".
  ask(4, 10);
  const size_t mark = tb::GameRunner::log().size();
  tb::GameRunner::notify("00_game_interface", 90, "interface");
  ASSERT_TRUE(loggedSince(mark, "test_echo 04_10_base: notify 302 from none"));
  EXPECT_NE(since(mark).find("\nActivate game\n"), std::string::npos);
  EXPECT_EQ(since(mark).find("04_10_base: notify 301"), std::string::npos);
  // Declined elsewhere: nothing is sent.
  ask(4, 9);
  const size_t elsewhere = tb::GameRunner::log().size();
  tb::GameRunner::notify("00_game_interface", 90, "interface");
  ASSERT_TRUE(loggedSince(elsewhere, "\nActivate game\n"));
  tb::GameRunner::frames(3);
  EXPECT_EQ(since(elsewhere).find("test_echo 04_"), std::string::npos);
  enterRoom(1, 0);
}

TEST_F(GinterfaceProtocol, TheHerosPoseAndTheHintChargeAreSavedAsWholeNumbers) {
  startGame();
  // A hint used empties the charge; it fills again over game time, up to just short of full.
  pressTheHint();
  waitForTheHintsEnd();
  ASSERT_LT(panel::pointer().hintCharge, 0.001f);
  for (int i = 0; i < 1000 && panel::pointer().hintCharge < 0.95f; ++i) tb::GameRunner::frame(0.5f);
  for (int i = 0; i < 10000 && panel::pointer().hintCharge < 0.999f; ++i) tb::GameRunner::frame(0.01f);
  ASSERT_GE(panel::pointer().hintCharge, 0.999f);
  ASSERT_LT(panel::pointer().hintCharge, 0.9995f);
  CGameObject* hero = tb::GameRunner::object("01_guy");
  ASSERT_TRUE(hero && hero->node);
  hero->node->setPosition(12.7f, -3.9f, 0.5f);
  hero->node->setOrientation(Ogre::Quaternion(Ogre::Degree(45.6f), Ogre::Vector3::UNIT_Z));
  saveByTask();
  ASSERT_LT(panel::pointer().hintCharge, 1.0f);
  EXPECT_EQ(tb::GameRunner::var("01_guy_pos_x"), 12);
  EXPECT_EQ(tb::GameRunner::var("01_guy_pos_y"), -3);
  EXPECT_EQ(tb::GameRunner::var("01_guy_pos_z"), 0);
  EXPECT_EQ(tb::GameRunner::var("01_guy_rot_z"), 45);
  EXPECT_EQ(tb::GameRunner::var("00_ginterface_help_progress"), 99);
}

// A save task right after a walk's arrival: the hero still settles the last few units onto
// the walk's end, and the save keeps that end.
TEST_F(GinterfaceProtocol, TheSaveAtAWalksArrivalKeepsTheWalksEnd) {
  startGame();
  CHero* hero = dynamic_cast<CHero*>(tb::GameRunner::object("01_guy"));
  ASSERT_TRUE(hero && hero->node);
  const Ogre::Vector3 end(-272, 3646, -195);
  hero->node->setPosition(end + Ogre::Vector3(21, 0, 0));
  hero->settling = true;
  hero->settleFrom = hero->node->getPosition();
  hero->settleTo = end;
  saveByTask();
  EXPECT_EQ(tb::GameRunner::var("01_guy_pos_x"), -272);
  EXPECT_EQ(tb::GameRunner::var("01_guy_pos_y"), 3646);
  EXPECT_EQ(tb::GameRunner::var("01_guy_pos_z"), -195);
  // Settled, the place is the hero's own again.
  hero->settling = false;
  hero->node->setPosition(40, 20, 0);
  saveByTask();
  EXPECT_EQ(tb::GameRunner::var("01_guy_pos_x"), 40);
}

TEST_F(GinterfaceProtocol, F3SkipsTheChapterOnceUnderCheats) {
  unsigned char& f3 = g_app.input->keys[0x3D];
  struct Case {
    bool cheats;
    int progress;
    int loc;
    int expect;  // the new progress; the old one when nothing happens
    int load;    // 0: nothing is sent
  };
  // Without cheats first; then the location is made afresh as under the -cheats switch.
  const Case cases[] = {
      {false, 40, 1, 40, 0},   {true, 40, 1, 42, 1001}, {true, 5, 3, 10, 1003},  {true, 22, 1, 25, 1002},
      {true, 22, 2, 40, 1004}, {true, 65, 2, 80, 1002}, {true, 81, 4, 82, 1004}, {true, 82, 4, 82, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.progress) + (c.cheats ? " with cheats" : " without cheats"));
    if (c.cheats != g_app.cheats) {
      g_app.cheats = c.cheats;
      setRoom(1, 1);
      g_app.options.setVarI("game_progress", 30);
      requestSceneDelete();
      requestSceneLoad("start.scene");
      ASSERT_TRUE(tb::GameRunner::framesUntil(
          [] {
            const std::optional<readout::PanelTick> t = readout::panelTick();
            return t && t->frameSeconds > 0 && readout::gameInterfaceStarted() == 0;
          },
          100))
          << "the new interface ticks";
      startGame();
    }
    ASSERT_EQ(readout::panelChapterSkipKey(), 0);
    setRoom(c.loc, 7);
    g_app.options.setVarI("prev_room", 6);
    g_app.options.setVarI("game_progress", c.progress);
    const size_t mark = tb::GameRunner::log().size();
    // Held for many ticks, it acts once.
    f3 = 1;
    tb::GameRunner::frames(10);
    f3 = 0;
    tb::GameRunner::frames(3);
    EXPECT_EQ(readout::panelChapterSkipKey(), 0);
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
  g_app.cheats = false;
  setRoom(1, 0);
}

TEST_F(GinterfaceProtocol, PuzzleRoomsBackButtonsAndSkippableDialogs) {
  startGame();
  // Each table pair is its puzzle; the room after it in the same location is another or none.
  for (const MiniGameRoom& r : kMiniGameRooms) {
    setRoom(r.loc, r.room);
    EXPECT_EQ(readout::panelPuzzle(), r.number) << r.base;
    EXPECT_EQ(readout::panelWantsBackButton(), 1) << r.base;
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
    setRoom(r.loc, r.room, r.cam);
    EXPECT_EQ(readout::panelPuzzle(), r.miniGame) << r.loc << "/" << r.room;
    EXPECT_EQ(readout::panelWantsBackButton(), r.back) << r.loc << "/" << r.room << " camera " << r.cam;
  }
  const std::string logged = tb::GameRunner::log().substr(mark);
  EXPECT_EQ(occurrences(logged, "\n IS MINI GAME loc = "), 24) << logged;
  EXPECT_EQ(occurrences(logged, "\n IS MINI GAME loc = 4, room = 25"), 4);
  const std::pair<int, int> dialogs[] = {{1003, 0}, {1004, 1}, {5011, 0}, {5012, 1}, {5013, 1},
                                         {5014, 1}, {1051, 1}, {4024, 1}, {6001, 0}, {0, 0}};
  for (const auto& d : dialogs) EXPECT_EQ(readout::panelSkipsDialog(d.first), d.second) << d.first;

  // No back button while the hint runs.
  pressTheHint();
  for (const MiniGameRoom& r : kMiniGameRooms) {
    setRoom(r.loc, r.room);
    EXPECT_EQ(readout::panelWantsBackButton(), 0) << "no back button while the hint runs: " << r.base;
  }
  setRoom(1, 1);
  waitForTheHintsEnd();
}

}  // namespace
