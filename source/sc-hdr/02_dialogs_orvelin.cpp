/*
 * Plays dialogs with a skip button whose highlight fades in and out. ON_NOTIFY sets the id and
 * starts playback; dlg_firstStep builds the steps, places the overlays and starts the poll, and
 * dlg_lastStep hides them and answers the starter. In between, ON_TIME advances on the step timer
 * or on a released button or Escape, and tests the cursor against the button's box measured in
 * ON_CREATE.
 */
#include "sc-hdr/02_dialogs_orvelin.h"

#include "app/GameApp.h"
#include "input/InputManager.h"
#include "sc-hdr/tables/DialogsOrvelin.h"
#include "sc-hdr/Notify.h"

namespace {

constexpr const char* kDialog = "DialogOverlay";
constexpr const char* kBackCont = "DialogBackCont";
constexpr const char* kTextOverlay = "TextLinesOverlay";
constexpr const char* kTextPanel = "TextPanel";
constexpr const char* kButtonFx = "DialogSkipButtonFx";
// The button's caption.
constexpr int kSkipText = 113;
// The band's height above the screen's bottom, without the shift.
constexpr float kBandTop = 0.8333333f;

void build(DialogEngine& engine) {
  for (const OrvelinCall& c : orvelinCalls(engine.dlg_GetId())) {
    switch (c.kind) {
      case OrvelinCall::Line:
        engine.dlg_Add(c.value, c.roomCam);
        break;
      case OrvelinCall::PersClear:
        engine.dlg_AddPersClear(c.pers, c.anim);
        break;
      case OrvelinCall::PersAnim2:
        engine.dlg_AddPersAnim2(c.pers, c.anim, c.lip);
        break;
      case OrvelinCall::PersClear2:
        engine.dlg_AddPersClear2(c.pers, c.anim, c.lip);
        break;
      case OrvelinCall::ObjNotify:
        engine.dlg_AddObjNotify(c.pers, c.value);
        break;
      case OrvelinCall::ObjVisible:
        engine.dlg_AddObjVisible(c.pers, c.value);
        break;
      case OrvelinCall::PersPosRot:
        engine.dlg_AddPersPosRot(c.pers, c.X, c.Y, c.Z, c.rZ);
        break;
      case OrvelinCall::AfterCam:
        engine.dlg_AfterCam(c.value);
        break;
    }
  }
}

DialogDescription makeDescription() {
  DialogDescription d{&build, &orvelinVoices, 1};
  // The same base is added to afterCam in dlg_lastStep, so the two must stay equal.
  d.cameraBase = 5000;
  d.silentWaitsForInput = true;
  return d;
}

const DialogDescription kDescription = makeDescription();

}  // namespace

Script_02_dialogs_orvelin::Script_02_dialogs_orvelin() : DialogEngine(kDescription) {}

Script_02_dialogs_orvelin::~Script_02_dialogs_orvelin() = default;

const DialogEngine::OverlaySet& Script_02_dialogs_orvelin::overlaysOf(int) const {
  // Static because the caller gets a reference; the one set serves every id.
  static const OverlaySet kSet = {kDialog, kTextOverlay, kTextPanel, "Line", 70, 0.5f, 0.16f, 0.0f};
  return kSet;
}

void Script_02_dialogs_orvelin::ON_CREATE() {
  KRO_TRACE(" Script_02_dialogs_orvelin::ON_CREATE");
  overlayShow(kDialog, nullptr, nullptr, 0);
  overlaySetText(kDialog, kBackCont, "DialogSkipText", kSkipText, -1, -1, nullptr);
  overlaySetText(kDialog, kBackCont, "DialogSkipText2", kSkipText, -1, -1, nullptr);
  float textLeft = 0, textTop = 0, contLeft = 0, contTop = 0;
  overlayGetPosition(kDialog, kBackCont, "DialogSkipText", textLeft, textTop);
  overlayGetPosition(kDialog, kBackCont, nullptr, contLeft, contTop);
  // The text's position is relative to its container, so both are added. Half the width of
  // 0.078125 is taken off to centre the box on the text's position: textLeft 0.5 and contLeft 0.03
  // give a box from 0.4909375 to 0.5690625.
  skipLeft = textLeft - 0.0390625f + contLeft;
  skipTop = textTop + contTop;
  skipWidth = 0.078125f;
  skipHeight = 0.041666668f;
  initVoiceCache();
  dlg_Init();
}

void Script_02_dialogs_orvelin::ON_DESTROY() {
  KRO_TRACE(" Script_02_dialogs_orvelin::ON_DESTROY");
  freeCache();
}

void Script_02_dialogs_orvelin::showSkipButton(int show) {
  for (const char* e : {"DialogSkipText", "DialogSkipText2", "DialogSkipButton"}) overlayShow(kDialog, kBackCont, e, show);
  overlayShow(kTextOverlay, kTextPanel, kButtonFx, show);
}

void Script_02_dialogs_orvelin::ON_NOTIFY(int param, OBJECT_HANDLE s) {
  KRO_TRACE(" Script_02_dialogs_orvelin::ON_NOTIFY");
  printLog("\n-------dialog %d\n", param);
  // Tested before requester and the id are overwritten, so a stop is not taken for a new dialog.
  if (param == MSG_RELOAD_BASE) {
    printLog("\n\nSTOP DIALOG\n");
    dlg_lastStep(1);
    return;
  }
  requester = s;
  dlg_SetId(param);
  dlg_playNext();
  // A dialog that ended at once (an id without steps) has not started.
  if (stepCount > 0) setOptionI("is_dialog_start", 1);
  // Must follow dlg_playNext, because skipShown is set in dlg_firstStep.
  showSkipButton(skipShown);
}

// The shift is subtracted from kBandTop: the band's top lies at 0.6875 with menu_03 set and at
// about 0.7708 without it.
void Script_02_dialogs_orvelin::getUpShift(float* us) {
  *us = getOptionI("menu_03") != 0 ? 0.1458333f : 0.0625f;
}

int Script_02_dialogs_orvelin::dlg_firstStep() {
  KRO_TRACE(" Script_02_dialogs_orvelin::dlg_firstStep");
  if (buildSteps() == 0) {
    printLog("\n\nUnknown dialog id! %d", dialogId);
    // The starter waits for its id: it gets it back at once.
    if (requester != 0 && dialogId != 0) notifyObj = requester;
    return 0;
  }
  if (requester != 0) notifyObj = requester;
  announceStart();
  setMouseCursor(1);
  overlayShow(kDialog, nullptr, nullptr, 1);
  float us = 0;
  getUpShift(&us);
  overlaySetPosition(kDialog, kBackCont, nullptr, 0.03f, kBandTop - us);
  overlaySetPosition(kTextOverlay, kTextPanel, nullptr, 0.03f, kBandTop - us);
  startPoll();
  // Reading the buttons now replaces what the previous dialog left behind, so an old press is not
  // seen as a release on the first poll.
  prevLeft = leftButtonDown();
  prevRight = rightButtonDown();
  skipShown = stepCount <= 1 ? 1 : 0;
  return 1;
}

// Overlays, sound and the is_dialog_start option are reset in both cases; is_skip holds back only
// the camera change and the answer. Both are sent before dlg_Init, while the fields still describe
// this dialog. The camera is sent only if the dialog moved it and afterCam is not negative: 3 goes
// out as 5003.
void Script_02_dialogs_orvelin::dlg_lastStep(int is_skip) {
  KRO_TRACE(" Script_02_dialogs_orvelin::dlg_lastStep");
  printLog("\nLAST STEP\n");
  overlayShow(kDialog, nullptr, nullptr, 0);
  overlayShow(kTextOverlay, nullptr, nullptr, 0);
  stopPlaying();
  if (cameraMoved && !is_skip && afterCam >= 0) sendNotifyByName(notify::kCamMove, 5000 + afterCam, 0);
  cameraMoved = 0;
  if (notifyObj != 0 && !is_skip) sendNotify(notifyObj, owner, dialogId);
  announceEnd();
  setOptionI("is_dialog_start", 0);
  dlg_Init();
}

void Script_02_dialogs_orvelin::ON_TIME(int param) {
  frameSeconds = static_cast<float>(g_frame.frameTime) / 1000.f;
  if (param == stepTimer) {
    dlg_playNext();
    return;
  }
  // A poll of a dialog that has ended meanwhile polls nothing.
  if (param != pollTimer) return;
  const int left = leftButtonDown(), right = rightButtonDown(), escape = escapeDown();
  if (prevLeft != 0 && left == 0) dlg_playNext();
  // The dialog may have ended on the click: the rest of the tick is not one of its polls.
  if (pollTimer != -1 && ((prevRight != 0 && right == 0) || (prevEscape != 0 && escape == 0))) dlg_playNext();
  if (pollTimer != -1) {
    float us = 0;
    getUpShift(&us);
    const float x = g_app.input ? g_app.input->cursorX : 0.f, y = g_app.input ? g_app.input->cursorY : 0.f;
    // skipTop was read before dlg_firstStep raised the band, so the shift is taken off here to
    // match the button on screen. A cursor exactly on an edge is outside.
    if (skipShown && skipLeft < x && x < skipLeft + skipWidth && skipTop - us < y && y < skipTop - us + skipHeight) {
      skipHover = 1;
      overlayShow(kTextOverlay, kTextPanel, kButtonFx, 1);
    } else {
      skipHover = 0;
    }
    if (skipShown) skipButtonProcess();
  }
  prevEscape = escape;
  prevLeft = left;
  prevRight = right;
}

// Brightness rises by 3 per second and falls by 1, so the highlight is full after a third of a
// second and gone after about one. A frame of 0.05 seconds adds 0.15 or removes 0.05. The overlay
// is hidden only once the value drops below zero, so that the fade-out stays visible.
void Script_02_dialogs_orvelin::skipButtonProcess() {
  if (skipHover) {
    skipAlpha += frameSeconds * 3.f;
    if (skipAlpha > 1.f) skipAlpha = 1.f;
  } else {
    skipAlpha -= frameSeconds;
    if (skipAlpha < 0.f) {
      skipAlpha = 0.f;
      overlayShow(kTextOverlay, kTextPanel, kButtonFx, 0);
    }
  }
  // One value for all three channels brightens the highlight without tinting it.
  materialSetColour(kButtonFx, 1, skipAlpha, skipAlpha, skipAlpha);
}
