/*
 * Chooses the object the hint points at, first from a table of rows matched against game
 * variables, then at random among the threads that need help. search tries byScenario, which may
 * pass a thread's first task on to fromTask; if that yields nothing, search draws a thread and
 * then one of its objects. Results leave through reference parameters that are untouched on
 * failure, so callers set defaults first; reveal is the exception and is cleared at the start.
 * Random draws are made only from lists already found to be non-empty.
 */
#include "sc-hdr/ginterface/HintSearch.h"

#include "base/Log.h"
#include "objects/ObjectLookup.h"
#include "sc-hdr/tables/HintTargets.h"
#include "services/ObjectServices.h"
#include "services/OptionServices.h"

#include <cstddef>

namespace hint {

namespace {

String nameOf(OBJECT_HANDLE h) {
  String name;
  ObjectServices::getObjName(h, name);
  return name;
}

int randomIndex(std::size_t size) {
  // The size must not be 0, as the remainder would divide by it. Casting to an unsigned type first
  // keeps a negative random value from giving a negative index.
  return static_cast<int>(static_cast<std::size_t>(ObjectServices::randomValue()) % size);
}

}  // namespace

// An item that is not on the panel gives 1 here and 0 in itemReady, so the two are not opposites.
int itemNotWaiting(const std::vector<Slot>& panel, int id) {
  for (const Slot& it : panel)
    if (it.occupied != 0 && it.itemId == id && it.ready == 0) return 0;
  return 1;
}

int itemReady(const std::vector<Slot>& panel, int id) {
  for (const Slot& it : panel)
    if (it.occupied != 0 && it.itemId == id && it.ready != 0) return 1;
  return 0;
}

// The result holds indices into ta->objects, not handles.
std::vector<int> objectsNeedingHelp(__TASK* ta, bool forSearch, OBJECT_HANDLE never) {
  std::vector<int> v;
  if (!ta) return v;
  for (int n = 0; n < ta->objectCount; ++n) {
    if (PlayThreads::taskNeedHelp(ta, n) != 1) continue;
    const OBJECT_HANDLE h = ta->objects[n].hintObject;
    if (forSearch && (h == 0 || h == never)) continue;
    v.push_back(n);
  }
  return v;
}

int fromTask(const PlayThreads& threads, __TASK* ta, int& r, int& c, OBJECT_HANDLE& obj) {
  TraceGuard trace(__LINE__, threads.traceHeader(),
                   " int GetHelpObjFromTask(__TASK *ta, int &r, int &c, OBJECT_HANDLE &obj)");
  // With forSearch off, nothing is filtered by handle, so the object drawn here may have a handle
  // of 0.
  const std::vector<int> objects = objectsNeedingHelp(ta, false, 0);
  if (objects.empty()) return 0;
  const __TASK_OBJ& o = ta->objects[objects[randomIndex(objects.size())]];
  r = o.room;
  c = o.cam;
  obj = o.hintObject;
  return 1;
}

int byScenario(PlayThreads& threads, int& r, int& c, OBJECT_HANDLE& obj, int& id, OBJECT_HANDLE& reveal,
               int sideEffects) {
  TraceGuard trace(__LINE__, threads.traceHeader(),
                   " int GetHelpObjByScenario(int &r, int &c, OBJECT_HANDLE &obj, int &id)");
  // Cleared before any return, so an object revealed by an earlier hint does not carry over.
  reveal = 0;
  const int progress = OptionServices::getVarI("game_progress");
  auto holds = [&](const HintTest& t) {
    switch (t.op) {
      case HintTest::kNone:
        return true;
      case HintTest::kStepsLeft: {
        _PLAY_THREAD* steps = threads.getThread("steps");
        return steps && steps->taskCount > 0 && PlayThreads::taskIsAllPicked(steps->tasks[0]) == 0;
      }
      default:
        break;
    }
    // A non-zero item is appended to the variable's name: var abc with item 5 reads abc5.
    const int v = OptionServices::getVarI(t.item != 0 ? String(t.var) + std::to_string(t.item) : String(t.var));
    if (t.op == HintTest::kSet) return v != 0;
    return v >= t.lo && v <= t.hi;
  };
  for (std::size_t i = 0; i < kHintRuleCount; ++i) {
    const HintRule& row = kHintRules[i];
    if (progress < row.fromProgress || progress > row.toProgress) continue;
    bool all = true;
    for (const HintTest& t : row.tests.t) all = all && holds(t);
    // A row normally applies when all its tests hold; with anyFails set it applies when at least
    // one does not. The first row that applies decides, so the table's order matters.
    if (all == row.anyFails) continue;
    // This row ends the table walk, leaving search to fall back on the threads.
    if (row.kind == HintRule::kNoRule) return 0;
    if (row.kind == HintRule::kFromThread) {
      _PLAY_THREAD* th = threads.getThread(row.target);
      if (!th || th->taskCount == 0) {
        printLog("\nHELP: no thread [%s] to show", row.target);
        return 0;
      }
      // Takes the thread's first task, whichever one is current, and leaves id as the caller set
      // it.
      return fromTask(threads, &th->tasks[0], r, c, obj);
    }
    if (sideEffects != 0 && row.hideObject && OptionServices::getVarI("cur_room") == row.hideRoom)
      ObjectServices::setVisible(getObjectHandleByName(row.hideObject), 0);
    r = row.room;
    c = 1;
    obj = getObjectHandleByName(row.target);
    if (row.item != 0) id = row.item;
    if (row.revealed) reveal = getObjectHandleByName(row.revealed);
    return 1;
  }
  return 0;
}

int search(PlayThreads& threads, OBJECT_HANDLE never, const std::vector<Slot>& panel, int& r, int& c,
           OBJECT_HANDLE& obj, int& id, OBJECT_HANDLE& reveal, int sideEffects) {
  TraceGuard trace(__LINE__, threads.traceHeader(), " void getHelpObj(int &r, int &c, OBJECT_HANDLE &obj, int &id)");
  if (byScenario(threads, r, c, obj, id, reveal, sideEffects) == 1) {
    printLog("\n HELP OBJ %s", nameOf(obj).c_str());
    return 1;
  }
  // The threads with an object the hint may show; a use task whose item waits on the
  // panel, not yet ready, is no help.
  std::vector<int> candidates;
  for (int t = 0; t < threads.threadCount; ++t) {
    if (PlayThreads::threadNeedHelp(&threads.threads[t]) == 0) continue;
    __TASK* k = PlayThreads::currentTaskOf(threads.threads[t]);
    if (k->taskType == TT_USE && itemNotWaiting(panel, k->param) == 0) continue;
    if (!objectsNeedingHelp(k, true, never).empty()) candidates.push_back(t);
  }
  if (candidates.empty()) {
    printLog("\nHELP: no thread needs help");
    return 0;
  }
  // The thread is drawn first and the object second, so objects are not equally likely: with two
  // threads of one and four objects, the lone object has a chance of 1/2 and each of the others
  // 1/8.
  const int t = candidates[randomIndex(candidates.size())];
  __TASK* k = PlayThreads::currentTaskOf(threads.threads[t]);
  // Same filter as in the candidate loop, so the list holds at least one object.
  const std::vector<int> objects = objectsNeedingHelp(k, true, never);
  const int n = objects[randomIndex(objects.size())];
  const __TASK_OBJ& o = k->objects[n];
  r = o.room;
  c = o.cam;
  obj = o.hintObject;
  if (k->taskType == TT_USE && itemReady(panel, k->param) == 1) id = k->param;
  printLog("\nHelp `%s` thread-%d pick-%d\n", nameOf(obj).c_str(), t, n);
  return 1;
}

}  // namespace hint
