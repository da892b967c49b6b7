/*
 * Runs a single-menu pop-up that shows numbered hint steps. Requests come in through ON_NOTIFY and
 * lead to showTut, which fills, sizes and places the panel; closing goes through hideTut, and when
 * the menu has gone menuOnHideDone answers the sender and looks for a follow-up step. Game
 * variables such as tutorial_on and tutorial_4 decide what may still appear, while shownStep and
 * stepSender carry the open step from showing to closing. menusInit must run first, because
 * showTut finds its elements by the ids stored there.
 */
#include "sc-hdr/00_tutorial.h"

#include "objects/ObjectLookup.h"
#include "objects/Timer.h"
#include "sc-hdr/Notify.h"
#include "sc-hdr/tables/Tutorial.h"

namespace {

// Step numbers are offsets from this text: step 4 shows text 131 + 4 = 135.
constexpr int kFirstStepText = 131;
constexpr int kWrapWidth = 32;
// Height given to each wrapped line. Three lines make the panel 3 * 0.03125 + 0.17 = 0.26375 high.
constexpr float kLine = 0.03125f;
constexpr float kPanelWidth = 0.43f;
constexpr float kStep8Delay = 15.0f;

}  // namespace

Script_00_tutorial::Script_00_tutorial() : MenuEngine(MenuEngine::kTutorial) {}

Script_00_tutorial::~Script_00_tutorial() = default;

void Script_00_tutorial::ON_CREATE() {
  KRO_TRACE(" void ON_CREATE()");
  menusInit();
  if (CGameObject* self = getObjectByHandle(owner)) timerId = createTimer(self, 1, -1, self);
  plateObj = getObjectHandleByName("01_03_az_plate");
  papersObj = getObjectHandleByName("01_05_az_papers");
  camMoveObj = getObjectHandleByName(notify::kCamMove);
  gameInterfaceObj = getObjectHandleByName(notify::kGameInterface);
}

void Script_00_tutorial::menusInit() {
  KRO_TRACE(" void menusInit()");
  lightInit();
  menuInit(0);
  const int b = menuAddBorder(0, kOverlay, kBorder, 0, 0, 0.3f, -0.4f);
  textId = menuAddStaticText(b, 0, "MainText", 21, 1, 0, 0.06f);
  checkId = menuAddCheckBox(1, b, 0, "TutorialCheckBox1", "TutorialCheckBox1Ball", "TutorialCheckBox2pass", 125, 0, 0,
                            0.06f, 0.03125f, 0.0416667f);
  arrowId = menuAddItem(b, 0, "TutorialArrow", -0.15f, 0.13f, 0.125f, 0.1667f);
  itemSetDisable(item(0, arrowId), 1);
  okId = menuAddTextArea(b, 0, "MainOk", 109, 0, 0.15f, 0.025f);
  setLt(0, checkId, 1, -0.015625f, -0.0208333f, 0.03125f, 0.0416667f);
  setLt(0, okId, 1, -0.0078125f, -0.0208333f, 0.015625f, 0.0416667f);
  itemUpdateColor(item(0, okId));
}

void Script_00_tutorial::ON_TIME() {
  KRO_TRACE(" void ON_TIME()");
  readInput();
  menusProcess();
  lightProcess();
  // The wait armed by showTutAfterHide runs here, measured in frame time, after input and menus
  // have had their turn.
  if (!pending) return;
  countdown -= frameDt;
  if (countdown > 0) return;
  countdown = 0;
  pending = 0;
  // The room is read again because the hero may have left during the wait. Outside rooms 3 and 5
  // the step is not shown, and tutorial_8, set when the wait began, keeps it from being armed
  // again.
  const int room = getVarI("cur_room");
  if (room == 3 || room == 5) showTut(8);
}

void Script_00_tutorial::ON_NOTIFY(int param, OBJECT_HANDLE who) {
  KRO_TRACE(" void ON_NOTIFY(int param, OBJECT_HANDLE obj)");
  if (param == notify::tutorial::kContextStep) {
    contextStep(who);
  } else if (param == notify::tutorial::kHide) {
    hideTut();
  } else if (param == notify::tutorial::kNext) {
    hideTut();
    // Both handles start as 0, so without the first test a request with no sender could match an
    // unset one. Setting tutorial_4 makes showTutAfterHide skip step 4 and consider step 8
    // instead.
    if (who != 0 && (who == plateObj || who == papersObj)) setVarI("tutorial_4", 1);
  } else if (getVarI("tutorial_on") == 0) {
    // A named step that is not shown is answered at once; the step on screen keeps its sender.
    if (who != 0) sendNotify(who, owner, param);
  } else {
    // Kept for menuOnHideDone. A request numbered 9 shows step 8 and is answered with 8 + 1 = 9,
    // the number it came with.
    stepSender = who;
    showTut(param - 1);
  }
}

// Looks up a step by room, progress and kind of sender. With no matching row the follow-up steps
// get their chance; a row that matches but may not be shown ends the search.
void Script_00_tutorial::contextStep(OBJECT_HANDLE who) {
  KRO_TRACE(" void contextStep()");
  const int room = getVarI("cur_room");
  const int progress = getVarI("game_progress");
  printLog("\nSHOWTUT %d %d", room, progress);
  const bool fromInterface = who != 0 && who == gameInterfaceObj;
  const bool fromCamMove = who != 0 && who == camMoveObj;
  const TutorialContextRow* row = nullptr;
  if (fromInterface || fromCamMove)
    row = findTutorialContext(room, progress, fromInterface ? TutorialSender::GameInterface : TutorialSender::CamMove);
  if (!row) {
    showTutAfterHide();
  } else if (getVarI(row->onceVar) == 0 && (!row->needsItem103 || getVarI("item103") == 1)) {
    // Marked only when all conditions hold, so a row refused for lack of item103 can still be
    // shown by a later request.
    setVarI(row->onceVar, 1);
    showTut(row->step);
  }
  // The game interface waits for its answer whatever was shown; the camera manager does not.
  if (fromInterface) sendNotify(gameInterfaceObj, owner, notify::tutorial::kContextStep);
}

// A chain of two follow-ups: step 4 first, step 8 only once tutorial_4 is set. One call takes at
// most one branch, so step 8 needs another call after step 4.
void Script_00_tutorial::showTutAfterHide() {
  KRO_TRACE(" void showTutAfterHide()");
  const int room = getVarI("cur_room");
  const int progress = getVarI("game_progress");
  if (getVarI("tutorial_4") == 0) {
    if (getVarI("tutorial_3") == 1 && progress == 3 &&
        ((room == 3 && isObjVisible(plateObj)) || (room == 5 && isObjVisible(papersObj)))) {
      setVarI("tutorial_4", 1);
      showTut(4);
    }
  } else if (getVarI("tutorial_8") == 0 && progress == 3 && (room == 3 || room == 5)) {
    setVarI("tutorial_8", 1);
    // Step 8 is not shown here: ON_TIME counts the delay down and shows it.
    pending = 1;
    countdown = kStep8Delay;
  }
}

// Lays the pop-up out afresh for each step: the wrapped line count gives the height, the target
// table gives the point to show, and the mirror flags choose the side of the point on which the
// panel lies.
void Script_00_tutorial::showTut(int step) {
  KRO_TRACE(" void showTut(int step)");
  if (getVarI("tutorial_on") == 0) return;
  ITEM* check = item(0, checkId);
  ITEM* arrow = item(0, arrowId);
  BORDER* border = &menu(0)->borders[0];
  if (!check || !arrow) return;
  check->checkState = getVarI("tutorial_on") ? 1 : 0;
  // Remembered so that menuOnHideDone can form the answer; -1 stands for no step.
  shownStep = step;
  const int n = overlaySetTextWrapped(kOverlay, kBorder, "MainText", kFirstStepText + step, kWrapWidth);
  const float h = static_cast<float>(n) * kLine + 0.17f;
  overlaySetSize(kOverlay, kBorder, nullptr, kPanelWidth, h);
  border->h = h;
  // The check box goes below the text.
  itemPlace(check, kPanelWidth / 2, static_cast<float>(n) * kLine + 0.1f);
  // The point the arrow shows.
  float x = kPanelWidth / 2, y = check->y;
  bool mirrorH = false, mirrorV = false;
  const int room = getVarI("cur_room");
  // Without a row, or when the named object yields no screen position, x and y keep the defaults
  // set above.
  if (const TutorialTargetRow* row = findTutorialTarget(step, room)) {
    mirrorH = row->mirrorH;
    mirrorV = row->mirrorV;
    if (row->object) {
      float sx = 0, sy = 0;
      const OBJECT_HANDLE target = getObjectHandleByName(row->object);
      if (target && getObjScreenPos(target, sx, sy)) {
        x = sx;
        y = sy;
      }
    } else if (step == 9) {
      // The options hold hundredths: 50 becomes 0.5.
      x = static_cast<float>(getOptionI("tutorial_arrow_pos_x")) * 0.01f;
      y = static_cast<float>(getOptionI("tutorial_arrow_pos_y")) * 0.01f;
    } else {
      x = row->x;
      y = row->y;
    }
  }
  // The panel sits above the point, and to its left when mirrored horizontally.
  y -= h + 0.06f;
  if (mirrorH) x -= kPanelWidth;
  const char* material = mirrorH && mirrorV ? "TutorialArrowMirrorHV"
                         : mirrorH          ? "TutorialArrowMirrorH"
                         : mirrorV          ? "TutorialArrowMirrorV"
                                            : "TutorialArrow";
  overlaySetMaterial(kOverlay, kBorder, "TutorialArrow", material);
  float arrowY = h - 0.065f;
  if (mirrorV) {
    // The arrow goes above the panel, pointing up, and the panel below the point.
    arrowY -= h + 0.035f;
    // The panel height cancels out: arrowY ends at h - 0.065 - h - 0.035 = -0.1 and y at 0.04
    // below the point, however long the text is.
    y += h + 0.1f;
  }
  itemPlace(arrow, mirrorH ? 0.325f : -0.02f, arrowY);
  borderMoveTo(border, x, y);
  menuShow(0);
}

void Script_00_tutorial::hideTut() {
  // In other states nothing is done. The sender is not answered here but in menuOnHideDone.
  const MENU_DATA* m = menu(0);
  if (m->state == MENU_FADING_IN || m->state == MENU_SHOWN) menuHide(0);
}

void Script_00_tutorial::itemProcessPress(int mid, int id) {
  KRO_TRACE(" void itemProcessPress(int mid, int id)");
  if (mid != 0) return;
  if (id == okId) {
    hideTut();
  } else if (id == checkId) {
    // Takes effect for the next request; the open pop-up stays until it is closed.
    setVarI("tutorial_on", item(0, checkId)->checkState ? 1 : 0);
  }
}

void Script_00_tutorial::menuOnHideDone(int) {
  KRO_TRACE(" void menuOnHide()");
  if (shownStep != -1) {
    // One answer per named step: the sender is forgotten once it is answered.
    if (stepSender != 0) sendNotify(stepSender, owner, shownStep + 1);
    stepSender = 0;
    shownStep = -1;
  }
  // Must come after shownStep is cleared: a follow-up step sets it again, and clearing it later
  // would lose that step.
  showTutAfterHide();
}
