/*
 * Turns a scenario's data tables into calls on the game interface. runScenario reads the save
 * option and the progress once, runs the common steps, then runs the steps of the one chapter that
 * covers the progress. Steps go strictly in table order, and threads and tasks are appended in
 * that order too, so moving a row changes what the game interface receives.
 */
#include "sc-hdr/ginterface/ScenarioRunner.h"

#include "objects/ObjectLookup.h"
#include "sc-hdr/00_ginterface.h"

namespace scenario {

// Inserts the marker after the second underscore: "03_hall_door" becomes "03_hall_az_door". With
// fewer than two underscores it goes in front, so "door_1" becomes "az_door_1".
std::string zoneName(const char* object) {
  std::string name = object ? object : "";
  size_t first = name.find('_');
  size_t second = first == std::string::npos ? std::string::npos : name.find('_', first + 1);
  name.insert(second == std::string::npos ? 0 : second + 1, "az_");
  return name;
}

// Both bounds are inclusive and the first match wins, so table order decides between overlapping
// ranges. The result points into s and must not outlive it.
const Chapter* chooseChapter(const Scenario& s, int progress) {
  for (const Chapter& c : s.chapters)
    if (progress >= c.fromProgress && progress <= c.toProgress) return &c;
  return nullptr;
}

namespace {

// setVisible on the handle of one name; a missing object has logged its warning and is
// skipped.
void setVisibleByName(Script_00_ginterface& gi, const std::string& name, int show) {
  if (OBJECT_HANDLE h = getObjectHandleByName(name)) gi.setVisible(h, show);
}

void applyList(Script_00_ginterface& gi, const ObjectList& list, int show) {
  for (const ObjectGroup& g : list)
    for (const char* name : g.names) {
      setVisibleByName(gi, name, show);
      // The zone follows its object's visibility, so the two are shown and hidden together.
      if (g.kind == Kind::WithZone) setVisibleByName(gi, zoneName(name), show);
    }
}

void addTask(Script_00_ginterface& gi, const TaskRow& row) {
  switch (row.adder) {
    case Adder::ShowInter:
      gi.taskAddShowInter(row.value);
      break;
    case Adder::Notify:
      gi.taskAddNotify(row.name, row.value, 0);
      break;
    case Adder::Dialog:
      gi.taskAddDialog(row.value);
      break;
    case Adder::DialogCustom:
      gi.taskAddDialogCustom();
      break;
    case Adder::LoadRoom:
      gi.taskAddLoadRoom(row.value);
      break;
    case Adder::SaveGame:
      gi.taskAddSaveGame();
      break;
    case Adder::ShowTask:
      gi.taskAddShowTask(row.value);
      break;
    case Adder::RemoveInv:
      gi.taskAddRemoveInv(row.value);
      break;
    case Adder::CutScene:
      gi.taskAddCutScene(row.name, row.value);
      break;
    case Adder::Pick: {
      // A refused slot takes no objects, so they never land on the task before it.
      __TASK* t = gi.nextFreeTask();
      if (!t) break;
      gi.taskInit(*t, TT_PICK, row.value);
      // Counted before the objects are added, because taskAddPikedObj and taskSetStartWithoutImage
      // look for the last counted task.
      ++gi.lastThread()->taskCount;
      for (const PickObject& o : row.objects) gi.taskAddPikedObj(o.name, o.room, 1, 0);
      gi.taskSetStartWithoutImage(1);
      break;
    }
  }
}

void addThreads(Script_00_ginterface& gi, const std::vector<ThreadRow>& rows) {
  for (const ThreadRow& row : rows) {
    // threadAdd returns nothing, so an unchanged count is how a refusal is noticed.
    const int before = gi.threadCount;
    gi.threadAdd(HELP_ON);
    if (gi.threadCount == before) continue;  // refused with its log line; its tasks would land on another thread
    gi.threadName(row.name);
    if (row.loops) gi.lastThread()->loop = 1;
    for (const TaskRow& task : row.tasks) addTask(gi, task);
  }
}

void runSteps(Script_00_ginterface& gi, const std::vector<Step>& steps, bool newGame, int progress) {
  for (const Step& s : steps) {
    // Steps marked NewGame are skipped after loading a save; the others run both times.
    if (s.when == When::NewGame && !newGame) continue;
    switch (s.action) {
      case Action::GiveItem:
        // An item tied to a progress value is given only on an exact match, unlike chapters, which
        // cover a range.
        if (s.atProgress == kAnyProgress || s.atProgress == progress) gi.invAddTask(s.item, 0, 1, 0, 0);
        break;
      case Action::Threads:
        addThreads(gi, s.threads);
        break;
      case Action::Hide:
        applyList(gi, s.objects, 0);
        break;
      case Action::Show:
        applyList(gi, s.objects, 1);
        break;
    }
  }
}

}  // namespace

void runScenario(Script_00_ginterface& gi, const Scenario& s) {
  const bool newGame = gi.getOptionI("load_from_save") == 0;
  // Read before any step runs, so a step that changed the variable would not alter which chapter
  // is chosen.
  const int progress = gi.getVarI("game_progress");
  if (s.neverChosenHint) gi.setHintNeverObject(getObjectHandleByName(s.neverChosenHint));
  runSteps(gi, s.before, newGame, progress);
  // When no chapter covers the progress, only the common steps have run.
  if (const Chapter* c = chooseChapter(s, progress)) runSteps(gi, c->steps, newGame, progress);
}

}  // namespace scenario
