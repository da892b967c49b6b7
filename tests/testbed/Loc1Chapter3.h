// Chapter 3 of location 1 as its tests start it: the game variables of a game that has
// come back to location 1 at progress 42, and the ready profile whose save tasks write.
#pragma once

#include "GameRunner.h"
#include "Loc1Replays.h"
#include "TestSupport.h"
#include "app/Options.h"

#include <cstdlib>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace tb {

// Location 1, room 01, at progress 42, not restored: the scenario hides and shows the
// chapter's objects. The profile's name is a game variable as the menu's load leaves it.
inline std::map<std::string, std::string> chapter3StartVars(const std::string& name) {
  return {{"opt.game_state", "100"},   {"var.cur_loc", "1"},        {"var.cur_room", "1"},   {"var.cur_cam", "1"},
          {"var.game_progress", "42"}, {"opt.load_from_save", "0"}, {"var.az_sparkle", "1"}, {"var.name", name}};
}

// While it lives, the game's option store finds its user folder below `dir`, as the game
// started in `dir` finds it.
class UserFolderOf {
 public:
  explicit UserFolderOf(const std::string& dir) {
    const char* before = std::getenv("XDG_DATA_HOME");
    m_had = before != nullptr;
    if (before) m_before = before;
    setenv("XDG_DATA_HOME", (dir + "/userdata").c_str(), 1);
  }
  ~UserFolderOf() {
    if (m_had)
      setenv("XDG_DATA_HOME", m_before.c_str(), 1);
    else
      unsetenv("XDG_DATA_HOME");
  }
  UserFolderOf(const UserFolderOf&) = delete;
  UserFolderOf& operator=(const UserFolderOf&) = delete;

 private:
  bool m_had = false;
  std::string m_before;
};

// The profile of user slot 0 below the user folder of `dir`, written by the game's own
// option store as the menu writes a new user: "CurSave" 0 in "options.ini" and
// "save_00.sav" holding the user's name.
inline void writeReadyProfile(const std::string& dir, const std::string& name) {
  const UserFolderOf folder(dir);
  COptions store;
  store.setDefaults();
  store["CurSave"].text = "0";
  if (!store.saveOptions() || !store.writeSaveFile("save_00.sav", {{"name", name}}))
    throw std::runtime_error("the profile was not written below " + dir);
}

// The user folder's save file of slot 0 read back through the game's option store: the
// value of `key`, empty when the file or the key is missing.
inline std::string savedVar(const std::string& dir, const std::string& key) {
  const UserFolderOf folder(dir);
  COptions store;
  VarMap saved;
  const int read = store.loadSaveFile("save_00.sav", saved);
  const auto it = saved.find(key);
  return read == 1 && it != saved.end() ? it->second : std::string();
}

// The room moves of chapter 3's replay: room 02, the first dialog (24) and back, rooms 03
// and 04 (through the chest), the second dialog, room 12 and on to 13, 15 and 16, the last
// dialog and the photograph of room 27, room 02 and the car of room 20.
inline const std::vector<int> kChapter3Moves = {80201, 82401, 80301, 8201, 80401, 8201,  82403, 81201,
                                                81301, 81501, 81601, 8201, 82403, 82701, 80201, 82001};

// What the chapter leaves, read through `var`: the progress, the chest, and the items of
// the chapter that the game does not have as picked.
struct Chapter3End {
  int progress = 0;
  int chestOpened = 0;
  std::string itemsNotPicked;
};

inline Chapter3End chapter3End(const std::function<int(const std::string&)>& var) {
  Chapter3End end;
  end.progress = var("game_progress");
  end.chestOpened = var("01_02_opened");
  for (int item : {102, 132, 133, 134, 135, 136, 137, 138, 140, 141})
    if (var("item" + std::to_string(item)) != 1) end.itemsNotPicked += " " + std::to_string(item);
  return end;
}

// The problem lines of the chapter's log but two kinds that the chapter makes by design:
// the lookups of the empty name that the play threads' tasks without an object make when
// the game interface builds them, and the hero's walk finder giving up on a walk off the
// fixture's flat walk planes (the first passage from where a new chapter leaves the hero in
// room 01, and a click on an item of the panel that room 01's walk-to-pointer floor under
// the panel also hears: the hero stays, the click takes the item all the same). The game
// binary's log puts the time before a line.
inline std::string chapter3Problems(const std::string& log) {
  std::string found;
  const std::string problems = problemsIn(log);
  for (size_t at = 0; at < problems.size();) {
    const size_t end = problems.find('\n', at);
    const std::string line = problems.substr(at, end == std::string::npos ? std::string::npos : end - at);
    bool expected = false;
    for (const std::string by :
         {"WARNING: Can't find object [] by name!", "Kro-> d > max_side_step! Can't find waypoints!"})
      expected = expected || (line.size() >= by.size() && line.compare(line.size() - by.size(), by.size(), by) == 0);
    if (!expected) found += line + "\n";
    if (end == std::string::npos) break;
    at = end + 1;
  }
  return found;
}

}  // namespace tb
