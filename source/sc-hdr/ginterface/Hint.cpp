// The hint: its charge, its flight and its targets (the search is ginterface/HintSearch.h's).
#include "sc-hdr/00_ginterface.h"
#include "sc-hdr/family/Easing.h"

#include "app/GameApp.h"
#include "objects/Hero.h"
#include "objects/ObjectLookup.h"
#include "sc-hdr/Notify.h"

#include <OgreSceneManager.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr const char* kParticle = "00_help_particle";
constexpr const char* kFlash = "00_help_bbord";
constexpr const char* kParticleMaterial = "pe/help_magic";
constexpr const char* kIconOverlay = "HelpBkOverlay";
constexpr const char* kIconPanel = "HelpIcon";
constexpr const char* kIconMaterial = "00_ginterface/item/help";
constexpr const char* kLightMaterial = "00_ginterface/menuitems/inv_help_light";
// Length of the flight on the game clock; helpProcess spends the last 1000 of it on the flash.
constexpr int kFlightMs = 6000;
constexpr float kIconWidth = 0.125f, kIconHeight = 0.16666f;
// Index of the charge bar within menus[0].items, so helpShowCharge needs at least 24 items there
// before it draws.
constexpr int kChargeBar = 23;

// The hint's effects are scene data; a scene without them keeps the hint working without
// its glow (the start says so once).
bool hasParticle() { return g_app.sceneMgr && g_app.sceneMgr->hasParticleSystem(kParticle); }
bool hasFlash() { return g_app.sceneMgr && g_app.sceneMgr->hasBillboardSet(kFlash); }
void particleEmitting(int on) {
  if (hasParticle()) EffectServices::setParticleEmitting(kParticle, on);
}
void flashVisible(int on) {
  if (hasFlash()) EffectServices::setBillboardVisible(kFlash, on);
}
void flashSize(float s) {
  if (hasFlash()) EffectServices::setBillboardSize(kFlash, s, s);
}
void particleBrightness(float g) { MaterialServices::materialSetColour(kParticleMaterial, 1, g, g, g); }

}  // namespace

// ---------------------------------------------------------------------------------
// The charge

void Script_00_ginterface::helpInit() {
  KRO_TRACE(" void helpInit()");
  // State 0 is idle, 1 waits for the first black screen, 2 is the flight, and 3 waits for the
  // black screen that ends it.
  helpState = 0;
  helpEndTime = 0;
  helpStartTime = 0;
  const int progress = getVarI("00_ginterface_help_progress");
  // A damaged save cannot overfill the button or leave it below empty.
  helpCharge = std::clamp(static_cast<float>(progress) / 100.0f, 0.0f, 1.0f);
  printLog("HELP PROGRESS = %d %f", progress, helpCharge);
  helpUpdateRate();
  helpLight = 0;
  particleBrightness(0);
  if (!hasParticle()) printLog("\nWARNING: hint: no particle system [%s]", kParticle);
  if (!hasFlash()) printLog("\nWARNING: hint: no billboard set [%s]", kFlash);
  particleEmitting(0);
  flashVisible(0);
  ovInit(helpIcon, kIconOverlay, kIconPanel, "", kIconMaterial);
  ovCreate(helpIcon, 100, "", 0, 0, kIconWidth, kIconHeight);
}

void Script_00_ginterface::helpUpdateRate() {
  // A negative count from a save would make the rate infinite or negative.
  const double used = std::max(0, getVarI("00_ginterface_help_num"));
  const double advanced = getVarI("advanced") != 0 ? 1 : 0;
  double rate = 1.0 / ((used + 10) * (advanced + 1) * 15);
  if (advanced == 0 && rate < 0.00333) rate = 0.00333;
  helpRate = static_cast<float>(rate);
}

void Script_00_ginterface::helpDestroy() {
  KRO_TRACE(" void helpDestroy()");
  ovDestroy(helpIcon);
}

void Script_00_ginterface::helpLineProgress() {
  // helpPress clears panelActive and helpOnBlackScreen2 sets it again, so neither the light nor
  // the charge moves while a hint is running.
  if (panelActive == 0) return;
  const float dt = frameSeconds;
  // The light climbs only at full charge and otherwise sinks, taking one second for the whole way
  // in either direction.
  helpLight = helpCharge >= 1 ? std::min(1.0f, helpLight + dt) : std::max(0.0f, helpLight - dt);
  materialSetColour(kLightMaterial, 1, helpLight, helpLight, helpLight);
  if (helpState == 0) helpCharge = std::min(1.0f, helpCharge + helpRate * dt * 2);
  helpShowCharge();
}

void Script_00_ginterface::helpShowCharge() {
  if (menus[0].itemCount <= kChargeBar) return;
  ___OVERLAY& bar = menus[0].items[kChargeBar].picture;
  // The bar's width and its texture's right edge shrink by the same factor, so the picture is cut
  // off rather than squeezed: a charge of 0.5 gives width 0.025 and u 0.796875.
  vec3 size{helpCharge * 0.05f, 0.025f, 0};
  ovSetSize(bar, size);
  overlaySetUV(TO_CSTR2(bar.overlayName), TO_CSTR2(bar.panel1), TO_CSTR2(bar.panel2), 0, 0, helpCharge * 1.59375f, 1);
}

// ---------------------------------------------------------------------------------
// The press and the flight

void Script_00_ginterface::helpPress() {
  KRO_TRACE(" void helpPress()");
  if (helpCharge < 1 || helpState != 0) return;
  // Only the loader fades and answers; without it the panel would wait for ever.
  if (!findObjectByName(notify::kLoader)) {
    printLog("\nWARNING: hint: no [00_loader] to fade the screen; the hint waits");
    return;
  }
  int r = 1, c = 1, id = 0;
  OBJECT_HANDLE obj = 0;
  // A trial run with side effects off: its target is thrown away and getTip searches again under
  // the black screen. Random draws are made both times, so the two targets may differ. Returning
  // here leaves charge, count and state untouched.
  if (getHelpObj(r, c, obj, id, 0) == 0) {
    printLog("\nHELP: nothing to show now; the charge is kept");
    return;
  }
  sendNotifyByName(notify::kMovies, 6001, owner);
  if (auto* hero = dynamic_cast<CHero*>(findObjectByName("01_guy"))) hero->stop();
  sendNotifyByName(notify::kLoader, notify::loader::kHintFade, owner);
  helpState = 1;
  // The clock starts at the press and not when the screen turns black, so the time the fade takes
  // comes out of the flight.
  helpEndTime = g_frame.gameClock + kFlightMs;
  helpStartTime = g_frame.gameClock;
  panelActive = 0;
  // The count has to rise before helpUpdateRate, which reads it back from the variable.
  setVarI("00_ginterface_help_num", std::max(0, getVarI("00_ginterface_help_num")) + 1);
  helpUpdateRate();
  newLocGlow = 1;
}

void Script_00_ginterface::getTip() {
  KRO_TRACE(" void getTip()");
  // These defaults stand when the search finds nothing: room 1, camera 1, no item and a target of
  // 0.
  int r = 1, c = 1, id = 0;
  helpTarget = 0;
  getHelpObj(r, c, helpTarget, id);
  initHelpItem(id);
  sendNotifyByName(notify::kCamMove, notify::cam::setCamera(r, c), 0);
  particleBrightness(0);
  particleEmitting(1);
  if (hasParticle()) setParticleVisible(kParticle, 1);
  flashVisible(1);
  flashSize(0);
}

void Script_00_ginterface::helpOnBlackScreen() {
  KRO_TRACE(" void helpOnBlackScreen()");
  // The same call serves both fades, and helpState tells them apart: 1 opens the flight, 3 closes
  // it, and in other states nothing happens. The closing branch leaves the state at 3 for
  // helpOnBlackScreen2 to clear.
  if (helpState == 1) {
    // The charge is spent here, once the screen is black, and not at the press.
    helpCharge = 0;
    helpShowCharge();
    helpState = 2;
    getTip();
    if (helpReveal != 0) {
      // The earlier visibility is remembered so that the closing branch hides the object only if
      // the flight was what showed it. getTip must run first, because its search sets helpReveal.
      helpRevealWasVisible = isObjVisible(helpReveal);
      if (helpRevealWasVisible == 0) setVisible(helpReveal, 1);
    }
    overlayShow(kIconOverlay, nullptr, nullptr, 1);
    setVarI("help_num", getVarI("help_num") - 1);
    sendNotifyByName(notify::kCamMove, 602, owner);
    menuHide(0);
    menuHide(5);
    menuHide(1);
    setMouseCursor(-1);
    sendNotifyByName(notify::kCamMove, 600, 0);
  } else if (helpState == 3) {
    sendNotifyByName(notify::kCamMove, 5000, 0);
    overlayShow(kIconOverlay, nullptr, nullptr, 0);
    sendNotifyByName(notify::kCamMove, 601, owner);
    if (getVarI("game_progress") == 24 && getVarI("cur_room") == 2) setVisible(getObjectHandleByName("09_director"), 1);
    printLog("\nHELPSTATE");
    if (IsMiniGame() == 0) {
      menuShow(0);
      menuShow(5);
      if (IsNeedBackButton() == 1) menuShow(1);
    }
    if (helpReveal != 0 && helpRevealWasVisible == 0) setVisible(helpReveal, 0);
    sendNotifyByName(notify::kCamMove, 600, 0);
  }
}

void Script_00_ginterface::helpProcess() {
  const int now = g_frame.gameClock;
  // The flight ends when its time runs out or when the mouse button is let go. endMissionTip moves
  // the state to 3, so the next line returns in the same tick.
  if (helpState == 2 && (now > helpEndTime || (mouseButtonBefore != 0 && mouseButtonNow == 0))) endMissionTip();
  if (!(now > helpStartTime && now < helpEndTime && helpState == 2)) return;
  if (now > helpEndTime - 1000) {
    // k runs from 0 to 1 over the last 1000 of the clock: with 500 left it is 0.5. The flash grows
    // along the eased curve while the particles stop being emitted.
    const float k = static_cast<float>(now - helpEndTime + 1000) / 1000.0f;
    const float q = ease::quadFunc(k);
    particleEmitting(0);
    flashSize(50 * q);
  }
  // Asked again each tick, so the icon and the particles follow a target that moves on the screen.
  getObjScreenPos(helpTarget, helpTargetX, helpTargetY);
  const float t = static_cast<float>(now - helpStartTime) / static_cast<float>(helpEndTime - helpStartTime);
  // 50.24 is close to sixteen times pi, so the particles make about eight turns. Their radius
  // shrinks with 1 - t, closing the spiral on the target: halfway through, it is 0.05 across and
  // 0.0665 down.
  const float angle = 50.24f * t;
  if (hasParticle()) {
    vec3 at{0, 0, 0};
    screenToWorld(helpTargetX + (1 - t) * 0.1f * std::cos(angle), helpTargetY + (1 - t) * 0.133f * std::sin(angle), 300,
                  at);
    if (CGameObject* p = findObjectByName(kParticle)) setObjPosition(p->handle, at);
  }
  // Dark for the first fifth, up to full at t = 0.5, then down to nothing at the end: t = 0.35 and
  // t = 0.75 both give 0.5.
  const float g = t <= 0.2f ? 0.0f : t < 0.5f ? (t - 0.2f) / 0.3f : 2 * (1 - t);
  particleBrightness(g);
  const float s = 0.8f + 0.3f * t;
  vec3 size{kIconWidth * s, kIconHeight * s, 0};
  // Subtracting half the current size keeps the icon centred on the target while it grows from 0.8
  // to 1.1 of its normal size.
  vec3 pos{helpTargetX - size.x / 2, helpTargetY - size.y / 2, 0};
  ovSetPosition(helpIcon, pos);
  ovSetSize(helpIcon, size);
  setHelpItemAlpha(t);
}

void Script_00_ginterface::endMissionTip() {
  KRO_TRACE(" void endMissionTip()");
  particleEmitting(0);
  flashVisible(0);
  sendNotifyByName(notify::kLoader, notify::loader::kHintFade, owner);
  // State 3 makes the next black screen close the hint instead of opening another flight.
  helpState = 3;
}

void Script_00_ginterface::helpOnBlackScreen2() {
  KRO_TRACE(" void helpOnBlackScreen2()");
  // Idle state and an active panel together let the charge grow and the hint be pressed again.
  helpState = 0;
  panelActive = 1;
  setMouseCursor(0);
}

void Script_00_ginterface::initHelpItem(int id) {
  KRO_TRACE(" void initHelpItem(int id)");
  helpIconTextures = 0;
  // An id of 0 means the hint concerns no item, and the icon panel is hidden.
  if (id != 0) {
    overlayShow(kIconOverlay, kIconPanel, nullptr, 1);
    // The longest int has 11 characters with its sign, which makes 25 and the terminator, so the
    // name fits. The id is not padded: 7 gives 00_inv_7_01.tga.
    char texture[32];
    std::snprintf(texture, sizeof texture, "00_inv_%d_01.tga", id);
    materialSetTexturePassUnit(kIconMaterial, 0, 0, texture);
  } else {
    overlayShow(kIconOverlay, kIconPanel, nullptr, 0);
  }
  printLog("\nnum_textures = %d\n", helpIconTextures);
}

void Script_00_ginterface::setHelpItemAlpha(float a) { materialSetAlpha(kIconMaterial, a); }

// ---------------------------------------------------------------------------------
// The targets

int Script_00_ginterface::getHelpObj(int& r, int& c, OBJECT_HANDLE& obj, int& id, int sideEffects) {
  // helpReveal goes in by reference and each search rewrites it, the trial run of helpPress
  // included.
  return hint::search(*this, helpNeverObject, hintPanel(), r, c, obj, id, helpReveal, sideEffects);
}
