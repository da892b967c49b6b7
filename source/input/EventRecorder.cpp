#include "input/EventRecorder.h"

#include "base/Log.h"
#include "input/InputManager.h"
#include "input/Picking.h"
#include "objects/FrameState.h"
#include "objects/GameObject.h"
#include "objects/ViewState.h"
#include "platform/RegularFile.h"
#include "platform/XPointer.h"

#include <OIS/OISKeyboard.h>
#include <OIS/OISMouse.h>
#include <OgreRenderWindow.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>

namespace {

const char* const kHeader = "//ENGINE EVENT PLAYER FILE";
// The longest line the reader takes.
constexpr std::size_t kMaxLine = 511;
// A recording of a whole game is a few megabytes, some ten thousand lines: the player reads
// no more than this of a file, nor keeps more records.
constexpr std::uint64_t kMaxFileBytes = 64u * 1024u * 1024u;
constexpr std::size_t kMaxRecords = 1u << 20;
// How often a press or release calls the move handler while it waits for its object
// to come under the pointer.
constexpr int kMoveTries = 101;

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool readUnsigned(const std::string& s, std::uint32_t& out) {
  if (s.empty() || s.find_first_not_of("0123456789") != std::string::npos) return false;
  errno = 0;
  const unsigned long long v = std::strtoull(s.c_str(), nullptr, 10);
  if (errno || v > 0xFFFFFFFFull) return false;
  out = static_cast<std::uint32_t>(v);
  return true;
}

bool readInt(const std::string& s, std::int32_t& out) {
  const char* p = s.c_str();
  char* end = nullptr;
  errno = 0;
  const long v = std::strtol(p, &end, 10);
  if (s.empty() || *end || errno || v < INT32_MIN || v > INT32_MAX) return false;
  out = static_cast<std::int32_t>(v);
  return true;
}

bool readFloat(const std::string& s, float& out) {
  const char* p = s.c_str();
  char* end = nullptr;
  const float v = std::strtof(p, &end);
  if (s.empty() || *end || !std::isfinite(v)) return false;
  out = v;
  return true;
}

// The scene-node name of the object under the mouse, "null" for none or a name
// shorter than two characters.
std::string hoveredName() {
  CGameObject* o = g_view.hovered;
  if (!o || o->nodeName().size() < 2) return "null";
  return o->nodeName();
}

}  // namespace

std::string formatEventRecord(const CEventRecord& r) {
  char line[kMaxLine + 64];
  std::snprintf(line, sizeof line, "%08u %s %02d %s %03.2f %03.2f ", r.time, r.keyboard ? "kbrd" : "mouse", r.code,
                r.action == 1 ? "prs" : r.action == 0 ? "rel" : "mov", static_cast<double>(r.x),
                static_cast<double>(r.y));
  return line + r.object;
}

EventLine parseEventLine(const std::string& raw, CEventRecord& r, std::string& why) {
  if (raw.size() <= 1 || raw.find("//") != std::string::npos) return EventLine::Ignored;
  if (raw.size() > kMaxLine) {
    why = "longer than 511 characters";
    return EventLine::Malformed;
  }
  std::size_t b = 0, e = raw.size();
  while (b < e && isBlank(raw[b])) ++b;
  while (e > b && isBlank(raw[e - 1])) --e;
  const std::string line = raw.substr(b, e - b);

  // Six fields split at runs of blanks; the object is the rest of the line, so that a
  // node name with blanks in it reads back as it was written.
  std::string f[6];
  std::size_t pos = 0;
  for (auto& field : f) {
    while (pos < line.size() && isBlank(line[pos])) ++pos;
    const std::size_t start = pos;
    while (pos < line.size() && !isBlank(line[pos])) ++pos;
    field = line.substr(start, pos - start);
  }
  while (pos < line.size() && isBlank(line[pos])) ++pos;
  const std::string object = line.substr(pos);
  if (f[5].empty() || object.empty()) {
    why = "fewer than seven fields";
    return EventLine::Malformed;
  }

  CEventRecord out;
  if (!readUnsigned(f[0], out.time)) {
    why = "the time is not a number";
    return EventLine::Malformed;
  }
  out.keyboard = f[1].find("mouse") == std::string::npos;
  if (!readInt(f[2], out.code)) {
    why = "the code is not a number";
    return EventLine::Malformed;
  }
  out.action = f[3].find("prs") != std::string::npos ? 1 : f[3].find("rel") != std::string::npos ? 0 : -1;
  if (!readFloat(f[4], out.x) || !readFloat(f[5], out.y)) {
    why = "the position is not a number";
    return EventLine::Malformed;
  }
  if (!out.keyboard && out.action != -1 && (out.code < OIS::MB_Left || out.code > OIS::MB_Button7)) {
    why = "no such mouse button";
    return EventLine::Malformed;
  }
  out.object = object;
  r = out;
  return EventLine::Record;
}

CEventPlayer::CEventPlayer(int mode, const std::string& file) : m_mode(mode), m_startTime(g_frame.gameClock) {
  if (m_mode == 1) {
    load(file);
    return;
  }
  // A FIFO or device in the file's place (logged) is not written: its open would block.
  if (platform::checkRegularFile(file) != platform::FileCheck::Refused) m_out = std::fopen(file.c_str(), "w");
  if (!m_out) {
    printLog("\nERROR: Event player can't create %s: %s. Nothing is recorded.", file.c_str(), std::strerror(errno));
    return;
  }
  std::fprintf(m_out, "%s\n", kHeader);
  std::fflush(m_out);
}

CEventPlayer::~CEventPlayer() {
  if (m_out) std::fclose(m_out);
}

void CEventPlayer::load(const std::string& file) {
  std::ifstream in;
  if (platform::checkRegularFile(file) == platform::FileCheck::Regular) in.open(file, std::ios::binary);
  if (!in.is_open()) {
    printLog("\nERROR: Event player can't open %s: nothing is replayed.", file.c_str());
    return;
  }
  // Each line is read up to one character past the longest a record may have; the rest of
  // a longer line is passed over unread into memory, and so is a file that never ends a line.
  std::string line;
  int number = 0;
  std::uint64_t total = 0;
  std::streambuf* buf = in.rdbuf();
  for (;;) {
    line.clear();
    int c = std::char_traits<char>::eof();
    bool ended = false;
    while (total < kMaxFileBytes && (c = buf->sbumpc()) != std::char_traits<char>::eof()) {
      ++total;
      if (c == '\n') {
        ended = true;
        break;
      }
      if (line.size() <= kMaxLine) line.push_back(static_cast<char>(c));
    }
    if (!ended && total >= kMaxFileBytes && buf->sgetc() != std::char_traits<char>::eof()) {
      printLog("\nWARNING: Event player stops at line %d of %s: the file is longer than %u bytes, the most it reads",
               number + 1, file.c_str(), static_cast<unsigned>(kMaxFileBytes));
      break;
    }
    if (!ended && line.empty()) break;
    ++number;
    if (m_records.size() >= kMaxRecords) {
      printLog("\nWARNING: Event player stops at line %d of %s: %u records are the most it replays", number,
               file.c_str(), static_cast<unsigned>(kMaxRecords));
      break;
    }
    CEventRecord r;
    std::string why;
    switch (parseEventLine(line, r, why)) {
      case EventLine::Record: m_records.push_back(r); break;
      case EventLine::Ignored: break;
      case EventLine::Malformed:
        printLog("\nWARNING: Event player skips line %d of %s: %s", number, file.c_str(), why.c_str());
        break;
    }
  }
}

void CEventPlayer::write(const CEventRecord& r) {
  if (!m_out) return;
  std::fprintf(m_out, "%s\n", formatEventRecord(r).c_str());
  // A recording is made to reproduce a run, also one that ends badly.
  std::fflush(m_out);
}

void CEventPlayer::recordMouse(const OIS::MouseEvent& evt, int action, int code) {
  if (m_mode != 0) return;
  CEventRecord r;
  r.time = static_cast<std::uint32_t>(g_frame.gameClock - m_startTime);
  r.keyboard = false;
  r.code = code;
  r.action = action;
  if (g_view.window) {
    r.x = static_cast<float>(evt.state.X.abs) / static_cast<float>(g_view.window->getWidth());
    r.y = static_cast<float>(evt.state.Y.abs) / static_cast<float>(g_view.window->getHeight());
  }
  r.object = hoveredName();
  write(r);
}

void CEventPlayer::recordKey(const OIS::KeyEvent& evt, int action) {
  if (m_mode != 0) return;
  CEventRecord r;
  r.time = static_cast<std::uint32_t>(g_frame.gameClock - m_startTime);
  r.keyboard = true;
  r.code = static_cast<std::int32_t>(evt.key);
  r.action = action;
  r.object = hoveredName();
  write(r);
}

void CEventPlayer::step() {
  if (m_mode != 1 || finished()) return;
  const CEventRecord r = m_records[m_next];
  if (!(static_cast<std::int64_t>(m_startTime) + r.time < g_frame.gameClock)) return;
  ++m_next;
  if (r.keyboard) return;  // keys are not replayed
  CInputManager* input = g_view.input;
  if (!input || !g_view.window) return;

  const int width = static_cast<int>(g_view.window->getWidth());
  const int height = static_cast<int>(g_view.window->getHeight());
  // A recorded position far outside the window (a damaged or edited file) is taken at the
  // window's edge: a float beyond int's range has no int value.
  const int px = static_cast<int>(std::clamp(r.x, 0.0f, 1.0f) * static_cast<float>(width));
  const int py = static_cast<int>(std::clamp(r.y, 0.0f, 1.0f) * static_cast<float>(height));
  void* display = nullptr;
  unsigned long window = 0;
  g_view.window->getCustomAttribute("XDISPLAY", &display);
  g_view.window->getCustomAttribute("WINDOW", &window);
  platform::warpPointer(display, window, px, py);

  OIS::MouseState state;
  state.width = width;
  state.height = height;
  state.X.abs = px;
  state.Y.abs = py;
  const OIS::MouseEvent evt(input->mouse, state);

  if (r.action == -1) {
    input->handleMouseMoved(evt);
    return;
  }

  CGameObject* object = r.object == "null" ? nullptr : findObjectByName(r.object);
  if (object && object != g_view.hovered) {
    int calls = 0;
    do {
      input->handleMouseMoved(evt);
      ++calls;
    } while (object != g_view.hovered && calls < kMoveTries);
    if (object != g_view.hovered) {
      printLog("\n* * * * * *\nERROR: Event player can't found %s (try %d) %s!\n* * * * * * *\n", r.object.c_str(),
               calls, hoveredName().c_str());
      if (r.corrections < kMaxCorrections) {
        // Next frame, again at the object's current place (the record is already due).
        // The button waits for it: delivered now, off its object, it would hold the
        // left button down and the press on the object would post nothing.
        CEventRecord copy = r;
        copy.corrections = r.corrections + 1;
        float sx = copy.x, sy = copy.y;
        const OBJECT_HANDLE target = getObjectHandleByName(r.object);  // logs a name no object has
        if (target && objectScreenPos(getObjectByHandle(target), sx, sy)) {
          copy.x = sx;
          copy.y = sy;
        }
        m_records.insert(m_records.begin() + static_cast<std::ptrdiff_t>(m_next), copy);
        return;
      } else {
        printLog("\nERROR: Event player gives up placing the pointer on %s after %d corrections", r.object.c_str(),
                 r.corrections);
      }
    }
  }
  const auto button = static_cast<OIS::MouseButtonID>(r.code);
  if (r.action == 1)
    input->handleMousePressed(evt, button);
  else
    input->handleMouseReleased(evt, button);
}
