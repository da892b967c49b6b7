/*
 * Runs a portrait puzzle in which a button press slides one strip to a neighbouring image, and the
 * picture fades once every strip shows the last image. Notifications start a slide or note the
 * hovered button, while ON_TIME moves the slide, the closing fade and the glows by the frame step.
 * One set of slide fields serves all the strips, so a slide has to land before the next press
 * counts. The landing checks for completion, and the fade it starts leads to GameOver, which a
 * skip reaches directly.
 */
#include "sc-hdr/01_18_base.h"

#include "objects/GameObject.h"
#include "sc-hdr/family/Easing.h"
#include "sc-hdr/Notify.h"

#include <OgreSceneNode.h>

#include <cstdio>

namespace {

constexpr int kRoom = 18;
constexpr int kPress = 100;
constexpr int kFocus = 500;
constexpr int kUnfocus = 600;
constexpr int kSlideSound = 1006;
constexpr int kCompleteSound = 1003;
constexpr int kProgressAfter = 21;
constexpr const char* kPortrait = "01_18_orlok_m";

std::string faceMaterial(int image) {
  char b[32];
  std::snprintf(b, sizeof b, "01_18_face%d", image);
  return b;
}

// The next image of a strip in one direction, 1 to 6 round.
int stepImage(int image, int step) { return (image - 1 + step + kFaceImages) % kFaceImages + 1; }

}  // namespace

Script_01_18_base::Script_01_18_base() : Minigame(kRoom, {{kPress, kButtons}, {kFocus, kButtons}, {kUnfocus, kButtons}}) {}

Script_01_18_base::~Script_01_18_base() = default;

void Script_01_18_base::ON_CREATE() {
  KRO_TRACE(" Script_01_18_base::ON_CREATE");
  for (int k = 0; k < kButtons; ++k) {
    std::snprintf(glows[k].material, sizeof glows[k].material, "01_18_btn_s%d", k + 1);
    glows[k].alpha = 0.0f;
  }
  ButtonsUpdateAlpha();
  for (int j = 0; j < kFaceStrips; ++j) {
    char name[32];
    std::snprintf(name, sizeof name, "01_18_face_%02d", j + 1);
    strips[j] = getObjectHandleByName(name);
    std::snprintf(name, sizeof name, "01_18_face_%02dn", j + 1);
    incoming[j] = getObjectHandleByName(name);
    setMaterial(incoming[j], 0, faceMaterial(j + 1).c_str());
    setVisible(incoming[j], 0);
  }
  for (int j = 0; j < kFaceStrips; ++j) images[j] = kFaceStartImages[j];
  FaceUpdateMaterials();
  startTimer();
  materialSetColour(kPortrait, 0, 1.0f, 1.0f, 1.0f);
}

void Script_01_18_base::ON_NOTIFY(int param) {
  KRO_TRACE(" Script_01_18_base::ON_NOTIFY");
  // While the completed portrait fades, even a skip is ignored, so the end then comes from
  // OrlockProgress.
  if (finished == 1) return;
  routeNotify(param);
}

void Script_01_18_base::onNewGame() { NewGame(); }

void Script_01_18_base::onSkip() { GameOver(); }

void Script_01_18_base::onPiece(int range, int k) {
  if (range == kPress) {
    if (sliding != -1) return;
    sound(kSlideSound);
    // Two buttons belong to a strip, and the odd one passes bLeft as 1: k = 7 gives strip 3 with
    // bLeft 1.
    FaceChange(k / 2, k % 2);
  } else if (range == kFocus) {
    hovered = k;
  } else {
    hovered = -1;
  }
}

void Script_01_18_base::ON_TIME(int param) {
  KRO_TRACE(" Script_01_18_base::ON_TIME");
  if (!acting(param)) return;
  readFrameStep();
  readPointer();
  readButtons();
  // An ended puzzle leaves its strips as they are, even one caught in a slide by a skip.
  if (!ended) {
    OrlockProgress();
    FaceChangingProgress();
  }
  // The glows run on after the end, so that one still lit when GameOver clears hovered can fade
  // out.
  ButtonsAlphaProgress();
  storeButtons();
}

bool Script_01_18_base::IsFacePartExists(int strip, int image) const { return kFaceMissingImage[strip] != image; }

// Only prepares the slide: the strip will leave for slideOut while the incoming object brings the
// new image from the opposite side to the rest position. FaceChangingProgress does the moving.
void Script_01_18_base::FaceChange(int i, int bLeft) {
  if (finished == 1) return;
  // A missing strip stays at the board's origin but still changes its image.
  CGameObject* o = serviceObject(strips[i]);
  restPos = vec3{0, 0, 0};
  if (o && o->node) {
    const Ogre::Vector3 p = o->node->getPosition();
    restPos = vec3{p.x, p.y, p.z};
  }
  const int step = bLeft == 1 ? 1 : -1;
  // The two objects stay one slide distance apart: with bLeft 1 and a rest x of 100, the strip
  // goes to -670 while the new image starts from 870.
  const float away = bLeft == 1 ? -kSlideDistance : kSlideDistance;
  slideOut = vec3{restPos.x + away, restPos.y, restPos.z};
  slideStart = vec3{restPos.x - away, restPos.y, restPos.z};
  targetImage = stepImage(images[i], step);
  // A strip lacks at most one image, so one further step in the same direction is enough: going up
  // from 3 with 4 missing gives 5.
  if (!IsFacePartExists(i, targetImage)) targetImage = stepImage(targetImage, step);
  setVisible(incoming[i], 1);
  setObjPosition(incoming[i], slideStart);
  setMaterial(incoming[i], 0, faceMaterial(targetImage).c_str());
  slideEnd = restPos;
  sliding = i;
  slideProgress = 0.0f;
}

void Script_01_18_base::FaceChangingProgress() {
  if (sliding == -1) return;
  const int i = sliding;
  // At 1.2 a second a slide takes about 0.83 seconds.
  slideProgress += 1.2f * dt;
  if (slideProgress < 1.0f) {
    const float e = ease::cubeFunc(slideProgress);
    setObjPosition(strips[i], ease::lerp(restPos, slideOut, e));
    setObjPosition(incoming[i], ease::lerp(slideStart, slideEnd, e));
    return;
  }
  // On landing the strip itself returns to its rest position with the new image, and the incoming
  // object is hidden until the next slide. The image number must change first, because both the
  // materials and the completion check read it.
  images[i] = targetImage;
  setObjPosition(strips[i], restPos);
  setVisible(incoming[i], 0);
  sliding = -1;
  FaceUpdateMaterials();
  if (CheckForComplete()) OrlockStart();
}

void Script_01_18_base::FaceUpdateMaterials() {
  for (int j = 0; j < kFaceStrips; ++j) setMaterial(strips[j], 0, faceMaterial(images[j]).c_str());
}

bool Script_01_18_base::CheckForComplete() const {
  for (int image : images)
    if (image != kFaceImages) return false;
  return true;
}

void Script_01_18_base::ButtonsAlphaProgress() {
  // OrlockStart has put the glows out; without this return a hovered button would light up again
  // during the fade.
  if (finished == 1) return;
  for (int k = 0; k < kButtons; ++k)
    glows[k].alpha = k == hovered ? rise(glows[k].alpha, 6.0f, 1.0f) : fall(glows[k].alpha, 2.0f);
  ButtonsUpdateAlpha();
}

void Script_01_18_base::ButtonsUpdateAlpha() {
  for (Glow& g : glows) showGlow(g.material, g.alpha, g.shown);
}

void Script_01_18_base::OrlockStart() {
  finished = 1;
  finalProgress = 0.0f;
  for (Glow& g : glows) g.alpha = 0.0f;
  ButtonsUpdateAlpha();
  sound(kCompleteSound);
}

void Script_01_18_base::OrlockProgress() {
  if (finished != 1) return;
  // At 0.5 a second the portrait's colour falls from white to black in 2 seconds, and the black
  // then holds until GameOver at about 6 seconds.
  finalProgress += 0.5f * dt;
  const float v = finalProgress <= 1.0f ? 1.0f - finalProgress : 0.0f;
  materialSetColour(kPortrait, 0, v, v, v);
  if (finalProgress > 3.0f) {
    finished = 0;
    GameOver();
  }
}

void Script_01_18_base::GameOver() {
  if (!beginEnd()) return;
  // No button is under the pointer for it any more: every glow goes out.
  hovered = -1;
  sendNotifyByName(notify::kGameInterface, notify::gi::kCounted, owner);
  raiseProgress(kProgressAfter);
  setVisible(getObjectHandleByName("05_admin"), 1);
  sendNotifyByName(notify::kInterface, notify::menus::kPuzzleOver, 0);
}
