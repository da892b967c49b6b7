#include "input/InputManager.h"

#include "base/Log.h"
#include "input/EventRecorder.h"
#include "input/IconFile.h"
#include "input/Picking.h"
#include "objects/ViewState.h"
#include "platform/RegularFile.h"

#include <OIS/OISException.h>
#include <OIS/OISInputManager.h>
#include <OgreCamera.h>
#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreImage.h>
#include <OgreRenderTargetListener.h>
#include <OgreRenderWindow.h>
#include <OgreTechnique.h>

#include <X11/Xatom.h>
#include <X11/Xcursor/Xcursor.h>
#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iterator>

namespace {

// Screenshots are read from the back buffer right after the window has been drawn and before
// its buffers are swapped: a full-screen window would otherwise be read from its front buffer,
// which Mesa (and many drivers) do not give back, and the picture would be black.
class CScreenshotWriter : public Ogre::RenderTargetListener {
 public:
  bool pending = false;
  void postRenderTargetUpdate(const Ogre::RenderTargetEvent& evt) override {
    if (!pending) return;
    pending = false;
    Ogre::RenderTarget* target = evt.source;
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const long ms = static_cast<long>(
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d_%H%M%S", &local);
    char name[64];
    std::snprintf(name, sizeof name, "orvelin_draum_%s%03ld.png", stamp, ms);
    try {
      Ogre::Image image;
      image.create(Ogre::PF_BYTE_RGB, target->getWidth(), target->getHeight());
      target->copyContentsToMemory(Ogre::Box(0, 0, target->getWidth(), target->getHeight()), image.getPixelBox(),
                                   Ogre::RenderTarget::FB_BACK);
      image.save(name);
    } catch (const Ogre::Exception& e) {
      printLog("\nERROR: Can't write the screenshot [%s]: %s", name, e.getDescription().c_str());
    }
  }
};
CScreenshotWriter g_screenshots;

constexpr unsigned kKeyTab = OIS::KC_TAB;         // 0x0F
constexpr unsigned kKeyLeftAlt = OIS::KC_LMENU;   // 0x38
constexpr unsigned kKeyF4 = OIS::KC_F4;           // 0x3E
constexpr unsigned kKeyF7 = OIS::KC_F7;           // 0x41
constexpr unsigned kKeyF8 = OIS::KC_F8;           // 0x42
constexpr unsigned kKeyLeftWin = OIS::KC_LWIN;    // 0xDB
constexpr unsigned kKeyRightWin = OIS::KC_RWIN;   // 0xDC

bool readBytes(const std::string& path, std::vector<unsigned char>& out) {
  std::ifstream in;
  if (platform::checkRegularFile(path) == platform::FileCheck::Regular) in.open(path, std::ios::binary);
  if (!in.is_open()) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

// An X cursor from a cursor file, or 0 when the file cannot be read or decoded.
unsigned long loadCursorFile(Display* dpy, const std::string& path) {
  std::vector<unsigned char> bytes;
  std::vector<IconImage> images;
  if (!dpy || !readBytes(path, bytes) || !decodeIconFile(bytes, images, nullptr)) return 0;
  const IconImage* img = pickIconImage(images, 32);
  XcursorImage* xi = XcursorImageCreate(img->width, img->height);
  if (!xi) return 0;
  xi->xhot = static_cast<XcursorDim>(img->hotX);
  xi->yhot = static_cast<XcursorDim>(img->hotY);
  // Xcursor takes premultiplied alpha.
  for (std::size_t i = 0; i < img->argb.size(); ++i) {
    const std::uint32_t px = img->argb[i];
    const std::uint32_t a = px >> 24;
    const std::uint32_t r = ((px >> 16) & 0xFF) * a / 255;
    const std::uint32_t g = ((px >> 8) & 0xFF) * a / 255;
    const std::uint32_t b = (px & 0xFF) * a / 255;
    xi->pixels[i] = (a << 24) | (r << 16) | (g << 8) | b;
  }
  Cursor c = XcursorImageLoadCursor(dpy, xi);
  XcursorImageDestroy(xi);
  return c;
}

}  // namespace

CInputManager::CInputManager(int recordPlayMode, const std::string& eventFile) : m_mode(recordPlayMode) {
  if (m_mode == 0 || m_mode == 1) player = new CEventPlayer(m_mode, eventFile);

  if (g_view.window) {
    g_view.window->getCustomAttribute("XDISPLAY", &m_display);
    g_view.window->getCustomAttribute("WINDOW", &m_window);
  }

  OIS::ParamList params;
  params.insert({"WINDOW", std::to_string(m_window)});
  // A windowed game shares the pointer and the keyboard with the desktop: no grab, the
  // system cursor stays visible, and the server's key repeat is left alone.
  params.insert({"x11_mouse_grab", "false"});
  params.insert({"x11_mouse_hide", "false"});
  params.insert({"x11_keyboard_grab", "false"});
  params.insert({"XAutoRepeatOn", "true"});
  try {
    inputSystem = OIS::InputManager::createInputSystem(params);
    keyboard = static_cast<OIS::Keyboard*>(inputSystem->createInputObject(OIS::OISKeyboard, true));
    keyboard->setEventCallback(this);
    mouse = static_cast<OIS::Mouse*>(inputSystem->createInputObject(OIS::OISMouse, true));
    mouse->setEventCallback(this);
  } catch (const OIS::Exception& e) {
    // The game goes on without the devices that could not be opened.
    printLog("\nERROR: Can't create input devices: %s", e.eText ? e.eText : "unknown error");
  }

  loadCursors();
  setWindowIcon();
  updateMouseArea();
  if (g_view.window) g_view.window->addListener(&g_screenshots);
}

CInputManager::~CInputManager() {
  if (g_view.window) g_view.window->removeListener(&g_screenshots);
  g_screenshots.pending = false;
  delete player;
  player = nullptr;
  if (inputSystem) {
    if (mouse) inputSystem->destroyInputObject(mouse);
    if (keyboard) inputSystem->destroyInputObject(keyboard);
    OIS::InputManager::destroyInputSystem(inputSystem);
  }
  mouse = nullptr;
  keyboard = nullptr;
  inputSystem = nullptr;
  Display* dpy = static_cast<Display*>(m_display);
  if (dpy) {
    if (m_window) XUndefineCursor(dpy, m_window);
    if (normalCursor) XFreeCursor(dpy, normalCursor);
    if (secondCursor) XFreeCursor(dpy, secondCursor);
    XFlush(dpy);
  }
  normalCursor = secondCursor = 0;
}

void CInputManager::loadCursors() {
  Display* dpy = static_cast<Display*>(m_display);
  normalCursor = loadCursorFile(dpy, "00_cursor_01.cur");
  secondCursor = loadCursorFile(dpy, "00_cursor_02.cur");
  selectCursor(0);
}

void CInputManager::selectCursor(int which) {
  Display* dpy = static_cast<Display*>(m_display);
  if (!dpy || !m_window) return;
  m_cursor = which;
  const unsigned long c = which == 0 ? normalCursor : secondCursor;
  if (c)
    XDefineCursor(dpy, m_window, c);
  else
    XUndefineCursor(dpy, m_window);
  XFlush(dpy);
}

void CInputManager::setWindowIcon() {
  // The program's icon ships as "game.ico" beside the game's other files.
  Display* dpy = static_cast<Display*>(m_display);
  std::vector<unsigned char> bytes;
  std::vector<IconImage> images;
  if (!dpy || !m_window || !readBytes("game.ico", bytes) || !decodeIconFile(bytes, images, nullptr)) return;
  // _NET_WM_ICON: width, height and the pixels of every size, as 32-bit items (longs).
  std::vector<unsigned long> data;
  for (const IconImage& img : images) {
    data.push_back(static_cast<unsigned long>(img.width));
    data.push_back(static_cast<unsigned long>(img.height));
    for (std::uint32_t px : img.argb) data.push_back(px);
  }
  Atom icon = XInternAtom(dpy, "_NET_WM_ICON", False);
  XChangeProperty(dpy, m_window, icon, XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(data.data()), static_cast<int>(data.size()));
  XFlush(dpy);
}

void CInputManager::updateMouseArea() {
  if (!mouse || !g_view.window) return;
  const OIS::MouseState& ms = mouse->getMouseState();
  ms.width = static_cast<int>(g_view.window->getWidth());
  ms.height = static_cast<int>(g_view.window->getHeight());
}

void CInputManager::pressed(unsigned char& state, unsigned char& tap) {
  state = 1;
  tap = kPressedNow;
}

void CInputManager::released(unsigned char& state, unsigned char& tap, bool untilNextCapture) {
  if (tap == kPressedNow || (untilNextCapture && state)) {
    tap = kReleaseDue;  // the frame has not looked yet: up at the next capture
  } else {
    state = 0;
    tap = kUp;
  }
}

void CInputManager::settleTaps() {
  auto settle = [](unsigned char& state, unsigned char& tap) {
    if (tap == kReleaseDue) state = 0;
    tap = kUp;
  };
  settle(leftButton, m_leftTap);
  settle(rightButton, m_rightTap);
  for (unsigned k = 0; k < 256; ++k) settle(keys[k], m_keyTap[k]);
}

void CInputManager::capture() {
  settleTaps();
  if (player && player->playing()) {
    // Under -play the recording drives the handlers; live input is not read.
    player->step();
  } else {
    if (keyboard) keyboard->capture();
    if (mouse) mouse->capture();
  }
  if (m_cursorPending > 0) {
    // OIS resets the window's cursor on its own connection when it opens the mouse; its
    // request leaves with its first capture, and the server may still take ours first when
    // both wait at once. After a round trip on our connection the cursor goes on again,
    // and again on the next few captures, so that the reset cannot come last.
    if (m_cursorPending == 5 && m_display) XSync(static_cast<Display*>(m_display), False);
    --m_cursorPending;
    selectCursor(m_cursor);
  }
  if (pointerActive) {
    if (cursorX >= 1.0f) cursorX = 1.0f;
    if (cursorX <= 0.0f) cursorX = 0.0f;
    if (cursorY >= 1.0f) cursorY = 1.0f;
    if (cursorY <= 0.0f) cursorY = 0.0f;
  }
}

bool CInputManager::queryPointer(int& x, int& y) const {
  Display* dpy = static_cast<Display*>(m_display);
  if (!dpy || !m_window) return false;
  Window root = 0, child = 0;
  int rootX = 0, rootY = 0;
  unsigned int mask = 0;
  return XQueryPointer(dpy, m_window, &root, &child, &rootX, &rootY, &x, &y, &mask) == True;
}

OIS::MouseState CInputManager::livePosition(const OIS::MouseState& state) const {
  // OIS on X11 sums motion deltas from a pointer it warped at start, so its absolute
  // position drifts from the one the player sees; the server knows the real one.
  OIS::MouseState s = state;
  int x = 0, y = 0;
  if (queryPointer(x, y)) {
    s.X.abs = x;
    s.Y.abs = y;
  }
  return s;
}

// Listener entry points.

bool CInputManager::mouseMoved(const OIS::MouseEvent& evt) {
  if (player && player->playing()) return true;
  const OIS::MouseState s = livePosition(evt.state);
  const OIS::MouseEvent live(const_cast<OIS::Object*>(evt.device), s);
  if (player) player->recordMouse(live, -1, -1);
  return handleMouseMoved(live);
}

bool CInputManager::mousePressed(const OIS::MouseEvent& evt, OIS::MouseButtonID id) {
  if (player && player->playing()) return true;
  const OIS::MouseState s = livePosition(evt.state);
  const OIS::MouseEvent live(const_cast<OIS::Object*>(evt.device), s);
  if (player) player->recordMouse(live, 1, id);
  return handleMousePressed(live, id);
}

bool CInputManager::mouseReleased(const OIS::MouseEvent& evt, OIS::MouseButtonID id) {
  if (player && player->playing()) return true;
  const OIS::MouseState s = livePosition(evt.state);
  const OIS::MouseEvent live(const_cast<OIS::Object*>(evt.device), s);
  if (player) player->recordMouse(live, 0, id);
  return handleMouseReleased(live, id);
}

bool CInputManager::keyPressed(const OIS::KeyEvent& evt) {
  if (player && player->playing()) return true;
  if (player) player->recordKey(evt, 1);
  return handleKeyPressed(evt);
}

bool CInputManager::keyReleased(const OIS::KeyEvent& evt) {
  if (player && player->playing()) return true;
  if (player) player->recordKey(evt, 0);
  return handleKeyReleased(evt);
}

// Handlers.

bool CInputManager::handleMouseMoved(const OIS::MouseEvent& evt) {
  if (g_view.window) {
    cursorX = static_cast<float>(evt.state.X.abs) / static_cast<float>(g_view.window->getWidth());
    cursorY = static_cast<float>(evt.state.Y.abs) / static_cast<float>(g_view.window->getHeight());
  }
  if (!pointerActive) return false;
  notifyCameraMove(static_cast<float>(evt.state.Z.rel) / 1000.0f);
  return true;
}

namespace {
OIS::MouseButtonID logicalButton(OIS::MouseButtonID id, bool swapped) {
  if (!swapped) return id;
  if (id == OIS::MB_Left) return OIS::MB_Right;
  if (id == OIS::MB_Right) return OIS::MB_Left;
  return id;
}
}  // namespace

bool CInputManager::handleMousePressed(const OIS::MouseEvent&, OIS::MouseButtonID id) {
  switch (logicalButton(id, swappedButtons != 0)) {
    case OIS::MB_Right:
      pressed(rightButton, m_rightTap);
      break;
    case OIS::MB_Left:
      if (pointerActive) sendMouseButton(true);
      pressed(leftButton, m_leftTap);
      break;
    default:
      break;
  }
  return true;
}

bool CInputManager::handleMouseReleased(const OIS::MouseEvent&, OIS::MouseButtonID id) {
  switch (logicalButton(id, swappedButtons != 0)) {
    case OIS::MB_Right:
      released(rightButton, m_rightTap);
      break;
    case OIS::MB_Left:
      if (pointerActive) sendMouseButton(false);
      released(leftButton, m_leftTap);
      break;
    case OIS::MB_Middle:
      if (g_view.screenshots && g_view.window) g_screenshots.pending = true;
      break;
    default:
      break;
  }
  return true;
}

bool CInputManager::handleKeyPressed(const OIS::KeyEvent& evt) {
  const unsigned code = static_cast<unsigned>(evt.key);
  if (code < 256) pressed(keys[code], m_keyTap[code]);
  return true;
}

void CInputManager::minimiseFullScreen() {
  Display* dpy = static_cast<Display*>(m_display);
  if (!dpy || !m_window) return;
  XIconifyWindow(dpy, m_window, DefaultScreen(dpy));
  XFlush(dpy);
}

bool CInputManager::handleKeyReleased(const OIS::KeyEvent& evt) {
  const unsigned code = static_cast<unsigned>(evt.key);
  if (code < 256) released(keys[code], m_keyTap[code], true);

  if (g_view.window && g_view.window->isFullScreen()) {
    if (code == kKeyLeftWin || code == kKeyRightWin || (code == kKeyTab && keys[kKeyLeftAlt])) minimiseFullScreen();
  }
  // Alt+F4 quits whichever of the two keys is let go first.
  if ((code == kKeyF4 && keys[kKeyLeftAlt]) || (code == kKeyLeftAlt && keys[kKeyF4])) g_view.quit = true;

  if (g_view.log) {
    if (code == kKeyF7 && g_view.camera) {
      g_view.camera->setPolygonMode(g_view.camera->getPolygonMode() == Ogre::PM_WIREFRAME ? Ogre::PM_SOLID
                                                                                          : Ogre::PM_WIREFRAME);
    } else if (code == kKeyF8) {
      Ogre::MaterialPtr mat = Ogre::MaterialManager::getSingleton().getByName("00_empty");
      if (mat && mat->getNumTechniques() > 0 && mat->getTechnique(0)->getNumPasses() > 0) {
        Ogre::Pass* pass = mat->getTechnique(0)->getPass(0);
        if (f8State == 0)
          pass->setSceneBlending(Ogre::SBT_ADD);
        else
          pass->setSceneBlending(Ogre::SBF_ZERO, Ogre::SBF_ONE);
        f8State = f8State ? 0 : 1;
      }
    }
  }
  return true;
}
