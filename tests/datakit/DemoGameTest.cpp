// The real game binary on the demo folder: it starts, shows the room and ends cleanly, and nothing in
// the demo or the kit is reported missing or broken on the way.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <filesystem>
#include <memory>
#include <set>

#include "TestSupport.h"

using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

const std::string& kTitle = kt::kGameTitle;

// The number of different colours in the window's picture.
size_t coloursIn(unsigned long window) {
  Display* dpy = XOpenDisplay(nullptr);
  if (!dpy) return 0;
  XWindowAttributes wa;
  XGetWindowAttributes(dpy, window, &wa);
  XImage* img = XGetImage(dpy, window, 0, 0, wa.width, wa.height, AllPlanes, ZPixmap);
  std::set<unsigned long> colours;
  if (img) {
    for (int y = 0; y < wa.height; y += 4)
      for (int x = 0; x < wa.width; x += 4) colours.insert(XGetPixel(img, x, y));
    XDestroyImage(img);
  }
  XCloseDisplay(dpy);
  return colours.size();
}

TEST(DemoGame, ShowsTheRoomWithoutMissingResources) {
  // A copy of the demo folder whose resource locations point at this build's kit.
  kt::TempDir dir("demo");
  kt::copyDemoFolder(dir.path());

  std::unique_ptr<kt::Process> game(kt::startGame(dir.path(), {"-log"}));
  unsigned long win = kt::waitForWindow(*game, kTitle, 30s);
  ASSERT_NE(win, 0u) << "no game window\n" << kt::readFile(dir.file("stderr.txt"));
  EXPECT_TRUE(kt::waitUntil([&] { return kt::fileExists(dir.file("world.dump")); }, 60s)) << "the room did not load";
  // The room is drawn: floor, walls, screen, fire and the rest give far more than a few colours.
  size_t colours = 0;
  EXPECT_TRUE(kt::waitUntil([&] { return (colours = coloursIn(win)) > 200; }, 30s))
      << "only " << colours << " colours in the window";
  EXPECT_TRUE(game->running());
  kt::closeWindow(win);
  ASSERT_TRUE(game->wait(30s));
  EXPECT_EQ(game->exitCode(), 0);

  const std::string log = kt::readFile(dir.file("game.log")) + kt::readFile(dir.file("stdout.txt"));
  for (const char* bad : {"dsi::ERROR", "failed to load", "Exception: ", "Couldn't load file", "doesn't exist",
                          "Can't find", "legacy"}) {
    EXPECT_EQ(log.find(bad), std::string::npos) << bad << " in:\n" << log.substr(0, 20000);
  }
}

}  // namespace
