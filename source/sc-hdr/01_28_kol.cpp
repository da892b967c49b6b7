/*
 * Stages a short cut scene on cue 151 and ends it by a timer that fires once. The cue places the
 * friend, hangs this script's own object on his hand, starts the animation and switches the
 * camera. ON_TIME then reports the end to the game interface.
 */
#include "sc-hdr/01_28_kol.h"
#include "sc-hdr/family/Pose.h"

#include "objects/ObjectLookup.h"
#include "objects/Timer.h"
#include "sc-hdr/Notify.h"

namespace {

constexpr int kCamera = 52801;  // camera 01 of room 28, at once
constexpr int kSceneMs = 7400;

}  // namespace

Script_01_28_kol::Script_01_28_kol() = default;

Script_01_28_kol::~Script_01_28_kol() = default;

void Script_01_28_kol::ON_CREATE() {
  KRO_TRACE(" Script_01_28_kol::ON_CREATE");
  guy1 = getObjectHandleByName("01_guy1");
}

void Script_01_28_kol::UpdateGuy1Pos() {
  setObjPosition(guy1, vec3{190.2f, 31.5f, 0});
  setObjRotation(guy1, vec3{0, 0, -91.7f});
}

void Script_01_28_kol::ON_NOTIFY(int p, OBJECT_HANDLE) {
  KRO_TRACE(" Script_01_28_kol::ON_NOTIFY");
  if (p != notify::story::kCue1) return;
  CGameObject* self = serviceObject(owner);
  // A second cue during the scene starts the 7.4 s afresh, so the end is reported once.
  if (kolTimer) killTimer(self, kolTimer);
  kolTimer = createTimer(self, kSceneMs, 1, self);
  UpdateGuy1Pos();
  attachObjToBone(owner, guy1, "01_guy_Bip01_R_Hand", 0);
  pose::set(guy1, "kol", 1);
  sendNotifyByName(notify::kCamMove, kCamera, owner);
}

void Script_01_28_kol::ON_TIME(int id) {
  KRO_TRACE(" Script_01_28_kol::ON_TIME");
  if (id == 0 || id != kolTimer) return;
  // The timer was made for a single run, so only its id is forgotten; the next cue then has
  // nothing to kill.
  kolTimer = 0;
  sendNotifyByName(notify::kGameInterface, notify::gi::kCounted, owner);
}
