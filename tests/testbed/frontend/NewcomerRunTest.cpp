// A newcomer's first run: the game binary started as ./run.sh starts it without a data folder
// (in a copy of the kit's location 1 folder, its own "start.scene" the logo sequence), on a
// fresh user folder, and played by clicks and keys through the X server alone: the logos
// skipped, a name typed, New game, Normal, the loading window clicked away, the director's
// scene, and location 1's first room with the game interface's panel.
#include "MenuRoad.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <thread>

using namespace std::chrono_literals;

namespace {

TEST(NewcomerRun, TheGameReachesLocation1sFirstRoomByClicksAlone) {
  kt::TempDir dir("newcomer_run");
  kt::copyKitFolder("loc1", dir.path());
  ASSERT_TRUE(kt::fileExists(dir.file("start.scene"))) << "the folder ./run.sh starts in has no first scene";
  std::unique_ptr<kt::Process> game;
  tb::Road road(dir.path());
  ASSERT_TRUE(tb::startThroughLogos(dir.path(), game, road));
  ASSERT_FALSE(tb::enterName(road, dir.path()).empty()) << "no user was made";

  // New game and Normal, clicked in turn until the loader has the new game (and no more).
  const std::string newGame = "Message 7 (1001) in script 00_loader.sc";
  float x = 0, y = 0;
  ASSERT_TRUE(kt::waitUntil(
      [&] {
        for (const char* item : {"NewGameText", "DifficultyNormal"}) {
          if (road.logged(newGame)) return true;
          tb::itemPoint(item, x, y);
          if (!road.clickAt(x, y)) return false;
        }
        return road.logged(newGame);
      },
      60s));
  ASSERT_TRUE(road.waitLogged("Scene 01_location_start.scene loaded"));
  // The loading window waits for a click; then the director's scene plays by itself and the
  // camera comes to room 01.
  ASSERT_TRUE(kt::waitUntil(
      [&] { return road.logged("GAME START!") || (road.clickAt(0.5f, 0.5f) && road.logged("GAME START!")); }, 60s));
  ASSERT_TRUE(kt::waitUntil(
      [&] {
        const std::string log = road.log();
        // The camera in room 01, and the game interface told that the fade into it is over.
        const size_t room = log.find("Cam 01_01_Camera01", log.find("GAME START!"));
        return room != std::string::npos &&
               log.find("Message 7 (555) in script 00_ginterface.sc", room) != std::string::npos;
      },
      120s))
      << "the camera did not come to room 01";

  // The game's screenshot of the room (the middle button under -screens), taken again until
  // the room is drawn: the camera comes to the room under the fade, whose black picture packs
  // into a few kilobytes.
  std::string shot;
  const bool drawn = kt::waitUntil(
      [&] {
        if (!kt::xdotool({"mousemove", "--window", std::to_string(road.window), "512", "200", "click", "2"}))
          return false;
        for (int i = 0; i < 20 && shot.empty(); ++i) {
          for (const auto& e : std::filesystem::directory_iterator(dir.path()))
            if (e.path().filename().string().rfind("orvelin_draum_", 0) == 0) shot = e.path().string();
          if (shot.empty()) std::this_thread::sleep_for(100ms);
        }
        if (shot.empty()) return false;
        if (std::filesystem::file_size(shot) > 20000) return true;
        std::filesystem::remove(shot);
        shot.clear();
        return false;
      },
      60s);
  ASSERT_TRUE(drawn) << "no picture of the room";
  if (const char* keep = std::getenv("KRO_NEWCOMER_SHOT")) kt::copyFile(shot, keep);
  const std::string log = road.log();
  EXPECT_EQ(log.find("string not found!"), std::string::npos);
  EXPECT_EQ(log.find("Exception in script"), std::string::npos);
  EXPECT_EQ(log.find("An exception has occured"), std::string::npos);
  kt::closeWindow(road.window);
  EXPECT_TRUE(game->wait(60s));
  if (HasFailure()) kt::printGameOutput(dir.path());
}

}  // namespace
