/*
 * Builds the tables of threads, tasks and task objects that a scenario describes, and answers the
 * hint's questions about them. The adders work on the end of the table: threadAdd opens a thread,
 * task adders append to the last thread, and taskAddPikedObj and taskSetStartWithoutImage change
 * the last task, so the order of calls decides where things land. An adder takes the slot at the
 * current count, fills it and then raises the count. Growing an array can move its elements, so
 * pointers to threads, tasks or objects should not be held across further additions.
 */
#include "sc-hdr/ginterface/PlayThreads.h"

#include "base/Log.h"
#include "objects/ObjectLookup.h"
#include "scripts/CodeScript.h"
#include "services/OptionServices.h"

#include <cstdio>

// "room_az_door" becomes "room_door"; a name without the marker comes back unchanged.
String visualName(const String& name) {
  String visual = name;
  size_t at = visual.find("az_");
  if (at != String::npos) visual.erase(at, 3);
  return visual;
}

// Returns the slot just past the counted ones without counting it, so asking twice gives the same
// slot. With count 3 and three slots made, the array grows to four; with eight made, the old
// fourth slot is handed out with its former contents.
template <class T>
T* PlayThreads::slotAt(std::vector<T>& slots, int count, int limit, const char* what) {
  if (count < 0 || count >= limit) {
    printLog("\nWARNING: play threads: %s %d refused (at most %d)", what, count + 1, limit);
    return nullptr;
  }
  if (static_cast<size_t>(count) >= slots.size()) slots.resize(count + 1);
  return &slots[count];
}

// Tests both the count and the array size, since the two are kept separately and the count is a
// public field.
_PLAY_THREAD* PlayThreads::thread(int index) {
  if (index < 0 || index >= threadCount || static_cast<size_t>(index) >= threads.size()) return nullptr;
  return &threads[index];
}

__TASK* PlayThreads::task(int threadIndex, int taskIndex) {
  _PLAY_THREAD* t = thread(threadIndex);
  if (!t || taskIndex < 0 || taskIndex >= t->taskCount || static_cast<size_t>(taskIndex) >= t->tasks.size())
    return nullptr;
  return &t->tasks[taskIndex];
}

__TASK_OBJ* PlayThreads::taskObject(int threadIndex, int taskIndex, int objectIndex) {
  __TASK* k = task(threadIndex, taskIndex);
  if (!k || objectIndex < 0 || objectIndex >= k->objectCount || static_cast<size_t>(objectIndex) >= k->objects.size())
    return nullptr;
  return &k->objects[objectIndex];
}

// With no threads the index is -1, which thread() turns into null.
_PLAY_THREAD* PlayThreads::lastThread() { return thread(threadCount - 1); }

__TASK* PlayThreads::lastTask() {
  _PLAY_THREAD* t = lastThread();
  // A thread without tasks gives index -1 and so null; the search does not fall back to an earlier
  // thread.
  return t ? task(threadCount - 1, t->taskCount - 1) : nullptr;
}

__TASK* PlayThreads::nextFreeTask() {
  _PLAY_THREAD* t = lastThread();
  if (!t) {
    printLog("\nWARNING: play threads: a task added before any thread is refused");
    return nullptr;
  }
  return slotAt(t->tasks, t->taskCount, kMaxTasks, "task");
}

void PlayThreads::threadAdd(int help_state) {
  KRO_TRACE(" void threadAdd(int help_state = HELP_ON)");
  _PLAY_THREAD* t = slotAt(threads, threadCount, kMaxThreads, "thread");
  if (!t) return;
  // The id is the thread's index, so it is taken before the count rises.
  threadInit(*t, threadCount, help_state);
  ++threadCount;
}

// Resets the fields but leaves the task array in place; with taskCount at 0 its slots are refilled
// from the start. A currentTask of -1 means the thread has not started.
void PlayThreads::threadInit(_PLAY_THREAD& t, int id, int help_state) {
  KRO_TRACE(" void threadInit(_PLAY_THREAD &t, int id, int help_state)");
  t.taskCount = 0;
  t.currentTask = -1;
  t.id = id;
  t.helpState = help_state;
  t.activeForHelp = 0;
  t.name.clear();
  t.bonusTime = 0;
  t.loop = 0;
}

void PlayThreads::threadName(const char* name) {
  KRO_TRACE(" void threadName(char *name)");
  _PLAY_THREAD* t = lastThread();
  if (!t) {
    printLog("\nWARNING: play threads: a thread name given before any thread is ignored");
    return;
  }
  t->name = name ? name : "";
}

// Returns the first match, so a later thread with the same name is not reachable this way. A null
// name is searched as an empty one and finds the first unnamed thread.
_PLAY_THREAD* PlayThreads::getThread(const char* chName) {
  KRO_TRACE(" _PLAY_THREAD* getThread(char *chName)");
  const String wanted = chName ? chName : "";
  for (int i = 0; i < threadCount; ++i)
    if (threads[i].name == wanted) return &threads[i];
  return nullptr;
}

// Leaves name, param2 and the objects' handles, rooms and cameras alone, so an adder that depends
// on those must set them itself.
void PlayThreads::taskInit(__TASK& t, int task_type, int dialog_id) {
  KRO_TRACE(" void taskInit(__TASK &t, int task_type, int dialog_id)");
  t.state = kTaskInitialised;
  t.taskType = task_type;
  t.param = dialog_id;
  t.textureParts = 0;
  t.showOrSkip = 1;
  t.flyToInventory = 1;
  t.startWithoutImage = 0;
  t.keepObjects = 0;
  t.objectCount = 0;
  // Walks the slots made so far, not objectCount, which is already 0 here. Otherwise a reused slot
  // could carry an old done flag into the new task.
  for (__TASK_OBJ& o : t.objects) {
    o.done = 0;
    o.showFlag = 1;
    o.visualAction = 0;
    o.notifyTarget = 0;
    o.notifyParam = 0;
    o.conditionCount = 0;
  }
}

// Adds a task with num objects whose names derive from base_name. When given, rooms and cams must
// each hold at least num entries; when null, the slots keep the room and camera they had.
__TASK* PlayThreads::__TASKAddObjEx(int task_type, int param, const String& base_name, int num, int* rooms, int* cams,
                                    int show_on__TASK_start, int num_texture_parts) {
  KRO_TRACE(
      " __TASK* __TASKAddObjEx(int task_type, int param, const String &base_name, int num, int *rooms, int *cams, int "
      "show_on__TASK_start, int num_texture_parts)");
  // Checked before a slot is taken, so a refusal leaves the thread unchanged. Zero is accepted and
  // makes a task without objects.
  if (num < 0 || num > kMaxTaskObjects) {
    printLog("\nWARNING: play threads: a task of %d objects refused (at most %d)", num, kMaxTaskObjects);
    return nullptr;
  }
  __TASK* t = nextFreeTask();
  if (!t) return nullptr;
  taskInit(*t, task_type, param);
  t->showOrSkip = show_on__TASK_start;
  t->objectCount = num;
  t->textureParts = num_texture_parts;
  // Slots made here come after taskInit and start from the defaults in __TASK_OBJ, which match
  // what taskInit writes.
  if (t->objects.size() < static_cast<size_t>(num)) t->objects.resize(num);
  for (int i = 0; i < num; ++i) {
    String name = base_name;
    // Numbering starts at 1: "key" with num 3 gives "key_01", "key_02" and "key_03", while num 1
    // looks up "key" itself.
    if (num != 1) {
      char suffix[16];
      std::snprintf(suffix, sizeof suffix, "_%02d", i + 1);
      name += suffix;
    }
    __TASK_OBJ& o = t->objects[i];
    // The adders of tasks without an object pass no name: such a slot holds no object, and
    // nothing is looked up for it.
    const bool named = !name.empty();
    o.object = named ? getObjectHandleByName(name) : 0;
    o.hintObject = named ? getObjectHandleByName(name) : 0;
    o.helpVariable.clear();
    // -1 means no variable guards the hint for this object.
    o.helpValue = -1;
    o.visual = named ? getObjectHandleByName(visualName(name)) : 0;
    o.showFlag = show_on__TASK_start;
    if (rooms) o.room = rooms[i];
    if (cams) o.cam = cams[i];
  }
  // Counted only once filled; lastThread() cannot be null here because nextFreeTask succeeded.
  ++lastThread()->taskCount;
  return t;
}

// A null name makes a task with no objects, while an empty string still makes one object and
// performs the lookup. Callers rely on this difference: dialogs pass null, and cut scenes and
// notifications turn a null name into "".
__TASK* PlayThreads::addOneObjectTask(int task_type, int param, const char* name) {
  __TASK* t = nextFreeTask();
  if (!t) return nullptr;
  taskInit(*t, task_type, param);
  if (name) {
    if (t->objects.empty()) t->objects.resize(1);
    __TASK_OBJ& o = t->objects[0];
    o.object = getObjectHandleByName(name);
    o.hintObject = o.object;
    o.room = 0;
    o.cam = 0;
    t->objectCount = 1;
  }
  ++lastThread()->taskCount;
  return t;
}

void PlayThreads::taskAddCutScene(const char* name, int notify_prm) {
  KRO_TRACE(" void taskAddCutScene(char *name, int notify_prm)");
  addOneObjectTask(TT_CUT_SCENE, notify_prm, name ? name : "");
}

void PlayThreads::taskAddDialog(int dialog_id) {
  KRO_TRACE(" void taskAddDialog(int dialog_id)");
  addOneObjectTask(TT_DIALOG, dialog_id, nullptr);
}

void PlayThreads::taskAddDialogCustom() {
  KRO_TRACE(" void taskAddDialogCustom()");
  addOneObjectTask(TT_DIALOG_CUSTOM, 0, nullptr);
}

void PlayThreads::taskAddNotify(const char* name, int notify_prm, int skip) {
  KRO_TRACE(" void taskAddNotify(char *name, int notify_prm, int skip = 0)");
  // Replaces the 1 that taskInit put in showOrSkip; a refused task is skipped.
  if (__TASK* t = addOneObjectTask(TT_NOTIFY, notify_prm, name ? name : "")) t->showOrSkip = skip;
}

// Appends one object to the last task, so the task must already be counted in. Calls accumulate up
// to 16 objects, and a further one is refused with a log line.
void PlayThreads::taskAddPikedObj(const char* base_name, int room, int cam, int show_on__TASK_start) {
  KRO_TRACE(" void taskAddPikedObj(char *base_name, int room, int cam, int show_on__TASK_start)");
  __TASK* t = lastTask();
  if (!t) {
    printLog("\nWARNING: play threads: a picked object added before any task is refused");
    return;
  }
  t->textureParts = 2;
  printLog("\nthreads = %d task = %d p = %d", threadCount, lastThread()->taskCount, t->objectCount);
  __TASK_OBJ* o = slotAt(t->objects, t->objectCount, kMaxTaskObjects, "task object");
  if (!o) return;
  const String name = base_name ? base_name : "";
  o->object = getObjectHandleByName(name);
  o->hintObject = getObjectHandleByName(name);
  o->visual = getObjectHandleByName(visualName(name));
  o->helpVariable.clear();
  o->helpValue = -1;
  o->room = room;
  o->cam = cam;
  o->showFlag = show_on__TASK_start;
  ++t->objectCount;
}

void PlayThreads::taskSetStartWithoutImage(int start_pick_without_image) {
  KRO_TRACE(" void taskSetStartWithoutImage(int start_pick_without_image)");
  if (__TASK* t = lastTask()) t->startWithoutImage = start_pick_without_image;
}

// The adders of one nameless object: the general adder with an empty name, then param2.
void PlayThreads::taskAddLoadRoom(int room) {
  KRO_TRACE(" void taskAddLoadRoom(int room)");
  // The single nameless object still counts in objectCount, so taskIsAllPicked returns 0 until its
  // done flag is set.
  if (__TASK* t = __TASKAddObjEx(TT_LOAD_ROOM, 0, "", 1, nullptr, nullptr, 0, 0)) t->param2 = room;
}

void PlayThreads::taskAddRemoveInv(int inv) {
  KRO_TRACE(" void taskAddRemoveInv(int inv)");
  if (__TASK* t = __TASKAddObjEx(TT_REMOVE_INV, 0, "", 1, nullptr, nullptr, 0, 0)) t->param2 = inv;
}

void PlayThreads::taskAddSaveGame() {
  KRO_TRACE(" void taskAddSaveGame()");
  __TASKAddObjEx(TT_SAVE_GAME, 0, "", 1, nullptr, nullptr, 0, 0);
}

void PlayThreads::taskAddShowInter(int show) {
  KRO_TRACE(" void taskAddShowInter(int show)");
  if (__TASK* t = __TASKAddObjEx(TT_SHOW_INTER, 0, "", 1, nullptr, nullptr, 0, 0)) t->param2 = show;
}

void PlayThreads::taskAddShowTask(int task) {
  KRO_TRACE(" void taskAddShowTask(int task)");
  // The number travels in param here, not in param2 as for the room, inventory and interface
  // adders.
  __TASKAddObjEx(TT_SHOW_TASK, task, "", 1, nullptr, nullptr, 0, 0);
}

// ---------------------------------------------------------------------------------
// The current task and the hint's tests

__TASK* PlayThreads::currentTaskOf(_PLAY_THREAD& t) {
  if (t.currentTask < 0 || t.currentTask >= t.taskCount || static_cast<size_t>(t.currentTask) >= t.tasks.size())
    return nullptr;
  return &t.tasks[t.currentTask];
}

// Adds up the done flags, which must therefore be 0 or 1: two done out of three gives 2 against 3
// and returns 0. A task without objects counts as all picked.
int PlayThreads::taskIsAllPicked(__TASK& t) {
  int done = 0;
  for (int i = 0; i < t.objectCount; ++i) done += t.objects[i].done;
  return done == t.objectCount ? 1 : 0;
}

// One object still needing help is enough. The thread must be active for help, have a nonzero
// helpState and stand on a valid task.
int PlayThreads::threadNeedHelp(_PLAY_THREAD* th) {
  if (!th) return 0;
  printLog("check thread %s %d\n", th->name.c_str(), th->activeForHelp);
  __TASK* k = currentTaskOf(*th);
  if (th->activeForHelp == 0 || !k || th->helpState == 0) return 0;
  printLog("check tasks\n");
  for (int n = 0; n < k->objectCount; ++n)
    if (taskNeedHelp(k, n) == 1) return 1;
  return 0;
}

int PlayThreads::taskNeedHelp(__TASK* ta, int n) {
  if (!ta || n < 0 || n >= ta->objectCount) return 0;
  const int type = ta->taskType;
  // For other task types the hint has nothing to point the player at.
  if (type != TT_CLICK && type != TT_PICK && type != TT_USE && type != TT_NOTIFY_ECHO) return 0;
  const __TASK_OBJ& o = ta->objects[n];
  // The guard is an equality test: with helpValue 2 the object is passed over while its variable
  // reads 1. Since -1 switches the test off, it cannot be used as a value to wait for.
  if (o.helpValue != -1) {
    printLog("check %d , %d\n", n, o.helpValue);
    if (OptionServices::getVarI(o.helpVariable) != o.helpValue) return 0;
  }
  return o.done == 0 ? 1 : 0;
}
