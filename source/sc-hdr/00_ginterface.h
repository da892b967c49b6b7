// The compiled script "00_ginterface.sc".
#pragma once

#include "sc-hdr/ProbeAccess.h"
#include "sc-hdr/ginterface/HintSearch.h"
#include "sc-hdr/ginterface/Inventory.h"
#include "sc-hdr/ginterface/Menus.h"
#include "sc-hdr/ginterface/PanelHelpers.h"
#include "sc-hdr/ginterface/PlayThreads.h"
#include "scripts/CodeScript.h"

// The location's play threads and the panel helpers are its own members.
class Script_00_ginterface : public virtual CodeScript, public PlayThreads, public PanelHelpers {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/00_ginterface.h";

  Script_00_ginterface();
  ~Script_00_ginterface() override;

  void ON_CREATE() override;
  void ON_DESTROY() override;
  void ON_TIME(int param) override;
  void ON_NOTIFY(int param, OBJECT_HANDLE who) override;

  // --- Lifecycle, answers and restore ---
  void initGamePlay();
  void gameOnNotify(int param, OBJECT_HANDLE who);
  void gameStart();
  void loadItem(int i);
  // Sends msg to o and blocks game input until o answers a value in [msg, msg + an).
  void deactivateWhile(OBJECT_HANDLE o, int msg, int an = 1);
  void readAnswer(int param, int answer);
  void SaveParams();
  // The F3 key state of the chapter skip for one tick.
  void cheatChapterSkip();

  // --- Room classification ---
  int IsMiniGame();
  int IsNeedBackButton();
  int IsNeedSkipDialogButton(int dlg_id);
  void SkipMiniGame();

  // --- Shared helpers ---
  int getObjParamI(OBJECT_HANDLE obj, const String& prm);
  void setObjParamI(OBJECT_HANDLE obj, const String& prm, int val);
  int getParamI(String& name, int i, const String& prm);
  void setParamI(String& name, int i, const String& prm, int val);
  static void vec3_lerp(vec3& res, vec3& v1, vec3& v2, float a);
  static void vec3_interpolate_cube(vec3& cur, vec3& begin, vec3& end, float param);

  // --- The pointer and the pick effects (ginterface/Inventory.cpp) ---
  void mouseInit();
  void mouseAttach(int id);
  void mouseDetach();
  int mouseGetLastId();
  void pickerInit();
  void pickInit(int i);
  void pickerUpdate(float seconds);
  void pickUpdate(int i, float inc);
  void pickStartDownExpl(int i);
  void pickStartUpExpl(int i);
  void pickStopDownExpl(int i);
  void pickStopUpExpl(int i);
  void processCursorParticles();

  // --- Panel menus and counters (ginterface/Menus.cpp) ---
  void menusInit();
  void menuShow(int menu);
  void menuHide(int menu);
  void menusProcess();
  void menuBackButtonClick();
  void countersProcess(float seconds);
  void counterSetCount(int i, int c);
  void counterVisible(int i, int v);
  void counterHide(int i);
  void counterUpdate(__TASK& t);
  void counterUpdateByIndex(int index);
  void openJournal(int msg);
  void menuInit(int mid);
  void menuItemInit(__MENU_ITEM& it, int mid, int id);
  void menuItemSetOver(__MENU_ITEM& it, float x, float y, float sx, float sy);
  void menuOnHide(int mid);
  void menuProcess(int mid);
  void menuItemProcess(__MENU_ITEM& it, MENU* m);
  void menuItemUpdateAlpha(__MENU_ITEM& it, float parent);
  void menuItemUpdateHidePos(__MENU_ITEM& it);
  void menuItemUpdateShowPos(__MENU_ITEM& it);
  void itemGetDisableMove(__MENU_ITEM& it, vec3& dm);
  static bool isInside(vec3& pos, vec3& size, vec3& p);
  void menuItemOnPress(int mid, int id);
  void menuDisableItem(int mid, int id, int dis);
  void countersInit();
  void counterSetPosition(int i, float x, float y, float x2, float y2);
  void counterHideAll();
  // The item id of inventory slot i (0: empty).
  int menuSlotItem(int i);

  // --- The hint (ginterface/Hint.cpp, its targets in tables/HintTargets.*) ---
  void helpInit();
  void helpDestroy();
  void helpLineProgress();
  // The rate from the hints used so far and the mode.
  void helpUpdateRate();
  // The charge bar's width and texture window for the current charge.
  void helpShowCharge();
  void helpPress();
  void getTip();
  void helpOnBlackScreen();
  void helpProcess();
  void endMissionTip();
  void helpOnBlackScreen2();
  void initHelpItem(int id);
  void setHelpItemAlpha(float a);
  // The object the hint never chooses, which the location's scenario names as it starts.
  void setHintNeverObject(OBJECT_HANDLE o) { helpNeverObject = o; }
  // The target search: 1 when a rule or a thread gave a target. Without side effects
  // nothing in the scene changes (the press asks so before it spends the charge).
  // The rules and the random search are ginterface/HintSearch.h's.
  int getHelpObj(int& r, int& c, OBJECT_HANDLE& obj, int& id, int sideEffects = 1);

  // --- The inventory (ginterface/Inventory.cpp) ---
  void invInit();
  void invCreate();
  void invDestroy();
  void invDisable(int disable);
  // The slot that receives the item, or -1 when it is held already or all slots are full.
  int invAddTask(int item_id, int pick_num = 1, int ready = 0, int need_counter = 0, int bonus_time = 0);
  void invRemoveTask(int item_id);
  void invMakeItemUsable(int item_id, int usable = 1);
  void invMakePassUsable(int item_id);
  void invAddTaskPart(int item_id, int part);
  void invHideTaskPart(int item_id, int part);
  void invFlyTo(int item_id, vec3& pos);
  int invGetItemsCount();
  int invGetItemsReadyCount();
  int readyItem(int id);
  int readyItem2(int id);
  // The slots as the hint's search reads them.
  std::vector<hint::Slot> hintPanel();
  void invUpdateMenuTargets();
  void invMenuPosProgress();
  void invMenuPosToTarget();
  void invLightsProgress();
  void invLightsUpdateAlpha();
  void invProcess();
  void invUpdatePanelCaption();
  void invSetPanelCaption(int text);
  void invUpdateTopItemsAlign();
  void invPosToStart(int nIndex, int bReady);
  // One slot.
  void itemInit(_ITEM& it, const String& sPan1, const String& sPan2);
  void itemCreate(_ITEM& it, const String& mat, float x, float y, float sx, float sy);
  void itemDestroy(_ITEM& it);
  void itemAdd(_ITEM& it, int item_id, int num, int ready, int need_counter);
  void itemAddPass(_ITEM& it, int p);
  void itemHidePass(_ITEM& it, int p);
  void itemRemove(_ITEM& it);
  void itemFlyTo(_ITEM& it, vec3& pos, int from = 1);
  void itemAttachToMenu(_ITEM& it);
  void itemAttachToMouse(_ITEM& it);
  void itemDetachFromMouse(_ITEM& it);
  void itemDetachFromMouse2();
  void itemPassProcess(_ITEM& it);
  void itemProcess(int nItem);
  // The pick flight toward a slot.
  void pickerStart(float x1, float y1, float x2, float y2, int item_index);
  // The item previews (the table starts empty).
  void rttTextureProcess();
  void rttRender(int n);
  void setRttOrientation(OBJECT_HANDLE object3d, const float ori[4], float a);

  // --- Task execution and thread progress (ginterface/Tasks.cpp) ---
  void threadStart(_PLAY_THREAD& t);
  void threadCheckForNextStep(_PLAY_THREAD& t, int param, OBJECT_HANDLE who, int lastId);
  // Ends the current task and starts the next; the tasks that complete at once run on in
  // the same call.
  void threadNext(_PLAY_THREAD& t, int lastId);
  void incTask(_PLAY_THREAD& t);
  void setThreadActiveForHelp(int thread, int state = 1);
  void taskStart(__TASK& t);
  // 1 when the notify completes the task.
  int taskCheckForComplete(__TASK& t, int param, OBJECT_HANDLE who, int lastId);
  void taskEnd(__TASK& t);
  int taskCheckConditions(__TASK& t, int picked_id);
  int conditionCheck(__MSN_CONDITION& c);
  void showTask(__TASK& t);
  void loadTask(_PLAY_THREAD& t);
  // Whether who is the object of one of the task's objects (never for handle 0).
  static bool isTaskObject(const __TASK& t, OBJECT_HANDLE who);
  void taskClickSteps(__TASK& t, OBJECT_HANDLE who);
  void taskPickSteps(__TASK& t, OBJECT_HANDLE who);
  void taskUseSteps(__TASK& t, OBJECT_HANDLE who, int lastId);
  void pickFlights(__TASK& t, OBJECT_HANDLE who);

  // --- Scenarios (ginterface/Scenarios.cpp, rows in tables/) ---
  void initLoc1();
  void initLoc2();
  void initLoc3();
  void initLoc4();
  void initLoc5();

 private:
  template <class>
  friend struct ScriptProbe;

  // The menus, the one shown last, and the back button's pulse and sweep.
  MENU menus[kPanelMenuCount];
  int lastShownMenu = 0;
  float backPulsePhase = 0;
  float backPulseEnd = 4.71225f;
  float backSweepTime = 0;
  float backSweepLength = 30.0f;
  _COUNTER counters[kCounterCount];

  // The hint (ginterface/Hint.cpp).
  int helpEndTime = 0;
  int helpStartTime = 0;
  float helpTargetX = 0, helpTargetY = 0;
  OBJECT_HANDLE helpTarget = 0;
  int helpIconTextures = 0;
  int helpRevealWasVisible = 0;
  OBJECT_HANDLE helpReveal = 0;
  float helpRate = 0;
  float helpLight = 0;
  ___OVERLAY helpIcon;

  // The inventory (ginterface/Inventory.cpp).
  int invDisabled = 0;
  _ITEM items[kInvSlotCount];
  int topAlign = 1;
  int previewCount = 0;
  _RTT_PREVIEW previews[kPreviewCount];
  int panelCaption = -1;
  _PICKER pickers[2];

  // The interface's own state.
  int started = 0;
  int interfaceHidden = 0;
  int panelActive = 1;
  OBJECT_HANDLE awaitedObject = -1;
  int awaitedValue = 0;
  int answerCount = 0;
  OBJECT_HANDLE closeUpObject = 0;
  OBJECT_HANDLE prevCloseUpObject = 0;
  float captionTimer = 1.0f;
  float newLocGlow = 0;
  bool cheats = false;
  int f3State = 0;
  // The pointer.
  vec3 mousePos{0, 0, 0};
  int mouseButtonBefore = 0;
  int mouseButtonNow = 0;
  float pressGrace = 0;
  // This tick: the pointer is over a button or an item of the panel that takes presses.
  bool pointerOverControl = false;
  int pointerItem = 0;  // the item on the pointer, 0 for none
  int lastItem = 0;
  int dragState = DRAG_NONE;
  float pressX = 0, pressY = 0;
  float releaseX = 0, releaseY = 0;
  // The hint: its state (0 idle), its charge (0 to 1) and the object it never chooses.
  int helpState = 0;
  float helpCharge = 0;
  OBJECT_HANDLE helpNeverObject = 0;
  // The timer that drives ON_TIME, 0 when there is none.
  int tickTimer = 0;
};
