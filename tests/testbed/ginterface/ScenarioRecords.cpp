/*
 * Turns the live play threads and the scenario tables into short texts that tests can compare, and
 * reloads the start scene so that a scenario runs again. taskText words one task, threadText
 * gathers a thread's tasks, and threadDifferences sets them against the wanted list. A reload
 * stores the location and progress first, then deletes and loads the scene, and waits for a new
 * game interface to tick. The scene helpers take node names from a file and look for live objects
 * of those names, so that scene must be loaded.
 */
#include "ScenarioRecords.h"

#include "GameRunner.h"
#include "SceneXml.h"
#include "TestSupport.h"
#include "app/GameApp.h"
#include "objects/GameObject.h"
#include "probes/Tasks.h"
#include "sc-hdr/ginterface/PlayThreads.h"
#include "sc-hdr/tables/Scenario.h"
#include "services/ObjectServices.h"

#include <cstdint>

namespace tb {

namespace {

std::string nameOf(OBJECT_HANDLE h) {
  String name;
  if (h) ObjectServices::getObjName(h, name);
  return name.empty() ? "?" : name;
}

// Only values that differ from the scenarios' usual ones are added: camera 1, show flag 0, the
// zone as its own hint, no image at the start and 2 texture parts stay unsaid. Zone X in room 2
// with camera 3 reads "X@2 cam=3".
std::string pickText(const __TASK& t) {
  std::string s = "pick " + std::to_string(t.param);
  for (int i = 0; i < t.objectCount; ++i) {
    const __TASK_OBJ& o = t.objects[i];
    const std::string name = nameOf(o.object);
    s += " " + name + "@" + std::to_string(o.room);
    if (o.cam != 1) s += " cam=" + std::to_string(o.cam);
    if (o.showFlag != 0) s += " show=" + std::to_string(o.showFlag);
    if (o.hintObject != o.object) s += " hint=" + nameOf(o.hintObject);
    // The usual visual is the object whose name visualName makes from the zone's, such as
    // 01_15_crystal_01 for 01_15_az_crystal_01. Handles are compared, and a name is written only
    // for another object.
    if (o.visual != getObjectHandleByName(visualName(name))) s += " visual=" + nameOf(o.visual);
  }
  if (t.startWithoutImage != 1) s += " with image";
  if (t.textureParts != 2) s += " parts=" + std::to_string(t.textureParts);
  return s;
}

// Which field holds the number depends on the type: param for some, param2 for others. Notify and
// cut scene tasks read objects[0], so they must have at least one object.
std::string taskText(const __TASK& t) {
  switch (t.taskType) {
    case TT_SAVE_GAME:
      return "save";
    case TT_NOTIFY:
      return "notify " + nameOf(t.objects[0].object) + " " + std::to_string(t.param) +
             (t.showOrSkip ? " skip=" + std::to_string(t.showOrSkip) : "");
    case TT_CUT_SCENE:
      return "cut " + nameOf(t.objects[0].object) + " " + std::to_string(t.param);
    case TT_DIALOG:
      return "dialog " + std::to_string(t.param);
    case TT_DIALOG_CUSTOM:
      return "dialogcustom";
    case TT_SHOW_TASK:
      return "showtask " + std::to_string(t.param);
    case TT_REMOVE_INV:
      return "removeinv " + std::to_string(t.param2);
    case TT_SHOW_INTER:
      return "inter " + std::to_string(t.param2);
    case TT_LOAD_ROOM:
      return "loadroom " + std::to_string(t.param2);
    case TT_PICK:
      return pickText(t);
    default:
      return "type " + std::to_string(t.taskType);
  }
}

}  // namespace

ThreadText threadText(PlayThreads& gi, int thread) {
  ThreadText out{"?", false, {}};
  const _PLAY_THREAD* t = gi.thread(thread);
  // With no thread at this index the name stays "?" and the task list empty, so threadDifferences
  // reports it as differences instead of failing.
  if (!t) return out;
  out.name = t->name;
  out.loops = t->loop != 0;
  for (int i = 0; i < t->taskCount; ++i) out.tasks.push_back(taskText(t->tasks[i]));
  return out;
}

std::string threadDifferences(PlayThreads& gi, const std::vector<ThreadText>& want) {
  std::string out;
  if (gi.threadCount != static_cast<int>(want.size()))
    out += "threads: " + std::to_string(gi.threadCount) + ", want " + std::to_string(want.size()) + "\n";
  // Runs over the wanted threads only; surplus live threads show up just in the count line above.
  for (size_t i = 0; i < want.size(); ++i) {
    const ThreadText got = threadText(gi, static_cast<int>(i));
    const std::string at = "thread " + std::to_string(i);
    if (got.name != want[i].name) out += at + " name: " + got.name + ", want " + want[i].name + "\n";
    if (got.loops != want[i].loops) out += at + (want[i].loops ? " does not loop\n" : " loops\n");
    if (got.tasks.size() != want[i].tasks.size())
      out +=
          at + " tasks: " + std::to_string(got.tasks.size()) + ", want " + std::to_string(want[i].tasks.size()) + "\n";
    // Stops at the shorter list: with 3 tasks read and 5 wanted, tasks 0 to 2 are compared and the
    // count line tells of the rest.
    for (size_t k = 0; k < got.tasks.size() && k < want[i].tasks.size(); ++k)
      if (got.tasks[k] != want[i].tasks[k])
        out += at + " task " + std::to_string(k) + ": " + got.tasks[k] + ", want " + want[i].tasks[k] + "\n";
  }
  return out;
}

std::vector<std::string> itemsGiven(const scenario::Scenario& s) {
  std::vector<std::string> out;
  auto scan = [&](const std::vector<scenario::Step>& steps, const std::string& range) {
    for (const scenario::Step& step : steps) {
      if (step.action != scenario::Action::GiveItem) continue;
      std::string text = std::to_string(step.item) + "@" + range;
      // A step tied to one progress value names it too: item 159 at 81 in chapter 80-82 gives
      // "159@80-82 at 81".
      if (step.atProgress != scenario::kAnyProgress) text += " at " + std::to_string(step.atProgress);
      if (step.when == scenario::When::Always) text += " always";
      out.push_back(text);
    }
  };
  scan(s.before, "any");
  for (const scenario::Chapter& c : s.chapters)
    scan(c.steps, std::to_string(c.fromProgress) + "-" + std::to_string(c.toProgress));
  return out;
}

int missingObjects(const std::string& log) { return occurrences(log, "Can't find object ["); }

bool recreateLocation(int loc, int progress, int loadFromSave) {
  // These must be set before the reload, because the new interface runs its scenario while it is
  // created. They keep their values afterwards.
  g_app.options.setVarI("cur_loc", loc);
  g_app.options.setVarI("game_progress", progress);
  g_app.options["load_from_save"].text = std::to_string(loadFromSave);
  return recreateGameInterface();
}

bool recreateGameInterface() {
  CGameObject* old = GameRunner::object("00_game_interface");
  // The old and new interfaces have the same name, so the serial tells them apart; without it the
  // wait below could end on the old one. 0 stands for no old interface.
  const std::uint32_t before = old ? old->serial() : 0;
  requestSceneDelete();
  requestSceneLoad("start.scene");
  return GameRunner::framesUntil(
      [&] {
        CGameObject* o = GameRunner::object("00_game_interface");
        return o && o->serial() != before && readout::gameInterfaceTickTimer() > 0;
      },
      200);
}

std::vector<std::string> sceneNodeNames(const std::string& sceneFile) {
  std::vector<std::string> names;
  sx::Scene scene;
  if (!scene.parse(kt::readFile(sceneFile))) return names;
  // Finds named nodes at any depth and skips those without a name. A file that does not parse
  // gives an empty list, so the two functions below then do nothing or return nothing.
  for (const pugi::xpath_node& n : scene.element().select_nodes(".//node[@name]"))
    names.push_back(n.node().attribute("name").value());
  return names;
}

void setSceneVisible(const std::string& sceneFile, bool visible) {
  for (const std::string& name : sceneNodeNames(sceneFile))
    if (OBJECT_HANDLE h = GameRunner::handle(name)) ObjectServices::setVisible(h, visible ? 1 : 0);
}

std::vector<std::string> sceneObjects(const std::string& sceneFile, bool visible) {
  std::vector<std::string> names;
  for (const std::string& name : sceneNodeNames(sceneFile)) {
    const OBJECT_HANDLE h = GameRunner::handle(name);
    // A name without a live object is left out of both the visible and the hidden list, so the two
    // together can be shorter than sceneNodeNames.
    if (h && (ObjectServices::isObjVisible(h) != 0) == visible) names.push_back(name);
  }
  return names;
}

}  // namespace tb
