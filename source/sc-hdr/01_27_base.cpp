/*
 * Zooms the photograph through four timed stages after cue 151. One timer drives ON_TIME, where
 * zoomT runs from 0 to 1 in each stage at that stage's own speed. The stages last 1, 2.5, 2 and 1
 * s, 6.5 s in all. The last one resets the state, stops the timer and tells the rest of the game.
 */
#include "sc-hdr/01_27_base.h"

#include "app/GameApp.h"
#include "objects/ObjectLookup.h"
#include "objects/Timer.h"
#include "sc-hdr/Notify.h"
#include "sc-hdr/family/Easing.h"

namespace {

constexpr int kSound = 1004;
constexpr int kEndProgress = 45;
// Progress of zoomT per second in each stage.
constexpr float kStageSpeed[4] = {1.0f, 0.4f, 0.5f, 1.0f};

void scaleTo(OBJECT_HANDLE h, float s) { ObjectServices::setObjScale(h, vec3{s, s, s}); }

}  // namespace

Script_01_27_base::Script_01_27_base() = default;

Script_01_27_base::~Script_01_27_base() = default;

void Script_01_27_base::ON_CREATE() {
  KRO_TRACE(" Script_01_27_base::ON_CREATE");
  photo = getObjectHandleByName("01_27_photo");
  scaleTo(photo, ease::cubeFunc(0));
}

void Script_01_27_base::ON_NOTIFY(int p, OBJECT_HANDLE) {
  KRO_TRACE(" Script_01_27_base::ON_NOTIFY");
  if (p != notify::story::kCue1) return;
  CGameObject* self = serviceObject(owner);
  if (zoomTimer) killTimer(self, zoomTimer);
  zoomTimer = createTimer(self, 1, -1, self);
  sendNotifyByName(notify::kMovies, kSound, owner);
}

void Script_01_27_base::ON_TIME(int id) {
  KRO_TRACE(" Script_01_27_base::ON_TIME");
  if (id == 0 || id != zoomTimer) return;
  const float dt = static_cast<float>(g_frame.frameTime) / 1000.0f;
  zoomT += dt * kStageSpeed[zoomStage];
  if (zoomT >= 1) {
    // What ran past 1 is dropped, so each stage can last up to a frame longer than its nominal
    // time.
    zoomT = 0;
    // The curve is followed only up to 0.9, so the final size is set outright.
    if (zoomStage == 1) scaleTo(photo, 1);
    if (zoomStage < 3) {
      ++zoomStage;
      return;
    }
    zoomStage = 0;
    killTimer(serviceObject(owner), zoomTimer);
    zoomTimer = 0;
    // Set before the messages go out, so a receiver that reads it finds 45.
    setVarI("game_progress", kEndProgress);
    sendNotifyByName(notify::kGameInterface, notify::gi::kCounted, owner);
    sendNotifyByName("01_02_photo", 101, owner);
    return;
  }
  if (zoomStage == 1) scaleTo(photo, ease::cubeFunc(0.9f * zoomT));
}
