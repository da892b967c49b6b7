// Input in the real game binary: Alt+F4 and the screenshot button.
#include <gtest/gtest.h>

#include "TestSupport.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

#include <dirent.h>
#include <sys/wait.h>

#include <memory>

using namespace std::chrono_literals;

namespace {

const std::string& kTitle = kt::kGameTitle;

// Returns bare file names in directory order. A folder that can't be opened gives an empty list,
// the same as one without screenshots.
std::vector<std::string> screenshots(const std::string& dir) {
  std::vector<std::string> found;
  if (DIR* d = opendir(dir.c_str())) {
    while (dirent* e = readdir(d)) {
      std::string n = e->d_name;
      if (n.rfind("orvelin_draum_", 0) == 0 && n.size() > 4 && n.compare(n.size() - 4, 4, ".png") == 0)
        found.push_back(n);
    }
    closedir(d);
  }
  return found;
}

class InputGame : public ::testing::Test {
 protected:
  void SetUp() override { kt::writeMinimalConfig(dir.path()); }
  void TearDown() override {
    // Runs while dir still exists, since the fixture's members are destroyed only after TearDown.
    if (HasFailure()) kt::printGameOutput(dir.path());
  }
  // Starts the game and puts the pointer over its window.
  unsigned long start(const std::vector<std::string>& args) {
    // Replaces the process of an earlier start(), so a test that starts twice waits for the first
    // game to end before the second call.
    game.reset(kt::startGame(dir.path(), args));
    unsigned long win = kt::waitForWindow(*game, kTitle, 30s);
    if (win) kt::xdotool({"mousemove", "--window", std::to_string(win), "300", "300"});
    return win;
  }
  // Declared before game and so destroyed after it: the folder outlives the process object that
  // uses it.
  kt::TempDir dir{"ingame"};
  std::unique_ptr<kt::Process> game;
};

TEST_F(InputGame, AltF4EndsTheGameCleanly) {
  const unsigned long win = start({});
  ASSERT_NE(win, 0u);
  // The frames must run for the keys to be read; give the game a moment first.
  ASSERT_TRUE(game->running());
  // The keys are sent again on each round, because a press that comes before the game reads input
  // is lost; wait(1s) both paces the rounds and detects the exit.
  bool ended = kt::waitUntil(
      [&] {
        kt::xdotool({"mousemove", "--window", std::to_string(win), "300", "300"});
        kt::xdotool({"keydown", "alt", "keydown", "F4", "keyup", "F4", "keyup", "alt"});
        return game->wait(1s);
      },
      30s);
  ASSERT_TRUE(ended) << "Alt+F4 did not end the game";
  EXPECT_EQ(game->exitCode(), 0);
}

TEST_F(InputGame, MiddleButtonWritesAScreenshotOnlyUnderScreens) {
  unsigned long win = start({});
  ASSERT_NE(win, 0u);
  // There is no event to wait for when nothing should happen, so the test clicks several times and
  // looks at the folder only after the game has exited.
  for (int i = 0; i < 5; ++i) {
    kt::xdotool({"mousemove", "--window", std::to_string(win), "300", "300"});
    kt::xdotool({"click", "2"});
  }
  kt::closeWindow(win);
  ASSERT_TRUE(game->wait(30s));
  EXPECT_TRUE(screenshots(dir.path()).empty()) << "a screenshot without -screens";

  // The same folder is used again; it was just checked to be empty, so a file found now comes from
  // this run.
  win = start({"-screens"});
  ASSERT_NE(win, 0u);
  EXPECT_TRUE(kt::waitUntil(
      [&] {
        kt::xdotool({"mousemove", "--window", std::to_string(win), "300", "300"});
        kt::xdotool({"click", "2"});
        return !screenshots(dir.path()).empty();
      },
      30s))
      << "no screenshot after middle clicks";
  kt::closeWindow(win);
  ASSERT_TRUE(game->wait(30s));
  EXPECT_EQ(game->exitCode(), 0);
  // Read after the game has ended, so that no file is still being written.
  for (const auto& name : screenshots(dir.path())) {
    const std::string png = kt::readFile(dir.file(name));
    EXPECT_EQ(png.compare(0, 4, "\x89PNG"), 0) << name << " is not a PNG";
  }
}

TEST_F(InputGame, TheGameShowsTheNormalCursorFromItsCursorFile) {
  kt::copyFile(std::string(KRO_DATA_DIR) + "/00_cursor_01.cur", dir.file("00_cursor_01.cur"));
  kt::copyFile(std::string(KRO_DATA_DIR) + "/00_cursor_02.cur", dir.file("00_cursor_02.cur"));
  unsigned long win = start({});
  ASSERT_NE(win, 0u);
  Display* dpy = XOpenDisplay(nullptr);
  ASSERT_NE(dpy, nullptr);
  // Start values that can't match, so the failure message shows when no cursor image was ever
  // read.
  int shownX = -1, shownY = -1, shownW = 0;
  const bool shown = kt::waitUntil(
      [&] {
        // XFixes reports the cursor shown on the screen at that moment, so the pointer has to be
        // over the game's window for its cursor to be the one read.
        kt::xdotool({"mousemove", "--window", std::to_string(win), "310", "300"});
        XFixesCursorImage* img = XFixesGetCursorImage(dpy);
        if (!img) return false;
        shownW = img->width;
        shownX = img->xhot;
        shownY = img->yhot;
        XFree(img);
        return shownW == 32 && shownX == 0 && shownY == 0;
      },
      60s);
  XCloseDisplay(dpy);
  EXPECT_TRUE(shown) << "cursor shown: " << shownW << " wide, hot spot " << shownX << "," << shownY;
  kt::closeWindow(win);
  ASSERT_TRUE(game->wait(30s));
  EXPECT_EQ(game->exitCode(), 0);
}

}  // namespace
