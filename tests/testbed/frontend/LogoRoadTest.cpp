// The front end from the game's first scene, in the real game binary on a fresh user folder and
// the kit's generated data only, driven through the X server as a player drives it: the logo
// sequence skipped by clicks, the menu scene with the name entry, and on from there through a
// new game into the first location.
#include "MenuRoad.h"
#include "SceneXml.h"
#include "TestSupport.h"
#include "base/Text.h"
#include "sc-hdr/tables/FrontEnd.h"
#include "store/Options.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using namespace std::chrono_literals;

namespace {

using tb::borderNamed;
using tb::borderWidth;
using tb::itemPoint;
using tb::Road;
using tb::skipLogosUntil;
using tb::textPoint;

// The road's folder: the fixture folder with the logo sequence as its start scene, the menu
// scene of the front end, and the fixture location with the real loader and in-game menu.
void prepareRoad(const std::string& dir) {
  kt::copyKitFolder("ginterface", dir);
  kt::copyFile(dir + "/00_logos_road_start.scene", dir + "/start.scene");
  kt::copyFile(dir + "/00_logos_road_menu.scene", dir + "/00_interface_start.scene");
  sx::Scene location;
  ASSERT_TRUE(location.parse(kt::readFile(dir + "/01_location_start.scene")));
  for (const char* name : {"00_loader", "interface"}) {
    pugi::xml_node standIn = location.findNode(name);
    ASSERT_STREQ(standIn.attribute("script").value(), "test_echo.sc") << name;
    standIn.attribute("script") = std::strcmp(name, "interface") == 0 ? "00_interface.sc" : "00_loader.sc";
  }
  kt::writeFile(dir + "/01_location_start.scene", location.text());
}

// The options menu's music slider: its bar (0.25 x 0.0833) at (0, 0.355) in the border, the
// knob (0.0625 wide) between a quarter and three quarters of the bar, by the volume.
constexpr float kMusicBarY = 0.355f, kBarW = 0.25f, kBarH = 0.0833f, kKnobW = 0.0625f;
// The advanced difficulty's check box.
constexpr float kAdvancedBoxX = 0.012f, kAdvancedBoxY = 0.64f;

void musicKnobPoint(int volume, float& x, float& y) {
  const FrontEndBorderRow* b = borderNamed("OptionsBorder");
  if (!b) return;
  const float barLeft = borderWidth(b->name) / 2 - kBarW / 2;
  const float lo = barLeft + 0.25f * kBarW - kKnobW / 2, hi = barLeft + 0.75f * kBarW - kKnobW / 2;
  x = b->x + lo + (hi - lo) * static_cast<float>(volume) / 100 + kKnobW / 2;
  y = b->y + kMusicBarY + kBarH / 2;
}

// The option store on the road's user folder, as the game sets it up.
void openStore(const std::string& dir, COptions& store) {
  setenv("XDG_DATA_HOME", (dir + "/userdata").c_str(), 1);
  store.loadConfig(dir + "/loc.cfg");
  store.setDefaults();
}

// An option as "options.ini" holds it now (its default while the file lacks it).
int storedOption(COptions& store, const std::string& key) {
  COptions fresh;
  fresh.setDefaults();
  store[key] = fresh[key];
  store.loadOption(key);
  return textToInt(store[key].text);
}

// Drags the music knob from where the stored volume puts it to the bar's right end and a
// little past it, in steps the knob follows; the drag ends there (the pointer leaves the knob)
// or at the release.
bool dragMusicToTheRightEnd(const Road& road, int from) {
  float x = 0, y = 0;
  musicKnobPoint(from, x, y);
  float endX = 0, endY = 0;
  musicKnobPoint(100, endX, endY);
  endX += kKnobW;
  const std::string w = std::to_string(road.window);
  auto moveTo = [&](float px) {
    return kt::xdotool({"mousemove", "--window", w, std::to_string(static_cast<int>(px * 1024)),
                        std::to_string(static_cast<int>(y * 768))});
  };
  if (!moveTo(x) || !kt::xdotool({"mousedown", "1"})) return false;
  for (float px = x; px < endX; px += 4.0f / 1024)
    if (!moveTo(px)) return false;
  return moveTo(endX) && kt::xdotool({"mouseup", "1"});
}

TEST(LogoRoad, LogosSkippedByClicksOpenTheMenuWithTheNameEntry) {
  kt::TempDir dir("logo_road");
  prepareRoad(dir.path());
  std::unique_ptr<kt::Process> game(kt::startGame(dir.path(), {"-log", "-info"}));
  Road road(dir.path());
  road.window = kt::waitForWindow(*game, kt::kGameTitle, 60s);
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

// The whole road: logos skipped, a name typed, the options (the music knob dragged to its end,
// the advanced difficulty ticked, back), New game, Normal, the loader's fade into the first
// location and its loading window, a click and the fade-in, with the notifies in their order.
TEST(LogoRoad, TheWholeRoadFromTheLogosIntoTheFirstRoom) {
  kt::TempDir dir("logo_road_all");
  prepareRoad(dir.path());
  std::unique_ptr<kt::Process> game(kt::startGame(dir.path(), {"-log", "-screens", "-info"}));
  Road road(dir.path());
  road.window = kt::waitForWindow(*game, kt::kGameTitle, 60s);
  ASSERT_NE(road.window, 0u) << "no game window";
  ASSERT_TRUE(road.waitLogged("logo splash_01.jpg"));
  ASSERT_TRUE(skipLogosUntil(road, " MENU_INIT"));

  // The name entry: a one-letter name typed and Enter held, until the option store holds it.
  const std::string ini = tb::enterName(road, dir.path());
  ASSERT_FALSE(ini.empty()) << "no user was made";
  const std::string userFolder = ini.substr(0, ini.rfind('/'));
  ASSERT_TRUE(kt::waitUntil([&] { return kt::fileExists(userFolder + "/save_00.sav"); }, 30s));
  COptions store;
  openStore(dir.path(), store);
  {
    // The save file as the option store reads it back.
    VarMap saved;
    ASSERT_EQ(store.loadSaveFile("save_00.sav", saved), 1);
    EXPECT_EQ(saved["name"], "a");
  }

  // Options: the music knob dragged to the bar's right end. The menu slides in after the
  // click, which the game does not log, and a drag begun before the knob has come to rest
  // ends early; so Options is clicked and the knob dragged again from where the stored volume
  // puts it, until "options.ini" holds the right end.
  ASSERT_NE(storedOption(store, "MusicVolume"), 100);
  float x = 0, y = 0;
  bool dragged = false;
  for (int attempt = 0; attempt < 20 && !dragged; ++attempt) {
    itemPoint("OptionsText", x, y);
    ASSERT_TRUE(road.clickAt(x, y));
    ASSERT_TRUE(dragMusicToTheRightEnd(road, storedOption(store, "MusicVolume")));
    dragged = kt::waitUntil([&] { return storedOption(store, "MusicVolume") == 100; }, 2s);
  }
  ASSERT_TRUE(dragged) << "the music knob was not dragged to its end; \"MusicVolume\" is "
                       << storedOption(store, "MusicVolume");
  // The advanced difficulty ticked. The box keeps its setting in the game's variables only,
  // which the new game below sets afresh, so no file shows it.
  const FrontEndBorderRow* options = borderNamed("OptionsBorder");
  ASSERT_NE(options, nullptr);
  textPoint(*options, kAdvancedBoxX, kAdvancedBoxY, x, y);
  ASSERT_TRUE(road.clickAt(x, y));

  // Back, New game, Normal: the loader fades into the location and its loading window waits.
  // Each click falls on nothing in the other menus, so the three are clicked in turn until the
  // loader has its notify (and no more: a second Normal would start the game twice).
  const std::string newGame = "Message 7 (1001) in script 00_loader.sc";
  ASSERT_TRUE(kt::waitUntil(
      [&] {
        for (const char* item : {"OptionsBack", "NewGameText", "DifficultyNormal"}) {
          if (road.logged(newGame)) return true;
          itemPoint(item, x, y);
          // Back in its upper half, clear of the main menu's user line just below it.
          if (std::strcmp(item, "OptionsBack") == 0) y -= 0.01f;
          if (!road.clickAt(x, y)) return false;
        }
        return road.logged(newGame);
      },
      60s));
  ASSERT_TRUE(road.waitLogged("Scene 01_location_start.scene loaded"));
  // A click on the loading window starts the game (555 to the game interface), the fade-in
  // ends with 550 and 555, and a picture of the first room is taken.
  const std::string gameStart = "Message 7 (555) in script 00_ginterface.sc";
  ASSERT_TRUE(kt::waitUntil(
      [&] { return road.logged(gameStart) || (road.clickAt(0.5f, 0.5f) && road.logged(gameStart)); }, 60s));
  ASSERT_TRUE(road.waitLogged(gameStart, 2));
  ASSERT_TRUE(kt::xdotool({"click", "2"}));
  EXPECT_TRUE(kt::waitUntil(
      [&] {
        for (const auto& e : std::filesystem::directory_iterator(dir.path()))
          if (e.path().extension() == ".png") return true;
        return false;
      },
      30s));
  // The notifies in the order the game logged them.
  const std::string log = road.log();
  size_t at = 0;
  for (const std::string& line :
       {newGame, gameStart, std::string("Message 7 (550) in script 00_ginterface.sc"), gameStart}) {
    at = log.find(line, at);
    ASSERT_NE(at, std::string::npos) << "\"" << line << "\" is not in the log in its place";
    at += line.size();
  }
  EXPECT_EQ(kt::countOf(log, "GAME START!"), 1);

  kt::closeWindow(road.window);
  EXPECT_TRUE(game->wait(60s));
  // What the road left in "options.ini": the user and the dragged music volume.
  EXPECT_EQ(storedOption(store, "CurSave"), 0);
  EXPECT_EQ(storedOption(store, "MusicVolume"), 100);
  if (HasFailure()) kt::printGameOutput(dir.path());
}

}  // namespace
