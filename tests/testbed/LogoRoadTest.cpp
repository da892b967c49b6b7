// The front end from the game's first scene, in the real game binary on a fresh user folder and
// the kit's generated data only, driven through the X server as a player drives it: the logo
// sequence skipped by clicks, the menu scene with the name entry, and on from there through a
// new game into the first location.
#include "TestSupport.h"
#include "app/Options.h"
#include "sc-hdr/tables/FrontEnd.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using namespace std::chrono_literals;

namespace {

// The road's folder: the fixture folder with the logo sequence as its start scene, the menu
// scene of the front end, and the fixture location with the real loader and in-game menu.
void prepareRoad(const std::string& dir) {
  kt::copyKitFolder("ginterface", dir);
  kt::copyFile(dir + "/00_logos_road_start.scene", dir + "/start.scene");
  kt::copyFile(dir + "/00_logos_road_menu.scene", dir + "/00_interface_start.scene");
  std::string location = kt::readFile(dir + "/01_location_start.scene");
  for (const char* name : {"00_loader", "interface"}) {
    const std::string standIn = "<node name=\"" + std::string(name) + "\" script=\"test_echo.sc\"";
    const size_t at = location.find(standIn);
    ASSERT_NE(at, std::string::npos) << name;
    location.replace(at, standIn.size(),
                     "<node name=\"" + std::string(name) + "\" script=\"" +
                         (std::strcmp(name, "interface") == 0 ? "00_interface.sc" : "00_loader.sc") + "\"");
  }
  kt::writeFile(dir + "/01_location_start.scene", location);
}

class Road {
 public:
  explicit Road(const std::string& dir) : m_dir(dir) {}
  std::string log() const {
    return kt::fileExists(m_dir + "/game.log") ? kt::readFile(m_dir + "/game.log") : std::string();
  }
  bool logged(const std::string& line, int times = 1) const { return kt::countOf(log(), line) >= times; }
  bool waitLogged(const std::string& line, int times = 1) const {
    return kt::waitUntil([&] { return logged(line, times); }, 60s);
  }
  // The pointer to a window fraction (1024 x 768 under the test's X server), then a click.
  bool clickAt(float x, float y) const {
    return kt::xdotool({"mousemove", "--window", std::to_string(window), std::to_string(static_cast<int>(x * 1024)),
                        std::to_string(static_cast<int>(y * 768))}) &&
           kt::xdotool({"click", "1"});
  }
  unsigned long window = 0;

 private:
  std::string m_dir;
};

// The centre of a text item of the front end's fixed menus, as a window fraction.
void itemPoint(const char* name, float& x, float& y) {
  for (const FrontEndItemRow& it : kFrontEndItems) {
    if (std::strcmp(it.name, name) != 0) continue;
    int index = 0;
    for (const FrontEndBorderRow& b : kFrontEndBorders) {
      if (b.mid != it.mid) continue;
      if (index++ != it.border) continue;
      x = b.x + it.x;
      y = b.y + it.y + 0.02f;
      return;
    }
  }
  ADD_FAILURE() << "no item " << name;
}

// Clicks until the game logs `line`: each click skips the current step of the logo sequence.
bool skipLogosUntil(const Road& road, const std::string& line) {
  for (int i = 0; i < 8; ++i) {
    if (!road.clickAt(0.5f, 0.5f)) return false;
    if (kt::waitUntil([&] { return road.logged(line); }, 4s)) return true;
  }
  return road.logged(line);
}

TEST(LogoRoad, LogosSkippedByClicksOpenTheMenuWithTheNameEntry) {
  kt::TempDir dir("logo_road");
  prepareRoad(dir.path());
  std::unique_ptr<kt::Process> game(kt::startGame(dir.path(), {"-log"}));
  Road road(dir.path());
  road.window = kt::waitForWindow(kt::kGameTitle, 60s);
  ASSERT_NE(road.window, 0u) << "no game window";

  ASSERT_TRUE(road.waitLogged("logo splash_01.jpg"));
  ASSERT_TRUE(road.clickAt(0.5f, 0.5f));
  ASSERT_TRUE(road.waitLogged("logo splash_02.jpg"));
  // The second picture and the 3D logo, a click each; the menu scene follows.
  ASSERT_TRUE(skipLogosUntil(road, " MENU_INIT"));
  const std::string log = road.log();
  EXPECT_EQ(kt::countOf(log, "logo splash_"), 2);
  // A fresh user folder: the name entry waits, no user is stored yet.
  const std::vector<std::string> inis = kt::userOptionFiles(dir.path());
  ASSERT_FALSE(inis.empty());
  EXPECT_FALSE(kt::fileExists(inis[0].substr(0, inis[0].rfind('/')) + "/save_00.sav"));
  EXPECT_TRUE(game->running());
  kt::closeWindow(road.window);
  EXPECT_TRUE(game->wait(60s)) << "the game did not end when its window was closed";
  if (HasFailure()) kt::printGameOutput(dir.path());
}

// The whole road: logos skipped, a name typed, New game, Normal, the loader's fade into the first
// location and its loading window, a click and the fade-in.
TEST(LogoRoad, TheWholeRoadFromTheLogosIntoTheFirstRoom) {
  kt::TempDir dir("logo_road_all");
  prepareRoad(dir.path());
  std::unique_ptr<kt::Process> game(kt::startGame(dir.path(), {"-log", "-screens"}));
  Road road(dir.path());
  road.window = kt::waitForWindow(kt::kGameTitle, 60s);
  ASSERT_NE(road.window, 0u) << "no game window";
  ASSERT_TRUE(road.waitLogged("logo splash_01.jpg"));
  ASSERT_TRUE(skipLogosUntil(road, " MENU_INIT"));

  // The name entry comes once the title card has shown itself (its timer ends) and the menu has
  // slid in, which the game does not log: until then typed keys fall on no menu. So the field is
  // cleared, a one-letter name typed (one key: it lands whole or not at all) and Enter held, again
  // until the option store holds the new user.
  ASSERT_TRUE(road.waitLogged("killTimer (0,1) object [00_title]"));
  ASSERT_FALSE(kt::userOptionFiles(dir.path()).empty());
  const std::string ini = kt::userOptionFiles(dir.path())[0];
  bool made = false;
  for (int attempt = 0; attempt < 20 && !made; ++attempt) {
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(kt::xdotool({"key", "--delay", "150", "BackSpace"}));
    ASSERT_TRUE(kt::xdotool({"type", "--delay", "150", "a"}));
    ASSERT_TRUE(kt::xdotool({"keydown", "Return"}));
    made = kt::waitUntil([&] { return kt::readFile(ini).find("CurSave=0") != std::string::npos; }, 2s);
    ASSERT_TRUE(kt::xdotool({"keyup", "Return"}));
  }
  ASSERT_TRUE(made) << "no user was made";
  const std::string userFolder = ini.substr(0, ini.rfind('/'));
  ASSERT_TRUE(kt::waitUntil([&] { return kt::fileExists(userFolder + "/save_00.sav"); }, 30s));
  {
    // The save file as the option store reads it back.
    setenv("XDG_DATA_HOME", (dir.path() + "/userdata").c_str(), 1);
    COptions store;
    store.loadConfig(dir.file("loc.cfg"));
    store.setDefaults();
    VarMap saved;
    ASSERT_EQ(store.loadSaveFile("save_00.sav", saved), 1);
    EXPECT_EQ(saved["name"], "a");
  }

  // New game, Normal: the loader fades into the location and its loading window waits.
  float x = 0, y = 0;
  itemPoint("NewGameText", x, y);
  ASSERT_TRUE(road.clickAt(x, y));
  itemPoint("DifficultyNormal", x, y);
  ASSERT_TRUE(kt::waitUntil([&] { return road.clickAt(x, y) && road.logged("00_menu_loading_window_00.tga"); }, 30s));
  // A click on the loading window, the fade-in, and a picture of the first room.
  ASSERT_TRUE(road.waitLogged("PROGRESS"));
  ASSERT_TRUE(road.clickAt(0.5f, 0.5f));
  ASSERT_TRUE(kt::xdotool({"click", "2"}));
  EXPECT_TRUE(kt::waitUntil(
      [&] {
        for (const auto& e : std::filesystem::directory_iterator(dir.path()))
          if (e.path().extension() == ".png") return true;
        return false;
      },
      30s));

  kt::closeWindow(road.window);
  EXPECT_TRUE(game->wait(60s));
  if (HasFailure()) kt::printGameOutput(dir.path());
}

}  // namespace
