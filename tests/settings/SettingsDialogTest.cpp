// The real game binary under -setup: its "Settings" dialog in a real X window, driven
// with xdotool (the test runs under its own Xvfb of 1024 x 768).
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

// After gtest: Xlib's macros (None, Bool) clash with its names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

using namespace std::chrono_literals;

namespace {

const std::string& kTitle = kt::kGameTitle;
const char* const kXdotool = "/usr/bin/xdotool";

// The dialog's size in dialog units, and where its controls are (x, y, w, h).
constexpr double kUnitsW = 200, kUnitsH = 154;
struct Rect {
  int x, y, w, h;
};
const Rect kOk{2, 138, 51, 14};
const Rect kCancel{147, 138, 51, 14};
const Rect kRenderSystem{71, 8, 122, 12};  // the closed field of the list
const Rect kFullScreen{9, 54, 51, 10};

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

// A mapped override-redirect window: the open list of a drop-down list.
unsigned long openList() {
  Display_ d;
  XSetErrorHandler(ignoreErrors);
  Window root, parent, *children = nullptr;
  unsigned n = 0;
  unsigned long found = 0;
  if (XQueryTree(d.dpy, DefaultRootWindow(d.dpy), &root, &parent, &children, &n)) {
    for (unsigned i = 0; i < n; ++i) {
      XWindowAttributes a{};
      if (XGetWindowAttributes(d.dpy, children[i], &a) && a.override_redirect && a.map_state == IsViewable)
        found = children[i];
    }
    if (children) XFree(children);
  }
  return found;
}

// The pixels of a window, 0xRRGGBB.
std::uint32_t pixelAt(unsigned long win, int x, int y) {
  Display_ d;
  XImage* img = XGetImage(d.dpy, win, x, y, 1, 1, AllPlanes, ZPixmap);
  if (!img) return 0xDEADBEEF;
  const std::uint32_t p = static_cast<std::uint32_t>(XGetPixel(img, 0, 0)) & 0xFFFFFF;
  XDestroyImage(img);
  return p;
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

// Every options.ini under the test's user folder.
std::vector<std::string> optionFiles(const std::string& dir) {
  std::vector<std::string> out;
  std::error_code ec;
  for (auto it = std::filesystem::recursive_directory_iterator(dir + "/userdata", ec);
       it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
    if (it->path().filename() == "options.ini") out.push_back(it->path().string());
  return out;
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
    game.reset(kt::startGame(dirHolder->path(), args, {{"KRO_NO_DIALOGS", ""}, {"CI", ""}}));
    const unsigned long win = kt::waitForWindow("Settings", 30s);
    if (!win) return 0;
    if (!kt::waitUntil([&] { return viewable(win) && hasFocus(win); }, 10s)) return 0;
    box = geometry(win);
    return win;
  }

  // Clicks the middle of a control.
  void click(unsigned long win, const Rect& r) {
    const int x = static_cast<int>((r.x + r.w / 2.0) * box.w / kUnitsW);
    const int y = static_cast<int>((r.y + r.h / 2.0) * box.h / kUnitsH);
    xdo({"mousemove", "--window", std::to_string(win), std::to_string(x), std::to_string(y), "click", "1"});
  }

  void key(const std::string& k) { xdo({"key", k}); }

  const kt::TempDir& dir() const { return *dirHolder; }

  // The options file the game wrote, "" when there is none.
  std::string optionsIni() const {
    const auto files = optionFiles(dir().path());
    return files.size() == 1 ? kt::readFile(files.front()) : "";
  }

  // Held open for the whole test: the X server resets when its last client leaves,
  // and a connection attempt during the reset fails.
  Display_ keepServer;
  std::unique_ptr<kt::TempDir> dirHolder;
  std::unique_ptr<kt::Process> game;
  Geometry box;
};

TEST_F(SettingsDialog, ShowsCentredWithItsPictureAndNoGameWindowYet) {
  const unsigned long win = startDialog();
  ASSERT_NE(win, 0u) << "no Settings dialog";
  EXPECT_EQ(box.x, (1024 - box.w) / 2);
  EXPECT_EQ(box.y, (768 - box.h) / 2);
  EXPECT_GE(box.w, 300);
  EXPECT_EQ(kt::windowTitle(win), "Settings");

  // The picture's top-left 300 x 60 pixels, unchanged and the right way up; nothing of
  // it beyond.
  const std::uint32_t face = 0xD4D0C8;
  struct Probe {
    int x, y;
    std::uint32_t rgb;
  } probes[] = {{2, 2, 0xFF0000}, {140, 3, 0xFF0000}, {298, 2, 0x00FF00}, {2, 31, 0x0000FF},
                {5, 59, 0x0000FF}, {303, 2, face},     {2, 61, face}};
  // The window can be mapped before the dialog has drawn into it; a busy machine shows that.
  kt::waitUntil([&] { return pixelAt(win, probes[0].x, probes[0].y) == probes[0].rgb; }, 20s);
  for (const Probe& p : probes)
    EXPECT_EQ(pixelAt(win, p.x, p.y), p.rgb) << "at " << p.x << "," << p.y;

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
      {"Cancel button", [](SettingsDialog* t, unsigned long w) { t->click(w, kCancel); }},
      {"Escape", [](SettingsDialog* t, unsigned long) { t->key("Escape"); }},
      {"Alt+F4", [](SettingsDialog* t, unsigned long) { t->key("alt+F4"); }},
      {"close button", [](SettingsDialog*, unsigned long w) { kt::closeWindow(w); }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.first);
    const unsigned long win = startDialog();
    ASSERT_NE(win, 0u);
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
    EXPECT_TRUE(optionFiles(dir().path()).empty());
  }
}

// The box starts from the stored option; OK takes its state whether the box or the
// button has the focus and writes it: a windowed game gets the size for the desktop,
// a full-screen one the listed mode.
TEST_F(SettingsDialog, OkAppliesAndWritesTheFullScreenBox) {
  struct Case {
    const char* name;
    const char* stored;
    bool toggle;
    bool pressReturn;  // Return while the box has the focus, else a click on OK
    int w, h;
    const char* written;
  } cases[] = {
      {"unticked, Return on the box", "", true, true, 800, 600, "Full Screen=No"},
      {"unticked, OK clicked", "", true, false, 800, 600, "Full Screen=No"},
      {"left ticked, OK clicked", "", false, false, 1024, 768, "Full Screen=Yes"},
      {"stored windowed, OK clicked", "[Options]\r\nFull Screen=No\r\n", false, false, 800, 600, "Full Screen=No"},
      {"stored windowed, ticked", "[Options]\r\nFull Screen=No\r\n", true, false, 1024, 768, "Full Screen=Yes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const unsigned long win = startDialog({}, c.stored);
    ASSERT_NE(win, 0u);
    if (c.toggle) click(win, kFullScreen);
    if (c.pressReturn)
      key("Return");
    else
      click(win, kOk);
    const unsigned long gameWin = kt::waitForWindow(kTitle, 30s);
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

// The render-system list holds the engine's render systems in its order; the one
// chosen becomes the engine's, by keyboard as by mouse.
TEST_F(SettingsDialog, ChosenRenderSystemRunsTheGame) {
  struct Case {
    const char* name;
    bool mouse;
  } cases[] = {{"keyboard", false}, {"mouse", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const unsigned long win = startDialog({"-info"});
    ASSERT_NE(win, 0u);
    if (c.mouse) {
      click(win, kRenderSystem);
      unsigned long list = 0;
      ASSERT_TRUE(kt::waitUntil([&] { return (list = openList()) != 0; }, 10s)) << "the list did not open";
      const Geometry g = geometry(list);
      const int rowH = (g.h - 2) / 2;  // two render systems, two rows
      ASSERT_GT(rowH, 5);
      xdo({"mousemove", "--window", std::to_string(list), "20", std::to_string(1 + rowH + rowH / 2), "click", "1"});
      ASSERT_TRUE(kt::waitUntil([&] { return openList() == 0; }, 10s)) << "the list did not close";
      click(win, kOk);
    } else {
      key("Tab");   // OK -> Cancel
      key("Tab");   // Cancel -> render system
      key("Down");  // the second render system
      key("Return");
    }
    const unsigned long gameWin = kt::waitForWindow(kTitle, 30s);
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
}

TEST_F(SettingsDialog, UnattendedRunTakesTheShownSettingsWithoutWaiting) {
  game.reset(kt::startGame(dir().path(), {"-setup", "-log"}));  // KRO_NO_DIALOGS=1
  const unsigned long gameWin = kt::waitForWindow(kTitle, 30s);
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
  EXPECT_EQ(game->exitCode(), 0);
  EXPECT_NE(game->stderrText().find("ERROR: Render systems not found!"), std::string::npos);
  EXPECT_EQ(kt::countWindows(kTitle), 0);
}

}  // namespace
