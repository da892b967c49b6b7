// Task execution and the progress of the play threads: how a thread starts or comes back
// from the saved game, how each task type starts, completes and ends, and how a thread
// runs on through the tasks that complete at once.
#include "sc-hdr/00_ginterface.h"

#include "base/Log.h"
#include "objects/ObjectLookup.h"
#include "sc-hdr/Notify.h"

#include <cstdio>
#include <string>

namespace {

// Zones report a click, a pick or a use with this notify.
constexpr int kSlotCount = 10;

// Id 3 with "_cur__TASK" gives "thread_03_cur__TASK". incTask and setThreadActiveForHelp write
// under these names and loadTask reads them back, so another format would lose the progress of
// existing saves.
std::string threadVar(int id, const char* suffix) {
  char b[64];
  std::snprintf(b, sizeof b, "thread_%02d%s", id, suffix);
  return b;
}

void logCompleted(const _PLAY_THREAD& t, const __TASK& k) {
  printLog("\n\n* * * * * *Task (type: %d) @%d (thread %d) complete!", k.taskType, t.currentTask, t.id);
}

}  // namespace

// A null handle matches nothing, not even an empty object entry, so the empty notify that
// threadNext offers cannot complete a task that waits for one of its objects.
bool Script_00_ginterface::isTaskObject(const __TASK& t, OBJECT_HANDLE who) {
  if (who == 0) return false;
  for (int i = 0; i < t.objectCount && static_cast<size_t>(i) < t.objects.size(); ++i)
    if (t.objects[i].object == who) return true;
  return false;
}

// ---------------------------------------------------------------------------------
// Threads

void Script_00_ginterface::threadStart(_PLAY_THREAD& t) {
  KRO_TRACE(" void threadStart(_PLAY_THREAD &t)");
  // An index of 0 or more means that the thread has begun; a fresh one has to hold -1, which
  // incTask raises to 0. A second start only logs, so the start effects of the running task are
  // not repeated.
  if (t.currentTask >= 0) {
    const __TASK* k = currentTaskOf(t);
    printLog("\n\n* * * You've already trying to start thread!!! (type: %d) @%d (thread %d) started!",
             k ? k->taskType : 0, t.currentTask, t.id);
    return;
  }
  // A loaded thread keeps the index that loadTask restores, and the task there is started again
  // below; a new thread steps to its first task with help switched off.
  if (getOptionI("load_from_save") != 0) {
    loadTask(t);
  } else {
    incTask(t);
    setThreadActiveForHelp(t.id, 0);
  }
  if (__TASK* k = currentTaskOf(t)) {
    taskStart(*k);
    printLog("\n\n* * * Task (type: %d) @%d (thread %d) started!", k->taskType, t.currentTask, t.id);
  }
}

void Script_00_ginterface::threadCheckForNextStep(_PLAY_THREAD& t, int param, OBJECT_HANDLE who, int lastId) {
  KRO_TRACE(" void threadCheckForNextStep(_PLAY_THREAD &t, int param, OBJECT_HANDLE who, int lastId)");
  __TASK* k = currentTaskOf(t);
  // The check does work of its own: for clicks, picks and uses it marks and hides objects even
  // when it answers 0, so offering the same notify twice is not neutral.
  if (!k || taskCheckForComplete(*k, param, who, lastId) != 1) return;
  logCompleted(t, *k);
  threadNext(t, lastId);
}

// A loop, not a recursion: each task of the chain is ended, the next started and offered
// an empty notify, until one waits. A looping thread whose tasks all complete at once
// would run for ever; it stops after one whole lap. The count is kept on the thread, so
// that a fake click, which runs the threads' tests from inside a start, counts in the
// same chain.
void Script_00_ginterface::threadNext(_PLAY_THREAD& t, int lastId) {
  KRO_TRACE(" void threadNext(_PLAY_THREAD &t, int lastId)");
  // The task that brings an outer call here waited for its answer: only the tasks that
  // complete at once inside the chain count toward a lap.
  const bool nested = t.chainDepth > 0;
  if (!nested) t.chainEnded = 0;
  ++t.chainDepth;
  bool first = true;
  while (__TASK* k = currentTaskOf(t)) {
    taskEnd(*k);
    // Example with three looping tasks: a click completes task 0, which is not counted; then 1, 2
    // and 0 end at once, the count reaches 3 and the thread stops. In a nested call the first task
    // counts too, since it completed inside the chain.
    if (nested || !first) ++t.chainEnded;
    first = false;
    incTask(t);
    if (t.loop != 0 && t.chainEnded >= t.taskCount && currentTaskOf(t)) {
      printLog("\n\n* * * Thread %d: its tasks all completed at once for a whole lap; the thread stops", t.id);
      // Set directly, because incTask would wrap a looping thread back to 0. The index taskCount
      // means finished, and storing it keeps the thread finished after a load.
      t.currentTask = t.taskCount;
      setVarI(threadVar(t.id, "_cur__TASK"), t.currentTask);
      break;
    }
    k = currentTaskOf(t);
    if (!k) break;
    taskStart(*k);
    // A fake click may have moved the thread on inside that start.
    k = currentTaskOf(t);
    // The empty notify satisfies the types that have nothing to wait for, and TT_WAIT_VAR if its
    // variable already holds the value. A task that needs a click or an answer ends the chain
    // here.
    if (!k || taskCheckForComplete(*k, 0, 0, lastId) != 1) break;
    logCompleted(t, *k);
  }
  // The loop is left by break, not by return, so that this line is reached. A depth left above 0
  // would make each later call look nested, and chainEnded would no longer be reset.
  --t.chainDepth;
}

// With 4 tasks and loop 1, index 3 goes to 4 and wraps to 0; without the loop it stays at 4, which
// ends the thread. The variable is written at each step, so that it follows the index.
void Script_00_ginterface::incTask(_PLAY_THREAD& t) {
  KRO_TRACE(" void incTask(_PLAY_THREAD &t)");
  ++t.currentTask;
  if (t.loop == 1 && t.currentTask == t.taskCount) t.currentTask = 0;
  setVarI(threadVar(t.id, "_cur__TASK"), t.currentTask);
}

// Keeps the variable and the thread's field equal. Callers pass a thread's id (threadStart) or its
// index in threads (showTask, taskStart), so the two have to be the same number.
void Script_00_ginterface::setThreadActiveForHelp(int thread, int state) {
  KRO_TRACE(" void setThreadActiveForHelp(int t, int state = 1)");
  setVarI(threadVar(thread, "_active_for_help"), state);
  if (_PLAY_THREAD* t = this->thread(thread)) t->activeForHelp = state;
}

// A saved index the thread cannot hold (a damaged or edited save) ends the thread.
void Script_00_ginterface::loadTask(_PLAY_THREAD& t) {
  KRO_TRACE(" void loadTask(_PLAY_THREAD &t)");
  t.currentTask = getVarI(threadVar(t.id, "_cur__TASK"));
  t.activeForHelp = getVarI(threadVar(t.id, "_active_for_help"));
  // An index equal to taskCount is allowed: of 4 tasks the values 0 to 4 pass, 4 being a finished
  // thread.
  if (t.currentTask < 0 || t.currentTask > t.taskCount) {
    printLog("\nWARNING: thread %d: the saved task %d is not one of its %d tasks; the thread ends", t.id, t.currentTask,
             t.taskCount);
    t.currentTask = t.taskCount;
    return;
  }
  __TASK* k = currentTaskOf(t);
  if (!k) return;
  const bool pick = k->taskType == TT_PICK;
  if (!pick && k->taskType != TT_USE) return;
  // The done marks are rebuilt from the objects' own "picked" and "used" parameters, which
  // taskPickSteps and taskUseSteps set. Part numbers start at 1, as there: object 0 is part 1.
  for (int i = 0; i < k->objectCount; ++i) {
    __TASK_OBJ& o = k->objects[i];
    if (getObjParamI(o.object, pick ? "picked" : "used") == 0) continue;
    o.done = 1;
    if (pick && k->textureParts > 2) invAddTaskPart(k->param, i + 1);
  }
}

// ---------------------------------------------------------------------------------
// Tasks

void Script_00_ginterface::taskStart(__TASK& t) {
  // Performs the opening effects of a task; whether it is complete is asked separately in
  // taskCheckForComplete. Types that do all their work here answer 1 there, while the waiting
  // types without a case here need no opening effect.
  KRO_TRACE(" void taskStart(__TASK &t)");
  t.state = kTaskStarted;
  const int count = t.objectCount;
  switch (t.taskType) {
    case TT_CLICK:
      for (int i = 0; i < count; ++i)
        if (t.objects[i].showFlag != 0) setVisible(t.objects[i].object, t.objects[i].showFlag);
      break;
    case TT_PICK:
    case TT_USE:
      // With startWithoutImage set, the item stays off the panel until the first click on one of
      // the objects, when taskPickSteps calls showTask.
      if (t.taskType == TT_PICK && t.startWithoutImage == 0) invAddTask(t.param, count, 0, count > 1 ? 1 : 0, 0);
      for (int i = 0; i < count; ++i) {
        if (t.objects[i].showFlag == 0) continue;
        setVisible(t.objects[i].object, t.objects[i].showFlag);
        sendNotify(t.objects[i].object, 0, 100);
      }
      break;
    case TT_DIALOG:
    case TT_DIALOG_CUSTOM:
      invDisable(1);
      menuHide(0);
      menuHide(5);
      menuHide(1);
      if (IsNeedSkipDialogButton(t.param) == 1) menuShow(4);
      // The number is written into the task itself, because taskCheckForComplete compares the
      // answer of the dialogs with t.param.
      if (t.taskType == TT_DIALOG_CUSTOM) t.param = getVarI("dialog_custom");
      deactivateWhile(getObjectHandleByName(notify::kDialogs), t.param, 1);
      break;
    case TT_NOTIFY:
      // With showOrSkip set the notify carries no sender and the task completes at once; otherwise
      // the owner is the sender, and the task waits for a nonzero notify from one of its objects.
      for (int i = 0; i < count; ++i) sendNotify(t.objects[i].object, t.showOrSkip != 0 ? 0 : owner, t.param);
      break;
    case TT_VISIBILITY:
      // Here a showFlag of 0 counts as well and hides the object, whereas clicks, picks and uses
      // skip such an entry.
      for (int i = 0; i < count; ++i) setVisible(t.objects[i].object, t.objects[i].showFlag);
      break;
    case TT_CUT_SCENE:
      menuHide(0);
      menuHide(5);
      menuHide(1);
      setMouseCursor(-1);
      for (int i = 0; i < count; ++i) sendNotify(t.objects[i].object, owner, t.param);
      break;
    case TT_REMOVE_ITEM:
      invRemoveTask(t.param);
      break;
    case TT_SHOW_TASK:
      showTask(t);
      break;
    case TT_FAKE_CLICK:
      // This runs the threads' tests before it returns, so the thread that owns t may already be
      // at a later task afterwards.
      gameOnNotify(notify::gi::kCounted, t.param);
      break;
    case TT_HELP_THREAD:
      for (int i = 0; i < threadCount; ++i)
        if (threads[i].name == t.name) setThreadActiveForHelp(i, t.param);
      break;
    case TT_SET_VAR:
      setVarI(t.name, t.param);
      break;
    case TT_NOTIFY_ECHO:
      for (int i = 0; i < count; ++i) sendNotify(t.objects[i].object, owner, t.param);
      break;
    case TT_JOURNAL:
      openJournal(t.param);
      break;
    case TT_REMOVE_INV:
      // The pointer is emptied along with the slot, whichever item it carries, so that the removed
      // item cannot be used on the next click.
      invRemoveTask(t.param2);
      pointerItem = 0;
      lastItem = 0;
      dragState = DRAG_NONE;
      break;
    case TT_LOAD_ROOM:
      // A param2 below 100 is a room, turned into its move by roomMove; from 100 on it is passed
      // as it is. Unlike TT_CAMERA, the task then accepts whatever number the camera manager
      // answers with.
      deactivateWhile(getObjectHandleByName(notify::kCamMove),
                      t.param2 < 100 ? notify::cam::roomMove(t.param2) : t.param2, 1);
      setMouseCursor(-1);
      break;
    case TT_CURSOR:
      setMouseCursor(t.param2 != 0 ? 0 : -1);
      break;
    case TT_CAMERA:
      // Worked out at the start because it depends on the current room: room 7 with param2 3 gives
      // kRoomMove + 703. It is kept in t.param, since the answer has to carry the same number.
      t.param = notify::cam::kRoomMove + getVarI("cur_room") * 100 + t.param2;
      deactivateWhile(getObjectHandleByName(notify::kCamMove), t.param, 1);
      break;
    case TT_SHOW_INTER:
      if (t.param2 != 0) {
        interfaceHidden = 0;
        menuShow(0);
        menuShow(5);
      } else {
        menuHide(0);
        menuHide(5);
        interfaceHidden = 1;
      }
      break;
    case TT_SAVE_GAME:
      SaveParams();
      sendNotifyByName(notify::kInterface, 100, owner);
      break;
    default:
      break;
  }
}

// Answers 1 when the notify completes the task. Clicks, picks and uses first apply the notify to
// their objects, then ask whether all are done; an unknown type answers 0 and holds its thread.
int Script_00_ginterface::taskCheckForComplete(__TASK& t, int param, OBJECT_HANDLE who, int lastId) {
  KRO_TRACE(" int taskCheckForComplete(__TASK &t, int param, OBJECT_HANDLE who, int lastId)");
  switch (t.taskType) {
    case TT_CLICK:
      // A click counts only with an empty pointer: a lastId other than 0 means that an item was
      // being used.
      if (param != notify::gi::kCounted || who == 0 || lastId != 0) return 0;
      taskClickSteps(t, who);
      return taskIsAllPicked(t);
    case TT_PICK:
      if (param != notify::gi::kCounted || !isTaskObject(t, who)) return 0;
      taskPickSteps(t, who);
      return taskIsAllPicked(t);
    case TT_USE:
      if (param != notify::gi::kCounted || who == 0) return 0;
      taskUseSteps(t, who, lastId);
      if (taskIsAllPicked(t) == 0) return 0;
      // The item leaves the pointer only after the last target, so one item can serve a task with
      // several targets.
      itemDetachFromMouse2();
      return 1;
    case TT_DIALOG:
    case TT_DIALOG_CUSTOM:
      return param != 0 && param == t.param && who != 0 && who == getObjectHandleByName(notify::kDialogs) ? 1 : 0;
    case TT_WAIT_NOTIFY:
    case TT_CUT_SCENE:
      return param != 0 && isTaskObject(t, who) ? 1 : 0;
    case TT_NOTIFY:
      return t.showOrSkip != 0 || (param != 0 && isTaskObject(t, who)) ? 1 : 0;
    case TT_WAIT_VAR:
      return getVarI(t.name) == t.param ? 1 : 0;
    case TT_NOTIFY_ECHO:
      return param != 0 && param == t.param && isTaskObject(t, who) ? 1 : 0;
    // Without a camera manager in the scene nothing completes these: a notify without a
    // sender is not its answer.
    case TT_LOAD_ROOM:
      return who != 0 && who == getObjectHandleByName(notify::kCamMove) ? 1 : 0;
    case TT_CAMERA:
      return who != 0 && who == getObjectHandleByName(notify::kCamMove) && param == t.param ? 1 : 0;
    case TT_VISIBILITY:
    case TT_REMOVE_ITEM:
    case TT_SHOW_TASK:
    case TT_FAKE_CLICK:
    case TT_HELP_THREAD:
    case TT_SET_VAR:
    case TT_JOURNAL:
    case TT_REMOVE_INV:
    case TT_CURSOR:
    case TT_SHOW_INTER:
    case TT_SAVE_GAME:
      return 1;
    default:
      return 0;
  }
}

void Script_00_ginterface::taskEnd(__TASK& t) {
  KRO_TRACE(" void taskEnd(__TASK &t)");
  t.state = kTaskEnded;
  switch (t.taskType) {
    case TT_CLICK:
      if (t.keepObjects != 0) break;
      for (int i = 0; i < t.objectCount; ++i)
        if (t.objects[i].object != 0) setVisible(t.objects[i].object, 0);
      break;
    case TT_PICK:
      // Task item 103 sets "item103", which a later condition can read through conditionCheck.
      setVarI("item" + std::to_string(t.param), 1);
      break;
    case TT_USE: {
      vec3 nowhere{0, 0, 0};
      invFlyTo(t.param, nowhere);
      invRemoveTask(t.param);
      lastItem = 0;
      break;
    }
    case TT_DIALOG:
    case TT_DIALOG_CUSTOM:
      invDisable(0);
      menuHide(4);
      // The menus hidden by taskStart come back, but menus 0 and 5 stay hidden during a mini game.
      if (IsMiniGame() == 0) {
        menuShow(0);
        menuShow(5);
      }
      if (IsNeedBackButton() == 1) menuShow(1);
      break;
    case TT_WAIT_NOTIFY:
      menuShow(0);
      menuShow(5);
      menuHide(1);
      if (closeUpObject != 0) menuShow(1);
      break;
    case TT_CUT_SCENE:
      if (IsMiniGame() == 0) {
        menuShow(0);
        menuShow(5);
      }
      if (IsNeedBackButton() == 1) menuShow(1);
      setMouseCursor(0);
      break;
    default:
      break;
  }
}

// ---------------------------------------------------------------------------------
// Clicks, picks and uses

void Script_00_ginterface::taskClickSteps(__TASK& t, OBJECT_HANDLE who) {
  for (int i = 0; i < t.objectCount; ++i) {
    __TASK_OBJ& o = t.objects[i];
    // Unmet conditions leave the entry undone, so it can be clicked again later. The loop does not
    // stop at a match: an object listed twice has both entries handled, each with its own
    // conditions and visual.
    if (o.object != who || taskCheckConditions(t, i) == 0) continue;
    if (t.keepObjects == 0) setVisible(o.object, 0);
    o.done = 1;
    setMouseCursor(1);
    if (o.visual == 0) continue;
    if (o.visualAction == 1)
      setVisible(o.visual, 0);
    else if (o.visualAction == 2)
      setVisible(o.visual, 1);
    else if (o.visualAction == 100)
      sendNotify(o.visual, 0, 100);
  }
}

void Script_00_ginterface::taskPickSteps(__TASK& t, OBJECT_HANDLE who) {
  if (t.startWithoutImage != 0) {
    // This has to come before the marking below: once an object is done, the item is taken to be
    // on the panel already.
    bool anyDone = false;
    for (int i = 0; i < t.objectCount; ++i) anyDone = anyDone || t.objects[i].done != 0;
    if (!anyDone) showTask(t);
  }
  int found = 0;
  for (int i = 0; i < t.objectCount; ++i) {
    __TASK_OBJ& o = t.objects[i];
    if (o.object == who && taskCheckConditions(t, i) != 0) {
      // An object found before is counted but not picked again, so its part and its flight are not
      // repeated.
      if (o.done != 0) {
        ++found;
        continue;
      }
      setObjParamI(o.object, "picked", 1);
      setVisible(o.object, 0);
      if (o.visual != 0) setVisible(o.visual, 0);
      o.done = 1;
      if (t.textureParts > 2) invAddTaskPart(t.param, i + 1);
      if (t.flyToInventory != 0) pickFlights(t, who);
      setMouseCursor(1);
    }
    if (o.done != 0) ++found;
  }
  // The slots that hold the item; once it is complete the top row waits a second before
  // it closes up.
  bool completed = false;
  if (found == t.objectCount)
    for (int s = 0; s < kSlotCount; ++s)
      if (items[s].occupied != 0 && items[s].itemId == t.param) {
        setVarI(slotVar(s, "_ready_to_use"), 1);
        counterHide(s);
        completed = true;
      }
  if (completed)
    for (int s = 0; s < kSlotCount; ++s)
      if (items[s].flightKind == ITEM_FLIGHT_NONE && menus[0].items[3 + s].picture.position.y < 0.05f)
        items[s].entryDelay = 1.0f;
  if (taskIsAllPicked(t) == 0) return;
  // With two parts, picture 0 gives way to picture 1. With textureParts 4, the objects brought
  // parts 1 to 4 and the complete picture is part 5, added before the five hide calls.
  if (t.textureParts == 2) {
    invHideTaskPart(t.param, 0);
    invAddTaskPart(t.param, 1);
  } else if (t.textureParts > 2) {
    invAddTaskPart(t.param, t.textureParts + 1);
    for (int n = 0; n < t.textureParts + 1; ++n) invHideTaskPart(t.param, 0);
  }
  invMakeItemUsable(t.param);
}

// A pick effect from each found object's place on the screen to the centre of each slot
// picture that holds the item.
void Script_00_ginterface::pickFlights(__TASK& t, OBJECT_HANDLE who) {
  for (int s = 0; s < kSlotCount; ++s) {
    if (items[s].occupied == 0 || items[s].itemId != t.param) continue;
    const ___OVERLAY& pic = items[s].picture;
    for (int j = 0; j < t.objectCount; ++j) {
      if (t.objects[j].object != who) continue;
      float x = 0, y = 0;
      getObjScreenPos(who, x, y);
      pickerStart(x, y, pic.position.x + pic.size.x / 2, pic.position.y + pic.size.y / 2, s);
    }
  }
}

void Script_00_ginterface::taskUseSteps(__TASK& t, OBJECT_HANDLE who, int lastId) {
  printLog("\n* * * * * *Checking task TT_USE %d %d 0x%X %d", t.param, notify::gi::kCounted, static_cast<unsigned>(who),
           lastId);
  for (int i = 0; i < t.objectCount; ++i) {
    __TASK_OBJ& o = t.objects[i];
    const int conditions = taskCheckConditions(t, i);
    printLog("\n\nUSE OBJECT %d %d %d %d!", o.object, who, lastId == t.param ? 1 : 0, conditions);
    if (o.object != who || conditions == 0) continue;
    // An empty pointer on the target brings the needed item's task to the panel.
    if (lastId == 0) showTask(t);
    // Another item in the pointer changes nothing, and the entry stays undone.
    if (lastId != t.param) continue;
    setObjParamI(o.object, "used", 1);
    // An object that stays visible also records which task used it: item 7 sets "task007used". The
    // plain "used" above is set in both cases, because loadTask relies on it.
    if (t.keepObjects == 0) {
      setVisible(o.object, 0);
    } else {
      char used[32];
      std::snprintf(used, sizeof used, "task%03dused", t.param);
      setObjParamI(o.object, used, 1);
    }
    if (o.visual != 0) {
      if (o.visualAction == 1)
        setVisible(o.visual, 0);
      else if (o.visualAction == 2)
        setVisible(o.visual, 1);
    }
    if (o.notifyTarget != 0) sendNotify(o.notifyTarget, owner, o.notifyParam);
    o.done = 1;
  }
}

// All conditions must hold, and the first that fails ends the check. An entry without conditions
// passes; an index outside the task's objects is refused.
int Script_00_ginterface::taskCheckConditions(__TASK& t, int picked_id) {
  if (picked_id < 0 || picked_id >= t.objectCount) return 0;
  __TASK_OBJ& o = t.objects[picked_id];
  for (int c = 0; c < o.conditionCount && static_cast<size_t>(c) < o.conditions.size(); ++c) {
    printLog("\n\nCHECK: %s == %d", o.conditions[c].variable.c_str(), o.conditions[c].value);
    if (conditionCheck(o.conditions[c]) == 0) return 0;
  }
  return 1;
}

// With expect 1 the variable must equal the value, with expect 0 it must differ: for value 2 and
// expect 0, a variable of 3 passes and one of 2 fails.
int Script_00_ginterface::conditionCheck(__MSN_CONDITION& c) {
  const int equal = getVarI(c.variable) == c.value ? 1 : 0;
  return c.expect == equal ? 1 : 0;
}

// The threads whose current task picks or uses the item become active for help; the
// item of the last such pick task comes onto the panel.
void Script_00_ginterface::showTask(__TASK& t) {
  KRO_TRACE(" void showTask(__TASK &t)");
  const __TASK* pick = nullptr;
  int bonus = 0;
  for (int i = 0; i < threadCount; ++i) {
    const __TASK* k = currentTaskOf(threads[i]);
    if (!k || k->param != t.param) continue;
    if (k->taskType == TT_USE) {
      setThreadActiveForHelp(i, 1);
    } else if (k->taskType == TT_PICK) {
      setThreadActiveForHelp(i, 1);
      pick = k;
      bonus = threads[i].bonusTime;
    }
  }
  // The count comes from the pick task, not from t, which may be the use task or a TT_SHOW_TASK
  // with the same param. Without a waiting pick task the panel stays as it is.
  if (pick) invAddTask(t.param, pick->objectCount, 0, pick->objectCount > 1 ? 1 : 0, bonus);
}
