/*
 * Reads its destination and optional animation target from the owner's properties at creation,
 * then runs in two halves. A click or a kEnter notify goes through enter(), which sends out the
 * requests; a later notify from the camera manager triggers the replies, using the requester and
 * answer stored between the two.
 */
#include "sc-hdr/00_exit.h"

#include "objects/ObjectLookup.h"
#include "sc-hdr/Notify.h"
#include "sc-hdr/family/Zone.h"

namespace {

constexpr int kEnter = 100;
// To the game interface.

}  // namespace

Script_00_exit::Script_00_exit() = default;

Script_00_exit::~Script_00_exit() = default;

void Script_00_exit::ON_CREATE() {
  KRO_TRACE(" Script_00_exit::ON_CREATE");
  camMove = getObjectHandleByName(notify::kCamMove);
  toRoom = getObjPropI(owner, "to_room");
  toCam = getObjPropI(owner, "to_cam");
  fromRoom = getObjPropI(owner, "from_room");
  animMsg = getObjPropI(owner, "anim_msg");
  hint = getObjPropI(owner, "hint");
  String name;
  // With no script name, animScript stays 0 and enter() skips the animation notify.
  if (getObjPropS(owner, "anim_script", name) && !name.empty()) animScript = getObjectHandleByName(name);
}

bool Script_00_exit::condsCheck() { return getVarI("cur_room") == fromRoom; }

void Script_00_exit::ON_SETFOCUS() {
  KRO_TRACE(" Script_00_exit::ON_SETFOCUS");
  if (condsCheck()) zone::hintFocus(owner, hint);
}

void Script_00_exit::ON_KILLFOCUS() {
  KRO_TRACE(" Script_00_exit::ON_KILLFOCUS");
  if (condsCheck()) zone::hintLeave(owner, hint);
}

void Script_00_exit::ON_LBUTTONUP(vec3) {
  KRO_TRACE(" Script_00_exit::ON_LBUTTONUP");
  enter();
}

void Script_00_exit::ON_NOTIFY(int p, OBJECT_HANDLE src) {
  KRO_TRACE(" Script_00_exit::ON_NOTIFY");
  // Both rows may take one notify; they are tried in this order.
  if (p == kEnter) {
    enter();
    requester = src;
    answer = kEnter;
  }
  // The zero test matters when the manager was not found: camMove would be 0 and a notify without
  // a sender would match it.
  if (src != 0 && src == camMove) {
    sendNotify(requester, owner, answer);
    sendNotify(getObjectHandleByName(notify::kGameInterface), owner, notify::gi::kCounted);
  }
}

void Script_00_exit::enter() {
  KRO_TRACE(" Script_00_exit::enter");
  if (animScript) sendNotify(animScript, owner, animMsg);
  // Room and camera share one number: room 3 with camera 2 adds 302 to kExitMove, so a camera
  // value must stay below 100.
  sendNotify(camMove, owner, notify::cam::kExitMove + toRoom * 100 + toCam);
  sendNotify(getObjectHandleByName(notify::kGameInterface), owner, notify::gi::kCloseUpLeft);
}
