/*
 * Moves two characters into place for a dialog and back again, driven by messages alone. Cue 151
 * sets the scene and starts the dialog, the dialog's own number comes back as its end, and cue 152
 * restores the places. Both cues go through UpdateAdminPos.
 */
#include "sc-hdr/01_31_foto.h"
#include "sc-hdr/family/Pose.h"

#include "objects/ObjectLookup.h"
#include "sc-hdr/Notify.h"

namespace {

constexpr int kDialog = 1029;

}  // namespace

Script_01_31_foto::Script_01_31_foto() = default;

Script_01_31_foto::~Script_01_31_foto() = default;

void Script_01_31_foto::ON_CREATE() {
  KRO_TRACE(" Script_01_31_foto::ON_CREATE");
  admin = getObjectHandleByName("05_admin");
}

// start 1: the administrator at the photo and his friend out of the way; 0: both back.
void Script_01_31_foto::UpdateAdminPos(int start) {
  const OBJECT_HANDLE guy1 = getObjectHandleByName("01_guy1");
  if (start) {
    setObjPosition(admin, vec3{0, 0, 0});
    setObjRotation(admin, vec3{0, 0, 0});
    setVisible(guy1, 0);
    return;
  }
  pose::set(admin, "static");
  setVisible(guy1, 1);
  setObjPosition(admin, vec3{224, -21, 0});
  setObjRotation(admin, vec3{0, 0, -170});
}

void Script_01_31_foto::ON_NOTIFY(int p, OBJECT_HANDLE) {
  KRO_TRACE(" Script_01_31_foto::ON_NOTIFY");
  if (p == notify::story::kCue1) {
    UpdateAdminPos(1);
    sendNotifyByName(notify::kDialogs, kDialog, owner);
  } else if (p == kDialog) {
    // Nobody is moved back here: the administrator stays at the photo and his friend hidden until
    // 152 arrives.
    sendNotifyByName(notify::kGameInterface, notify::gi::kAnswer1, owner);
  } else if (p == notify::story::kCue2) {
    // The places are restored before the answer, so the scenario goes on with both characters
    // back.
    UpdateAdminPos(0);
    sendNotifyByName(notify::kGameInterface, notify::gi::kAnswer2, owner);
  }
}
