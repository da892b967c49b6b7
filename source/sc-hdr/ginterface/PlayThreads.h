// The play threads of a location's story, as the game interface holds them: threads of
// tasks, tasks of scene objects, objects guarded by conditions on game variables, and
// the adders with which a location's scenario builds them when the game interface is
// created.
//
// The records keep their fixed limits (64 threads, 256 tasks, 16 objects, 16
// conditions), but their slots are arrays that grow as the scenario adds to them: a
// slot is made the first time an adder reaches it and then kept, so that a slot used
// again keeps what the initialisers leave alone. The counts are the records' own
// fields, not the arrays' sizes. An addition beyond a limit, or a task added while
// there is no thread, is refused with a log line.
#pragma once

#include "objects/ObjectRef.h"

#include <string>
#include <vector>

using String = std::string;

// Task types.
enum {
  TT_CLICK = 1,
  TT_PICK = 2,
  TT_USE = 3,
  TT_DIALOG = 4,
  TT_WAIT_NOTIFY = 5,
  TT_NOTIFY = 6,
  TT_VISIBILITY = 7,
  TT_CUT_SCENE = 8,
  TT_REMOVE_ITEM = 9,
  TT_SHOW_TASK = 10,
  TT_FAKE_CLICK = 11,
  TT_HELP_THREAD = 12,
  TT_SET_VAR = 13,
  TT_WAIT_VAR = 14,
  TT_NOTIFY_ECHO = 15,
  TT_JOURNAL = 16,
  TT_REMOVE_INV = 17,
  TT_LOAD_ROOM = 18,
  TT_CURSOR = 19,
  TT_DIALOG_CUSTOM = 20,
  TT_CAMERA = 21,
  TT_SHOW_INTER = 22,
  TT_SAVE_GAME = 23,
};

// A thread's help state that lets the hint consider it.
constexpr int HELP_ON = 1;

constexpr int kMaxThreads = 64;
constexpr int kMaxTasks = 256;
constexpr int kMaxTaskObjects = 16;
constexpr int kMaxConditions = 16;

// Task states.
constexpr int kTaskInitialised = -1;
constexpr int kTaskStarted = 1;
constexpr int kTaskEnded = 100;

struct __MSN_CONDITION {
  int value = 0;
  String variable;
  int expect = 0;  // 1: the variable must equal the value; 0: it must differ
};

struct __TASK_OBJ {
  int room = 0;
  int cam = 0;
  OBJECT_HANDLE object = 0;
  OBJECT_HANDLE hintObject = 0;
  OBJECT_HANDLE visual = 0;
  String helpVariable;
  int helpValue = -1;
  int done = 0;
  int showFlag = 1;
  int visualAction = 0;  // 0 nothing, 1 hide, 2 show, 100 notify 100
  OBJECT_HANDLE notifyTarget = 0;
  int notifyParam = 0;
  int conditionCount = 0;
  std::vector<__MSN_CONDITION> conditions;  // slots made so far
};

struct __TASK {
  int state = kTaskInitialised;
  int taskType = 0;
  int param = 0;
  int textureParts = 0;
  int showOrSkip = 1;
  String name;
  int param2 = 0;
  int flyToInventory = 1;
  int startWithoutImage = 0;
  int keepObjects = 0;
  int objectCount = 0;
  std::vector<__TASK_OBJ> objects;  // slots made so far
};

struct _PLAY_THREAD {
  int taskCount = 0;
  std::vector<__TASK> tasks;  // slots made so far
  int currentTask = -1;
  int id = 0;
  int activeForHelp = 0;
  int helpState = HELP_ON;
  String name;
  int bonusTime = 0;
  int loop = 0;
  // The chain of tasks that complete at once: how deep threadNext runs on this thread
  // (a fake click re-enters it) and how many tasks the running chain has ended.
  int chainDepth = 0;
  int chainEnded = 0;
};

// The thread table and its adders; the game interface script derives from it, so the
// scenarios call the adders unqualified.
class PlayThreads {
 public:
  static constexpr const char* kTraceHeader = "source/sc-hdr/ginterface/PlayThreads.h";
  // The header the script trace names for these functions; the game interface script
  // gives its own.
  virtual const char* traceHeader() const { return kTraceHeader; }
  virtual ~PlayThreads() = default;

  // Threads added so far; the scenario's run starts with it at 0.
  int threadCount = 0;
  std::vector<_PLAY_THREAD> threads;  // slots made so far

  // Checked access: null for an index outside the counts.
  _PLAY_THREAD* thread(int index);
  __TASK* task(int threadIndex, int taskIndex);
  __TASK_OBJ* taskObject(int threadIndex, int taskIndex, int objectIndex);
  // The last-added thread, and its last task; null when there is none.
  _PLAY_THREAD* lastThread();
  __TASK* lastTask();
  // The slot at the last thread's task count (made when new); null with a log line when
  // there is no thread or the thread is full. The caller counts it in.
  __TASK* nextFreeTask();
  // The thread's current task; null before its start, after its end or for an index the
  // store does not hold.
  static __TASK* currentTaskOf(_PLAY_THREAD& t);
  static int taskIsAllPicked(__TASK& t);
  // The hint's tests: whether the thread's current task, or object n of a task, still
  // wants the player's attention.
  static int threadNeedHelp(_PLAY_THREAD* th);
  static int taskNeedHelp(__TASK* ta, int n);

  void threadAdd(int help_state = HELP_ON);
  void threadInit(_PLAY_THREAD& t, int id, int help_state);
  void threadName(const char* name);
  _PLAY_THREAD* getThread(const char* chName);

  void taskInit(__TASK& t, int task_type, int dialog_id);
  // The general adder; returns the new task, or null when it was refused.
  __TASK* __TASKAddObjEx(int task_type, int param, const String& base_name, int num, int* rooms, int* cams,
                         int show_on__TASK_start, int num_texture_parts);
  void taskAddCutScene(const char* name, int notify_prm);
  void taskAddDialog(int dialog_id);
  void taskAddDialogCustom();
  void taskAddLoadRoom(int room);
  void taskAddNotify(const char* name, int notify_prm, int skip = 0);
  void taskAddPikedObj(const char* base_name, int room, int cam, int show_on__TASK_start);
  void taskSetStartWithoutImage(int start_pick_without_image);
  void taskAddRemoveInv(int inv);
  void taskAddSaveGame();
  void taskAddShowInter(int show);
  void taskAddShowTask(int task);

 private:
  // The new task of the adders that name one object (or none) and set its values after.
  __TASK* addOneObjectTask(int task_type, int param, const char* name);
  // The slot at `count` of `slots` (made when new); null with a log line at `limit`.
  template <class T>
  static T* slotAt(std::vector<T>& slots, int count, int limit, const char* what);
};

// The name with its first "az_" removed: the visible model of an active zone.
String visualName(const String& name);
