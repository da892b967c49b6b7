/*
 * Runs a jigsaw whose pieces are turned by clicks and carried by drags until each has snapped onto
 * its target. Notifications only set the focus and the press position; ON_TIME decides from the
 * buttons and the pointer whether the focused piece turns, is picked up or is dropped. A piece is
 * either focused or dragged, never both, and a drop that does not snap gives the focus back. The
 * last snap starts a fade that takes over the tick and ends the puzzle.
 */
#include "sc-hdr/01_19_base.h"

#include "objects/ObjectLookup.h"
#include "sc-hdr/family/Easing.h"
#include "sc-hdr/Notify.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr int kRoom = 19;
constexpr int kPress = 100;
constexpr int kFocus = 200;
constexpr int kUnfocus = 300;
constexpr int kSkipMap = 401;
constexpr int kTurnSound = 1010;
constexpr int kSnapSound = 1011;
constexpr int kDoneSound = 6001;
constexpr int kLeaveRoom = 82001;  // the passage out of room 19
constexpr int kProgressAfter = 25;
constexpr float kDragThreshold = 2.0f;
constexpr float kSnapDistance = 25.0f;
constexpr const char* kArrow = "01_19_arrow";
constexpr const char* kMapFade = "01_19_map_trans";

}  // namespace

Script_01_19_base::Script_01_19_base() : Minigame(kRoom, {{kPress, kMapPieceCount}, {kFocus, kMapPieceCount}, {kUnfocus, kMapPieceCount}}, kSkipMap) {}

Script_01_19_base::~Script_01_19_base() = default;

void Script_01_19_base::ON_CREATE() {
  KRO_TRACE(" Script_01_19_base::ON_CREATE");
  arrow = getObjectHandleByName(kArrow);
  setVisible(arrow, 0);
  for (int i = 0; i < kMapPieceCount; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "01_19_pc%02d", i + 1);
    pieces[i].object = getObjectHandleByName(name);
    std::snprintf(name, sizeof name, "01_19_az_pc%02d", i + 1);
    pieces[i].zone = getObjectHandleByName(name);
    const MapPieceRow& r = kMapPieces[i];
    pieces[i].pos = vec3{r.startX, 0.0f, r.startZ};
    pieces[i].target = vec3{r.targetX, 0.0f, r.targetZ};
    pieces[i].rotation = r.rotation;
  }
  PiecesUpdatePos();
  PiecesUpdateQueue();
  PiecesUpdateRotationAll();
  startTimer();
  materialSetAlpha(kMapFade, 0.0f);
}

void Script_01_19_base::ON_NOTIFY(int param) {
  KRO_TRACE(" Script_01_19_base::ON_NOTIFY");
  routeNotify(param);
}

void Script_01_19_base::onSkip() { GameOver(); }

void Script_01_19_base::onPiece(int range, int k) {
  // While the map fades in, the pieces are no longer heard.
  if (trans) return;
  if (range == kPress) {
    // The distance that separates a click from a drag is measured from here, so only a press on
    // the focused piece may set it.
    if (k == focused) pressMouse = mouse;
  } else if (range == kFocus) {
    // Turning and dragging both start from the focused piece, so refusing the focus keeps placed
    // pieces fixed and stops a carried piece from passing its role to one it crosses.
    if (dragged == -1 && !pieces[k].placed) PiecesSetFocus(k);
  } else {
    PiecesUnfocusCurrent();
  }
}

void Script_01_19_base::ON_TIME(int param) {
  KRO_TRACE(" Script_01_19_base::ON_TIME");
  if (!acting(param) || ended) return;
  readFrameStep();
  if (trans) {
    TransProgress();
    return;
  }
  ArrowAlphaProgress();
  PiecesRotationProgress();
  // The drag starts once the pointer, as the previous tick saw it, has left the press
  // position by more than the threshold while the button is held.
  if (focused != -1 && lButtonBefore &&
      (std::fabs(mouse.x - pressMouse.x) > kDragThreshold || std::fabs(mouse.y - pressMouse.y) > kDragThreshold)) {
    // The index has to be copied before PiecesUnfocusCurrent resets focused to -1; the queue then
    // puts the piece in the top group.
    dragged = focused;
    PiecesUnfocusCurrent();
    PiecesUpdateQueue();
  }
  readPointer();
  readButtons();
  // A release ends a drag if there is one; otherwise it was a click and turns the focused piece.
  if (leftReleased()) {
    if (dragged != -1)
      PiecesPutSel();
    else if (focused != -1)
      PiecesRotateCurrent(0);
  }
  if (rightReleased() && dragged == -1 && focused != -1) PiecesRotateCurrent(1);
  storeButtons();
  if (dragged != -1) {
    // The piece follows the pointer's movement, not its position, so it stays held by the point
    // where it was grabbed. Pointer y runs against board z. After a drop in this tick dragged is
    // -1, so a snapped piece is not shifted off its target.
    pieces[dragged].pos.x += mouse.x - prevMouse.x;
    pieces[dragged].pos.z -= mouse.y - prevMouse.y;
  }
  PiecesUpdatePos();
}

void Script_01_19_base::PiecesUpdatePos() {
  // A piece the scene lacks has handle 0: placing it acts on nothing.
  for (const MAP_PIECE& p : pieces) setObjPosition(p.object, p.pos);
}

void Script_01_19_base::PiecesUpdateQueue() {
  for (int k = 0; k < kMapPieceCount; ++k) {
    // With 22 pieces the loose ones get groups 24 down to 3, so none shares group 1 with the
    // placed pieces or 90 with the carried one.
    const int group = k == dragged ? 90 : pieces[k].placed ? 1 : 24 - k;
    stackOnTop(pieces[k].object, group);
  }
}

// The angle is the finished quarter turns plus or minus the eased part of the current one. From
// index 3 going up it runs from 270 to 360 degrees, and the index then wraps to 0, which looks the
// same.
void Script_01_19_base::PiecesUpdateRotation(int i) {
  const MAP_PIECE& p = pieces[i];
  const float turn = ease::cubeFunc(p.rotationProgress);
  const float a = p.rotationDir == 1 ? (static_cast<float>(p.rotation) + turn) * 90.0f
                                     : static_cast<float>(p.rotation) * 90.0f - turn * 90.0f;
  setObjRotation(p.object, vec3{0.0f, a, 0.0f});
}

void Script_01_19_base::PiecesUpdateRotationAll() {
  for (int i = 0; i < kMapPieceCount; ++i) PiecesUpdateRotation(i);
}

void Script_01_19_base::PiecesRotationProgress() {
  for (int i = 0; i < kMapPieceCount; ++i) {
    MAP_PIECE& p = pieces[i];
    if (p.rotationDir == 0) continue;
    p.rotationProgress += 2.0f * dt;
    if (p.rotationProgress >= 1.0f) {
      // Adding 3 steps the index down without going negative: 0 becomes 3. A turn lasts half a
      // second, and only its end changes the index.
      p.rotation = p.rotationDir == 1 ? (p.rotation + 1) % 4 : (p.rotation + 3) % 4;
      p.rotationProgress = 0.0f;
      p.rotationDir = 0;
    }
    PiecesUpdateRotation(i);
  }
}

void Script_01_19_base::PiecesRotateCurrent(int bClockWise) {
  // A click during a turn is dropped, not queued, so the index and the progress always belong to
  // one turn.
  if (focused == -1 || pieces[focused].rotationDir != 0) return;
  sound(kTurnSound);
  pieces[focused].rotationDir = bClockWise ? 2 : 1;
  pieces[focused].rotationProgress = 0.0f;
}

void Script_01_19_base::PiecesPutSel() {
  MAP_PIECE& p = pieces[dragged];
  // The distance must be below 25: an offset of 15 and 19 is about 24.2 and snaps, while 15 and 20
  // is exactly 25 and does not.
  const float dx = p.pos.x - p.target.x, dz = p.pos.z - p.target.z;
  // Only an upright piece that has finished its turn snaps, so a placed piece always lies
  // upright.
  if (p.rotation == 0 && p.rotationDir == 0 && std::sqrt(dx * dx + dz * dz) < kSnapDistance) {
    sound(kSnapSound);
    p.pos = p.target;
    p.placed = 1;
    setObjPosition(p.object, p.pos);
    setVisible(p.zone, 0);
    CheckDone();
  }
  const int was = dragged;
  // Cleared before the queue is rebuilt, otherwise the dropped piece would stay in the carried
  // group. A piece that missed gets its focus and arrow back and can be turned at once.
  dragged = -1;
  if (!p.placed) PiecesSetFocus(was);
  PiecesUpdateQueue();
}

void Script_01_19_base::PiecesSetFocus(int i) {
  focused = i;
  ArrowShow(i);
}

void Script_01_19_base::PiecesUnfocusCurrent() {
  focused = -1;
  setVisible(arrow, 0);
}

void Script_01_19_base::ArrowShow(int i) {
  setObjPosition(arrow, pieces[i].pos);
  setVisible(arrow, 1);
  // Each new focus restarts the arrow's fade, which takes one second.
  arrowAlpha = 0.0f;
  arrowFading = 1;
}

void Script_01_19_base::ArrowAlphaProgress() {
  if (!arrowFading) return;
  arrowAlpha += dt;
  if (arrowAlpha >= 1.0f) {
    arrowAlpha = 1.0f;
    arrowFading = 0;
  }
  materialSetAlpha(kArrow, arrowAlpha);
}

void Script_01_19_base::CheckDone() {
  for (const MAP_PIECE& p : pieces)
    if (!p.placed) return;
  TransStart();
}

void Script_01_19_base::TransStart() {
  sound(kDoneSound);
  // From here on the pieces ignore notifications and ON_TIME runs only the fade.
  trans = 1;
  transProgress = 0.0f;
}

void Script_01_19_base::TransProgress() {
  // The fade runs for 5 seconds, but its alpha is doubled: the map is fully shown after 2.5
  // seconds and stays so until GameOver.
  transProgress += 0.2f * dt;
  if (transProgress >= 1.0f) {
    trans = 0;
    GameOver();
  }
  materialSetAlpha(kMapFade, std::min(1.0f, 2.0f * transProgress));
}

// Both the finished fade and a skip come here; if beginEnd refuses, neither the progress nor the
// camera is touched.
void Script_01_19_base::GameOver() {
  if (!beginEnd()) return;
  raiseProgress(kProgressAfter);
  sendNotifyByName(notify::kCamMove, kLeaveRoom, owner);
  sendNotifyByName(notify::kInterface, notify::menus::kPuzzleOver, 0);
}
