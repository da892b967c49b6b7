/*
 * Toggles an object between shown and hidden, and sends the script named in anim_script a message
 * at each change. Clicks and notify 100 go through open(), notify 200 through close(). Both test
 * the shared flag opened first, so repeated requests do nothing and the two messages alternate,
 * beginning with the open one.
 */
#include "sc-hdr/00_trigger.h"

#include "objects/ObjectLookup.h"
#include "sc-hdr/family/Zone.h"

namespace {

constexpr int kOpen = 100;
constexpr int kClose = 200;

}  // namespace

Script_00_trigger::Script_00_trigger() = default;

Script_00_trigger::~Script_00_trigger() = default;

void Script_00_trigger::ON_CREATE() {
  KRO_TRACE(" Script_00_trigger::ON_CREATE");
  opened = 0;
  animOpenMsg = getObjPropI(owner, "anim_open_msg");
  animCloseMsg = getObjPropI(owner, "anim_close_msg");
  String name;
  if (getObjPropS(owner, "anim_script", name) && !name.empty()) animScript = getObjectHandleByName(name);
  hint = getObjPropI(owner, "hint");
}

void Script_00_trigger::ON_SETFOCUS() {
  KRO_TRACE(" Script_00_trigger::ON_SETFOCUS");
  zone::hintFocus(owner, hint);
}

void Script_00_trigger::ON_KILLFOCUS() {
  KRO_TRACE(" Script_00_trigger::ON_KILLFOCUS");
  zone::hintLeave(owner, hint);
}

// Needs no state test, since open() ignores a click once the switch is open.
void Script_00_trigger::ON_LBUTTONUP(vec3) {
  KRO_TRACE(" Script_00_trigger::ON_LBUTTONUP");
  open();
}

void Script_00_trigger::ON_NOTIFY(int p, OBJECT_HANDLE) {
  KRO_TRACE(" Script_00_trigger::ON_NOTIFY");
  if (p == kOpen) open();
  if (p == kClose) close();
}

void Script_00_trigger::open() {
  KRO_TRACE(" Script_00_trigger::open");
  if (opened != 0) return;
  opened = 1;
  setVisible(owner, 0);
  sendNotify(animScript, 0, animOpenMsg);
}

void Script_00_trigger::close() {
  KRO_TRACE(" Script_00_trigger::close");
  // A close before any open sends nothing and leaves the owner's visibility as it is.
  if (opened != 1) return;
  opened = 0;
  setVisible(owner, 1);
  sendNotify(animScript, 0, animCloseMsg);
}
