/*
 * Shows a small text box whose opacity moves with timer ticks. A notify only records the request
 * and starts a timer; the tick handler then shows, fills and places the box and moves the opacity
 * one step, which setAlpha passes on to the materials and text colours. A show request passes
 * through a one-shot timer before the repeating fade timer starts, while a hide request starts the
 * fade timer at once. Each notify first drops the timers of the one before.
 */
#include "sc-hdr/00_hint.h"

#include "app/GameApp.h"
#include "objects/ObjectLookup.h"
#include "objects/Timer.h"

namespace {

constexpr const char* kBorderMaterials[] = {"interf/border_hint", "interf/border_center_hint"};
constexpr const char* kFontMaterial = "Fonts/00_font_02";
constexpr std::uint16_t kZOrder = 310;
constexpr float kWidth = 0.3f;
constexpr int kWrapWidth = 60;
constexpr float kFadePerSecond = 3.f;

}  // namespace

Script_00_hint::Script_00_hint() = default;

Script_00_hint::~Script_00_hint() = default;

void Script_00_hint::ON_CREATE() {
  KRO_TRACE(" Script_00_hint::ON_CREATE");
  overlayName = "__GameInterface/Hint";
  const char* ov = overlayName.c_str();
  // The border is created before the text area inside it; ON_DESTROY goes the other way round.
  overlayCreateFromTemplate(ov, kZOrder, borderName.c_str(), nullptr, "BasicBorderPanel2", "BorderPanel", nullptr,
                            nullptr);
  overlayCreateFromTemplate(ov, kZOrder, borderName.c_str(), textName.c_str(), "HintComment", "TextArea", nullptr,
                            nullptr);
  overlaySetMaterial(ov, borderName.c_str(), textName.c_str(), kFontMaterial);
  overlayShow(ov, nullptr, nullptr, 0);
  // alpha is still 0 here, so the box starts out transparent.
  setAlpha();
}

void Script_00_hint::ON_DESTROY() {
  KRO_TRACE(" Script_00_hint::ON_DESTROY");
  overlayDestroy(overlayName.c_str(), borderName.c_str(), textName.c_str());
  overlayDestroy(overlayName.c_str(), borderName.c_str(), nullptr);
}

void Script_00_hint::killTimers() {
  CGameObject* self = getObjectByHandle(owner);
  if (showTimer) killTimer(self, showTimer);
  if (alphaTimer) killTimer(self, alphaTimer);
  // createAlphaTimer does nothing while alphaTimer is set, so a stale id left here would block the
  // next fade.
  showTimer = 0;
  alphaTimer = 0;
}

void Script_00_hint::ON_NOTIFY(int param, OBJECT_HANDLE) {
  KRO_TRACE(" Script_00_hint::ON_NOTIFY");
  killTimers();
  if (param == kHide) {
    showRequested = 0;
    showing = 0;
    createAlphaTimer();
    return;
  }
  // The box keeps its opacity: a fade-in starts from where it is.
  textId = param;
  showRequested = 1;
  CGameObject* self = getObjectByHandle(owner);
  showTimer = createTimer(self, 1, 1, self);
}

void Script_00_hint::ON_TIME(int id) {
  KRO_TRACE(" Script_00_hint::ON_TIME");
  // A tick of a timer killed meanwhile is not one of ours any more.
  if (id == 0 || (id != showTimer && id != alphaTimer)) return;
  // The one-shot has fired, and its slot may already serve the fade timer.
  if (id == showTimer) showTimer = 0;
  const float dt = static_cast<float>(g_frame.frameTime) / 1000.f;
  if (showRequested) startShowingHint();
  // On the one-shot's tick startShowingHint has just made the fade timer, so the first fade step
  // happens in that same tick.
  if (!alphaTimer) return;
  // A frameTime of 20 gives dt 0.02 and a step of 0.06, so a full fade takes 17 ticks.
  const float step = kFadePerSecond * dt;
  if (showing) {
    alpha += step;
    if (alpha >= 1.f) alpha = 1.f;
  } else {
    alpha -= step;
    if (alpha <= 0.f) {
      // The fade timer ends only here. After a fade-in it runs on, and its ticks keep moving the
      // box with the pointer.
      killTimer(getObjectByHandle(owner), alphaTimer);
      alphaTimer = 0;
      overlayShow(overlayName.c_str(), nullptr, nullptr, 0);
    }
  }
  setAlpha();
}

void Script_00_hint::startShowingHint() {
  showing = 1;
  overlayShow(overlayName.c_str(), nullptr, nullptr, 1);
  setHint();
  createAlphaTimer();
}

void Script_00_hint::createAlphaTimer() {
  if (alphaTimer) return;
  CGameObject* self = getObjectByHandle(owner);
  alphaTimer = createTimer(self, 1, -1, self);
}

void Script_00_hint::setHint() {
  const char* ov = overlayName.c_str();
  const char* border = borderName.c_str();
  const char* text = textName.c_str();
  const int lines = overlaySetTextWrapped(ov, border, text, textId, kWrapWidth);
  overlaySetCharHeight(ov, border, text, charHeight);
  // Two character heights are added to the text: three lines give 5 * 0.03125 = 0.15625.
  const float h = static_cast<float>(lines + 2) * charHeight;
  overlaySetSize(ov, border, nullptr, kWidth, h);
  overlaySetSize(ov, border, text, kWidth, h);
  overlaySetPosition(ov, border, text, kWidth / 2, charHeight + 0.002f);
  float x = 0.f, y = 0.f;
  getCursorPos(x, y);
  // The box begins at the pointer and keeps 0.03 from either side of the screen.
  float centre = x + kWidth / 2;
  // With the pointer at x 0.9 the centre would be 1.05; it becomes 0.82 and the box spans 0.67 to
  // 0.97.
  if (centre > 0.82f) centre = 0.82f;
  if (centre < 0.18f) centre = 0.18f;
  // Low on the screen it goes above the pointer.
  const float top = y <= 0.8f ? y + 0.02f : y - (0.5f * charHeight + h) + 0.02f;
  overlaySetPosition(ov, border, nullptr, centre - kWidth / 2, top);
}

void Script_00_hint::setAlpha() {
  if (alpha < 0.f) alpha = 0.f;
  if (alpha > 1.f) alpha = 1.f;
  for (const char* m : kBorderMaterials) materialSetAlpha(m, alpha);
  const char* ov = overlayName.c_str();
  overlaySetColourTop(ov, borderName.c_str(), textName.c_str(), alpha, alpha, alpha, 1.f);
  overlaySetColourBottom(ov, borderName.c_str(), textName.c_str(), alpha, alpha, 0.5f * alpha, 1.f);
  materialSetAlpha(kFontMaterial, alpha);
}
