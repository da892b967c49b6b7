/*
 * Runs the jigsaw from reported presses and a frame step. onPiece puts a part in the hand, ON_TIME
 * glides, drops and drags parts, and both work on the cell number each part carries. Lifting a
 * part clears that number, dropping it may claim a new one, and an arrival makes CheckComplete
 * compare the numbers. Once the puzzle has ended, ON_TIME moves nothing more.
 */
#include "sc-hdr/02_13_base.h"

#include "objects/ObjectLookup.h"

#include <cmath>
#include <cstdio>
#include <utility>

namespace {

constexpr int kRoom = 13;
constexpr int kPress = 100;
constexpr int kSnapSound = 2016;
constexpr int kDoneSound = 2029;
constexpr float kSnapDistance = 25.0f;
constexpr float kGlideSpeed = 1000.0f;  // board pixels a second
constexpr int kHeldGroup = 2;
constexpr int kRestGroup = 1;

}  // namespace

Script_02_13_base::Script_02_13_base() : Minigame(kRoom, {{kPress, kJigsawParts}}) {}

Script_02_13_base::~Script_02_13_base() = default;

void Script_02_13_base::ON_CREATE() {
  KRO_TRACE(" Script_02_13_base::ON_CREATE");
  for (int k = 0; k < kJigsawParts; ++k) {
    char name[32];
    std::snprintf(name, sizeof name, "02_13_part_%02d", k + 1);
    parts[k].object = getObjectHandleByName(name);
    parts[k].side = vec3{kJigsawSidePlaces[k].x, 0.0f, kJigsawSidePlaces[k].z};
    // Cells are numbered row by row, so k = 5 takes column 2 and row 1. CheckComplete relies on
    // part k belonging to cell k.
    cells[k] = vec3{kJigsawCellX[k % 3], 0.0f, kJigsawCellZ[k / 3]};
  }
  // The shuffle must come first, because PartsToStart copies the side places into the positions.
  PartSortStartPos();
  PartsToStart();
  startTimer();
}

void Script_02_13_base::ON_NOTIFY(int param) {
  KRO_TRACE(" Script_02_13_base::ON_NOTIFY");
  routeNotify(param);
}

void Script_02_13_base::onNewGame() { NewGame(); }

void Script_02_13_base::onSkip() { GameOver(); }

void Script_02_13_base::onPiece(int, int k) {
  // A gliding part cannot be taken; the click that dropped a part takes none.
  if (parts[k].moving && !hand.droppedByClick) return;
  if (!hand.offer(k)) return;
  // Giving up the cell lets another part claim it, and lets this part snap back to it on the next
  // drop.
  parts[k].cell = -1;
  stackOnTop(parts[k].object, kHeldGroup);
}

void Script_02_13_base::ON_TIME(int param) {
  KRO_TRACE(" Script_02_13_base::ON_TIME");
  // An ended board stays as it is, a part in hand or on its way with it.
  if (!acting(param) || ended) return;
  readFrameStep();
  readPointer();
  readButtons();
  // Gliding runs before the drop is handled, so a part let go in this frame starts moving in the
  // next one.
  PartsGoToTarget();
  if (ended) return;
  const int dropped = hand.tick(dt, leftPressed(), leftReleased());
  if (dropped != -1) PartsDropSel(dropped);
  storeButtons();
  if (hand.held != -1) {
    JIGSAW_PART& p = parts[hand.held];
    // The part moves by the pointer's change, not to the pointer itself, so it keeps the offset at
    // which it was grabbed. Board z runs against pointer y, hence the minus below.
    p.pos.x += mouse.x - prevMouse.x;
    p.pos.z -= mouse.y - prevMouse.y;
    setObjPosition(p.object, p.pos);
  }
}

void Script_02_13_base::PartSortStartPos() {
  // Swapping keeps the side places a permutation, so no two parts share one. A draw with a equal
  // to b changes nothing.
  for (int n = 0; n < 100; ++n) {
    const int a = randomValue() % kJigsawParts;
    const int b = randomValue() % kJigsawParts;
    if (a != b) std::swap(parts[a].side, parts[b].side);
  }
}

void Script_02_13_base::PartsToStart() {
  for (JIGSAW_PART& p : parts) {
    p.pos = p.target = p.side;
    p.moving = 0;
    p.cell = -1;
  }
  PartsUpdatePos();
}

void Script_02_13_base::PartsUpdatePos() {
  for (const JIGSAW_PART& p : parts) setObjPosition(p.object, p.pos);
}

void Script_02_13_base::PartsDropSel(int k) {
  JIGSAW_PART& p = parts[k];
  int cell = -1;
  // Takes the first unclaimed cell in range by index, not the nearest. The limit is exclusive: an
  // offset of 15 and 20 is a distance of exactly 25 and sends the part home.
  for (int c = 0; c < kJigsawParts && cell == -1; ++c) {
    bool claimed = false;
    for (const JIGSAW_PART& other : parts) claimed = claimed || other.cell == c;
    const float dx = p.pos.x - cells[c].x, dz = p.pos.z - cells[c].z;
    if (!claimed && std::sqrt(dx * dx + dz * dz) < kSnapDistance) cell = c;
  }
  if (cell != -1) {
    sound(kSnapSound);
    p.target = cells[cell];
    p.cell = cell;
  } else {
    p.target = p.side;
  }
  p.moving = 1;
}

void Script_02_13_base::PartsGoToTarget() {
  const float step = kGlideSpeed * dt;
  for (JIGSAW_PART& p : parts) {
    if (!p.moving) continue;
    const float dx = p.target.x - p.pos.x, dz = p.target.z - p.pos.z;
    const float distance = std::sqrt(dx * dx + dz * dz);
    // Landing when the rest fits into one step prevents overshoot and also keeps a zero distance
    // out of the division below. With a step of 16, a part 40 away goes to 24, then 8, then lands.
    if (distance <= step) {
      p.pos = p.target;
      p.moving = 0;
      stackOnTop(p.object, kRestGroup);
      setObjPosition(p.object, p.pos);
      CheckComplete();
      if (ended) return;
    } else {
      p.pos.x += dx / distance * step;
      p.pos.z += dz / distance * step;
      setObjPosition(p.object, p.pos);
    }
  }
}

void Script_02_13_base::CheckComplete() {
  for (int k = 0; k < kJigsawParts; ++k)
    if (parts[k].cell != k) return;
  sound(kDoneSound);
  GameOver();
}

void Script_02_13_base::GameOver() {
  if (!beginEnd()) return;
  sendNotifyByName(notify::kGameInterface, minigame::kNewGame, owner);
  sendNotifyByName(notify::kInterface, notify::menus::kPuzzleOver, 0);
}
