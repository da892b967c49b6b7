// Keyboard and mouse: OIS devices in buffered mode, the state the game reads (keys
// down, button flags, cursor fractions), the system keys, screenshots, the window's
// cursors and icon.
#pragma once

#include <OIS/OISKeyboard.h>
#include <OIS/OISMouse.h>

#include <cstdint>
#include <string>

namespace OIS {
class InputManager;
}
class CEventPlayer;

class CInputManager : public OIS::MouseListener, public OIS::KeyListener {
 public:
  // recordPlayMode: -1 neither, 0 -record, 1 -play; eventFile is the recording.
  CInputManager(int recordPlayMode, const std::string& eventFile);
  ~CInputManager() override;

  // Once per frame: one replay step under -play, else a capture of the keyboard and
  // the mouse (which calls the listeners); then the cursor is clamped while the
  // pointer is active.
  void capture();
  // Takes the render window's current size as the mouse area.
  void updateMouseArea();

  // Makes the normal cursor (0) or the second cursor (1) the window's cursor.
  void selectCursor(int which);

  // OIS listener entry points: ignored under -play, recorded under -record, then
  // handled. A live event's absolute position is replaced by the X server's pointer
  // position relative to the window.
  bool mouseMoved(const OIS::MouseEvent& evt) override;
  bool mousePressed(const OIS::MouseEvent& evt, OIS::MouseButtonID id) override;
  bool mouseReleased(const OIS::MouseEvent& evt, OIS::MouseButtonID id) override;
  bool keyPressed(const OIS::KeyEvent& evt) override;
  bool keyReleased(const OIS::KeyEvent& evt) override;

  // The handlers, also called by the event player with events it builds itself.
  bool handleMouseMoved(const OIS::MouseEvent& evt);
  bool handleMousePressed(const OIS::MouseEvent& evt, OIS::MouseButtonID id);
  bool handleMouseReleased(const OIS::MouseEvent& evt, OIS::MouseButtonID id);
  bool handleKeyPressed(const OIS::KeyEvent& evt);
  bool handleKeyReleased(const OIS::KeyEvent& evt);

  // Members that scripts and the services read (and, for pointerActive, write).
  CEventPlayer* player = nullptr;
  unsigned char keys[256] = {};
  unsigned char leftButton = 0;
  unsigned char rightButton = 0;
  unsigned char f8State = 0;
  float cursorX = 0.5f;
  float cursorY = 0.5f;
  // The X server applies the user's button mapping before OIS sees a button, so the
  // buttons OIS reports are already the logical ones: this stays 0 on X11.
  std::int32_t swappedButtons = 0;
  std::int32_t pointerActive = 0;
  OIS::Mouse* mouse = nullptr;
  OIS::Keyboard* keyboard = nullptr;
  OIS::InputManager* inputSystem = nullptr;
  unsigned long normalCursor = 0;  // X cursor ids, 0 when the file could not be loaded
  unsigned long secondCursor = 0;

 private:
  int m_mode = -1;
  void* m_display = nullptr;  // the render window's X display and window
  unsigned long m_window = 0;
  int m_cursor = 0;            // the cursor last selected
  int m_cursorPending = 5;  // captures after which the cursor is set again
  // A button or key pressed and let go within one capture stays down until the next
  // capture, so that the scripts, which look at the state once a frame, see a quick tap.
  // A key let go always reads down until the next capture: while a held key repeats, the
  // server sends a release and a press for every repeat, and when the two are split
  // between reads of the connection the press only comes with the next capture, which
  // finds the key still held. The button messages and key handlers still run at once.
  enum : unsigned char { kUp = 0, kPressedNow = 1, kReleaseDue = 2 };
  unsigned char m_keyTap[256] = {};
  unsigned char m_leftTap = kUp, m_rightTap = kUp;
  static void pressed(unsigned char& state, unsigned char& tap);
  static void released(unsigned char& state, unsigned char& tap, bool untilNextCapture = false);
  void settleTaps();

  // The pointer position in the window, from the X server; false when it is unknown.
  bool queryPointer(int& x, int& y) const;
  // A copy of a live mouse state whose absolute position is the X server's.
  OIS::MouseState livePosition(const OIS::MouseState& state) const;
  void loadCursors();
  void setWindowIcon();
  void minimiseFullScreen();
};
