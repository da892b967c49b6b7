/*
 * Drives a full-screen fade from a timer and does the requested work when the screen is covered:
 * either a scene change or a notify to the script that asked. Requests arrive as notify numbers,
 * which fadeStart() turns into a destination, a speed and a mode; ON_TIME() then moves alpha, and
 * fadeStop() acts once the fade-out is complete. Scene loads pass through black into a loading
 * window, while the quick fades use plain black. While a fade-out runs, its destination, mode and
 * requester stay fixed, and further quick requests are queued until it reaches black.
 */
#include "sc-hdr/00_loader.h"

#include "app/GameApp.h"
#include "input/InputManager.h"
#include "input/Picking.h"
#include "objects/ObjectLookup.h"
#include "objects/Timer.h"
#include "sc-hdr/Notify.h"

#include <OgreViewport.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

const char* const kOverlay = "LoaderOverlay";
const char* const kBlack = "interf/00_black";
const char* const kWindow = "loadingWindow";
const char* const kWindow2 = "loadingWindow2";
const char* const kWindow3 = "loadingWindow3";
const char* const kFrame = "LoadingTimeFrame2";
const char* const kPicture = "loading/empty";

// The scenes a load may name beside the locations: the menu, and 50 + n the minigame
// scene n.
constexpr int kMenuScene = -2;
constexpr int kMinigameScenes = 50;
// Every value of nextLoc below this is a scene load.
constexpr int kSceneLoads = 100;

constexpr int kStringContinue = 68;

bool slowFader() { return OptionServices::getVarI("00_loader_slow_fader") == 1; }

// States of 1 and more are kept; 0 and anything below become -11.
void lowerGameState() {
  if (OptionServices::getOptionI("game_state") <= 0) OptionServices::setOptionI("game_state", -11);
}

// Formats with a single number ignore b, as printf evaluates surplus arguments and drops them.
std::string sceneName(const char* format, int a, int b = 0) {
  char name[64];
  std::snprintf(name, sizeof name, format, a, b);
  return name;
}

}  // namespace

Script_00_loader::Script_00_loader() = default;

Script_00_loader::~Script_00_loader() = default;

void Script_00_loader::ON_CREATE() {
  KRO_TRACE(" Script_00_loader::ON_CREATE");
  fadeInit();
  materialSetPassColour("loading/light", 0, 1, 0.f, 0.f, 0.f);
}

void Script_00_loader::fadeInit() {
  KRO_TRACE(" Script_00_loader::fadeInit");
  ready = 1;
  waitClick = 1;
  nextLoc = 0;
  speed = 1.f;
  CGameObject* self = getObjectByHandle(owner);
  fadeTimer = createTimer(self, 1, -1, self);
  accel = 1;
  accelAllowed = 0;
  holdTicks = 0;
  textShown = 0;
  // The button's overlay, element and material names are set here, so this has to precede
  // button_hide() below.
  button_ini();
  if (getOptionI("game_state") > 60) {
    // A location being played: the new scene starts behind the loading window.
    overlayShow(kWindow, nullptr, nullptr, 1);
    overlayShow(kWindow2, nullptr, nullptr, 1);
    // At 1 draw() makes the black fully transparent, so the loading window is seen whole, and
    // state 0 keeps it there until the player continues.
    alpha = 1.f;
    fadeState = 0;
  } else {
    // At 0.5 the curve yields 0.5, which draw() doubles to full black: the fade-in starts from
    // black with the window hidden.
    alpha = 0.5f;
    fadeState = 1;
    button_hide();
    overlayShow(kWindow, nullptr, nullptr, 0);
    overlayShow(kWindow2, nullptr, nullptr, 0);
  }
}

// Has to be called before fadeStart(), which sets fadeState to 2; after it, a request that was
// just accepted would look like one that came too late.
void Script_00_loader::quickRequest(OBJECT_HANDLE who, int number) {
  if (fadeState == 2) {
    // The running fade-out keeps its requester; this one hears its own number at black.
    refused.emplace_back(who, number);
    return;
  }
  requester = who;
}

void Script_00_loader::ON_NOTIFY(int id, OBJECT_HANDLE obj) {
  KRO_TRACE(" Script_00_loader::ON_NOTIFY");
  if (notify::loader::isLoadLocation(id)) {
    sendNotifyByName(notify::kHint, notify::hint::kHide, 0);
    lowerGameState();
    fadeStart(id - notify::loader::kLoadLocation, 0.5f, 0);
    createPickQuery(0);
  } else if (notify::loader::isLoadLocationSlow(id)) {
    lowerGameState();
    fadeStart(id - notify::loader::kLoadLocationSlow, 0.2f, 0);
  } else if (notify::loader::isReload(id)) {
    fadeStart(id, 1.5f, 0);
  } else if (id == notify::loader::kToMenu) {
    overlaySetZOrder(kOverlay, 300);
    fadeStart(kMenuScene, slowFader() ? 0.2f : 1.5f, 0);
    setOptionI("game_state", 0);
  } else if (id == notify::loader::kToMenuOver) {
    setOptionI("game_state", 50);
    fadeStart(kMenuScene, 1.5f, 0);
  } else if (id == notify::loader::kHoldBlack) {
    quickRequest(obj, notify::loader::kHoldBlack);
    fadeStart(notify::loader::kHoldBlack, 0.5f, 1);
    overlaySetZOrder(kOverlay, 1);
  } else if (id == notify::loader::kHoldBlackEnd) {
    requester = obj;
    // The hold left the timer running, so changing the state is enough to start the fade-in.
    // nextLoc still holds kHoldBlack, which is how the end of that fade-in knows to answer this
    // requester with kHoldBlackEnd.
    fadeState = 1;
  } else if (id == notify::loader::kFadeStep || id == notify::loader::kHintFade || id == notify::loader::kQuickFade) {
    quickRequest(obj, id);
    overlayShow(kOverlay, nullptr, nullptr, 1);
    fadeStart(id, slowFader() ? 0.15f : 1.2f, 1);
    if (id == notify::loader::kFadeStep) overlaySetZOrder(kOverlay, 100);
    createPickQuery(0);
  } else if (id == notify::loader::kOfferContinue) {
    overlaySetText(kWindow, kFrame, "LoadingText", kStringContinue, 0, -1, "");
    overlaySetText(kWindow, kFrame, "LoadingText2", kStringContinue, 0, -1, "");
    ready = 1;
    button_show();
  } else if (id == notify::loader::kFadeFaster) {
    fadeAccelerationStart();
  } else if (id == notify::loader::kFadeFasterAllow) {
    fadeAccelerationEnable();
  } else if (id == notify::loader::kFadeOut) {
    quickRequest(obj, notify::loader::kFadeOut);
    fadeStart(notify::loader::kFadeOut, 1.f, 1);
  } else if (id == notify::loader::kFadeOutSlow) {
    // The slow form differs in speed alone: it is stored and answered under kFadeOut's number, so
    // the requester hears kFadeOut and not the number it sent.
    quickRequest(obj, notify::loader::kFadeOut);
    fadeStart(notify::loader::kFadeOut, 0.2f, 1);
  } else if (id == notify::loader::kFadeIn) {
    requester = obj;
    fadeStart(notify::loader::kFadeIn, 0.5f, 2);
  } else if (id == notify::loader::kFadeInSlow) {
    requester = obj;
    fadeStart(notify::loader::kFadeIn, 0.1f, 2);
  }
}

// Returns 0 when a fade-out is already running; its destination, mode and speed then stay as they
// were. Otherwise qfio becomes the mode and the fade starts from the current alpha, so a request
// made during a fade-in turns back from that point without a jump.
int Script_00_loader::fadeStart(int next, float fadeSpeed, int qfio) {
  KRO_TRACE(" Script_00_loader::fadeStart");
  setVarI("00_fader_busy", 1);
  accelAllowed = 0;
  holdTicks = 0;
  textShown = 0;
  if (fadeState == 2) return 0;
  mode = qfio;
  button_hide();
  nextLoc = next;
  fadeState = 2;
  // A fade-in request has no fade-out before it, so it starts from full cover and counts down.
  if (next == notify::loader::kFadeIn) {
    fadeState = 1;
    alpha = 1.f;
  }
  if (!fadeTimer) {
    CGameObject* self = getObjectByHandle(owner);
    fadeTimer = createTimer(self, 1, -1, self);
  } else {
    fadeAccelerationStart();
  }
  speed = fadeSpeed;
  overlayShow(kOverlay, nullptr, nullptr, 1);
  if (mode == 0) {
    // The picture is put on its material now, while the window is still hidden, because draw()
    // shows the window as soon as alpha passes 0.5.
    loadTexture = getLoadingWindowTexture(nextLoc);
    materialSetTexturePassUnit(kPicture, 0, 0, loadTexture.c_str());
    showLoadingText(0);
  }
  return 1;
}

// Called by ON_TIME() when the fade-out is complete. Mode 1 reports to the requesters and keeps
// the timer for what follows; a scene load removes the old scene, requests the new one and drops
// the timer.
void Script_00_loader::fadeStop() {
  KRO_TRACE(" Script_00_loader::fadeStop");
  setVarI("00_fader_busy", 0);
  accelAllowed = 0;
  fadeState = 0;
  // Requests refused during this fade-out hear their own number at the same black.
  std::vector<std::pair<OBJECT_HANDLE, int>> waiting;
  // The swap empties the member before any notify goes out, so the loops below walk a local list
  // that a new refusal cannot change.
  waiting.swap(refused);
  if (mode == 1) {
    sendNotify(requester, 0, nextLoc);
    for (const auto& r : waiting) sendNotify(r.first, 0, r.second);
    holdTicks = 2;
    // kFadeOut and kHoldBlack leave fadeState at 0, so the screen stays black until another
    // request. The other numbers turn straight into a fade-in, which first sits out the two ticks
    // of holdTicks.
    if (nextLoc == notify::loader::kFadeOut) {
      sendNotify(requester, owner, notify::loader::kFadeOut);
    } else if (nextLoc != notify::loader::kHoldBlack) {
      mode = 2;
      fadeState = 1;
    }
    return;
  }
  for (const auto& r : waiting) sendNotify(r.first, 0, r.second);
  if (mode == 2) {
    mode = 0;
    clearTimer();
    return;
  }
  // A scene load.
  if (nextLoc < kSceneLoads) {
    // prev_loc is taken first because cur_loc may be overwritten just below. Menu and minigame
    // numbers reach cur_loc only at a game state of 100 or more, while a location is written in
    // any case.
    setVarI("prev_loc", getVarI("cur_loc"));
    if (getOptionI("game_state") >= 100) setVarI("cur_loc", nextLoc);
    std::string file;
    if (nextLoc < 0) {
      file = "00_interface_start.scene";
    } else if (nextLoc >= kMinigameScenes) {
      // Number 53 gives "07_minigame_start_03.scene".
      file = sceneName("07_minigame_start_%02d.scene", nextLoc - kMinigameScenes);
    } else {
      setVarI("cur_loc", nextLoc);
      // Location 4 gives "04_location_start.scene"; location 7 also carries the flashback
      // variable, so a value of 2 gives "07_location_start_02.scene".
      file = nextLoc == 7 ? sceneName("%02d_location_start_%02d.scene", 7, getVarI("flashback"))
                          : sceneName("%02d_location_start.scene", nextLoc);
    }
    // With a mask of 0 Ogre draws no scene objects in this viewport, which hides the old scene
    // while it is being replaced.
    if (g_app.viewport) g_app.viewport->setVisibilityMask(0);
    requestSceneDelete();
    requestSceneLoad(file);
  } else if (notify::loader::isReload(nextLoc)) {
    // A reload leaves cur_loc and prev_loc untouched.
    requestSceneDelete();
    requestSceneLoad(sceneName("%02d_location_start.scene", nextLoc - notify::loader::kReloadBase));
  }
  overlaySetZOrder(kOverlay, 300);
  clearTimer();
}

// A smooth step that is flat at both ends: 0, 0.25, 0.5 and 1 give 0, about 0.16, 0.5 and 1.
float Script_00_loader::getAlpha() const { return 3.f * alpha * alpha - 2.f * alpha * alpha * alpha; }

std::string Script_00_loader::getLoadingWindowTexture(int loc) {
  // The remainder drops whole hundreds, so 3 and 203 both pick picture 02. In C++ the remainder of
  // -2 stays -2, so the menu is still recognised and shares picture 00 with the minigames and
  // location 1.
  const int b = loc % kSceneLoads;
  return sceneName("00_menu_loading_window_%02d.tga", (b >= kMinigameScenes || b == kMenuScene) ? 0 : b - 1);
}

// Resets the acceleration together with the timer, so a fivefold speed does not carry over into
// the next fade. The zeroed id tells fadeStart() to create a new timer.
void Script_00_loader::clearTimer() {
  KRO_TRACE(" Script_00_loader::clearTimer");
  accel = 1;
  accelAllowed = 0;
  if (fadeTimer) killTimer(getObjectByHandle(owner), fadeTimer);
  fadeTimer = 0;
}

void Script_00_loader::fadeAccelerationEnable() {
  // The permission counts only while a fade runs, and fadeAccelerationStart() uses it up.
  if (fadeState > 0) accelAllowed = 1;
}

void Script_00_loader::fadeAccelerationStart() {
  if (accelAllowed && fadeState > 0) {
    accel = 5;
    accelAllowed = 0;
  }
}

// Returns the lowest index among the keys held down, or -1 when there is none or no input manager.
// It tests the held state, not a fresh press.
int Script_00_loader::readKey() {
  if (!g_app.input) return -1;
  for (int k = 0; k < 255; ++k)
    if (g_app.input->keys[k]) return k;
  return -1;
}

void Script_00_loader::ON_TIME(int id) {
  if (id != fadeTimer) return;
  KRO_TRACE(" Script_00_loader::ON_TIME");
  const float inc = g_frame.frameTime / 1000.f;
  float cx = 0.f;
  float cy = 0.f;
  getCursorPos(cx, cy);
  button_vecShow(cx, cy, inc);

  const int left = g_app.input ? g_app.input->leftButton : 0;
  const bool waitsHere = fadeState == 0 && nextLoc != notify::loader::kHoldBlack && waitClick == 1 && ready == 1;
  // The mouse needs a fresh press, so a button held since before does not count, while a held key
  // is enough. Clearing waitClick makes this happen once per fadeInit().
  if (waitsHere && ((!prevLeft && left) || readKey() >= 0)) {
    // The player continues from the loading window.
    waitClick = 0;
    fadeState = 1;
    const int loc = getVarI("cur_loc");
    if (getOptionI("load_from_save") || (loc >= 1 && loc <= 7))
      sendNotifyByName(notify::kGameInterface, notify::gi::kRoomReady, 0);
    overlayShow(kWindow3, nullptr, nullptr, 0);
  }
  // Runs after the click test, so a player who continues in this same tick does not get the
  // prompt. textShown keeps it from being set again on later ticks.
  if (fadeState == 0 && textShown == 0 && nextLoc != notify::loader::kHoldBlack && waitClick == 1 && ready == 1) {
    textShown = 1;
    overlaySetText(kWindow, kFrame, "LoadingText", kStringContinue, 0, -1, "");
    overlaySetText(kWindow, kFrame, "LoadingText2", kStringContinue, 0, -1, "");
    button_show();
  }
  prevLeft = left ? 1 : 0;

  if (fadeState == 2) {
    // inc is in seconds: at speed 0.5 a full fade-out takes 2 s, or 0.4 s with accel at 5. The
    // fade-in below runs at twice that rate.
    alpha += accel * speed * inc;
    if (alpha > 1.f) {
      alpha = 1.f;
      fadeStop();
    } else if (mode == 0 && (nextLoc == kMenuScene || nextLoc % kSceneLoads >= kMinigameScenes) && alpha > 0.5f) {
      // The menu and the minigame scenes start from black without the loading window.
      alpha = 0.5f;
      fadeStop();
    }
  } else if (fadeState == 1) {
    // Returning before draw() keeps the full black set by the tick that ended the fade-out.
    if (holdTicks > 0) {
      --holdTicks;
      return;
    }
    alpha -= 2.f * accel * speed * inc;
    if (alpha < 0.f) {
      alpha = 0.f;
      fadeState = 0;
      // A fade-in of its own (102, 104) set the flag at its start; no fade runs now.
      setVarI("00_fader_busy", 0);
      overlayShow(kOverlay, nullptr, nullptr, 0);
      // Mode 0 means the fade-in uncovered a scene, so its loading picture is no longer needed and
      // can be unloaded.
      if (mode == 0) {
        unloadTexture(getLoadingWindowTexture(getVarI("cur_loc")).c_str());
        sendNotifyByName(notify::kGameInterface, notify::gi::kPictureShown, 0);
      }
      createPickQuery(1);
      g_app.hovered = nullptr;
      clearTimer();
      if (nextLoc == notify::loader::kHoldBlack)
        sendNotify(requester, 0, notify::loader::kHoldBlackEnd);
      else
        sendNotifyByName(notify::kGameInterface, notify::gi::kRoomReady, 0);
    }
  }
  draw();
}

void Script_00_loader::draw() {
  const float s = getAlpha();
  if (mode != 0) {
    materialSetAlpha(kBlack, s);
    return;
  }
  // Both halves of the curve meet in black at 0.5, where the window stays hidden: the
  // menu and minigame loads stop there and must not leave it on screen.
  const bool window = alpha > 0.5f;
  overlayShow(kWindow, nullptr, nullptr, window ? 1 : 0);
  overlayShow(kWindow2, nullptr, nullptr, window ? 1 : 0);
  // In a scene load the black rises and falls within one run of alpha: at 0.25 its opacity is
  // about 0.31, at 0.5 it is 1, at 0.75 about 0.31 again over the window, and at 1 it is 0.
  materialSetAlpha(kBlack, window ? 2.f - 2.f * s : 2.f * s);
}

void Script_00_loader::button_ini() {
  button.overlay = kWindow2;
  button.element = "LoadingButton";
  button.material = "loading/button";
  button_setAlpha(0.f);
  button.shown = 0;
  button.hover = 0;
  button.pulse = 0.f;
  button.phase = 0.f;
}

void Script_00_loader::button_setAlpha(float a) {
  // The clamp keeps the value within 0 to 0.99; it is applied as a grey colour to the pass, not as
  // transparency.
  a = std::min(std::max(a, 0.f), 0.99f);
  materialSetPassColour(button.material, 0, 1, a, a, a);
}

void Script_00_loader::button_show() {
  overlayShow(button.overlay, button.element, nullptr, 1);
  button.shown = 1;
}

void Script_00_loader::button_hide() {
  overlayShow(button.overlay, button.element, nullptr, 0);
  button.shown = 0;
}

void Script_00_loader::button_vecShow(float x, float y, float inc) {
  float left = 0.f, top = 0.f, width = 0.f, height = 0.f;
  overlayGetPosition(button.overlay, button.element, nullptr, left, top);
  overlayGetSize(button.overlay, button.element, nullptr, width, height);
  if (ready == 1) button.phase += inc;
  // Maps the sine from -1..1 to 0..1. With phase in seconds and a factor of 3, one pulse lasts
  // about 2.1 s.
  button.pulse = (std::sin(3.f * button.phase) + 1.f) / 2.f;
  materialSetPassColour(button.material, 0, 1, button.pulse, button.pulse, button.pulse);
  button.hover = x > left && x < left + width && y > top && y < top + height ? 1 : 0;
}
