#include "sc-hdr/00_fader.h"

#include "app/GameApp.h"
#include "objects/ObjectLookup.h"
#include "objects/Timer.h"
#include "sc-hdr/Notify.h"

namespace {

constexpr const char* kTexture = "00_fader_rtt";
constexpr const char* kMaterial = "interf/faderRtt";
constexpr const char* kOverlay = "FaderOverlay";
constexpr int kSize = 512;
constexpr float kCoverPerSecond = 2.f;
constexpr float kDissolvePerSecond = 1.f;

}  // namespace

Script_00_fader::Script_00_fader() = default;

Script_00_fader::~Script_00_fader() = default;

void Script_00_fader::ON_CREATE() {
  KRO_TRACE(" Script_00_fader::ON_CREATE");
  camMove = getObjectHandleByName(notify::kCamMove);
  // A texture of that name left by an earlier scene would refuse the render target.
  unloadTexture(kTexture);
  _createRTT(kTexture, 0, "Camera", kSize, kSize, 0xFFFFFFFFu, 24);
  materialSetTexturePassUnit(kMaterial, 0, 0, kTexture);
  materialSetAlpha(kMaterial, 0.f);
}

void Script_00_fader::ON_NOTIFY(int param, OBJECT_HANDLE who) {
  KRO_TRACE(" Script_00_fader::ON_NOTIFY");
  if (!notify::fader::isCut(param)) return;
  camValue = param;
  start();
  replyTo = who;
}

void Script_00_fader::start() {
  KRO_TRACE(" Script_00_fader::start");
  CGameObject* self = getObjectByHandle(owner);
  // A request during a cross-fade starts over: the running timer goes first, or every
  // overlap would leave a timer ticking in the object's table.
  if (fadeTimer) killTimer(self, fadeTimer);
  overlayShow(kOverlay, nullptr, nullptr, 1);
  updateRTT(kTexture);
  fadeTimer = createTimer(self, 1, -1, self);
  fadeAlpha = 0.f;
  fadeStage = 0;
}

void Script_00_fader::ON_TIME(int id) {
  KRO_TRACE(" Script_00_fader::ON_TIME");
  if (id == 0 || id != fadeTimer) return;
  tickSeconds = static_cast<float>(g_frame.frameTime) / 1000.f;
  if (fadeStage == 0) {
    fadeAlpha += kCoverPerSecond * tickSeconds;
    if (fadeAlpha > 1.f) {
      // The manager jumps inside this call, behind the photograph.
      sendNotify(camMove, 0, camValue);
      fadeStage = 1;
      fadeAlpha = 1.f;
      sendNotify(replyTo, owner, notify::fader::kJumped);
    }
  }
  if (fadeStage == 1) {
    fadeAlpha -= kDissolvePerSecond * tickSeconds;
    if (fadeAlpha < 0.f) stop();
  }
  materialSetAlpha(kMaterial, fadeAlpha < 0.f ? 0.f : fadeAlpha);
}

void Script_00_fader::stop() {
  KRO_TRACE(" Script_00_fader::stop");
  killTimer(getObjectByHandle(owner), fadeTimer);
  fadeTimer = 0;
  overlayShow(kOverlay, nullptr, nullptr, 0);
  sendNotify(replyTo, owner, camValue);
  fadeStage = 2;
}
