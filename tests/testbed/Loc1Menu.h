// Location 1 started through the front end's menus: a ready profile (a user made as the name
// entry makes one, so the menu opens on the main menu with no keys typed), and the start
// whose first scene holds the menus, the title card and the loader only.
#pragma once

#include "GameRunner.h"
#include "TestSupport.h"
#include "store/Options.h"

#include <cstdlib>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace tb {

// The name the ready profile's user goes by.
inline const char* const kReadyProfileName = "a";

// The option store on the user folder of a game run in `dir` (its "userdata" as the data
// home), configured as the game configures it from the kit's "loc.cfg" of `fixture`.
inline void openUserStore(const std::string& dir, COptions& store, const std::string& fixture = "loc1") {
  if (setenv("XDG_DATA_HOME", (dir + "/userdata").c_str(), 1) != 0) throw std::runtime_error("no XDG_DATA_HOME");
  store.loadConfig(std::string(KRO_BINARY_DIR) + "/" + fixture + "/loc.cfg");
  store.setDefaults();
}

// A user in slot 0 of the user folder of a run in `dir`, current: "options.ini" holds
// "CurSave" 0 and "save_00.sav" the user's name and location 0, as the name entry leaves
// them.
inline void readyProfile(const std::string& dir, const std::string& fixture = "loc1") {
  COptions store;
  openUserStore(dir, store, fixture);
  store["CurSave"].text = "0";
  if (!store.saveOption("CurSave")) throw std::runtime_error("options.ini cannot be written");
  if (!store.writeSaveFile("save_00.sav", {{"cur_loc", "0"}, {"name", kReadyProfileName}}))
    throw std::runtime_error("save_00.sav cannot be written");
}

// A value of the ready profile's save file as the game's option store reads it back; empty
// when the file is missing, damaged or lacks the key.
inline std::string savedValue(const std::string& dir, const std::string& key, const std::string& fixture = "loc1") {
  COptions store;
  openUserStore(dir, store, fixture);
  VarMap saved;
  if (store.loadSaveFile("save_00.sav", saved) != 1) return "";
  auto it = saved.find(key);
  return it == saved.end() ? std::string() : it->second;
}

// The hero's walk finder giving up: the fixture's walk planes are flat squares round each
// room's middle, and a walk zone of rooms 01 and 02 (which share x 0) that hears a click
// while the hero stands elsewhere asks for a walk off them. The hero stays; the click does
// its work all the same.
inline const char* const kSideStepGiveUp = "Kro-> d > max_side_step! Can't find waypoints!";

// The problem lines of a chapter's log (problemsIn) but the lines that end with one of
// `alsoExpected`. The game binary's log puts the time before a line.
inline std::string chapterProblems(const std::string& log, const std::vector<std::string>& alsoExpected = {}) {
  const std::vector<std::string>& expected = alsoExpected;
  auto endsWith = [](const std::string& line, const std::string& end) {
    return line.size() >= end.size() && line.compare(line.size() - end.size(), end.size(), end) == 0;
  };
  std::string found;
  for (const std::string& line : kt::splitLines(problemsIn(log))) {
    bool isExpected = false;
    for (const std::string& end : expected) isExpected = isExpected || endsWith(line, end);
    if (!isExpected) found += line + "\n";
  }
  return found;
}

// The game started on the fixture through its menus with the ready profile, `replay` played
// under -play from the first frame of the menu scene.
inline void startPlayingFromMenuWithProfile(const std::string& fixture, const std::string& replay,
                                            const std::string& dir) {
  readyProfile(dir, fixture);
  GameRunner::startPlayingFromMenu(fixture, replay, dir, {});
}

}  // namespace tb
