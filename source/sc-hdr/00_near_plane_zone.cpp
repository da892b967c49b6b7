/*
 * Opens and closes a close-up by asking camMove for a camera and following the flight in
 * zoneState. A click, notify 555 or the object's own in_msg leads to fly_in(); camMove's next
 * notify marks the arrival and reveals the listed objects. Notify 1 then flies back through
 * flyOut(), while notify 2 ends the close-up at once through leaveInPlace(). ON_CREATE reads the
 * handles and messages that these steps share.
 */
#include "sc-hdr/00_near_plane_zone.h"

#include "objects/ObjectLookup.h"
#include "sc-hdr/Notify.h"
#include "sc-hdr/family/Zone.h"

#include <cstdio>

namespace {

constexpr int kCamRequest = 6100;
constexpr int kLoaderFade = 666;
constexpr int kResumed = 444;
constexpr int kEnter = 555;
constexpr int kFlyOut = 1;
constexpr int kLeaveInPlace = 2;
// To the game interface.
constexpr int kInside = 2;
constexpr int kOutside = 1;

// Gives 0 for a missing or empty property, which the callers test before they send to an animation
// script.
OBJECT_HANDLE handleOfParam(OBJECT_HANDLE self, const char* key) {
  String name;
  if (!ObjectServices::getObjPropS(self, key, name) || name.empty()) return 0;
  return getObjectHandleByName(name);
}

}  // namespace

Script_00_near_plane_zone::Script_00_near_plane_zone() = default;

Script_00_near_plane_zone::~Script_00_near_plane_zone() = default;

void Script_00_near_plane_zone::ON_CREATE() {
  KRO_TRACE(" Script_00_near_plane_zone::ON_CREATE");
  hint = getObjPropI(owner, "hint");
  camMove = getObjectHandleByName(notify::kCamMove);
  movies = getObjectHandleByName(notify::kMovies);
  gameInterface = getObjectHandleByName(notify::kGameInterface);
  loader = getObjectHandleByName(notify::kLoader);
  camOut = getObjPropI(owner, "cam_out");
  camIn = getObjPropI(owner, "cam_in");
  inMsg = getObjPropI(owner, "in_msg");
  animScript = handleOfParam(owner, "anim_script");
  animScript2 = handleOfParam(owner, "anim_script2");
  curCam = getObjPropI(owner, "cur_cam");
  animOpenMsg = getObjPropI(owner, "anim_open_msg");
  animCloseMsg = getObjPropI(owner, "anim_close_msg");
  animCloseMsgBlack = getObjPropI(owner, "anim_close_msg_black");
  animOpenMsg2 = getObjPropI(owner, "anim_open_msg2");
  animCloseMsg2 = getObjPropI(owner, "anim_close_msg2");
  soundOpen = getObjPropI(owner, "sound_open");
  soundClose = getObjPropI(owner, "sound_close");
  getObjPropS(owner, "lock_var", lockVar);
  // Reading stops at the first missing property, so the names must be numbered without a gap: with
  // 00, 01 and 03 present, 03 is not read. Entries past the sixteenth are ignored.
  for (int n = 0; n < kOpenObjects; ++n) {
    char key[32];
    std::snprintf(key, sizeof key, "open_obj_%02d_name", n);
    String name;
    if (!getObjPropS(owner, key, name)) break;
    openObjs[n].handle = getObjectHandleByName(name);
    openObjs[n].loaded = 1;
  }
}

// A curCam of 0 accepts any camera; a value of 5 accepts only game variable cur_cam 5. This gates
// hover and clicks, but not notifies.
bool Script_00_near_plane_zone::onThisCamera() { return curCam == 0 || curCam == getVarI("cur_cam"); }

void Script_00_near_plane_zone::ON_SETFOCUS() {
  KRO_TRACE(" Script_00_near_plane_zone::ON_SETFOCUS");
  if (onThisCamera()) zone::hintFocus(owner, hint);
}

void Script_00_near_plane_zone::ON_KILLFOCUS() {
  KRO_TRACE(" Script_00_near_plane_zone::ON_KILLFOCUS");
  if (onThisCamera()) zone::hintLeave(owner, hint);
}

void Script_00_near_plane_zone::ON_LBUTTONUP(vec3) {
  KRO_TRACE(" Script_00_near_plane_zone::ON_LBUTTONUP");
  if (onThisCamera() && zoneState == 0 && zone::handsFree()) fly_in();
}

void Script_00_near_plane_zone::ON_NOTIFY(int p, OBJECT_HANDLE src) {
  KRO_TRACE(" Script_00_near_plane_zone::ON_NOTIFY");
  // Several rows may take one notify; they are tried in this order.
  if (inMsg != 0 && p == inMsg) {
    inMsgSender = src;
    inMsgValue = p;
    fly_in();
  }
  // Enters the inside state without a flight, so that notifies 1 and 2 are accepted afterwards.
  if (p == kResumed) zoneState = 2;
  if (p == kEnter) fly_in();
  if (p == kLoaderFade && zoneState == 3) {
    setObjAnimTime(camMove, -1);
    sendNotify(animScript, owner, animCloseMsgBlack);
  }
  // Whatever number camMove sends counts as an arrival; the state tells whether the flight in or
  // the flight out has ended.
  if (src != 0 && src == camMove && zoneState == 1) {
    doObjs(1);
    sendNotify(gameInterface, owner, kInside);
    zoneState = 2;
    // Returns the request's number to its sender once the view has arrived; both are 0 until a
    // first request comes.
    sendNotify(inMsgSender, 0, inMsgValue);
  }
  if (p == kFlyOut && zoneState == 2) flyOut();
  if (p == kLeaveInPlace && zoneState == 2) leaveInPlace();
  if (src != 0 && src == camMove && zoneState == 3) {
    zoneState = 0;
    sendNotify(gameInterface, owner, kOutside);
    setVisible(owner, 1);
  }
}

// Only the value 1 locks: an empty variable name, or a variable holding 0 or 2, leaves the zone
// open.
bool Script_00_near_plane_zone::checkUnlock() { return lockVar.empty() || getVarI(lockVar) != 1; }

void Script_00_near_plane_zone::fly_in() {
  KRO_TRACE(" Script_00_near_plane_zone::fly_in");
  if (!checkUnlock()) {
    printLog("\nLOCKED!");
    return;
  }
  sendNotify(gameInterface, owner, notify::gi::kCloseUpEntered);
  // The request is the base plus the property, so a cam_in of 3 sends 6103.
  sendNotify(camMove, owner, kCamRequest + camIn);
  // The loader answers the manager at full black.
  sendNotify(loader, camMove, kLoaderFade);
  zoneState = 1;
  setMouseCursor(1);
  setVisible(owner, 0);
  if (animScript) {
    sendNotify(animScript, owner, animOpenMsg);
    if (soundOpen) sendNotify(movies, 0, soundOpen);
  }
  if (animScript2) {
    sendNotify(animScript2, owner, animOpenMsg2);
    if (soundOpen) sendNotify(movies, 0, soundOpen);
  }
}

// Says nothing if the lock variable has become 1 in the meantime. The second animation script
// hears only of a flight out, not of leaving in place.
void Script_00_near_plane_zone::closeMessages(bool second) {
  if (!checkUnlock()) return;
  if (soundClose) sendNotify(movies, 0, soundClose);
  if (animScript) sendNotify(animScript, owner, animCloseMsg);
  if (second && animScript2) sendNotify(animScript2, owner, animCloseMsg2);
}

void Script_00_near_plane_zone::flyOut() {
  KRO_TRACE(" Script_00_near_plane_zone::flyOut");
  doObjs(0);
  sendNotify(camMove, owner, kCamRequest + camOut);
  // The owner is the sender here, unlike in fly_in(), so the loader's 666 comes back to this
  // script and reaches the state 3 row.
  sendNotify(loader, owner, kLoaderFade);
  zoneState = 3;
  closeMessages(true);
}

void Script_00_near_plane_zone::leaveInPlace() {
  KRO_TRACE(" Script_00_near_plane_zone::leaveInPlace");
  doObjs(0);
  // No camera is requested, so no arrival will follow: the state returns to 0 here and the owner
  // is shown below instead of in ON_NOTIFY.
  zoneState = 0;
  closeMessages(false);
  // One close-up of the third location stays closed behind its zone.
  const bool staysHidden = getVarI("cur_loc") == 3 && getVarI("cur_room") == 4 && getVarI("cur_cam") == 5;
  if (!staysHidden) setVisible(owner, 1);
}

// Objects whose "@picked" variable is not 0 are left alone, so one already taken is neither shown
// nor hidden again. An object named "key" is looked up as "key@picked".
void Script_00_near_plane_zone::doObjs(int show) {
  for (const OpenObject& o : openObjs) {
    if (!o.loaded) continue;
    String name;
    getObjName(o.handle, name);
    if (getVarI(name + "@picked") == 0) setVisible(o.handle, show);
  }
}
