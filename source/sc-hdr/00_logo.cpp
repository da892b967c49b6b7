/*
 * Plays the opening sequence as a state machine stepped by a timer. logoState says what the
 * current step is doing, and phase says which part of the sequence it belongs to; the two together
 * decide what a fade acts on. Still pictures loop through fade-in, hold and fade-out until the
 * next numbered file is missing, then the 3D scene runs until its animation reports its end
 * through ON_NOTIFY(). That starts the white flash, and the last fade-out requests the menu scene.
 * A single fade value is shared by the steps, so each one picks up where the previous one left it.
 */
#include "sc-hdr/00_logo.h"

#include "app/GameApp.h"
#include "input/InputManager.h"
#include "objects/GameObject.h"
#include "objects/Timer.h"
#include "sound/SfxCore.h"

#include <OgreEntity.h>

#include <cstdio>

namespace {

const char* const kScene = "00_logo_start.scene";
const char* const kMenuScene = "00_interface_start.scene";
const char* const kLogoOverlay = "LogoOverlay";
const char* const kLogoContainer = "LogoContainer";
const char* const kBlackOverlay = "LogoBlackOverlay";
const char* const kLogoMaterial = "logo/title";
const char* const kBlackMaterial = "logo/black";
const char* const kWhite = "00_white.png";
const char* const kSound = "00_01_tallbird_logo";
const char* const kAnimation = "a";

constexpr int kEscKey = 1;
constexpr int kHoldMs = 5000;
// The logo skeletons' speed while the 3D logo runs, and frozen under the maker's logo.
constexpr int kBackSpeed = 700;
constexpr float kFlashUpSpeed = 10.f;
constexpr float kFlashDownSpeed = 0.5f;

}  // namespace

Script_00_logo::Script_00_logo() = default;

Script_00_logo::~Script_00_logo() = default;

void Script_00_logo::ON_CREATE() {
  KRO_TRACE(" Script_00_logo::ON_CREATE");
  CGameObject* self = getObjectByHandle(owner);
  timer = createTimer(self, 1, -1, self);
  setVisibleByScene(kScene, 0);
  logoSound = sfxCore.loadSound(kSound, 1);
  // Full black is up before the first tick, so nothing of the scene is seen until a fade lowers
  // it.
  showBlack(1);
  setBlackAlpha(1.f);
}

void Script_00_logo::ON_DESTROY() {
  KRO_TRACE(" Script_00_logo::ON_DESTROY");
  if (logoSound > 0) sfxCore.freeSound(logoSound);
  // The reset to -1 keeps a second call from freeing the sound again.
  logoSound = -1;
}

void Script_00_logo::ON_NOTIFY(int, OBJECT_HANDLE) {
  KRO_TRACE(" Script_00_logo::ON_NOTIFY");
  // The only notify this object hears while the 3D logo runs is the end of its animation.
  if (logoState != kAnimating) return;
  overlayShow(kLogoOverlay, nullptr, nullptr, 1);
  overlayShow(kLogoOverlay, kLogoContainer, nullptr, 1);
  // The material that carried the still pictures now serves as the white sheet of the flash. It
  // starts transparent and fade goes back to 0, as the animation step has usually raised it to 1.
  materialSetTexturePassUnit(kLogoMaterial, 0, 0, kWhite);
  setLogoAlpha(0.f);
  fade = 0.f;
  logoState = kFadeIn;
}

void Script_00_logo::setBlackAlpha(float a) { materialSetAlpha(kBlackMaterial, a); }

void Script_00_logo::setLogoAlpha(float a) { materialSetAlpha(kLogoMaterial, a); }

void Script_00_logo::showBlack(int show) { overlayShow(kBlackOverlay, nullptr, nullptr, show ? 1 : 0); }

std::string Script_00_logo::curLogoName() const {
  char name[32];
  std::snprintf(name, sizeof name, "splash_%02d.jpg", logoIndex);
  return name;
}

int Script_00_logo::isCurLogoExist() const { return resourceExists(curLogoName().c_str()); }

void Script_00_logo::loadCurLogo() {
  KRO_TRACE(" Script_00_logo::loadCurLogo");
  const std::string name = curLogoName();
  materialSetTexturePassUnit(kLogoMaterial, 0, 0, name.c_str());
  printLog("\nlogo %s", name.c_str());
}

OBJECT_HANDLE Script_00_logo::logoObject(const char* name) { return getObjectHandleByName(name); }

void Script_00_logo::startLogoAnimation(OBJECT_HANDLE h, OBJECT_HANDLE notifyTarget) {
  CGameObject* o = getObjectByHandle(h);
  // A missing object is skipped without a notify.
  if (!h || !o) return;
  // Without the animation the sequence waits for the player instead of raising in every tick.
  if (!o->entity || !o->entity->hasAnimationState(kAnimation)) {
    printLog("\nWARNING: object [%s] has no animation [%s]", o->nodeName().c_str(), kAnimation);
    return;
  }
  startAnimation(h, kAnimation, 1, notifyTarget);
}

void Script_00_logo::startLogoScene() {
  KRO_TRACE(" Script_00_logo::startLogoScene");
  // The overlay still holds the last picture and would cover the 3D scene.
  overlayShow(kLogoOverlay, nullptr, nullptr, 0);
  overlayShow(kLogoOverlay, kLogoContainer, nullptr, 0);
  const OBJECT_HANDLE dravik = logoObject("00_dravik");
  const OBJECT_HANDLE solnara = logoObject("00_solnara");
  const OBJECT_HANDLE back1 = logoObject("00_tb_bk1");
  const OBJECT_HANDLE back2 = logoObject("00_tb_bk2");
  setVisible(dravik, 1);
  setVisible(solnara, 1);
  setVisible(logoObject("Camera_01"), 1);
  setVisible(back1, 1);
  startLogoAnimation(back1, 0);
  setObjAnimSpeed(back1, kBackSpeed);
  setObjAnimSpeed(back2, kBackSpeed);
  // Solnara's animation alone names this object as its target, so a single end notify moves the
  // sequence on.
  startLogoAnimation(solnara, owner);
  startLogoAnimation(dravik, 0);
  if (logoSound > 0) sfxCore.playSound(logoSound, 1, 0, 0);
  logoState = kAnimating;
}

void Script_00_logo::fadeInStep(float inc) {
  fade += inc * fadeSpeed;
  if (fade > 1.f) {
    fade = 1.f;
    logoState = kHold;
    holdUntil = g_frame.gameClock + kHoldMs;
    // The flash is over: the white sheet goes fully transparent, and the speed of 1 makes the last
    // fade-out take one second instead of the two it would take at 0.5.
    if (phase == 2) {
      setLogoAlpha(0.f);
      phase = 3;
      fadeSpeed = 1.f;
    }
  }
  if (phase == 0) {
    setBlackAlpha(1.f - fade);
  } else if (phase == 1 || phase == 2) {
    // The white flash: up fast to its peak at the middle, then off slowly over the maker's logo.
    if (fade < 0.5f) {
      fadeSpeed = kFlashUpSpeed;
      setLogoAlpha(2.f * fade);
    } else {
      fadeSpeed = kFlashDownSpeed;
      // The objects are exchanged near the peak, where the white sheet hides the change. Moving to
      // phase 2 makes this happen once.
      if (phase == 1) {
        phase = 2;
        setVisible(logoObject("00_dravik"), 0);
        setVisible(logoObject("00_solnara"), 0);
        setVisible(logoObject("00_tb_logo"), 1);
        setObjAnimSpeed(logoObject("00_tb_bk1"), 0);
        setObjAnimSpeed(logoObject("00_tb_bk2"), 0);
      }
      setLogoAlpha(2.f * (1.f - fade));
    }
  }
}

// Counts down from the current fade, so a step skipped at 0.4 darkens from there without a jump.
// With splash_01 and splash_02 present, index 3 is missing and starts the 3D part; after that part
// index 4 is missing too, and the menu is requested.
void Script_00_logo::fadeOutStep(float inc) {
  fade -= inc * fadeSpeed;
  setBlackAlpha(1.f - fade);
  if (fade > 0.f) return;
  ++logoIndex;
  fade = 0.f;
  if (isCurLogoExist()) {
    logoState = kNext;
  } else if (phase == 0) {
    phase = 1;
    logoState = kNext;
  } else {
    // The state remains kFadeOut with fade at 0, so one more tick would request the menu scene
    // again; the timer has to go first.
    killTimer(getObjectByHandle(owner), timer);
    timer = 0;
    requestSceneDelete();
    requestSceneLoad(kMenuScene);
  }
}

void Script_00_logo::ON_TIME(int id) {
  if (id != timer) return;
  KRO_TRACE(" Script_00_logo::ON_TIME");
  const float inc = static_cast<float>(g_frame.frameTime) / 1000.f;
  const int left = g_app.input && g_app.input->leftButton ? 1 : 0;
  const int esc = g_app.input && g_app.input->keys[kEscKey] ? 1 : 0;
  // A release counts when the previous tick saw the button or key down, so holding either one does
  // nothing until it is let go.
  const bool released = (leftBefore && !left) || (escBefore && !esc);
  if (released && (logoState == kFadeIn || logoState == kHold || logoState == kAnimating)) logoState = kFadeOut;
  leftBefore = left;
  escBefore = esc;

  switch (logoState) {
    case kNext:
      if (phase == 0) {
        loadCurLogo();
        overlayShow(kLogoOverlay, nullptr, nullptr, 1);
        overlayShow(kLogoOverlay, kLogoContainer, nullptr, 1);
        setBlackAlpha(1.f - fade);
        logoState = kFadeIn;
      } else {
        startLogoScene();
      }
      break;
    case kAnimating:
      fade += inc * fadeSpeed;
      // The clamp lets a skip start its fade-out from at most 1, however long the animation has
      // run.
      if (fade > 1.f) fade = 1.f;
      setBlackAlpha(1.f - fade);
      break;
    case kFadeIn:
      fadeInStep(inc);
      break;
    case kHold:
      if (g_frame.gameClock > holdUntil) logoState = kFadeOut;
      break;
    case kFadeOut:
      fadeOutStep(inc);
      break;
    default:
      break;
  }
}
