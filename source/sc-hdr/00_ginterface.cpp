/*
 * Runs the in-game panel and drives the location's play threads. ON_CREATE builds the panel and,
 * in a running game, sets up the threads and the timer behind ON_TIME, which polls the mouse and
 * advances the menus, inventory, counters and hint. The threads start at the first kRoomReady
 * notify, where saved items and the open close-up also come back; later notifies may complete a
 * thread's task. A wait begun by deactivateWhile turns picking off until the awaited object
 * answers through ON_NOTIFY.
 */
#include "sc-hdr/00_ginterface.h"

#include "app/GameApp.h"
#include "input/InputManager.h"
#include "objects/Hero.h"
#include "objects/ObjectLookup.h"
#include "objects/Timer.h"
#include "sc-hdr/Notify.h"
#include "sc-hdr/tables/RoomTables.h"

#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <algorithm>
#include <limits>

namespace gi = notify::gi;

namespace {

const char* const kGamePlayOverlays[] = {
    "__GameInterface",         "__GameInterfaceFx",  "__GameInterfacePanel", "__GameInterfaceBack",
    "__GameInterfaceBackFx",   "__GameInterfaceRot", "__GameInterfaceRotFx", "__GameInterfaceMGHelp",
    "__GameInterfaceMGHelpFx", "__GameInterfaceDlg", "__GameInterfaceDlgFx", "__GameInterfaceNum",
    "__GameInterface/Lights",
};

// One row of the chapter skip: the first row whose progress range (and location, when
// given) holds the current state decides.
struct ChapterSkip {
  // Both ends are inclusive.
  int fromProgress, toProgress;
  int loc;  // 0: any location
  int newProgress;
  bool setsChapterVariables;
  int load;  // the location load sent to "00_loader"
};

// Order matters where ranges overlap, so a row for one location stands before the general one.
// Progress 22 in location 1 takes the third row, giving 25 and load 1002; in another location it
// falls to the fourth, giving 40 and load 1004.
const ChapterSkip kChapterSkips[] = {
    {std::numeric_limits<int>::min(), 9, 0, 10, false, 1003},
    {10, 19, 0, 20, false, 1001},
    {20, 25, 1, 25, false, 1002},
    {20, 39, 0, 40, false, 1004},
    {40, 41, 0, 42, false, 1001},
    {42, 45, 1, 45, false, 1004},
    {42, 59, 0, 60, false, 1005},
    {60, 79, 0, 80, true, 1002},
    {80, 81, 0, 82, false, 1004},
};

constexpr int kF3 = 0x3D;

std::string nodeNameOf(OBJECT_HANDLE h) {
  String name;
  ObjectServices::getObjName(h, name);
  return name;
}

}  // namespace

Script_00_ginterface::Script_00_ginterface() = default;

Script_00_ginterface::~Script_00_ginterface() = default;

// ---------------------------------------------------------------------------------
// Lifecycle

void Script_00_ginterface::ON_CREATE() {
  KRO_TRACE(" void ON_CREATE()");
  cheats = g_app.cheats;
  f3State = 0;
  helpNeverObject = 0;
  if (g_app.sceneMgr && g_app.sceneMgr->hasParticleSystem("cur_new_loc")) setEmitterColour("cur_new_loc", 0, 0);
  mouseInit();
  pickerInit();
  setMouseCursor(-1);
  menusInit();
  helpInit();
  invCreate();
  invLightsUpdateAlpha();
  menuShow(0);
  menuShow(5);
  // In any other state the panel exists, but no play threads are set up and no tick timer is
  // created here.
  if (getOptionI("game_state") != 100) return;
  initGamePlay();
  CGameObject* self = getObjectByHandle(owner);
  if (self) tickTimer = createTimer(self, 1, -1, self);
  // Visibility is restored at creation, while items and the close-up wait for gameStart().
  if (getOptionI("load_from_save") != 0 && g_app.sceneMgr) loadVisibility(g_app.sceneMgr->getRootSceneNode());
}

void Script_00_ginterface::ON_DESTROY() {
  KRO_TRACE(" void ON_DESTROY()");
  // The camera's node may be gone already when the location is taken down; the
  // panel's elements are released all the same, or the next location could not build
  // its own.
  Ogre::SceneManager* sm = g_app.sceneMgr;
  if (sm && sm->hasSceneNode("Camera") && sm->hasSceneNode("00_cursor")) {
    if (sm->getSceneNode("00_cursor")->getParent() == sm->getSceneNode("Camera")) detachNodeFrom("Camera", "00_cursor");
  } else
    printLog("\n game interface: no camera or pointer node to move back");
  invDestroy();
  helpDestroy();
  // The flag lives in g_app and outlasts this object, so a true value from the last tick would
  // otherwise remain after the panel is gone.
  g_app.pointerOverControl = false;
}

void Script_00_ginterface::initGamePlay() {
  KRO_TRACE(" void initGamePlay()");
  for (const char* ov : kGamePlayOverlays) overlayShow(ov, nullptr, nullptr, 1);
  // Cleared before the location's setup; a cur_loc outside 1 to 5 leaves it at zero, and the loops
  // over threads then do nothing.
  threadCount = 0;
  switch (getVarI("cur_loc")) {
    case 1:
      initLoc1();
      break;
    case 2:
      initLoc2();
      break;
    case 3:
      initLoc3();
      break;
    case 4:
      initLoc4();
      break;
    case 5:
      initLoc5();
      break;
    default:
      break;
  }
}

// ---------------------------------------------------------------------------------
// The tick

void Script_00_ginterface::ON_TIME(int) {
  KRO_TRACE(" void ON_TIME(int param)");
  frameSeconds = static_cast<float>(g_frame.frameTime) / 1000.0f;

  // The previous state is kept so that a press counts for one tick: 0 then 1 is a press, while 1
  // then 1 is a held button.
  mouseButtonBefore = mouseButtonNow;
  mouseButtonNow = g_app.input ? g_app.input->leftButton : 0;
  const bool pressed = mouseButtonBefore == 0 && mouseButtonNow != 0;
  if (pressed && pointerItem == 0) pressGrace = 0.2f;
  if (g_app.input) {
    mousePos.x = g_app.input->cursorX;
    mousePos.y = g_app.input->cursorY;
  }

  if (newLocGlow > 0) {
    // The glow loses 1 in 20 seconds, and the value sent to the emitter is four times the glow,
    // capped at 1. From a glow of 1 it therefore stays full for 15 seconds and fades over the last
    // 5.
    newLocGlow = std::max(0.0f, newLocGlow - frameSeconds / 20);
    if (g_app.sceneMgr && g_app.sceneMgr->hasParticleSystem("cur_new_loc"))
      setEmitterColour("cur_new_loc", 0, std::min(1.0f, 4 * newLocGlow));
  }

  // Reset before the menus and inventory run and copied to g_app after them, so the scene sees one
  // finished result for the tick.
  pointerOverControl = false;
  invUpdateMenuTargets();
  invMenuPosProgress();
  invLightsProgress();
  helpLineProgress();
  menusProcess();
  invProcess();
  // Whatever of the scene lies under the panel's buttons and items gets none of their clicks.
  g_app.pointerOverControl = pointerOverControl;
  processCursorParticles();
  pickerUpdate(frameSeconds);
  countersProcess(frameSeconds);
  helpProcess();

  // Counted down after the panel has been processed, so the tick of the press still works with the
  // full 0.2 seconds.
  if (pressGrace > 0) pressGrace -= frameSeconds;
  if (pressed) sendNotifyByName(notify::kHint, notify::hint::kHide, 0);

  captionTimer -= frameSeconds;
  if (captionTimer <= 0) {
    captionTimer = 1;
    invUpdatePanelCaption();
  }

  if (cheats) cheatChapterSkip();
}

void Script_00_ginterface::cheatChapterSkip() {
  // One key stroke runs 0, 1 on the first tick down, 2 while held, 3 on release and back to 0.
  // Acting on state 1 alone gives one skip per stroke, however long the key is held.
  const bool down = g_app.input && g_app.input->keys[kF3] != 0;
  if (down)
    f3State = f3State == 0 ? 1 : f3State == 1 ? 2 : f3State;
  else
    f3State = f3State == 1 || f3State == 2 ? 3 : 0;
  if (f3State != 1) return;
  const int gp = getVarI("game_progress");
  // The last row ends at 81, so from 82 on there is nothing to skip to, and the items must not be
  // removed.
  if (gp >= 82) return;
  for (int id = 101; id <= 164; ++id) invRemoveTask(id);
  const int loc = getVarI("cur_loc");
  for (const ChapterSkip& row : kChapterSkips) {
    if (gp < row.fromProgress || gp > row.toProgress || (row.loc != 0 && row.loc != loc)) continue;
    setVarI("game_progress", row.newProgress);
    if (row.setsChapterVariables) {
      setVarI("02_01_crane", 4);
      setVarI("02_09_sunduk", 1);
      setVarI("02_06_dad", 2);
    }
    setVarI("prev_room", 0);
    setVarI("cur_room", 0);
    sendNotifyByName(notify::kLoader, row.load, 0);
    // Stopping at the first match keeps an overlapping row from overwriting the progress and
    // requesting a second load.
    return;
  }
}

// ---------------------------------------------------------------------------------
// The notify protocol

void Script_00_ginterface::ON_NOTIFY(int param, OBJECT_HANDLE who) {
  // Works in three passes: interface commands or the play threads first, then the test for an
  // awaited answer, then the panel's own reaction. kCounted, kBack and later kRoomReady notifies
  // thus reach the threads before the panel reacts to them.
  KRO_TRACE(" void ON_NOTIFY(int param, OBJECT_HANDLE who)");
  if (param == gi::kHideInterface) {
    menuHide(0);
    menuHide(5);
    interfaceHidden = 1;
  } else if (param == gi::kShowInterface) {
    interfaceHidden = 0;
    menuShow(0);
    menuShow(5);
  } else if (param == gi::kCloseUpEntered && who != 0) {
    // One earlier close-up is remembered. The names are stored as variables because a handle is
    // looked up afresh on restore: gameStart() finds the object again through near_plane_obj.
    prevCloseUpObject = closeUpObject;
    closeUpObject = who;
    setVar("near_plane_obj", nodeNameOf(closeUpObject));
    setVar("near_plane_obj2", nodeNameOf(prevCloseUpObject));
    menuShow(1);
    deactivateWhile(who, 2, 1);
  } else if (param == gi::kCloseUpLeft) {
    // Must come before the handle is cleared, or the close-up would not be told that it was left.
    sendNotify(closeUpObject, owner, 2);
    closeUpObject = 0;
    prevCloseUpObject = 0;
    setVar("near_plane_obj", "");
    setVar("near_plane_obj2", "");
    menuHide(1);
  } else if (param == gi::kRoomReady) {
    // The first ready room starts the threads instead of being passed to them; later ones are
    // ordinary notifies that may complete a task.
    if (started == 0) {
      started = 1;
      gameStart();
    } else {
      gameOnNotify(gi::kRoomReady, who);
    }
  } else {
    gameOnNotify(param, who);
  }

  // The answer test.
  if (panelActive == 0 && param >= awaitedValue && param < awaitedValue + answerCount && who == awaitedObject) {
    // The answer is the offset from the awaited value: when 90 is awaited with at least two
    // answers, a notify of 91 gives answer 1.
    readAnswer(awaitedValue, param - awaitedValue);
    printLog("\nActivate game\n");
    awaitedValue = 0;
    panelActive = 1;
    awaitedObject = -1;
    g_app.pickingOff = 0;
    g_app.hovered = nullptr;
  }

  if (param == gi::kCounted) {
    helpOnBlackScreen();
  } else if (param == gi::kBack) {
    menuBackButtonClick();
  } else if (param == gi::kRoomReady) {
    if (helpState == 3) helpOnBlackScreen2();
    sendNotifyByName(notify::kHint, notify::hint::kHide, 0);
    invUpdateTopItemsAlign();
    invUpdateMenuTargets();
    printLog("\n invUpdateMenuTargets");
    invMenuPosToTarget();
    // Menus 0 and 5 give way to a running hint or a mini-game, so each new room decides their
    // visibility again.
    if (helpState != 0 || IsMiniGame() != 0) {
      menuHide(0);
      menuHide(5);
    } else {
      menuShow(0);
      menuShow(5);
    }
    if (IsNeedBackButton() == 1)
      menuShow(1);
    else
      menuHide(1);
    if (IsMiniGame() != 0)
      menuShow(3);
    else
      menuHide(3);
  }
}

void Script_00_ginterface::gameOnNotify(int param, OBJECT_HANDLE who) {
  // Read once before the loop, so all threads judge this notify by the same item even if a step of
  // one changes what the pointer holds.
  const int lastId = mouseGetLastId();
  for (int t = 0; t < threadCount; ++t) threadCheckForNextStep(threads[t], param, who, lastId);
}

void Script_00_ginterface::deactivateWhile(OBJECT_HANDLE o, int msg, int an) {
  KRO_TRACE(" void deactivateWhile(OBJECT_HANDLE o, int msg, int an)");
  // Picking goes off and the hovered object is dropped together, so no earlier hover remains
  // during the wait. The wait accepts msg up to but not including msg + an: 2 with an = 1 accepts
  // just 2.
  g_app.pickingOff = 1;
  g_app.hovered = nullptr;
  printLog("\nDeactivate game %d 0x%X\n", msg, static_cast<unsigned>(o));
  awaitedObject = o;
  awaitedValue = msg;
  answerCount = an;
  // Nothing can answer for an object the scene lacks; blocking input would freeze the
  // game, so the wait stands but input stays on.
  if (o == 0) {
    printLog("\nWARNING: game interface: a wait for %d on no object; input stays on", msg);
    g_app.pickingOff = 0;
    sendNotify(o, owner, msg);
    return;
  }
  sendNotify(o, owner, msg);
  panelActive = 0;
}

void Script_00_ginterface::readAnswer(int param, int answer) {
  KRO_TRACE(" void readAnswer(int param, int answer)");
  // Other waits, such as the 2 of a close-up, need no follow-up beyond unblocking the input.
  if (param != 90) return;
  if (answer == 1)
    SkipMiniGame();
  else if (IsMiniGame() == 11)
    sendNotifyByName("04_10_base", 302, 0);
}

// ---------------------------------------------------------------------------------
// Starting and restoring

void Script_00_ginterface::gameStart() {
  KRO_TRACE(" void gameStart()");
  printLog("\nGAME START!\n");
  setMouseCursor(0);
  // Kept in a local because it decides two steps: items return before the threads start, the
  // close-up after. The option itself is cleared near the end, so the next location's start does
  // not restore again.
  const bool restore = getOptionI("load_from_save") != 0;
  if (restore)
    for (int i = 0; i < 10; ++i) loadItem(i);
  for (int t = 0; t < threadCount; ++t) threadStart(threads[t]);
  if (restore) {
    String name;
    getVar("near_plane_obj", name);
    // A game saved outside any close-up keeps an empty name: there is nothing to look up.
    closeUpObject = name.empty() ? 0 : getObjectHandleByName(name);
    if (closeUpObject != 0) {
      printLog("%d\n", closeUpObject);
      if (IsNeedBackButton() == 1) menuShow(1);
      sendNotify(closeUpObject, 0, 444);
    }
  }
  setOptionI("load_from_save", 0);
  setThreadActiveForHelp(0, 1);
}

void Script_00_ginterface::loadItem(int i) {
  KRO_TRACE(" void loadItem(int i)");
  String name = "item_";
  const int id = getParamI(name, i, "_id");
  // The prefix is set anew before each call because getParamI appends the index to the string it
  // is given; otherwise the index would stand in the name twice.
  name = "item_";
  const int num = getParamI(name, i, "_num");
  name = "item_";
  const int ready = getParamI(name, i, "_ready_to_use");
  name = "item_";
  const int needCounter = getParamI(name, i, "_need_counter");
  // The saved values are cleared even for an empty slot, and before invAddTask, which chooses the
  // receiving slot itself.
  for (const char* prm : {"_id", "_num", "_ready_to_use", "_need_counter"}) {
    name = "item_";
    setParamI(name, i, prm, 0);
  }
  if (id == 0) return;
  invAddTask(id, num, ready, needCounter, 0);
  if (ready != 0) {
    invMakeItemUsable(id);
    invMakePassUsable(id);
  }
}

void Script_00_ginterface::SaveParams() {
  KRO_TRACE(" void SaveParams()");
  CGameObject* hero = findObjectByName("01_guy");
  if (hero && hero->node) {
    // A save at a walk's arrival keeps the walk's end, not a place on the last few units.
    const CHero* guy = dynamic_cast<const CHero*>(hero);
    const Ogre::Vector3 p = guy ? guy->standingPosition() : hero->node->getPosition();
    // Coordinates are stored as integers, cut toward zero: 12.9 becomes 12. Without a hero the
    // earlier values stay.
    setVarI("01_guy_pos_x", static_cast<int>(p.x));
    setVarI("01_guy_pos_y", static_cast<int>(p.y));
    setVarI("01_guy_pos_z", static_cast<int>(p.z));
    vec3 rot{0, 0, 0};
    getObjRotation(hero->handle, rot);
    setVarI("01_guy_rot_z", static_cast<int>(rot.z));
  } else {
    getObjectHandleByName("01_guy");  // logs the missing hero
  }
  // The charge runs from 0 to 1 and is saved as a whole percentage, whether or not the hero was
  // found.
  setVarI("00_ginterface_help_progress", static_cast<int>(helpCharge * 100));
}

// ---------------------------------------------------------------------------------
// Room classification

int Script_00_ginterface::IsMiniGame() {
  const int loc = getVarI("cur_loc");
  const int room = getVarI("cur_room");
  printLog("\n IS MINI GAME loc = %d, room = %d", loc, room);
  const MiniGameRoom* r = findMiniGameRoom(loc, room);
  // The number serves as a yes or no for most callers, but readAnswer() also compares it with a
  // particular game, so the table must keep its numbers nonzero and distinct.
  return r ? r->number : 0;
}

int Script_00_ginterface::IsNeedBackButton() {
  // A running hint suppresses the button even in a mini-game, so this test comes first.
  if (helpState != 0) return 0;
  if (IsMiniGame() != 0) return 1;
  const int loc = getVarI("cur_loc");
  const int room = getVarI("cur_room");
  const int cam = getVarI("cur_cam");
  const BackRoomRow* r = findBackRoomRow(loc, room);
  // A maxCam of 0 admits every camera of the room; a maxCam of 3 admits cameras up to 3.
  return r && (r->maxCam == 0 || cam <= r->maxCam) ? 1 : 0;
}

int Script_00_ginterface::IsNeedSkipDialogButton(int dlg_id) {
  return std::find(kSkipDialogIds.begin(), kSkipDialogIds.end(), dlg_id) != kSkipDialogIds.end() ? 1 : 0;
}

void Script_00_ginterface::SkipMiniGame() {
  KRO_TRACE(" void SkipMiniGame()");
  const MiniGameRoom* r = findMiniGameRoom(getVarI("cur_loc"), getVarI("cur_room"));
  if (r) sendNotifyByName(r->base, r->skipValue, 0);
}

// ---------------------------------------------------------------------------------
// Shared helpers

int Script_00_ginterface::getObjParamI(OBJECT_HANDLE obj, const String& prm) {
  // Object parameters are ordinary variables named "node@parameter", so objects with the same node
  // name share them.
  return getVarI(nodeNameOf(obj) + "@" + prm);
}

void Script_00_ginterface::setObjParamI(OBJECT_HANDLE obj, const String& prm, int val) {
  setVarI(nodeNameOf(obj) + "@" + prm, val);
}

int Script_00_ginterface::getParamI(String& name, int i, const String& prm) {
  // Changes the caller's string, which must hold the bare prefix on entry.
  name += twoDigits(i);
  return getVarI(name + prm);
}

void Script_00_ginterface::setParamI(String& name, int i, const String& prm, int val) {
  name += twoDigits(i);
  setVarI(name + prm, val);
}

void Script_00_ginterface::vec3_lerp(vec3& res, vec3& v1, vec3& v2, float a) {
  // The factor is not clamped, so values outside 0 to 1 run past the end points.
  res.x = v1.x * (1 - a) + v2.x * a;
  res.y = v1.y * (1 - a) + v2.y * a;
  res.z = v1.z * (1 - a) + v2.z * a;
}

void Script_00_ginterface::vec3_interpolate_cube(vec3& cur, vec3& begin, vec3& end, float param) {
  float x = cubeFunc(param);
  // Values above 1 are folded back, so 1.2 becomes 0.8 and the motion turns round at the end point
  // instead of passing it.
  if (x > 1) x = 2 - x;
  vec3_lerp(cur, begin, end, x);
}
