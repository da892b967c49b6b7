// The front end driven through the X server as a player drives it, in the real game binary:
// clicks on the menus' items where the kit's border panels put them, the logo sequence skipped
// by clicks, the name entry typed.
#pragma once

#include "TestSupport.h"
#include "sc-hdr/tables/FrontEnd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace tb {

using namespace std::chrono_literals;

class Road {
 public:
  explicit Road(const std::string& dir) : m_dir(dir) {}
  std::string log() const {
    return kt::fileExists(m_dir + "/game.log") ? kt::readFile(m_dir + "/game.log") : std::string();
  }
  bool logged(const std::string& line, int times = 1) const { return kt::countOf(log(), line) >= times; }
  bool waitLogged(const std::string& line, int times = 1) const {
    return kt::waitUntil([&] { return logged(line, times); }, 60s);
  }
  // The pointer to a window fraction (1024 x 768 under the test's X server), then a click. The
  // menus read the button once a frame, so the button is held as a player's finger holds it:
  // a press and release within one frame never reach them. The hold is 0.15 s, or three frames
  // at the rate the game shows in its title (started with "-info") where frames are slower,
  // as they are on a busy machine with a software renderer.
  bool clickAt(float x, float y) const {
    char hold[16];
    std::snprintf(hold, sizeof hold, "%.2f", holdSeconds());
    return kt::xdotool({"mousemove", "--window", std::to_string(window), std::to_string(static_cast<int>(x * 1024)),
                        std::to_string(static_cast<int>(y * 768)), "mousedown", "1", "sleep", hold, "mouseup", "1"});
  }
  double holdSeconds() const {
    const std::string title = kt::windowTitle(window);
    const std::size_t at = title.find("(FPS: ");
    const double fps = at == std::string::npos ? 0.0 : std::atof(title.c_str() + at + 6);
    return fps > 0.0 ? std::clamp(3.0 / fps, 0.15, 2.0) : 0.15;
  }
  unsigned long window = 0;

 private:
  std::string m_dir;
};

// The widths of the kit's border panels that the road clicks in: a text item's centre is
// the border's place plus half its width plus the item's offset.
struct BorderWidth {
  const char* name;
  float w;
};
inline constexpr BorderWidth kBorderWidths[] = {
    {"MainMenuBorder", 0.25f}, {"DifficultyMenuBorder", 0.7f}, {"OptionsBorder", 0.4f}};

inline float borderWidth(const char* name) {
  for (const BorderWidth& b : kBorderWidths)
    if (std::strcmp(b.name, name) == 0) return b.w;
  ADD_FAILURE() << "no width for " << name;
  return 0;
}

inline const FrontEndBorderRow* borderNamed(const char* name) {
  for (const FrontEndBorderRow& b : kFrontEndBorders)
    if (std::strcmp(b.name, name) == 0) return &b;
  ADD_FAILURE() << "no border " << name;
  return nullptr;
}

// The centre of a text item (0.04 high) placed at (x, y) in a border, as a window fraction.
inline void textPoint(const FrontEndBorderRow& b, float x, float y, float& px, float& py) {
  px = b.x + borderWidth(b.name) / 2 + x;
  py = b.y + y + 0.02f;
}

// The centre of a text item of the front end's fixed menus, as a window fraction.
inline void itemPoint(const char* name, float& x, float& y) {
  for (const FrontEndItemRow& it : kFrontEndItems) {
    if (std::strcmp(it.name, name) != 0) continue;
    int index = 0;
    for (const FrontEndBorderRow& b : kFrontEndBorders) {
      if (b.mid != it.mid) continue;
      if (index++ != it.border) continue;
      textPoint(b, it.x, it.y, x, y);
      return;
    }
  }
  ADD_FAILURE() << "no item " << name;
}

// Clicks until the game logs `line`: each click skips the current step of the logo sequence.
inline bool skipLogosUntil(const Road& road, const std::string& line) {
  for (int i = 0; i < 8; ++i) {
    if (!road.clickAt(0.5f, 0.5f)) return false;
    if (kt::waitUntil([&] { return road.logged(line); }, 4s)) return true;
  }
  return road.logged(line);
}

// The game binary started on `dir` with its log and screenshots, its window found and its
// logos clicked through to the menu's start: false, with the failure said, where it does not get there.
inline bool startThroughLogos(const std::string& dir, std::unique_ptr<kt::Process>& game, Road& road) {
  game.reset(kt::startGame(dir, {"-log", "-screens", "-info"}));
  road.window = kt::waitForWindow(*game, kt::kGameTitle, std::chrono::seconds(60));
  if (road.window == 0u) {
    ADD_FAILURE() << "no game window";
    return false;
  }
  if (!road.waitLogged("logo splash_01.jpg") || !skipLogosUntil(road, " MENU_INIT")) {
    ADD_FAILURE() << "the logos did not lead to the menu";
    return false;
  }
  return true;
}

// Types a one-letter name into the name entry and holds Enter, again until "options.ini" holds
// the new user: the entry comes once the title card has shown itself (its timer ends) and the
// menu has slid in, which the game does not log, and until then typed keys fall on no menu.
// The user's "options.ini", or "" when no user was made.
inline std::string enterName(const Road& road, const std::string& dir) {
  if (!road.waitLogged("killTimer (0,1) object [00_title]")) return "";
  const std::vector<std::string> inis = kt::userOptionFiles(dir);
  if (inis.empty()) return "";
  const std::string ini = inis[0];
  for (int attempt = 0; attempt < 20; ++attempt) {
    for (int i = 0; i < 4; ++i)
      if (!kt::xdotool({"key", "--delay", "150", "BackSpace"})) return "";
    if (!kt::xdotool({"type", "--delay", "150", "a"}) || !kt::xdotool({"keydown", "Return"})) return "";
    const bool made = kt::waitUntil([&] { return kt::readFile(ini).find("CurSave=0") != std::string::npos; }, 2s);
    if (!kt::xdotool({"keyup", "Return"})) return "";
    if (made) return ini;
  }
  return "";
}

}  // namespace tb
