// The game from New game to the credits as a chain of links, in the story's order: each link
// is one chapter's replay, played by the test build of the game in a process of its own on
// one user folder, started through the main menu from the profile the link before it left.
// A link is one row: its name, the replay it plays, where it starts, the end it waits for and
// what its first save holds.
#pragma once

#include "ChapterReplays.h"
#include "Loc1Replays.h"
#include "TestSupport.h"
#include "loc1/Loc1Chapter3.h"
#include "loc2/Loc2Replays.h"
#include "loc3/Loc3Replay.h"
#include "loc4/Loc4Chapter3.h"
#include "loc4/Loc4Replays.h"
#include "loc5/Loc5Replays.h"

#include <map>
#include <string>
#include <vector>

namespace chain {

using Vars = std::map<std::string, std::string>;

enum class Start {
  // A fresh user folder: the front end's name entry makes the profile (keys typed, as the
  // event player replays no keys), then the replay begins at the main menu with New game and
  // the difficulty.
  NewGame,
  // The replay begins at the main menu with Continue on the profile the link before left.
  Continue,
};

// One inventory slot of a save: the item in it and whether it is ready to use.
struct Slot {
  int item;
  int ready;
  bool operator==(const Slot& o) const { return item == o.item && ready == o.ready; }
};

// What the chapter's first save holds: the story step, the location, the filled inventory
// slots in slot order, and each play thread's current task (thread 0 first).
struct FirstSave {
  int progress;
  int location;
  std::vector<Slot> slots;
  std::vector<int> tasks;
};

struct Link {
  const char* name;
  // The replay in the chain: the chapter's variant that begins at the main menu.
  const char* replay;
  Start start;
  // How the chapter's own test starts it, for a chain that begins with this link: the
  // replay and the start scene's variables (none: from the main menu with a ready profile).
  // The first save of that start is what the row's firstSave holds.
  const char* ownReplay;
  Vars (*ownStart)();
  // The end: the load of this location's start scene (0: the main menu after the credits,
  // with lastProgress in the profile).
  int nextLocation;
  // Game-clock milliseconds after the replay's last record by which the next location's
  // loading window is up: a chain that goes on clicks it then, and the next chapter's first
  // save task writes the profile the next link continues.
  int rideMs;
  // The story step of the chapter's last save in its own location (what its own test's
  // last save holds).
  int lastProgress;
  FirstSave firstSave;
  // Problem lines the chapter's own tests expect in its log (see tb::chapterProblems).
  std::vector<std::string> expectedProblems;
  // False for a link whose replay has not landed yet: a chain stops before it.
  bool available;
};

inline Vars fromMenu() { return {}; }
inline Vars loc1Chapter3Start() { return tb::chapter3StartVars(tb::kReadyProfileName); }
inline Vars loc2Chapter1Start() { return loc2::chapterStartVars(25); }
inline Vars loc4Chapter1Start() { return loc4::chapterStartVars(40); }
inline Vars loc4Chapter2Start() { return loc4::chapterStartVars(45); }

inline const std::vector<std::string> kLoc1Expected = {tb::kSideStepGiveUp};

// Location 5's own lines.
inline std::vector<std::string> loc5Expected() { return loc5::kExpectedLookups; }

// The tasks of a chapter's `threads` play threads at its first save: the main thread (0) at
// `main`, every other at its first.
inline std::vector<int> mainAt(int main, int threads) {
  std::vector<int> tasks(static_cast<size_t>(threads), 0);
  tasks[0] = main;
  return tasks;
}

// A first save made before the story has a step: a new game sets none until its first
// chapter sets one.
constexpr int kNoProgress = -1;
// A row that does not name the step of its chapter's last save (its own test does not).
constexpr int kAnyProgress = -2;

// The story's order, one row a link: name, the replay in the chain, its start, its own
// replay and start, the location its ride loads (0: the menu after the credits), the ride's
// milliseconds after the replay's last record, the progress of its last save, its first save {progress, location,
// slots, tasks}, the problem lines its own tests expect, and whether it is available. A row marked not available waits
// for its chapter's continue variant: when that lands, the row gets its own start, its ride, its first save
// (chain_own_starts_tests prints what the own start saves) and `true`.
// clang-format off
inline const std::vector<Link> kLinks = {
    {"loc1_chapter1", "chapter1.game.env", Start::NewGame, "chapter1.game.env", fromMenu,
     3, 60000, 7, {kNoProgress, 1, {{101, 1}}, mainAt(9, 8)}, kLoc1Expected, true},
    {"loc3", "loc3_continue.game.env", Start::Continue, "loc3.game.env", loc3::startVars,
     1, 60000, kAnyProgress, {10, 3, {}, mainAt(4, 17)}, loc3::kTutorialLookups, true},
    {"loc1_chapter2", "chapter2_continue.game.env", Start::Continue, "chapter2.game.env", tb::chapter2StartVars,
     2, 40000, 24, {20, 1, {}, mainAt(4, 9)}, kLoc1Expected, true},
    {"loc2_chapter1", "loc2_chapter1_continue.game.env", Start::Continue, "loc2_chapter1.game.env", loc2Chapter1Start,
     4, 60000, 28, {25, 2, {}, mainAt(0, 29)}, loc2::kTutorialLookups, true},
    {"loc4_chapter1", "loc4_chapter1_continue.game.env", Start::Continue, "loc4_chapter1.game.env", loc4Chapter1Start,
     1, 90000, 40, {40, 4, {}, mainAt(0, 1)}, tb::kTutorialLookups, true},
    {"loc1_chapter3", "chapter3_continue.game.env", Start::Continue, "chapter3.game.env", loc1Chapter3Start,
     4, 20000, 44, {42, 1, {}, mainAt(0, 13)}, kLoc1Expected, true},
    {"loc4_chapter2", "loc4_chapter2_continue.game.env", Start::Continue, "loc4_chapter2.game.env", loc4Chapter2Start,
     5, 90000, 48, {45, 4, {{141, 1}}, mainAt(0, 5)}, tb::kTutorialLookups, true},
    {"loc5", "loc5_continue.game.env", Start::Continue, "loc5_chapter1.game.env", loc5::chapterStartVars,
     2, 120000, 75, {60, 5, {}, mainAt(0, 21)}, loc5Expected(), true},
    {"loc2_chapter2", "loc2_chapter2_continue.game.env", Start::Continue, "loc2_chapter2.game.env", loc2::chapter2StartVars,
     4, 60000, 80, {80, 2, {{159, 1}, {160, 0}}, mainAt(3, 3)}, loc2::kTutorialLookups, true},
    {"loc4_chapter3", "loc4_chapter3_continue.game.env", Start::Continue, "loc4_chapter3.game.env", loc4::chapter3StartVars,
     0, 0, 87, {82, 4, {}, mainAt(0, 7)}, tb::kTutorialLookups, true},
};
// clang-format on

}  // namespace chain
