// Location 1's second chapter played by a replay: the game starts where location 3 leaves
// it (the story at step 20, a new game's state, a ready profile whose save tasks write),
// and the data kit's "chapter2.game.env" plays under -play through the real input manager
// at 50 frames a second of game clock (or at the frame length KRO_REPLAY_FRAME_MS gives, in
// milliseconds: the replay reaches the same end at any): the administrator's dialogs, the faces of room 18
// played by the arrow buttons, the searches of rooms 14 to 16, the bottles given to the
// administrator, the silhouettes of room 21 carried onto their shapes, the director's talk
// in the office, the pictures of rooms 07 and 08 (the last one in the close-up behind room
// 07's cover, left by the panel's back button), the pictures given to the director and the
// scenes of rooms 26 and 28, the map's seven parts in rooms 09 to 11 (two in close-ups of
// room 10), the map board of room 19 turned and dragged piece by piece, and the car's ride
// to location 2. The test waits on the player and on what the game sets, then reads the
// variables, the profile's save and the log. Real Ogre with the GL render system in a real
// X window.
#include "GameRunner.h"
#include "Loc1Menu.h"
#include "Loc1Replays.h"
#include "TestSupport.h"
#include "app/GameApp.h"
#include "input/EventRecorder.h"
#include "input/InputManager.h"
#include "probes/ReadOut.h"
#include "sc-hdr/tables/Faces.h"
#include "sc-hdr/tables/MapPieces.h"
#include "sc-hdr/tables/Silhouettes.h"
#include "sound/SfxCore.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace {

using Runner = tb::GameRunner;

// The frames that `seconds` of game clock take at the run's frame length.
int framesFor(float seconds) { return static_cast<int>(seconds / Runner::frameSeconds()) + 1; }

TEST(Loc1Chapter2, TheReplayPlaysTheChapterToLocation2) {
  if (const char* ms = std::getenv("KRO_REPLAY_FRAME_MS")) Runner::setFrameSeconds(std::strtof(ms, nullptr) / 1000);
  ASSERT_GT(Runner::frameSeconds(), 0.0f);
  std::cout << "frames of " << Runner::frameSeconds() * 1000 << " ms\n";
  kt::TempDir dir("loc1_chapter2");
  tb::readyProfile(dir.path());
  Runner::startPlaying("loc1", "chapter2.game.env", dir.path(), tb::chapter2StartVars());
  ASSERT_NE(g_app.input->player, nullptr);
  ASSERT_TRUE(g_app.input->player->playing());

  ASSERT_TRUE(Runner::framesUntil([] { return Runner::replayDone(); }, framesFor(400)))
      << "main thread at task " << Runner::var("thread_00_cur__TASK") << " in room " << Runner::var("cur_room");
  // The three boards are solved: the faces, the silhouettes, and the map, whose last piece
  // the replay's last step put in place.
  const std::vector<int> faces = readout::facesShown();
  ASSERT_EQ(faces.size(), static_cast<size_t>(kFaceStrips));
  for (int image : faces) EXPECT_EQ(image, 6);
  const std::vector<int> silhouettes = readout::silhouettesPlaced();
  ASSERT_EQ(silhouettes.size(), static_cast<size_t>(kSilhouetteCount));
  for (int placed : silhouettes) EXPECT_EQ(placed, 1);
  const std::vector<int> map = readout::mapPiecesPlaced();
  ASSERT_EQ(map.size(), static_cast<size_t>(kMapPieceCount));
  for (int i = 0; i < kMapPieceCount; ++i) EXPECT_EQ(map[i], 1) << "map piece " << i + 1;
  EXPECT_EQ(Runner::var("cur_room"), 19);
  // The main thread at its last task since the back door took the whole map.
  EXPECT_EQ(Runner::var("thread_00_cur__TASK"), 63);

  // The map fades in, the camera leaves for the car of room 20, and the ride ends in the
  // load of location 2's stub.
  ASSERT_TRUE(Runner::framesUntil(
      [] { return Runner::log().find("Scene 02_location_start.scene loaded") != std::string::npos; }, framesFor(40)))
      << "at progress " << Runner::var("game_progress") << " in room " << Runner::var("cur_room");
  const std::string log = Runner::log();
  EXPECT_EQ(Runner::var("cur_loc"), 2);
  EXPECT_EQ(Runner::var("game_progress"), 25);
  EXPECT_EQ(tb::roomMoves(log), tb::kChapter2Moves);
  // The five searches of rooms 14 to 16, the pictures of the gallery and the map's parts.
  for (int item = 112; item <= 118; ++item) EXPECT_EQ(Runner::var("item" + std::to_string(item)), 1) << item;
  // The last save task ran at progress 24, after the director's talk over the stake.
  EXPECT_EQ(tb::savedValue(dir.path(), "game_progress"), "24");
  EXPECT_EQ(tb::savedValue(dir.path(), "name"), tb::kReadyProfileName);

  EXPECT_EQ(log.find("Event player can't found"), std::string::npos);
  EXPECT_EQ(log.find("Event player gives up"), std::string::npos);
  EXPECT_EQ(log.find("Exception in script"), std::string::npos);
  // Without a sound device (a run of its own names none) the core says so once and every
  // voice's load fails; the lines wait as long all the same, so the replay keeps its step.
  std::vector<std::string> expected = {tb::kSideStepGiveUp};
  const char* drivers = std::getenv("ALSOFT_DRIVERS");
  if (drivers && std::string(drivers) == "no-such-driver") {
    EXPECT_EQ(sfxCore.enabled, 0) << "a sound device opened";
    expected.insert(expected.end(), {"Sound disabled.", "to cache failed!"});
  } else {
    EXPECT_EQ(sfxCore.enabled, 1) << "no sound device opened";
  }
  EXPECT_EQ(tb::chapterProblems(log, expected), "");
}

}  // namespace
