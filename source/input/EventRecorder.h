// Input event recorder and player (-record writes "game.env", -play replays it).
// Placeholder: the recorder's own component replaces these two files; the input
// manager already calls it where it must (creation, listener entry points, capture).
#pragma once

#include <string>

namespace OIS {
class MouseEvent;
class KeyEvent;
}  // namespace OIS

class CEventPlayer {
 public:
  // mode 1 plays the file back, 0 records into it.
  CEventPlayer(int mode, const std::string& file);
  ~CEventPlayer();

  bool playing() const { return m_mode == 1; }
  // Record mode: one line for a mouse event (action -1 move, 1 press, 0 release; code
  // the button id, -1 for a move) or a key event.
  void recordMouse(const OIS::MouseEvent& evt, int action, int code);
  void recordKey(const OIS::KeyEvent& evt, int action);
  // Play mode: replays at most one due event through the input manager's handlers.
  void step();

 private:
  int m_mode;
};
