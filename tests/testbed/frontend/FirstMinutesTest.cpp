// The first minutes of a new player, in pictures against their golden pictures.
//
// FirstMinutes: the game binary as ./run.sh starts it without a data folder (a copy of the
// kit's location 1 folder, the logo sequence first), on a fresh user folder, driven through
// the X server alone: the name entry, the main menu, the difficulty dialog, the loading
// window waiting for its click and room 01 with the tutorial's first step (and without it,
// once its OK is clicked), one process for them all. Its pictures are the game's own
// screenshots (the middle button under -screens), taken with the pointer at rest in a corner
// until one matches the golden picture: the menus slide and fade in at the machine's pace,
// so the wait has a bound and no fixed length.
//
// FirstRooms: the first room of each of locations 2 to 5, each entered as the game enters
// it, through the loader, as from a save, in the test's process at a fixed frame time.
#include "GameRunner.h"
#include "GoldenShot.h"
#include "LocStart.h"
#include "MenuRoad.h"
#include "TestSupport.h"
#include "services/OptionServices.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace std::chrono_literals;

namespace {

namespace fs = std::filesystem;

// Where the pointer rests while a picture is taken: the top right corner, over no menu item
// and no object.
constexpr int kRestX = 1012, kRestY = 10;

std::vector<std::string> screenshots(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) {
    const std::string name = e.path().filename().string();
    if (name.rfind("orvelin_draum_", 0) == 0 && name.size() > 4 && name.substr(name.size() - 4) == ".png")
      names.push_back(e.path().string());
  }
  return names;
}

// The game's screenshot of the window as it stands: the pointer to its rest, the middle
// button, and the picture the game writes, read whole (false when none comes).
bool takeShot(const tb::Road& road, const std::string& dir, tb::Picture& picture) {
  for (const std::string& old : screenshots(dir)) fs::remove(old);
  const std::string win = std::to_string(road.window);
  if (!kt::xdotool({"mousemove", "--window", win, std::to_string(kRestX), std::to_string(kRestY), "click", "2"}))
    return false;
  std::string shot;
  return kt::waitUntil(
      [&] {
        const std::vector<std::string> found = screenshots(dir);
        if (found.empty()) return false;
        shot = found.front();
        return tb::readPng(shot, picture);
      },
      10s);
}

// Pictures of the window until one matches the golden picture `screen`; the last one is then
// compared, so that a screen that never comes right fails with its picture kept. With
// KRO_UPDATE_GOLDEN the picture written is taken once the game has logged that the screen's
// state has come (`reached`: the menu shown, the pop-up's OK pressed, ...), when two pictures
// in a row taken after that are the same: a picture taken before the game acted on the last
// click would show the screen before it.
void expectShotMatchesGolden(
    const tb::Road& road, const std::string& dir, const std::string& screen,
    const std::vector<tb::Region>& leftOut = {}, const std::function<bool()>& reached = [] { return true; }) {
  const std::string golden = std::string(KRO_SOURCE_DIR) + "/tests/testbed/golden/" + screen + ".png";
  const bool update = std::getenv("KRO_UPDATE_GOLDEN") != nullptr;
  if (update) {
    ASSERT_TRUE(kt::waitUntil(reached, 45s)) << screen << ": the game never logged the screen's state";
  }
  tb::Picture expected, last, shot;
  const bool haveGolden = !update && tb::readPng(golden, expected);
  bool any = false;
  const bool came = kt::waitUntil(
      [&] {
        if (!takeShot(road, dir, shot)) return false;
        const bool done = update ? any && tb::samePicture(shot, last, leftOut)
                                 : haveGolden && tb::samePicture(shot, expected, leftOut);
        last = shot;
        any = true;
        return done;
      },
      45s);
  ASSERT_TRUE(any) << screen << ": the game wrote no screenshot";
  if (update) {
    ASSERT_TRUE(came) << screen << ": the screen never came to rest";
  }
  const std::string kept = std::string(KRO_BINARY_DIR) + "/" + screen + "_actual.png";
  // The last picture taken, written as the game wrote it, against the golden picture.
  kt::copyFile(screenshots(dir).front(), kept);
  tb::expectPictureMatchesGolden(kept, screen, leftOut);
}

// Whether the game has logged any of `lines` more often than it had when this was asked: the
// state that the action taken next brings about.
std::function<bool()> loggedAgain(const tb::Road& road, const std::vector<std::string>& lines) {
  const auto count = [&road, lines] {
    const std::string log = road.log();
    int n = 0;
    for (const std::string& line : lines) n += kt::countOf(log, line);
    return n;
  };
  const int before = count();
  return [count, before] { return count() > before; };
}

// What the game logs as a menu of the front end is shown (it tells the menus' background),
// as the game interface sees a fresh press of the button or shows the room (either hides the
// tooltip), and as the room is shown.
const std::vector<std::string> kMenuShown = {"Message 7 (10) in script 00_interf_bk.sc",
                                             "Message 7 (11) in script 00_interf_bk.sc"};
constexpr const char* kTooltipHidden = "Message 7 (100) in script 00_hint.sc";
constexpr const char* kRoomShown = "Message 7 (555) in script 00_ginterface.sc";

// Where the hero sways as he idles in room 01 (his whole figure, head to feet, with the
// sway's reach either side), and the hint's charge bar, which fills as time passes.
constexpr tb::Region kHeroIdle = {0.49f, 0.27f, 0.18f, 0.46f};
constexpr tb::Region kHintCharge = {0.0f, 0.83f, 0.07f, 0.1f};

// Whether the game has logged `line` since it last logged `after`.
bool loggedSince(const tb::Road& road, const std::string& after, const std::string& line) {
  const std::string log = road.log();
  const std::size_t at = log.rfind(after);
  return at != std::string::npos && log.find(line, at) != std::string::npos;
}

TEST(FirstMinutes, EachScreenOfANewGameLooksAsItsGoldenPicture) {
  kt::TempDir dir("first_minutes");
  kt::copyKitFolder("loc1", dir.path());
  std::unique_ptr<kt::Process> game;
  tb::Road road(dir.path());
  ASSERT_TRUE(tb::startThroughLogos(dir.path(), game, road));

  // The name entry under the title card, before a key is typed.
  ASSERT_TRUE(road.waitLogged("killTimer (0,1) object [00_title]"));
  expectShotMatchesGolden(road, dir.path(), "first_name_entry");
  const auto mainMenuShown = loggedAgain(road, kMenuShown);
  ASSERT_FALSE(tb::enterName(road, dir.path()).empty()) << "no user was made";

  // The main menu of the new player, below the title card, the greeting in its own panel.
  expectShotMatchesGolden(road, dir.path(), "first_main_menu", {}, mainMenuShown);

  // New game: the difficulty dialog.
  float x = 0, y = 0;
  tb::itemPoint("NewGameText", x, y);
  const auto difficultyShown = loggedAgain(road, kMenuShown);
  ASSERT_TRUE(road.clickAt(x, y));
  expectShotMatchesGolden(road, dir.path(), "first_difficulty", {}, difficultyShown);

  // Normal: the loading window, its picture and its caption, waiting for a click. The
  // continue button pulses by itself and is left out of the comparison.
  tb::itemPoint("DifficultyNormal", x, y);
  ASSERT_TRUE(road.clickAt(x, y));
  ASSERT_TRUE(road.waitLogged("Scene 01_location_start.scene loaded"));
  expectShotMatchesGolden(road, dir.path(), "first_loading_window", {{0.44f, 0.89f, 0.12f, 0.08f}});
  EXPECT_FALSE(road.logged("GAME START!")) << "the loading window did not wait for its click";

  // The click: the director's scene plays by itself, then room 01 with the tutorial's first
  // step, its text, check box and OK, the arrow on the way to room 02.
  // A click is taken again only when the window is still waiting for one a while after it.
  const auto started = [&] { return road.logged("GAME START!"); };
  ASSERT_TRUE(
      kt::waitUntil([&] { return started() || (road.clickAt(0.5f, 0.3f) && kt::waitUntil(started, 10s)); }, 60s));
  ASSERT_TRUE(kt::waitUntil([&] { return road.logged("SHOWTUT 1 0"); }, 120s)) << "no tutorial step in room 01";
  expectShotMatchesGolden(road, dir.path(), "first_room01_tutorial");

  // OK (where the pop-up's menu puts it: 0.15 right of the panel's middle, 0.025 below its
  // top) closes the pop-up: the room as it stands without it.
  // The press is told by the tooltip's hiding, once the hiding that came with the room is in
  // the log.
  if (std::getenv("KRO_UPDATE_GOLDEN")) {
    ASSERT_TRUE(kt::waitUntil([&] { return loggedSince(road, kRoomShown, kTooltipHidden); }, 45s));
  }
  // From the click on the room's clock runs on at the machine's pace, so the picture comes
  // a varying time after it: the hero's idle sway and the hint's charge bar (the left end of
  // the panel), which move with that clock, are left out.
  const auto okPressed = loggedAgain(road, {kTooltipHidden});
  ASSERT_TRUE(road.clickAt(0.6716f, 0.341f));
  expectShotMatchesGolden(road, dir.path(), "first_room01_tutorial_closed", {kHeroIdle, kHintCharge}, okPressed);

  const std::string log = road.log();
  EXPECT_EQ(log.find("WARNING: string "), std::string::npos);
  EXPECT_EQ(log.find("Can't find object []"), std::string::npos);
  kt::closeWindow(road.window);
  EXPECT_TRUE(game->wait(60s));
  if (HasFailure()) kt::printGameOutput(dir.path());
}

using Runner = tb::GameRunner;

// The first room of a location: its number, and the story step its first chapter starts at.
struct FirstRoom {
  int location;
  int progress;
};
constexpr FirstRoom kFirstRooms[] = {{2, 25}, {3, 7}, {4, 40}, {5, 60}};

// The loading window clicked away and the fade over, the pointer in a corner, the room at rest.
bool intoTheRoom() {
  Runner::frames(100);
  if (!(Runner::pointerTo(0.5f, 0.5f) && Runner::leftButton(true) && Runner::leftButton(false))) return false;
  if (!tb::loaderFadeOver()) return false;
  if (!Runner::pointerTo(0.99f, 0.01f)) return false;
  Runner::frames(150);
  return true;
}

TEST(FirstRooms, TheFirstRoomOfEachLaterLocationLooksAsItsGoldenPicture) {
  kt::TempDir dir("first_rooms");
  const FirstRoom& first = kFirstRooms[0];
  std::map<std::string, std::string> vars = tb::locStartVars(first.location, 1, first.progress, "100");
  Runner::startOn("loc1", dir.path(), vars);
  Runner::frames(5);
  Runner::notify("00_game_interface", 555, "00_loader");
  for (const FirstRoom& room : kFirstRooms) {
    const std::string name = "loc" + std::to_string(room.location) + "_room01";
    SCOPED_TRACE(name);
    size_t mark = Runner::log().size();
    if (room.location != first.location) {
      // The next location as the game loads it: the loader, with the story step and the
      // first room set, as from a save.
      OptionServices::setVarI("cur_loc", room.location);
      OptionServices::setVarI("cur_room", 1);
      OptionServices::setVarI("cur_cam", 1);
      OptionServices::setVarI("game_progress", room.progress);
      OptionServices::setOptionI("load_from_save", 1);
      mark = Runner::log().size();
      Runner::notify("00_loader", 1000 + room.location);
      const std::string loaded = "Scene 0" + std::to_string(room.location) + "_location_start.scene loaded";
      ASSERT_TRUE(Runner::framesUntil([&] { return Runner::log().find(loaded, mark) != std::string::npos; }, 2000));
    }
    ASSERT_TRUE(intoTheRoom()) << Runner::problems();
    EXPECT_EQ(Runner::var("cur_loc"), room.location);
    EXPECT_EQ(Runner::var("cur_room"), 1);
    tb::expectScreenMatchesGolden(name);
    // Its start looked up no object without a name and showed no missing text.
    const std::string since = Runner::log().substr(mark);
    EXPECT_EQ(since.find("Can't find object []"), std::string::npos) << since;
    EXPECT_EQ(since.find("WARNING: string "), std::string::npos) << since;
  }
}

}  // namespace
