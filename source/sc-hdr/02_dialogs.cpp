/*
 * Plays dialogs step by step on top of DialogEngine. A notify selects the id, build() turns that
 * id's table rows into engine steps, and dlg_playNext moves through them. The next step comes from
 * a further notify, from the step timer, or from a poll in ON_TIME that looks for a released mouse
 * button or Escape.
 */
#include "sc-hdr/02_dialogs.h"

#include "sc-hdr/tables/Dialogs.h"

namespace {

void build(DialogEngine& engine) {
  for (const DialogCall& c : dialogCalls(engine.dlg_GetId())) {
    switch (c.kind) {
      case DialogCall::Line:
        engine.dlg_Add(c.value, c.roomCam);
        break;
      case DialogCall::PersAnim:
        engine.dlg_AddPersAnim(c.pers, c.anim);
        break;
      case DialogCall::PersClear:
        engine.dlg_AddPersClear(c.pers, c.anim);
        break;
      case DialogCall::StatAnim:
        engine.dlg_AddStatAnim(c.pers, c.anim);
        break;
      case DialogCall::PersAnim2:
        engine.dlg_AddPersAnim2(c.pers, c.anim, c.lip);
        break;
      case DialogCall::PersClear2:
        engine.dlg_AddPersClear2(c.pers, c.anim, c.lip);
        break;
      case DialogCall::LinkedAnim:
        engine.dlg_AddAnim(c.pers, c.skeleton, c.anim);
        break;
      case DialogCall::AfterCam:
        engine.dlg_AfterCam(c.value);
        break;
    }
  }
}

const DialogDescription kDescription = {&build, &dialogVoices, 0};

}  // namespace

Script_02_dialogs::Script_02_dialogs() : DialogEngine(kDescription) {}

Script_02_dialogs::~Script_02_dialogs() = default;

bool Script_02_dialogs::ignoresInput(int id) { return (id >= 4012 && id <= 4021) || (id >= 4043 && id <= 4047); }

void Script_02_dialogs::ON_CREATE() {
  KRO_TRACE(" Script_02_dialogs::ON_CREATE");
  for (const char* o : {"DialogOverlay", "DialogOverlayMG", "DialogOverlayFin"}) overlayShow(o, nullptr, nullptr, 0);
  initVoiceCache();
  dlg_Init();
}

void Script_02_dialogs::ON_DESTROY() {
  KRO_TRACE(" Script_02_dialogs::ON_DESTROY");
  freeCache();
}

void Script_02_dialogs::ON_NOTIFY(int param, OBJECT_HANDLE s) {
  KRO_TRACE(" Script_02_dialogs::ON_NOTIFY");
  // With five steps curStep becomes 4, the index of the last one; with a single step it becomes 1,
  // which is past the end.
  if (dialogId != 0 && param == kSkipToEnd) {
    // The last step; a dialog of one step has nothing left to play and ends.
    curStep = stepCount > 1 ? stepCount - 1 : stepCount;
    dlg_playNext();
    return;
  }
  printLog("\n-------dialog %d\n", param);
  requester = s;
  // The next-step value leaves the id alone, so the running dialog goes on; other values become
  // the new id.
  if (param != kNextStep) dlg_SetId(param);
  dlg_playNext();
}

void Script_02_dialogs::ON_TIME(int param) {
  if (param == stepTimer) {
    dlg_playNext();
    return;
  }
  // A poll of a dialog that has ended meanwhile polls nothing.
  if (param != pollTimer || ignoresInput(dialogId)) return;
  const int mouse = leftButtonDown();
  const int escape = escapeDown();
  // A click counts on release, when the last poll saw the button down and this one sees it up.
  // Holding it down therefore does not run through the steps.
  const bool click = prevMouse != 0 && mouse == 0;
  const bool key = prevEscape != 0 && escape == 0;
  if (click || key) {
    if (click && getVarI("00_skip_dlg_focused") != 0) {
      // With the skip flag set, a click jumps to a closing step whose text_id is -1. Without such
      // a step the flag is cleared and the click advances as usual.
      if (stepCount > 0 && steps[stepCount - 1].text_id == -1)
        curStep = stepCount - 1;
      else
        setVarI("00_skip_dlg_focused", 0);
    }
    dlg_playNext();
  }
  prevEscape = escape;
  prevMouse = mouse;
}
