// Input event recorder and player: under -record every keyboard and mouse event that
// reaches the input manager is written to "game.env" with its game-clock time and the
// object under the mouse; under -play the file's mouse events are fed back into the
// input manager's handlers at their times, one per frame.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace OIS {
class MouseEvent;
class KeyEvent;
}  // namespace OIS

// One event.
struct CEventRecord {
  std::uint32_t time = 0;  // game-clock milliseconds since the player was created
  bool keyboard = false;
  std::int32_t code = 0;    // OIS key code, mouse button id, or -1 for a move
  std::int32_t action = 0;  // 1 press, 0 release, -1 move
  float x = 0.0f, y = 0.0f;  // pointer position as fractions of the render window
  std::string object = "null";  // scene-node name of the object under the mouse
  int corrections = 0;  // for a corrected copy: how many corrections led to it
};

// The line of the file for a record, without the line feed:
// "%08u %s %02d %s %03.2f %03.2f %s".
std::string formatEventRecord(const CEventRecord& record);

enum class EventLine { Record, Ignored, Malformed };
// Reads one line of the file. Ignored: a line of one character or less, or one that
// holds "//". Malformed (with the reason in `why`): fewer than seven fields, a time,
// code or position that is not a number, or a button press or release whose button
// is not one OIS knows.
EventLine parseEventLine(const std::string& line, CEventRecord& record, std::string& why);

class CEventPlayer {
 public:
  // A button event recorded on an object that is not under the pointer on replay is
  // replayed again in the next frame at the object's current place, and delivered
  // once the object is under the pointer; after this many corrections it is
  // delivered where it is and the player moves on.
  static constexpr int kMaxCorrections = 10;

  // mode 1 plays the file back, 0 records into it (the file is replaced and starts
  // with the header line). A file that cannot be opened or created is logged and
  // the player does nothing.
  CEventPlayer(int mode, const std::string& file);
  ~CEventPlayer();
  CEventPlayer(const CEventPlayer&) = delete;
  CEventPlayer& operator=(const CEventPlayer&) = delete;

  bool playing() const { return m_mode == 1; }
  // Record mode: one line for a mouse event (action -1 move, 1 press, 0 release; code
  // the button id, -1 for a move) or a key event.
  void recordMouse(const OIS::MouseEvent& evt, int action, int code);
  void recordKey(const OIS::KeyEvent& evt, int action);
  // Play mode: replays at most one due event through the input manager's handlers.
  void step();

  const std::vector<CEventRecord>& records() const { return m_records; }
  std::size_t nextIndex() const { return m_next; }
  bool finished() const { return m_next >= m_records.size(); }

 private:
  void load(const std::string& file);
  void write(const CEventRecord& record);

  std::vector<CEventRecord> m_records;
  int m_mode;
  std::int32_t m_startTime;
  std::size_t m_next = 0;
  std::FILE* m_out = nullptr;
};
