// The scenario of a location as typed rows: its threads with their tasks, the objects it
// hides and shows, the items it gives and the chapters that "game_progress" chooses.
// One function, runScenario (ginterface/ScenarioRunner.h), plays a table through the game
// interface's adders; the location functions initLoc1 to initLoc5 only hand it their table.
//
// The run, in order:
//   1. the game interface's never-chosen hint object := the handle of neverChosenHint
//      (when the table names one), on every run;
//   2. the steps of `before`;
//   3. the first chapter whose range holds "game_progress" (a missing value reads 0):
//      its steps; no chapter: nothing more.
// A step runs always or only on a new game ("load_from_save" 0). Thread numbers and task
// numbers are the rows' positions, which saved games rely on: rows are never reordered.
//
// A table reads like this (tables/ScenarioLoc1.cpp holds a whole one):
//   const Scenario& loc1() {
//     static const Scenario s{
//         nullptr,
//         {giveItem(101, 0), hide({{Kind::WithZone, {"01_03_keychest"}}, {Kind::ObjectOnly, {"01_14_amulet_02l"}}})},
//         {{kBelowAll, 19,
//           {addThreads({{"main", false, {showInter(0), notify("01_25_base", 151), dialog(1051)}},
//                        {"ticketroom", false, {pick(103, {{"01_05_az_ticketroom_01", 5}})}},
//                        {"perscomments", true, {notify("01_perscomments", 1), dialogCustom()}}}),
//            show({{Kind::WithZone, {"01_14_disk_01"}}})}}}};
//     return s;
//   }
// Threads may be split over several addThreads steps with other steps between them, and a
// hide step may run whatever "load_from_save" is (hide(list, When::Always)).
#pragma once

#include <climits>
#include <string>
#include <vector>

namespace scenario {

// The adder a task row calls.
enum class Adder {
  ShowInter,     // taskAddShowInter(value): 0 hides the panel, 1 shows it
  Notify,        // taskAddNotify(name, value, 0)
  Dialog,        // taskAddDialog(value)
  DialogCustom,  // taskAddDialogCustom()
  LoadRoom,      // taskAddLoadRoom(value): a room below 100, else a camera value 8RRCC
  SaveGame,      // taskAddSaveGame()
  ShowTask,      // taskAddShowTask(value): the item id
  RemoveInv,     // taskAddRemoveInv(value): the item id
  CutScene,      // taskAddCutScene(name, value)
  Pick,          // a pick task for item `value` with `objects`, started without image
};

// An object of a pick task: the zone (or object) the player finds, and its room.
struct PickObject {
  const char* name;
  int room;
};

struct TaskRow {
  Adder adder;
  int value = 0;
  const char* name = nullptr;       // Notify and CutScene: the object
  std::vector<PickObject> objects;  // Pick only
};

// The rows, one per adder, so a table reads like the story.
inline TaskRow showInter(int show) { return {Adder::ShowInter, show, nullptr, {}}; }
inline TaskRow notify(const char* name, int value) { return {Adder::Notify, value, name, {}}; }
inline TaskRow dialog(int id) { return {Adder::Dialog, id, nullptr, {}}; }
inline TaskRow dialogCustom() { return {Adder::DialogCustom, 0, nullptr, {}}; }
inline TaskRow loadRoom(int roomOrCamera) { return {Adder::LoadRoom, roomOrCamera, nullptr, {}}; }
inline TaskRow saveGame() { return {Adder::SaveGame, 0, nullptr, {}}; }
inline TaskRow showTask(int item) { return {Adder::ShowTask, item, nullptr, {}}; }
inline TaskRow removeInv(int item) { return {Adder::RemoveInv, item, nullptr, {}}; }
inline TaskRow cutScene(const char* name, int value) { return {Adder::CutScene, value, name, {}}; }
// Each object with camera 1 and show flag 0, in the order given.
inline TaskRow pick(int item, std::vector<PickObject> objects) {
  return {Adder::Pick, item, nullptr, std::move(objects)};
}

struct ThreadRow {
  const char* name;
  bool loops;  // the thread returns to its task 0 after its last task
  std::vector<TaskRow> tasks;
};

// How a name of a hide or show list is applied.
enum class Kind {
  WithZone,    // the object and its active zone: the name with "az_" after "LL_RR_"
  ObjectOnly,  // the object alone
  ZoneOnly,    // the zone alone (the name is the zone's)
};

struct ObjectGroup {
  Kind kind;
  std::vector<const char*> names;
};
using ObjectList = std::vector<ObjectGroup>;

enum class When {
  Always,
  NewGame,  // only when "load_from_save" is 0
};

enum class Action {
  GiveItem,  // invAddTask(item, 0, 1, 0, 0): ready to use, no counter, no bonus time
  Threads,   // add the threads in order
  Hide,      // setVisible 0 on every name of the list
  Show,      // setVisible 1 on every name of the list
};

// Any value of "game_progress" for a GiveItem step.
constexpr int kAnyProgress = INT_MIN;

struct Step {
  Action action;
  When when = When::NewGame;
  int item = 0;                    // GiveItem
  int atProgress = kAnyProgress;   // GiveItem: only at this "game_progress"
  std::vector<ThreadRow> threads;  // Threads
  ObjectList objects;              // Hide and Show
};

inline Step giveItem(int item, int atProgress = kAnyProgress) {
  return {Action::GiveItem, When::NewGame, item, atProgress, {}, {}};
}
inline Step addThreads(std::vector<ThreadRow> threads) {
  return {Action::Threads, When::Always, 0, kAnyProgress, std::move(threads), {}};
}
inline Step hide(ObjectList objects, When when = When::NewGame) {
  return {Action::Hide, when, 0, kAnyProgress, {}, std::move(objects)};
}
inline Step show(ObjectList objects) { return {Action::Show, When::NewGame, 0, kAnyProgress, {}, std::move(objects)}; }

// Ranges are inclusive; kBelowAll or kAboveAll leaves that side open.
constexpr int kBelowAll = INT_MIN;
constexpr int kAboveAll = INT_MAX;

struct Chapter {
  int fromProgress;
  int toProgress;
  std::vector<Step> steps;
};

struct Scenario {
  const char* neverChosenHint = nullptr;  // the object the hint never chooses; null: left as it is
  std::vector<Step> before;               // before the chapter is chosen
  std::vector<Chapter> chapters;          // the first whose range holds "game_progress" runs
};

// The tables of the five locations (tables/ScenarioLocN.cpp).
const Scenario& loc1();
const Scenario& loc2();
const Scenario& loc3();
const Scenario& loc4();
const Scenario& loc5();

}  // namespace scenario
