// The real game binary under -setup: its "Settings" dialog in a real X window, driven
// with xdotool (the test runs under its own Xvfb of 1024 x 768). The dialog is reached by
// keyboard: the focus starts on OK, Tab goes on to Cancel and then through the rows from
// the top, passing over the rows the render system leaves disabled.
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// After gtest: Xlib's macros (None, Bool) clash with its names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

using namespace std::chrono_literals;

namespace {

const std::string& kTitle = kt::kGameTitle;
const char* const kXdotool = "/usr/bin/xdotool";

struct Display_ {
  Display* dpy = XOpenDisplay(nullptr);
  ~Display_() {
    if (dpy) XCloseDisplay(dpy);
  }
};

int ignoreErrors(Display*, XErrorEvent*) { return 0; }

struct Geometry {
  int x = 0, y = 0, w = 0, h = 0;
};

Geometry geometry(unsigned long win) {
  Display_ d;
  XSetErrorHandler(ignoreErrors);
  XWindowAttributes a{};
  Geometry g;
  if (!XGetWindowAttributes(d.dpy, win, &a)) return g;
  Window child;
  XTranslateCoordinates(d.dpy, win, DefaultRootWindow(d.dpy), 0, 0, &g.x, &g.y, &child);
  g.w = a.width;
  g.h = a.height;
  return g;
}

bool viewable(unsigned long win) {
  Display_ d;
  XSetErrorHandler(ignoreErrors);
  XWindowAttributes a{};
  return XGetWindowAttributes(d.dpy, win, &a) && a.map_state == IsViewable;
}

bool hasFocus(unsigned long win) {
  Display_ d;
  Window focus = 0;
  int revert = 0;
  XGetInputFocus(d.dpy, &focus, &revert);
  return focus == win;
}

// The whole window, 0xRRGGBB, row by row.
std::vector<std::uint32_t> screenshot(unsigned long win, int w, int h) {
  Display_ d;
  std::vector<std::uint32_t> out;
  XImage* img = XGetImage(d.dpy, win, 0, 0, static_cast<unsigned>(w), static_cast<unsigned>(h), AllPlanes, ZPixmap);
  if (!img) return out;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) out.push_back(static_cast<std::uint32_t>(XGetPixel(img, x, y)) & 0xFFFFFF);
  XDestroyImage(img);
  return out;
}

void xdo(const std::vector<std::string>& args) {
  kt::TempDir scratch("xdo");
  kt::Process p(kXdotool, args, scratch.path());
  ASSERT_TRUE(p.wait(10s)) << "xdotool hung";
  ASSERT_EQ(p.exitCode(), 0) << kt::readFile(scratch.file("stderr.txt"));
}

// A 24-bit picture of 320 x 80 written bottom-up: red in the top-left part, green in
// the top-right part and blue below them inside 300 x 60; yellow outside it.
void writeSplash(const std::string& path) {
  const int w = 320, h = 80, stride = w * 3;
  std::string f = "BM";
  auto put32 = [&f](std::uint32_t v) {
    for (int k = 0; k < 4; ++k) f.push_back(static_cast<char>((v >> (8 * k)) & 0xFF));
  };
  auto put16 = [&f](std::uint32_t v) {
    f.push_back(static_cast<char>(v & 0xFF));
    f.push_back(static_cast<char>((v >> 8) & 0xFF));
  };
  put32(54 + stride * h);
  put32(0);
  put32(54);
  put32(40);
  put32(w);
  put32(h);
  put16(1);
  put16(24);
  for (int i = 0; i < 6; ++i) put32(0);
  for (int row = 0; row < h; ++row) {
    const int y = h - 1 - row;
    for (int x = 0; x < w; ++x) {
      std::uint32_t c = 0xFFFF00;
      if (x < 300 && y < 60) c = y < 30 ? (x < 150 ? 0xFF0000 : 0x00FF00) : 0x0000FF;
      f.push_back(static_cast<char>(c & 0xFF));
      f.push_back(static_cast<char>((c >> 8) & 0xFF));
      f.push_back(static_cast<char>((c >> 16) & 0xFF));
    }
  }
  kt::writeFile(path, f);
}

class SettingsDialog : public ::testing::Test {
 public:
  void SetUp() override { freshFolder(); }

  // A new working folder with its own user folder (the options one case writes must
  // not reach the next).
  void freshFolder() {
    game.reset();
    dirHolder.reset(new kt::TempDir("settings"));
    kt::TempDir& dir = *dirHolder;
    kt::writeFile(dir.file("plugins.cfg"), std::string("PluginFolder=") + KRO_OGRE_PLUGIN_DIR +
                                               "\nPlugin=RenderSystem_GL\nPlugin=RenderSystem_GL3Plus\n"
                                               "Plugin=Plugin_ParticleFX\nPlugin=Plugin_OctreeSceneManager\n"
                                               "Plugin=Codec_STBI\n");
    kt::writeMinimalConfig(dir.path());
    writeSplash(dir.file("splash.bmp"));
  }
  void TearDown() override {
    kt::TempDir& dir = *dirHolder;
    if (HasFailure()) kt::printGameOutput(dir.path());
  }

  // Starts the game with -setup and someone in front of the screen; returns the
  // dialog once it is shown and has the keyboard.
  // `storedOptions` is the content of an options.ini to start from.
  unsigned long startDialog(std::vector<std::string> extra = {}, const std::string& storedOptions = "") {
    std::vector<std::string> args = {"-setup", "-log"};
    args.insert(args.end(), extra.begin(), extra.end());
    freshFolder();
    if (!storedOptions.empty())
      kt::writeFile(dir().path() + "/userdata/Tallbird Works/Test Game/options.ini", storedOptions);
    game.reset(kt::startGame(dirHolder->path(), args, {{"KRO_NO_DIALOGS", ""}}));
    const unsigned long win = kt::waitForWindow(*game, "Settings", 30s);
    if (!win) return 0;
    if (!kt::waitUntil([&] { return viewable(win) && hasFocus(win); }, 10s)) return 0;
    box = geometry(win);
    return win;
  }

  // Clicks at a point of the dialog.
  void click(unsigned long win, int x, int y) {
    xdo({"mousemove", "--window", std::to_string(win), std::to_string(x), std::to_string(y), "click", "1"});
  }
  // Cancel is the bottom-right button.
  void clickCancel(unsigned long win) { click(win, box.w - 25, box.h - 20); }

  void key(const std::string& k) { xdo({"key", "--delay", "60", k}); }
  void keys(const std::vector<std::string>& ks) {
    std::vector<std::string> args = {"key", "--delay", "60"};
    args.insert(args.end(), ks.begin(), ks.end());
    xdo(args);
  }

  const kt::TempDir& dir() const { return *dirHolder; }

  // The options file the game wrote, "" when there is none.
  std::string optionsIni() const {
    const auto files = kt::userOptionFiles(dir().path());
    return files.size() == 1 ? kt::readFile(files.front()) : "";
  }

  // Held open for the whole test: the X server resets when its last client leaves,
  // and a connection attempt during the reset fails.
  Display_ keepServer;
  std::unique_ptr<kt::TempDir> dirHolder;
  std::unique_ptr<kt::Process> game;
  Geometry box;
};

// A screenshot of the dialog: the picture's top-left 300 x 60 pixels at its top left,
// unchanged and the right way up, with every row below it: no colour of the picture
// anywhere else, and nothing drawn over it.
TEST_F(SettingsDialog, ShowsCentredWithThePictureAboveTheRows) {
  const unsigned long win = startDialog();
  ASSERT_NE(win, 0u) << "no Settings dialog";
  EXPECT_NEAR(box.x, (1024 - box.w) / 2, 1);
  EXPECT_NEAR(box.y, (768 - box.h) / 2, 1);
  EXPECT_GE(box.w, 300);
  EXPECT_GT(box.h, 60 + 7 * 20) << "room for the picture and seven rows";
  EXPECT_EQ(kt::windowTitle(win), "Settings");

  // The picture's top left corner: the first red pixel, at most the dialog's frame away
  // from the window's corner; taken once the dialog has drawn it.
  std::vector<std::uint32_t> shot;
  int ox = -1, oy = -1;
  kt::waitUntil(
      [&] {
        shot = screenshot(win, box.w, box.h);
        for (size_t i = 0; i < shot.size() && ox < 0; ++i)
          if (shot[i] == 0xFF0000) ox = static_cast<int>(i) % box.w, oy = static_cast<int>(i) / box.w;
        return ox >= 0;
      },
      10s);
  ASSERT_EQ(shot.size(), static_cast<size_t>(box.w * box.h));
  ASSERT_GE(ox, 0) << "no picture";
  EXPECT_LE(ox, 4);
  EXPECT_LE(oy, 4);
  int wrongInPicture = 0, pictureOutside = 0, dark = 0;
  for (int y = 0; y < box.h; ++y) {
    for (int x = 0; x < box.w; ++x) {
      const std::uint32_t p = shot[static_cast<size_t>(y * box.w + x)];
      const int px = x - ox, py = y - oy;
      if (px >= 0 && px < 300 && py >= 0 && py < 60) {
        const std::uint32_t want = py < 30 ? (px < 150 ? 0xFF0000 : 0x00FF00) : 0x0000FF;
        wrongInPicture += p != want;
      } else {
        pictureOutside += p == 0xFF0000 || p == 0x00FF00 || p == 0x0000FF || p == 0xFFFF00;
        const int r = static_cast<int>(p >> 16), g = static_cast<int>((p >> 8) & 0xFF), b = static_cast<int>(p & 0xFF);
        dark += r + g + b < 300;
      }
    }
  }
  EXPECT_EQ(wrongInPicture, 0) << "something is drawn over the picture";
  EXPECT_EQ(pictureOutside, 0) << "the picture reaches under the rows";
  EXPECT_GT(dark, 500) << "no labels or lists below the picture";

  EXPECT_EQ(kt::countWindows(kTitle), 0);
  EXPECT_TRUE(game->running());
  key("Escape");
  ASSERT_TRUE(game->wait(20s));
  EXPECT_EQ(game->exitCode(), 0);
}

// Cancel, Escape, Alt+F4 and the window's close button all end the program before any game
// window opens, and nothing is written.
TEST_F(SettingsDialog, CancelEndsTheProgramBeforeTheGameWindow) {
  const std::pair<const char*, std::function<void(SettingsDialog*, unsigned long)>> ways[] = {
      {"Cancel button", [](SettingsDialog* t, unsigned long w) { t->clickCancel(w); }},
      // From Full Screen: VSync, OK, Cancel.
      {"Tab to Cancel, Return", [](SettingsDialog* t, unsigned long) { t->keys({"Tab", "Tab", "Tab", "Return"}); }},
      {"Escape", [](SettingsDialog* t, unsigned long) { t->key("Escape"); }},
      {"Alt+F4", [](SettingsDialog* t, unsigned long) { t->key("alt+F4"); }},
      {"close button", [](SettingsDialog*, unsigned long w) { kt::closeWindow(w); }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.first);
    const unsigned long win = startDialog({}, "[Options]\r\nVideo Mode=1280 x 1024 @ 32-bit colour\r\n");
    ASSERT_NE(win, 0u);
    const std::string before = optionsIni();
    // Changes made before cancelling are not kept: another mode, full screen unticked.
    keys({"Tab", "Tab", "Tab", "Down", "Tab", "space"});
    way.second(this, win);
    bool gameWindow = false;
    ASSERT_TRUE(kt::waitUntil(
        [&] {
          gameWindow = gameWindow || kt::countWindows(kTitle) > 0;
          return !game->running();
        },
        20s));
    EXPECT_EQ(game->exitCode(), 0);
    EXPECT_FALSE(gameWindow);
    const std::string log = kt::readFile(dir().file("game.log"));
    EXPECT_NE(log.find("DIALOG"), std::string::npos);
    EXPECT_EQ(log.find("Video memory at start"), std::string::npos);
    EXPECT_EQ(optionsIni(), before) << "the options file was written";
  }
}

// A video mode chosen in its list and Full Screen unticked, then OK: the options file holds
// exactly those two values changed, against a run that takes the dialog as shown, and the
// game opens windowed at the size for the desktop.
TEST_F(SettingsDialog, OkWritesTheChosenVideoModeAndFullScreen) {
  const std::string stored = "[Options]\r\nVideo Mode=1280 x 1024 @ 32-bit colour\r\n";
  freshFolder();
  kt::writeFile(dir().path() + "/userdata/Tallbird Works/Test Game/options.ini", stored);
  game.reset(kt::startGame(dir().path(), {"-setup", "-log"}));  // nobody there: as shown
  unsigned long gameWin = kt::waitForWindow(*game, kTitle, 30s);
  ASSERT_NE(gameWin, 0u);
  kt::closeWindow(gameWin);
  ASSERT_TRUE(game->wait(30s));
  std::string expected = optionsIni();
  // The stored mode is not offered on the test's screen: the dialog shows the nearest one,
  // and taking the dialog as shown writes it.
  ASSERT_NE(expected.find("Video Mode=1024 x  768\r\n"), std::string::npos) << expected;
  ASSERT_NE(expected.find("Full Screen=Yes\r\n"), std::string::npos) << expected;
  expected.replace(expected.find("Full Screen=Yes"), 15, "Full Screen=No");

  const unsigned long win = startDialog({}, stored);
  ASSERT_NE(win, 0u);
  keys({"Tab", "Tab", "Tab", "Down"});  // the video modes: the nearest to the stored one, or the next
  keys({"Tab", "space"});               // Full Screen
  click(win, 25, box.h - 20);           // OK
  gameWin = kt::waitForWindow(*game, kTitle, 30s);
  ASSERT_NE(gameWin, 0u) << "no game window after OK";
  EXPECT_EQ(kt::countWindows("Settings"), 0);
  const Geometry g = geometry(gameWin);
  EXPECT_EQ(g.w, 800);
  EXPECT_EQ(g.h, 600);
  kt::closeWindow(gameWin);
  ASSERT_TRUE(game->wait(30s));
  EXPECT_EQ(game->exitCode(), 0);
  EXPECT_EQ(optionsIni(), expected);
}

// The box starts from the stored option; OK takes its state, Enter accepts wherever the
// focus is, also on the box: a windowed game gets the size for the desktop, a full-screen
// one the listed mode.
TEST_F(SettingsDialog, OkAppliesAndWritesTheFullScreenBox) {
  struct Case {
    const char* name;
    const char* stored;
    bool toggle;
    int w, h;
    const char* written;
  } cases[] = {
      {"unticked, Return on the box", "", true, 800, 600, "Full Screen=No"},
      {"left ticked, Return", "", false, 1024, 768, "Full Screen=Yes"},
      {"stored windowed, Return", "[Options]\r\nFull Screen=No\r\n", false, 800, 600, "Full Screen=No"},
      {"stored windowed, ticked", "[Options]\r\nFull Screen=No\r\n", true, 1024, 768, "Full Screen=Yes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const unsigned long win = startDialog({}, c.stored);
    ASSERT_NE(win, 0u);
    if (c.toggle) keys({"Tab", "Tab", "Tab", "Tab", "space"});
    key("Return");
    const unsigned long gameWin = kt::waitForWindow(*game, kTitle, 30s);
    ASSERT_NE(gameWin, 0u) << "no game window after OK";
    EXPECT_EQ(kt::countWindows("Settings"), 0);
    const Geometry g = geometry(gameWin);
    EXPECT_EQ(g.w, c.w);
    EXPECT_EQ(g.h, c.h);
    kt::closeWindow(gameWin);
    ASSERT_TRUE(game->wait(30s));
    EXPECT_EQ(game->exitCode(), 0);
    const std::string ini = optionsIni();
    EXPECT_NE(ini.find(std::string(c.written) + "\r\n"), std::string::npos) << ini;
    EXPECT_NE(ini.find("RenderSubsystem=OpenGL Rendering Subsystem\r\n"), std::string::npos) << ini;
    EXPECT_NE(ini.find("Video Mode=1024 x  768\r\n"), std::string::npos) << ini;
    EXPECT_NE(ini.find("VSync=Yes\r\n"), std::string::npos) << ini;
  }
}

// The render-system list holds the engine's render systems in its order; the one chosen
// becomes the engine's.
TEST_F(SettingsDialog, ChosenRenderSystemRunsTheGame) {
  const unsigned long win = startDialog({"-info"});
  ASSERT_NE(win, 0u);
  keys({"Tab", "Tab", "Down", "Return"});  // the second render system, then OK
  const unsigned long gameWin = kt::waitForWindow(*game, kTitle, 30s);
  ASSERT_NE(gameWin, 0u);
  std::string title;
  EXPECT_TRUE(kt::waitUntil(
      [&] {
        title = kt::windowTitle(gameWin);
        return title.find("RSys: ") != std::string::npos;
      },
      20s));
  EXPECT_NE(title.find("RSys: OpenGL 3+ Rendering Subsystem ("), std::string::npos) << title;
  kt::closeWindow(gameWin);
  ASSERT_TRUE(game->wait(30s));
  EXPECT_NE(optionsIni().find("RenderSubsystem=OpenGL 3+ Rendering Subsystem\r\n"), std::string::npos);
}

TEST_F(SettingsDialog, UnattendedRunTakesTheShownSettingsWithoutWaiting) {
  game.reset(kt::startGame(dir().path(), {"-setup", "-log"}));  // KRO_NO_DIALOGS=1
  const unsigned long gameWin = kt::waitForWindow(*game, kTitle, 30s);
  ASSERT_NE(gameWin, 0u);
  EXPECT_EQ(kt::countWindows("Settings"), 0);
  const std::string log = kt::readFile(dir().file("game.log"));
  EXPECT_NE(log.find("DIALOG"), std::string::npos);
  EXPECT_NE(log.find("Settings dialog: nobody to answer it"), std::string::npos);
  kt::closeWindow(gameWin);
  ASSERT_TRUE(game->wait(30s));
  EXPECT_EQ(game->exitCode(), 0);
}

TEST_F(SettingsDialog, NoRenderSystemIsReportedAndEndsTheProgram) {
  kt::writeFile(dir().file("plugins.cfg"), std::string("PluginFolder=") + KRO_OGRE_PLUGIN_DIR +
                                             "\nPlugin=Plugin_OctreeSceneManager\n");
  game.reset(kt::startGame(dir().path(), {"-setup", "-log"}));
  ASSERT_TRUE(game->wait(30s));
  EXPECT_EQ(game->exitCode(), 1);
  EXPECT_NE(game->stderrText().find("ERROR: Render systems not found!"), std::string::npos);
  EXPECT_EQ(kt::countWindows(kTitle), 0);
}

}  // namespace
