/*
 * Builds an overlay card and drives it from one repeating timer. start() clears any earlier card,
 * creates the picture and its text lines and starts the timer; ON_TIME then raises titleAlpha,
 * which sets the fade and also serves as the clock for the report to the requester. destroy()
 * undoes both overlay and timer, and is shared by a new request, notify 200 and the end of the
 * scene.
 */
#include "sc-hdr/00_title.h"

#include "app/GameApp.h"
#include "objects/ObjectLookup.h"
#include "objects/Timer.h"

namespace {

const char* const kOverlay = "TitleOverlay";
const char* const kPicture = "TitlePicture";
const char* const kMaterial = "00_title";
constexpr int kZOrder = 150;
constexpr float kFadePerSecond = 0.5f;

struct TitleLine {
  const char* element;
  float y;           // in the picture, times the card's size
  float charHeight;  // times the card's size
  int stringId;
  float grey;
  const char* material;
};

// Positions and heights are for a size of 1; start() multiplies them by the card's size.
const TitleLine kLines[] = {
    {"TitleText1", 0.085f, 0.073f, 201, 0.f, "00_title/text1"},
    {"TitleText2", 0.14f, 0.11f, 202, 0.f, "00_title/text2"},
    {"TitleText3", 0.24f, 0.07f, 203, 1.f, "00_title/text3"},
};

}  // namespace

Script_00_title::Script_00_title() = default;

Script_00_title::~Script_00_title() = default;

void Script_00_title::ON_CREATE() {
  KRO_TRACE(" Script_00_title::ON_CREATE");
  getObjPropF(owner, "pos_y", posY);
  getObjPropF(owner, "size", size);
}

void Script_00_title::ON_DESTROY() {
  KRO_TRACE(" Script_00_title::ON_DESTROY");
  destroy();
}

void Script_00_title::ON_NOTIFY(int param, OBJECT_HANDLE who) {
  KRO_TRACE(" Script_00_title::ON_NOTIFY");
  if (param == kShow) {
    requester = who;
    start();
  } else if (param == kDone) {
    destroy();
  }
}

void Script_00_title::applyAlpha() {
  materialSetAlpha(kMaterial, titleAlpha);
  for (const TitleLine& l : kLines) materialSetAlpha(l.material, titleAlpha);
}

void Script_00_title::initText(const char* element, float x, float y, int stringId, float charHeight, float grey,
                               const char* material) {
  const float position[2] = {x, y};
  overlayCreateFromTemplate(kOverlay, kZOrder, kPicture, element, "Comment", "TextArea", position, nullptr);
  overlaySetText(kOverlay, kPicture, element, stringId, 0, -1, "");
  overlaySetCharHeight(kOverlay, kPicture, element, charHeight);
  overlaySetColourTop(kOverlay, kPicture, element, grey, grey, grey, 1.f);
  overlaySetColourBottom(kOverlay, kPicture, element, grey, grey, grey, 1.f);
  overlaySetMaterial(kOverlay, kPicture, element, material);
}

void Script_00_title::start() {
  KRO_TRACE(" Script_00_title::start");
  applyAlpha();
  // A second request while the card is up rebuilds it rather than adding a second one.
  destroy();
  overlayMade = 1;
  // The left edge moves with the size to keep the card centred: size 0.8 gives a left edge of 0.3
  // and a width of 0.4, so it ends at 0.7.
  const float position[2] = {0.5f - 0.25f * size, posY};
  const float extent[2] = {0.5f * size, 0.333f * size};
  overlayCreatePanel(kOverlay, kZOrder, kPicture, nullptr, kMaterial, position, extent);
  for (const TitleLine& l : kLines)
    initText(l.element, 0.25f * size, l.y * size, l.stringId, l.charHeight * size, l.grey, l.material);
  CGameObject* self = getObjectByHandle(owner);
  titleTimer = createTimer(self, 1, -1, self);
  overlayShow(kOverlay, nullptr, nullptr, 1);
}

// May be called repeatedly or before any start(): overlayMade and titleTimer tell what exists, and
// both are reset.
void Script_00_title::destroy() {
  KRO_TRACE(" Script_00_title::destroy");
  if (overlayMade) overlayDestroy(kOverlay, nullptr, nullptr);
  overlayMade = 0;
  if (titleTimer) killTimer(getObjectByHandle(owner), titleTimer);
  titleTimer = 0;
}

void Script_00_title::ON_TIME(int id) {
  // 0 means that no timer runs, so a tick still arriving after destroy() is ignored.
  if (id == 0 || id != titleTimer) return;
  KRO_TRACE(" Script_00_title::ON_TIME");
  // The step follows the frame time, not the timer's interval: a frame of 20 ms adds 0.01.
  titleAlpha += static_cast<float>(g_frame.frameTime) / 1000.f * kFadePerSecond;
  if (titleAlpha <= 1.f) applyAlpha();
  // Alpha counts on past 1 without touching the materials, and reaching 2 ends the wait. Only the
  // timer stops here; the card stays up until destroy() runs.
  if (titleAlpha > 2.f) {
    if (requester) sendNotify(requester, owner, kDone);
    killTimer(getObjectByHandle(owner), titleTimer);
    titleTimer = 0;
  }
}
