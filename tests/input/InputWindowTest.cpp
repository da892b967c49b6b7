// The input manager on a real window under Xvfb, driven by xdotool.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "TestSupport.h"
#include "app/GameApp.h"
#include "input/InputManager.h"
#include "objects/GameObject.h"
#include "platform/LittleEndian.h"

#include <OgreCamera.h>
#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreRenderWindow.h>
#include <OgreTechnique.h>
#include <X11/Xatom.h>
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

using namespace std::chrono_literals;

namespace {

// A one-image 32-bit cursor (type 2) or icon (type 1) file of one colour.
std::string solidIconFile(unsigned type, int size, unsigned argb, int hotX, int hotY) {
  std::string b;
  appendLe16(b, 0);
  appendLe16(b, type);
  appendLe16(b, 1);
  const unsigned bytes = 40 + size * size * 4 + size * ((size + 31) / 32) * 4;
  b.push_back(static_cast<char>(size));
  b.push_back(static_cast<char>(size));
  b.push_back(0);
  b.push_back(0);
  appendLe16(b, hotX);
  appendLe16(b, hotY);
  appendLe32(b, bytes);
  appendLe32(b, 22);
  appendLe32(b, 40);
  appendLe32(b, size);
  appendLe32(b, size * 2);
  appendLe16(b, 1);
  appendLe16(b, 32);
  for (int i = 0; i < 6; ++i) appendLe32(b, 0);
  for (int i = 0; i < size * size; ++i) appendLe32(b, argb);
  b.append(size * ((size + 31) / 32) * 4, '\0');
  return b;
}

class InputWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    et::startEngine(dir.path());
    dpy = XOpenDisplay(nullptr);
    ASSERT_NE(dpy, nullptr);
  }
  void TearDown() override {
    delete g_app.input;
    g_app.input = nullptr;
    g_app.hovered = nullptr;
    g_frame.messages.clear();
    g_app.quit = false;
    g_app.log = false;
    g_app.screenshots = false;
    if (dpy) XCloseDisplay(dpy);
  }
  CInputManager& startInput(bool pointer = true) {
    g_app.input = new CInputManager(-1, "game.env");
    g_app.input->pointerActive = pointer ? 1 : 0;
    et::frames(2, false);
    return *g_app.input;
  }
  // Over the window, so that keys go to it (no window manager: focus follows the pointer).
  void pointerOverWindow() {
    ASSERT_TRUE(et::movePointer(500, 400));
    ASSERT_TRUE(et::framesUntil([] { return g_app.input->cursorX == 500.0f / et::kWidth; }, 5s, false));
  }

  kt::TempDir dir{"input"};
  Display* dpy = nullptr;
};

TEST_F(InputWindow, CursorFractionsComeFromTheRealPointerPosition) {
  CInputManager& in = startInput();
  struct {
    int x, y;
  } points[] = {{256, 192}, {1000, 700}, {3, 5}, {512, 384}};
  for (const auto& p : points) {
    ASSERT_TRUE(et::movePointer(p.x, p.y));
    const float wx = static_cast<float>(p.x) / et::kWidth, wy = static_cast<float>(p.y) / et::kHeight;
    EXPECT_TRUE(et::framesUntil([&] { return in.cursorX == wx && in.cursorY == wy; }, 5s, false))
        << "at (" << p.x << ", " << p.y << ") the manager reads (" << in.cursorX * et::kWidth << ", "
        << in.cursorY * et::kHeight << ")";
  }
}

TEST_F(InputWindow, KeyTableFollowsPressAndReleaseAndAltF4Quits) {
  CInputManager& in = startInput();
  pointerOverWindow();
  ASSERT_TRUE(et::xdo({"keydown", "e"}));
  EXPECT_TRUE(et::framesUntil([&] { return in.keys[0x12] == 1; }, 5s, false));
  ASSERT_TRUE(et::xdo({"keyup", "e"}));
  EXPECT_TRUE(et::framesUntil([&] { return in.keys[0x12] == 0; }, 5s, false));
  EXPECT_FALSE(g_app.quit);

  ASSERT_TRUE(et::xdo({"key", "F4"}));
  et::frames(10, false);
  EXPECT_FALSE(g_app.quit) << "F4 alone does not quit";
  ASSERT_TRUE(et::xdo({"keydown", "alt", "keydown", "F4", "keyup", "F4", "keyup", "alt"}));
  EXPECT_TRUE(et::framesUntil([] { return g_app.quit; }, 5s, false));
  et::frames(1, false);  // a tap within one capture reads down until the next
  EXPECT_EQ(in.keys[0x38], 0) << "Alt was released";
}

// A key held past the server's auto-repeat delay: while it repeats, the server sends a
// release and a press for every repeat, and the key must read as held on every frame
// until it is really let go.
TEST_F(InputWindow, AKeyHeldThroughTheServersAutoRepeatStaysHeld) {
  XKeyboardState kb{};
  XGetKeyboardControl(dpy, &kb);
  if (kb.global_auto_repeat != AutoRepeatModeOn) GTEST_SKIP() << "the server does not repeat keys";
  int delayMs = 0, intervalMs = 0;
  ASSERT_TRUE(XkbGetAutoRepeatRate(dpy, XkbUseCoreKbd, reinterpret_cast<unsigned*>(&delayMs),
                                   reinterpret_cast<unsigned*>(&intervalMs)));
  CInputManager& in = startInput();
  pointerOverWindow();
  ASSERT_TRUE(et::xdo({"keydown", "e"}));
  ASSERT_TRUE(et::framesUntil([&] { return in.keys[0x12] == 1; }, 5s, false));
  // Held for the server's delay and ten of its repeats.
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(delayMs + 10 * intervalMs);
  int frames = 0, released = 0;
  et::framesUntil(
      [&] {
        ++frames;
        released += in.keys[0x12] == 0;
        return std::chrono::steady_clock::now() >= end;
      },
      30s, false);
  EXPECT_EQ(released, 0) << "of " << frames << " frames";
  ASSERT_TRUE(et::xdo({"keyup", "e"}));
  EXPECT_TRUE(et::framesUntil([&] { return in.keys[0x12] == 0; }, 5s, false));
}

// A repeat whose release and press the server splits between two reads of the connection
// (as it may on a busy machine): the release comes with one capture, the press with the
// next. The key reads down on both frames; a real release reads up from the next capture on.
TEST_F(InputWindow, ARepeatSplitBetweenTwoCapturesKeepsTheKeyHeld) {
  CInputManager& in = startInput();
  pointerOverWindow();
  ASSERT_TRUE(et::xdo({"keydown", "e"}));
  ASSERT_TRUE(et::framesUntil([&] { return in.keys[0x12] == 1; }, 5s, false));
  int released = 0;
  for (const char* step : {"keyup", "keydown"}) {
    ASSERT_TRUE(et::xdo({step, "e"}));  // waits in the queue before the next capture
    et::frames(1, false);
    released += in.keys[0x12] == 0;
  }
  EXPECT_EQ(released, 0) << "the key read up between the repeat's release and its press";
  ASSERT_TRUE(et::xdo({"keyup", "e"}));
  et::frames(1, false);
  EXPECT_EQ(in.keys[0x12], 1) << "a key let go reads down until the next capture";
  EXPECT_TRUE(et::framesUntil([&] { return in.keys[0x12] == 0; }, 5s, false));
}

TEST_F(InputWindow, ButtonFlagsFollowThePointerButEvenWhenItIsOff) {
  CGameObject target;
  g_app.hovered = &target;
  g_app.hitPoint = Ogre::Vector3(1, 2, 3);
  CInputManager& in = startInput(false);
  pointerOverWindow();
  ASSERT_TRUE(et::xdo({"mousedown", "1"}));
  EXPECT_TRUE(et::framesUntil([&] { return in.leftButton == 1; }, 5s, false));
  ASSERT_TRUE(et::xdo({"mouseup", "1"}));
  EXPECT_TRUE(et::framesUntil([&] { return in.leftButton == 0; }, 5s, false));
  ASSERT_TRUE(et::xdo({"mousedown", "3"}));
  EXPECT_TRUE(et::framesUntil([&] { return in.rightButton == 1; }, 5s, false));
  ASSERT_TRUE(et::xdo({"mouseup", "3"}));
  EXPECT_TRUE(et::framesUntil([&] { return in.rightButton == 0; }, 5s, false));
  EXPECT_TRUE(g_frame.messages.empty()) << "no button message while the pointer is off";

  in.pointerActive = 1;
  ASSERT_TRUE(et::xdo({"click", "1"}));
  ASSERT_TRUE(et::framesUntil([] { return g_frame.messages.size() >= 2; }, 5s, false));
  ASSERT_EQ(g_frame.messages.size(), 2u);
  EXPECT_EQ(g_frame.messages[0].type, MSG_LBUTTONDOWN);
  EXPECT_EQ(g_frame.messages[1].type, MSG_LBUTTONUP);
  for (const CMessage& m : g_frame.messages) {
    EXPECT_EQ(m.target, &target);
    EXPECT_EQ(m.sender, nullptr);
    EXPECT_FLOAT_EQ(m.point.x, 1);
    EXPECT_FLOAT_EQ(m.point.y, 2);
    EXPECT_FLOAT_EQ(m.point.z, 3);
  }
  g_app.hovered = nullptr;
}

// A tap shorter than a frame: press and release arrive in one capture. The frame's
// readers look at the state once, so the button or key reads down until the next capture;
// the two button messages go out at once all the same.
TEST_F(InputWindow, ATapWithinOneFrameReadsDownUntilTheNextCapture) {
  CGameObject target;
  g_app.hovered = &target;
  CInputManager& in = startInput();
  pointerOverWindow();
  struct Tap {
    std::vector<std::string> xdo;
    const unsigned char* state;
  } taps[] = {{{"mousedown", "1", "mouseup", "1"}, &in.leftButton},
              {{"mousedown", "3", "mouseup", "3"}, &in.rightButton},
              {{"keydown", "e", "keyup", "e"}, &in.keys[0x12]}};
  for (const Tap& t : taps) {
    g_frame.messages.clear();
    ASSERT_TRUE(et::xdo(t.xdo));  // no capture runs until both events wait in the queue
    ASSERT_TRUE(et::framesUntil([&] { return *t.state == 1; }, 5s, false)) << t.xdo[1] << ": the tap is seen";
    et::frames(1, false);
    EXPECT_EQ(*t.state, 0) << t.xdo[1] << ": and let go at the next capture";
  }
  g_app.hovered = nullptr;
}

TEST_F(InputWindow, UserButtonMappingIsAppliedOnceBySwappingInTheServer) {
  // With the user's left and right buttons swapped, the physical right button is the
  // logical left one: the server maps it, and the game must not swap it back.
  unsigned char original[32];
  const int n = XGetPointerMapping(dpy, original, 32);
  ASSERT_GE(n, 3);
  unsigned char swapped[32];
  std::copy(original, original + n, swapped);
  std::swap(swapped[0], swapped[2]);
  ASSERT_EQ(XSetPointerMapping(dpy, swapped, n), MappingSuccess);
  XSync(dpy, False);
  CInputManager& in = startInput();
  pointerOverWindow();
  ASSERT_TRUE(et::xdo({"mousedown", "3"}));
  const bool left = et::framesUntil([&] { return in.leftButton == 1; }, 5s, false);
  ASSERT_TRUE(et::xdo({"mouseup", "3"}));
  et::frames(3, false);
  XSetPointerMapping(dpy, original, n);
  XSync(dpy, False);
  EXPECT_TRUE(left) << "the physical right button did not act as the left one";
  EXPECT_EQ(in.rightButton, 0);
}

TEST_F(InputWindow, CursorsFromTheCursorFilesAreShownOnTheWindow) {
  kt::writeFile(dir.file("00_cursor_01.cur"), solidIconFile(2, 32, 0xFFFF0000, 5, 6));
  kt::writeFile(dir.file("00_cursor_02.cur"), solidIconFile(2, 32, 0xFF00FF00, 1, 2));
  CInputManager& in = startInput();
  EXPECT_NE(in.normalCursor, 0u);
  EXPECT_NE(in.secondCursor, 0u);
  pointerOverWindow();
  auto shown = [&](unsigned argb, int hx, int hy) {
    return et::framesUntil(
        [&] {
          XFixesCursorImage* img = XFixesGetCursorImage(dpy);
          if (!img) return false;
          const bool ok = img->width == 32 && img->height == 32 && img->xhot == hx && img->yhot == hy &&
                          (img->pixels[0] & 0xFFFFFFFFu) == argb;
          XFree(img);
          return ok;
        },
        20s, false);
  };
  EXPECT_TRUE(shown(0xFFFF0000, 5, 6)) << "the normal cursor is not the window's cursor";
  in.selectCursor(1);
  EXPECT_TRUE(shown(0xFF00FF00, 1, 2)) << "the second cursor was not set";
  in.selectCursor(0);
  EXPECT_TRUE(shown(0xFFFF0000, 5, 6));
}

TEST_F(InputWindow, MissingOrDamagedCursorFilesLeaveNoCursor) {
  kt::writeFile(dir.file("00_cursor_02.cur"), "not a cursor");
  CInputManager& in = startInput();
  EXPECT_EQ(in.normalCursor, 0u);
  EXPECT_EQ(in.secondCursor, 0u);
}

TEST_F(InputWindow, IconFileBecomesTheWindowIcon) {
  kt::writeFile(dir.file("game.ico"), solidIconFile(1, 16, 0xFF123456, 0, 0));
  startInput();
  Atom prop = XInternAtom(dpy, "_NET_WM_ICON", False);
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  ASSERT_EQ(XGetWindowProperty(dpy, et::windowId(), prop, 0, 1 << 16, False, XA_CARDINAL, &type, &format, &count,
                               &after, &data),
            Success);
  ASSERT_NE(data, nullptr) << "no icon on the window";
  const unsigned long* v = reinterpret_cast<unsigned long*>(data);
  ASSERT_EQ(count, 2u + 16 * 16);
  EXPECT_EQ(v[0], 16u);
  EXPECT_EQ(v[1], 16u);
  EXPECT_EQ(v[2] & 0xFFFFFFFFu, 0xFF123456u);
  XFree(data);
}

TEST_F(InputWindow, DebugKeysActOnlyUnderLog) {
  Ogre::MaterialPtr mat = Ogre::MaterialManager::getSingleton().create("00_empty", "General");
  Ogre::Pass* pass = mat->getTechnique(0)->getPass(0);
  CInputManager& in = startInput();
  pointerOverWindow();
  g_app.camera->setPolygonMode(Ogre::PM_SOLID);

  ASSERT_TRUE(et::xdo({"key", "F7", "F8"}));
  et::frames(10, false);
  EXPECT_EQ(g_app.camera->getPolygonMode(), Ogre::PM_SOLID) << "F7 without -log";
  EXPECT_EQ(in.f8State, 0);

  g_app.log = true;
  ASSERT_TRUE(et::xdo({"key", "F7"}));
  EXPECT_TRUE(et::framesUntil([] { return g_app.camera->getPolygonMode() == Ogre::PM_WIREFRAME; }, 5s, false));
  ASSERT_TRUE(et::xdo({"key", "F7"}));
  EXPECT_TRUE(et::framesUntil([] { return g_app.camera->getPolygonMode() == Ogre::PM_SOLID; }, 5s, false));

  ASSERT_TRUE(et::xdo({"key", "F8"}));
  ASSERT_TRUE(et::framesUntil([&] { return in.f8State == 1; }, 5s, false));
  EXPECT_EQ(pass->getSourceBlendFactor(), Ogre::SBF_ONE);
  EXPECT_EQ(pass->getDestBlendFactor(), Ogre::SBF_ONE) << "additive";
  ASSERT_TRUE(et::xdo({"key", "F8"}));
  ASSERT_TRUE(et::framesUntil([&] { return in.f8State == 0; }, 5s, false));
  EXPECT_EQ(pass->getSourceBlendFactor(), Ogre::SBF_ZERO);
  EXPECT_EQ(pass->getDestBlendFactor(), Ogre::SBF_ONE) << "draws nothing";
  Ogre::MaterialManager::getSingleton().remove(mat);
  // Without the material F8 does nothing, and its state stays.
  ASSERT_TRUE(et::xdo({"key", "F8"}));
  et::frames(10, false);
  EXPECT_EQ(in.f8State, 0);
}

TEST_F(InputWindow, CursorIsClampedOnlyWhileThePointerIsActive) {
  CInputManager& in = startInput(false);
  in.cursorX = 1.5f;
  in.cursorY = -0.5f;
  in.capture();
  EXPECT_FLOAT_EQ(in.cursorX, 1.5f);
  EXPECT_FLOAT_EQ(in.cursorY, -0.5f);
  in.pointerActive = 1;
  in.capture();
  EXPECT_FLOAT_EQ(in.cursorX, 1.0f);
  EXPECT_FLOAT_EQ(in.cursorY, 0.0f);
}

TEST_F(InputWindow, SecondPressWithoutReleasePostsOneDownMessage) {
  // A real mouse cannot press a held button again; the event player can.
  CGameObject target;
  g_app.hovered = &target;
  CInputManager& in = startInput();
  OIS::MouseState st;
  OIS::MouseEvent evt(nullptr, st);
  in.handleMousePressed(evt, OIS::MB_Left);
  in.handleMousePressed(evt, OIS::MB_Left);
  in.handleMouseReleased(evt, OIS::MB_Left);
  in.handleMouseReleased(evt, OIS::MB_Left);
  ASSERT_EQ(g_frame.messages.size(), 3u);
  EXPECT_EQ(g_frame.messages[0].type, MSG_LBUTTONDOWN);
  EXPECT_EQ(g_frame.messages[1].type, MSG_LBUTTONUP);
  EXPECT_EQ(g_frame.messages[2].type, MSG_LBUTTONUP) << "releases are not filtered";
  g_app.hovered = nullptr;
}

}  // namespace

namespace {

TEST_F(InputWindow, UnderPlayLiveInputHasNoEffect) {
  g_app.input = new CInputManager(1, "game.env");
  CInputManager& in = *g_app.input;
  in.pointerActive = 1;
  ASSERT_TRUE(et::movePointer(100, 100));
  ASSERT_TRUE(et::xdo({"keydown", "e", "mousedown", "1"}));
  et::frames(15, false);
  ASSERT_TRUE(et::xdo({"keyup", "e", "mouseup", "1"}));
  EXPECT_EQ(in.keys[0x12], 0);
  EXPECT_EQ(in.leftButton, 0);
  EXPECT_FLOAT_EQ(in.cursorX, 0.5f);
  EXPECT_FLOAT_EQ(in.cursorY, 0.5f);
}

}  // namespace
