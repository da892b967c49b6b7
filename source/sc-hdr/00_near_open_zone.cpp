/*
 * Leads one visit to the close-up through the values of zoneState. A click sends the camera in and
 * starts the opening animation; the camera's answer in ON_NOTIFY leads to pickStep, which takes at
 * most one of two picks. After that, or after the pick's dialog, a timer watches for the mouse
 * button to be pressed and let go, then sends the camera out and starts the closing animation. The
 * camera's second answer makes the zone clickable again.
 */
#include "sc-hdr/00_near_open_zone.h"

#include "app/GameApp.h"
#include "input/InputManager.h"
#include "objects/ObjectLookup.h"
#include "objects/Timer.h"
#include "sc-hdr/family/Zone.h"
#include "sc-hdr/Notify.h"

namespace {

// The camera's number is added: 12 is asked for as 6112.
constexpr int kCamRequest = 6100;
// To the game interface.
constexpr int kStepStarts = 101;
constexpr int kBackOutside = 100;
constexpr int kUpdateMission = 7000, kStartMission = 8000, kFinishMission = 9000;

int leftButtonHeld() { return g_app.input ? g_app.input->leftButton : 0; }

}  // namespace

Script_00_near_open_zone::Script_00_near_open_zone() = default;

Script_00_near_open_zone::~Script_00_near_open_zone() = default;

// Leaves p.obj alone; ON_CREATE looks the object up by name before it calls this.
void Script_00_near_open_zone::readPick(Pick& p, const char* suffix) {
  const std::string s = suffix;
  auto num = [&](const char* key) { return getObjPropI(owner, (key + s).c_str()); };
  p.dialogIdAfterPick = num("dialog_id_after_pick");
  p.pickedScriptId = num("picked_script_id");
  p.pickedScriptValue = num("picked_script_value");
  p.zoneScriptId = num("zone_script_id");
  p.zoneScriptValue = num("zone_script_value");
  p.updateMissionId = num("update_mission_id");
  p.finishMissionId = num("finish_mission_id");
  p.startMissionId = num("start_mission_id");
}

void Script_00_near_open_zone::ON_CREATE() {
  KRO_TRACE(" Script_00_near_open_zone::ON_CREATE");
  camMove = getObjectHandleByName(notify::kCamMove);
  camIn = getObjPropI(owner, "cam_in");
  camOut = getObjPropI(owner, "cam_out");
  String name;
  if (getObjPropS(owner, "anim_obj", name)) animObj = getObjectHandleByName(name);
  getObjPropS(owner, "open_anim_skeleton", openAnimSkeleton);
  getObjPropS(owner, "open_anim", openAnim);
  getObjPropS(owner, "close_anim_skeleton", closeAnimSkeleton);
  getObjPropS(owner, "close_anim", closeAnim);
  name.clear();
  if (getObjPropS(owner, "picked_obj", name)) pick.obj = getObjectHandleByName(name);
  readPick(pick, "");
  name.clear();
  if (getObjPropS(owner, "picked_obj_02", name) && !name.empty()) {
    hasPick02 = 1;
    pick02.obj = getObjectHandleByName(name);
    readPick(pick02, "_02");
  }
}

void Script_00_near_open_zone::ON_SETFOCUS() {
  KRO_TRACE(" Script_00_near_open_zone::ON_SETFOCUS");
  zone::hintFocus(owner);
}

void Script_00_near_open_zone::ON_KILLFOCUS() {
  KRO_TRACE(" Script_00_near_open_zone::ON_KILLFOCUS");
  zone::hintLeave(owner);
}

void Script_00_near_open_zone::ON_LBUTTONUP(vec3) {
  KRO_TRACE(" Script_00_near_open_zone::ON_LBUTTONUP");
  // With an item on the pointer the click belongs to the item.
  if (zoneState != 0 || !zone::handsFree()) return;
  sendNotify(camMove, owner, kCamRequest + camIn);
  zoneState = 1;
  sendNotify(getObjectHandleByName(notify::kGameInterface), 0, kStepStarts);
  if (animObj) startLinkedAnimation(animObj, openAnimSkeleton.c_str(), openAnim.c_str(), 1, owner);
}

void Script_00_near_open_zone::ON_NOTIFY(int p, OBJECT_HANDLE src) {
  KRO_TRACE(" Script_00_near_open_zone::ON_NOTIFY");
  // Several rows may take one notify; they are tried in this order.
  if ((pick.dialogIdAfterPick != 0 && p == pick.dialogIdAfterPick) ||
      (pick02.dialogIdAfterPick != 0 && p == pick02.dialogIdAfterPick))
    startReleaseWatch();
  // Both flights are answered by the same sender, so zoneState tells the arrival from the return.
  // The test for 0 keeps a notify without a sender from matching when camMove is 0.
  if (src != 0 && src == camMove && zoneState == 1) {
    pickStep();
  } else if (src != 0 && src == camMove && zoneState == 3) {
    zoneState = 0;
    sendNotify(getObjectHandleByName(notify::kGameInterface), 0, kBackOutside);
  }
}

// One report goes out even when several ids are set, update before start before finish: update 3
// with finish 5 gives 7003.
int Script_00_near_open_zone::missionReport(const Pick& p) {
  if (p.updateMissionId) return kUpdateMission + p.updateMissionId;
  if (p.startMissionId) return kStartMission + p.startMissionId;
  if (p.finishMissionId) return kFinishMission + p.finishMissionId;
  return 0;
}

// Both values must match exactly; one that has gone past its number does not count.
bool Script_00_near_open_zone::canPick(const Pick& p) {
  return getScriptValue(p.pickedScriptId) == p.pickedScriptValue &&
         getScriptValue(p.zoneScriptId) == p.zoneScriptValue;
}

void Script_00_near_open_zone::takePick(const Pick& p) {
  setVisible(p.obj, 0);
  incScriptValue(p.pickedScriptId);
  if (const int report = missionReport(p)) sendNotify(getObjectHandleByName(notify::kGameInterface), 0, report);
  // With a dialog the watch has to wait: ON_NOTIFY starts it when the dialog's number comes back.
  if (p.dialogIdAfterPick)
    sendNotifyByName(notify::kDialogs, p.dialogIdAfterPick, owner);
  else
    startReleaseWatch();
}

void Script_00_near_open_zone::pickStep() {
  KRO_TRACE(" Script_00_near_open_zone::pickStep");
  zoneState = 2;
  // The first pick has precedence, and when neither can be taken the player may leave at once.
  if (canPick(pick))
    takePick(pick);
  else if (hasPick02 && canPick(pick02))
    takePick(pick02);
  else
    startReleaseWatch();
}

void Script_00_near_open_zone::startReleaseWatch() {
  CGameObject* self = getObjectByHandle(owner);
  // Keeps a single watch running; -1 and 0 both stand for no timer.
  if (releaseTimer > 0) killTimer(self, releaseTimer);
  releaseTimer = createTimer(self, 1, -1, self);
}

void Script_00_near_open_zone::ON_TIME(int id) {
  KRO_TRACE(" Script_00_near_open_zone::ON_TIME");
  if (id == 0 || id != releaseTimer) return;
  buttonBefore = buttonNow;
  buttonNow = leftButtonHeld();
  // Passes at the change from held to released: the samples 0, 1, 1, 0 get through at the last
  // one. A button that is up from the start does not count, so the player must press first.
  if (!buttonBefore || buttonNow) return;
  sendNotify(camMove, owner, kCamRequest + camOut);
  zoneState = 3;
  killTimer(getObjectByHandle(owner), releaseTimer);
  releaseTimer = 0;
  if (animObj) startLinkedAnimation(animObj, closeAnimSkeleton.c_str(), closeAnim.c_str(), 1, 0);
}
