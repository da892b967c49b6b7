// The camera manager and the loader in the test build of the game: a room change sent by
// the setup object fades to black, answers its requester, shows only the new room's bit
// and fades back in to 555. The real game binary in a real X window.
#include "GameRunner.h"
#include "TestSupport.h"
#include "app/GameApp.h"
#include "platform/Platform.h"

#include <Bites/OgreWindowEventUtilities.h>
#include <OgreRenderWindow.h>

#include <gtest/gtest.h>

#include <memory>

#include <X11/Xlib.h>

using namespace std::chrono_literals;

namespace {

// A close request that reaches Ogre's window pump before the game's own look at the queue (in
// a loading frame, or between the two in any frame) closes the window. On a display where
// nobody has named WM_DELETE_WINDOW yet, as this program's own Xvfb before any game has run
// on it, the pump knows no such message and drops the request, unless the name was made
// before the render system started, as the game makes it.
TEST(CloseRequest, ReachesTheWindowPumpOnAFreshDisplay) {
  Display* dpy = XOpenDisplay(nullptr);
  ASSERT_NE(dpy, nullptr);
  const Atom named = XInternAtom(dpy, "WM_DELETE_WINDOW", True);
  XCloseDisplay(dpy);
  ASSERT_EQ(named, static_cast<Atom>(None)) << "the display knew the close request already: this test runs first";

  platform::nameCloseRequests();
  kt::TempDir dir("close_request");
  kt::writeFile(dir.file("plugins.cfg"), kt::pluginsCfg());
  kt::openEngineWindow(dir.file("plugins.cfg"), "close request", 320, 240);
  unsigned long window = 0;
  g_app.window->getCustomAttribute("WINDOW", &window);
  kt::closeWindow(window);
  EXPECT_TRUE(kt::waitUntil(
      [] {
        OgreBites::WindowEventUtilities::messagePump();
        return g_app.window->isClosed();
      },
      10s))
      << "the window pump dropped the close request";
  kt::closeEngineWindow();
}

TEST(CamMoveGame, ARoomChangeRunsThroughTheLoadersFade) {
  kt::TempDir dir("cammove_game");
  tb::prepareFolder(
      dir.path(),
      {{"opt.game_state", "0"}, {"var.cur_loc", "1"}, {"var.game_progress", "5"}, {"send", "01_cam_move 80201 zone_a"}},
      tb::managerAndStandIns({"00_game_interface", "00_hint", "zone_a"}), {"01_rooms.scene"});
  std::unique_ptr<kt::Process> game(kt::startGameBinary(KRO_TESTBED_GAME, dir.path(), {"-log"}));
  const unsigned long win = kt::waitForWindow(*game, kt::kGameTitle, 60s);
  ASSERT_NE(win, 0u) << "no game window";

  const std::string answer = "test_echo zone_a: notify 80201 from 01_cam_move";
  std::string log;
  const bool done = kt::waitUntil(
      [&] {
        log = kt::fileExists(dir.file("game.log")) ? kt::readFile(dir.file("game.log")) : "";
        const size_t at = log.find(answer);
        return at != std::string::npos &&
               log.find("test_echo 00_game_interface: notify 555 from none", at) != std::string::npos;
      },
      60s);
  EXPECT_TRUE(done) << "no answer at black and no fade-in after it";
  EXPECT_TRUE(game->running()) << "the game ended by itself";
  kt::closeWindow(win);
  EXPECT_TRUE(game->wait(60s)) << "the game did not end when its window was closed";
  EXPECT_EQ(game->exitCode(), 0);
  log = kt::readFile(dir.file("game.log"));
  EXPECT_NE(log.find("\nCAM_MOVE PARAM: 80201"), std::string::npos);
  EXPECT_NE(log.find("test_echo 00_hint: notify 100 from none"), std::string::npos);
  EXPECT_EQ(kt::countOf(log, answer), 1);
  const std::string probe = kt::readFile(dir.file("probe.txt"));
  EXPECT_NE(probe.find("var cur_room 2\n"), std::string::npos) << probe;
  EXPECT_NE(probe.find("var prev_room 1\n"), std::string::npos) << probe;
  EXPECT_EQ(tb::problemsIn(log), "");
  if (HasFailure()) kt::printGameOutput(dir.path());
}

}  // namespace
