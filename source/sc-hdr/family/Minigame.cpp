/*
 * Shared groundwork for small games played with pieces: it sorts incoming notification numbers
 * into new game, skip, piece and other hooks, and supplies timer, pointer, fade and material
 * helpers. Once beginEnd has set the ended flag, routeNotify drops everything. A tick needs
 * readFrameStep before rise or fall, which use its dt, and storeButtons after the buttons have
 * been compared.
 */
#include "sc-hdr/family/Minigame.h"

#include "app/GameApp.h"
#include "input/InputManager.h"
#include "objects/ObjectLookup.h"
#include "objects/Timer.h"
#include "sc-hdr/Notify.h"

#include <OgreMaterialManager.h>

#include <algorithm>
#include <cmath>

// Ranges beyond the capacity of pieceRanges are dropped silently.
Minigame::Minigame(int room, std::initializer_list<minigame::PieceRange> pieces, int skip) : room(room), skipNumber(skip) {
  for (const minigame::PieceRange& r : pieces)
    if (pieceRangeCount < static_cast<int>(pieceRanges.size())) pieceRanges[pieceRangeCount++] = r;
}

void Minigame::routeNotify(int param) {
  if (ended) return;
  if (param == minigame::kNewGame) {
    onNewGame();
    return;
  }
  if (param == skipNumber) {
    onSkip();
    return;
  }
  // The first range that contains the number wins, so overlapping ranges depend on their order.
  for (int i = 0; i < pieceRangeCount; ++i) {
    const int k = pieceOf(param, pieceRanges[i].offset, pieceRanges[i].count);
    if (k >= 0) {
      onPiece(pieceRanges[i].offset, k);
      return;
    }
  }
  onOther(param);
}

void Minigame::startTimer() {
  CGameObject* self = getObjectByHandle(owner);
  // Without an owner object the id stays 0, and acting then refuses every number.
  timerId = self ? createTimer(self, 1, -1, self) : 0;
}

bool Minigame::acting(int param) const { return timerId != 0 && param == timerId && getVarI("cur_room") == room; }

void Minigame::readFrameStep() { dt = static_cast<float>(g_frame.frameTime) / 1000.0f; }

void Minigame::readPointer() {
  // The old position is saved first, so the two differ by this tick's movement.
  prevMouse = mouse;
  float x = 0, y = 0;
  getCursorPos(x, y);
  mouse = vec3{x * minigame::kBoardWidth, y * minigame::kBoardHeight, 0.0f};
}

void Minigame::readButtons() {
  lButton = g_app.input ? g_app.input->leftButton : 0;
  rButton = g_app.input ? g_app.input->rightButton : 0;
}

void Minigame::storeButtons() {
  lButtonBefore = lButton;
  rButtonBefore = rButton;
}

// Numbers start one above the offset: with offset 100 and count 5, 101 is piece 0, 105 is piece 4,
// and 100 or 106 gives -1.
int Minigame::pieceOf(int param, int offset, int count) {
  const int piece = param - offset - 1;
  return piece >= 0 && piece < count ? piece : -1;
}

float Minigame::rise(float alpha, float rate, float top) const { return std::min(alpha + rate * dt, top); }

float Minigame::fall(float alpha, float rate) const { return std::max(alpha - rate * dt, 0.0f); }

void Minigame::showGlow(const char* material, float alpha) { materialSetColour(material, 1, alpha, alpha, alpha); }

void Minigame::showGlow(const char* material, float alpha, float& shown) {
  // Skips the material call while the alpha is unchanged.
  if (alpha == shown) return;
  showGlow(material, alpha);
  shown = alpha;
}

void Minigame::setRope(OBJECT_HANDLE rope, const char* material, vec3 p1, vec3 p2) {
  setBonePosition(rope, "bone1", p1);
  setBonePosition(rope, "bone2", p2);
  const float dx = p1.x - p2.x, dz = p1.z - p2.z;
  const float length = std::sqrt(dx * dx + dz * dz);
  // Coinciding ends have no direction and would divide by zero, so scale and turn stay as they
  // were.
  if (!(length > 0.0f)) return;
  materialSetTextureScale(material, 128.0f / length, 1.0f);
  const vec3 turn{90.0f, 0.0f, minigame::ropeAngle(dx, dz)};
  setBoneOrientation(rope, "bone1", turn);
  setBoneOrientation(rope, "bone2", turn);
}

void Minigame::setPicture(OBJECT_HANDLE object, const char* material) {
  if (!Ogre::MaterialManager::getSingleton().getByName(material)) {
    // The set limits the warning to one per material name.
    if (missingPictures.insert(material).second) printLog("\nWARNING: no material %s for a picture", material);
    return;
  }
  setMaterial(object, 0, material);
}

void Minigame::stackOnTop(OBJECT_HANDLE piece, int group) { setObjRenderQueue(piece, group); }

void Minigame::sound(int id) const { sendNotifyByName(notify::kMovies, id, owner); }

// True only for the first caller, so the ending runs once.
bool Minigame::beginEnd() {
  if (ended) return false;
  ended = true;
  return true;
}

// Progress never goes down here.
void Minigame::raiseProgress(int value) {
  if (getVarI("game_progress") < value) setVarI("game_progress", value);
}
