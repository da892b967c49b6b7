// -record and -play in the real game binary (the test runs under its own Xvfb).
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <memory>

// After gtest: Xlib's macros clash with its names.
#include <X11/Xlib.h>

using namespace std::chrono_literals;

namespace {

const std::string& kTitle = kt::kGameTitle;

struct Connection {
  Display* dpy = XOpenDisplay(nullptr);
  ~Connection() {
    // XOpenDisplay gives null when no server answers, and XCloseDisplay must not be called with
    // that.
    if (dpy) XCloseDisplay(dpy);
  }
};

// A failed ASSERT leaves only this helper: the failure is recorded, but the calling test goes on
// with its next line.
void xdo(const std::vector<std::string>& args) {
  kt::TempDir scratch("xdo");
  kt::Process p("/usr/bin/xdotool", args, scratch.path());
  ASSERT_TRUE(p.wait(10s));
  ASSERT_EQ(p.exitCode(), 0) << kt::readFile(scratch.file("stderr.txt"));
}

// Sets x and y relative to `win`, in pixels. The answer is false when the pointer is on another
// screen than the window, and x and y then tell nothing.
bool pointerIn(Display* dpy, unsigned long win, int& x, int& y) {
  Window root = 0, child = 0;
  int rx = 0, ry = 0;
  unsigned mask = 0;
  return XQueryPointer(dpy, win, &root, &child, &rx, &ry, &x, &y, &mask) == True;
}

std::vector<std::string> lines(const std::string& text) { return kt::splitLines(text); }

class RecorderGame : public ::testing::Test {
 protected:
  void SetUp() override { kt::writeMinimalConfig(dir.path()); }
  void TearDown() override {
    // TearDown runs before the members are destroyed, so the game's output is still in the folder
    // to be printed.
    if (HasFailure()) kt::printGameOutput(dir.path());
  }
  // Gives 0 when no window with the title came up in time, which each test checks before using the
  // id.
  unsigned long start(const std::vector<std::string>& args) {
    game.reset(kt::startGame(dir.path(), args));
    return kt::waitForWindow(*game, kTitle, 30s);
  }
  void stop(unsigned long win) {
    kt::closeWindow(win);
    // The exit code means something only once the process has ended, so a timeout stops here.
    ASSERT_TRUE(game->wait(30s));
    EXPECT_EQ(game->exitCode(), 0);
  }
  Connection keepServer;  // the X server resets when its last client leaves
  kt::TempDir dir{"recgame"};
  // Members are destroyed in reverse order: the process goes first, then its folder, and the
  // server connection last.
  std::unique_ptr<kt::Process> game;
};

TEST_F(RecorderGame, RecordWritesTheEventsToGameEnv) {
  kt::writeFile(dir.file("game.env"), "an old recording\n");
  const unsigned long win = start({"-record"});
  ASSERT_NE(win, 0u);
  const std::string id = std::to_string(win);
  xdo({"mousemove", "--window", id, "100", "200"});
  // Waits for the first move to reach the file, which proves that the game reads input before the
  // click and the key are sent.
  ASSERT_TRUE(kt::waitUntil([&] { return kt::readFile(dir.file("game.env")).find(" mov ") != std::string::npos; }, 10s));
  // In the window of 1024 by 768 this is 512/1024 = 0.50 and 192/768 = 0.25, the position looked
  // for in the button lines below.
  xdo({"mousemove", "--window", id, "512", "192"});
  xdo({"click", "1"});
  xdo({"key", "a"});
  // The key's release is the last event sent, so once it is in the file the ones before it should
  // be there too.
  ASSERT_TRUE(kt::waitUntil([&] { return kt::readFile(dir.file("game.env")).find("kbrd 30 rel") != std::string::npos; },
                            10s));
  stop(win);

  const auto file = lines(kt::readFile(dir.file("game.env")));
  // The header, at least one move, and the press and release of button and key make six.
  ASSERT_GE(file.size(), 6u);
  EXPECT_EQ(file[0], "//ENGINE EVENT PLAYER FILE");
  std::string order;
  for (size_t i = 1; i < file.size(); ++i) {
    if (file[i].find(" mouse 00 prs 0.50 0.25 null") != std::string::npos) order += "P";
    if (file[i].find(" mouse 00 rel 0.50 0.25 null") != std::string::npos) order += "R";
    if (file[i].find(" kbrd 30 prs 0.00 0.00 null") != std::string::npos) order += "p";
    if (file[i].find(" kbrd 30 rel 0.00 0.00 null") != std::string::npos) order += "r";
  }
  // One letter per matching line, so a lost, doubled or swapped event changes the string; the
  // number of moves doesn't matter.
  EXPECT_EQ(order, "PRpr");
}

TEST_F(RecorderGame, PlayMovesThePointerThroughTheRecording) {
  kt::writeFile(dir.file("game.env"),
                "//ENGINE EVENT PLAYER FILE\n"
                "00000010 mouse -1 mov 0.25 0.50 null\n"
                "not a record\n"
                "00000020 kbrd 30 prs 0.00 0.00 null\n"
                "00000030 mouse -1 mov 0.75 0.25 null\n");
  const unsigned long win = start({"-play", "-log"});
  ASSERT_NE(win, 0u);
  int x = -1, y = -1;
  // Only the last record's place ends the wait: 0.75 * 1024 = 768 and 0.25 * 768 = 192. The first
  // record's place, 256,384, doesn't match, so the replay must have got past the broken line and
  // the key.
  EXPECT_TRUE(kt::waitUntil([&] { return pointerIn(keepServer.dpy, win, x, y) && x == 768 && y == 192; }, 20s))
      << "pointer at " << x << "," << y;
  stop(win);
  EXPECT_NE(kt::readFile(dir.file("game.log")).find("Event player skips line 3 of game.env"), std::string::npos);
  EXPECT_EQ(kt::readFile(dir.file("game.env")).find("//ENGINE EVENT PLAYER FILE\n"), 0u) << "the file is only read";
}

TEST_F(RecorderGame, PlayWithoutRecordingRunsAndSaysSo) {
  // No game.env is written first: the game must still open its window, keep running and exit with
  // 0.
  const unsigned long win = start({"-play", "-log"});
  ASSERT_NE(win, 0u);
  EXPECT_TRUE(game->running());
  stop(win);
  EXPECT_NE(kt::readFile(dir.file("game.log")).find("Event player can't open game.env"), std::string::npos);
}

}  // namespace
