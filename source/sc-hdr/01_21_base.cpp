/*
 * Runs a matching puzzle in which objects are carried to silhouettes and glide into place, or back
 * to where they were dealt. A press offers an object to the shared hand; ON_TIME moves the gliding
 * objects, asks the hand for a drop and lets the held object follow the pointer. A matching drop
 * goes to the middle line first and then onto the silhouette, and only the second arrival counts
 * as placed. Record k holds both object k and silhouette k, which lie in separately shuffled
 * places, so an object's target and a silhouette's occupant are indexes into the same array.
 */
#include "sc-hdr/01_21_base.h"

#include "base/Log.h"
#include "objects/ObjectLookup.h"
#include "sc-hdr/Notify.h"

#include <cmath>
#include <utility>

namespace {

constexpr int kRoom = 21;
constexpr int kPress = 100;
constexpr int kMiddleSound = 1010;
constexpr int kHeldGroup = 10;
constexpr int kSettlingGroup = 3;
constexpr float kGlideSpeed = 1000.0f;  // board pixels a second
constexpr float kWindowAcross = 40.0f;
constexpr float kWindowTowardMiddle = 100.0f;
constexpr float kWindowAway = 40.0f;

}  // namespace

Script_01_21_base::Script_01_21_base() : Minigame(kRoom, {{kPress, kSilhouetteCount}}) {}

Script_01_21_base::~Script_01_21_base() = default;

void Script_01_21_base::ON_CREATE() {
  KRO_TRACE(" Script_01_21_base::ON_CREATE");
  for (int k = 0; k < kSilhouetteCount; ++k) {
    items[k].object = getObjectHandleByName(kSilhouettes[k].object);
    items[k].silhouette = getObjectHandleByName(kSilhouettes[k].silhouette);
  }
  startTimer();
}

void Script_01_21_base::ON_NOTIFY(int param) {
  KRO_TRACE(" Script_01_21_base::ON_NOTIFY");
  routeNotify(param);
}

void Script_01_21_base::onNewGame() { NewGame(); }

void Script_01_21_base::onSkip() { GameOver(); }

void Script_01_21_base::onPiece(int, int k) {
  // A placed object is never taken; the click that dropped an object takes none.
  if (items[k].placed && !hand.droppedByClick) return;
  if (!hand.offer(k)) return;
  SILHOUETTE_ITEM& it = items[k];
  // Taken again on its way: the journey ends, and the silhouette it was heading for is
  // free for another object.
  if ((it.state == kToMiddle || it.state == kOntoSilhouette) && it.targetSilhouette >= 0)
    items[it.targetSilhouette].occupant = -1;
  // A held object must be at rest, or ItemsGoToTarget would pull it away from the pointer.
  it.state = kAtRest;
  it.targetSilhouette = -1;
  stackOnTop(it.object, kHeldGroup);
}

void Script_01_21_base::ON_TIME(int param) {
  KRO_TRACE(" Script_01_21_base::ON_TIME");
  // An ended board stays as it is, even an object caught on its way by a skip.
  if (!acting(param) || ended) return;
  readPointer();
  readFrameStep();
  readButtons();
  // Arrivals come before the hand, as the last one may end the game, after which no drop or carry
  // may follow.
  ItemsGoToTarget();
  if (ended) return;
  const int dropped = hand.tick(dt, leftPressed(), leftReleased());
  if (dropped != -1) ItemsPutSel(dropped);
  storeButtons();
  if (hand.held != -1) {
    SILHOUETTE_ITEM& it = items[hand.held];
    it.pos.x += mouse.x - prevMouse.x;
    it.pos.z -= mouse.y - prevMouse.y;
    PlaceItem(hand.held);
  }
}

// p counts from 1 and may reach 12, as rowZ has two entries: p = 8 gives column 1 of row 1.
vec3 Script_01_21_base::place(int p, const float rowZ[2]) {
  // Both rows share the six x values: place p takes x number (p - 1) mod 6.
  const int column = (p - 1) % kSilhouettePlacesInRow;
  const int row = (p - 1) / kSilhouettePlacesInRow;
  return vec3{kSilhouettePlaceX[column], 0.0f, rowZ[row]};
}

// Objects listed as a pair may take each other's silhouettes, in either direction.
bool Script_01_21_base::fits(int a, int b) {
  if (a == b) return true;
  for (const auto& pair : kSilhouettePairs)
    if ((pair[0] == a && pair[1] == b) || (pair[0] == b && pair[1] == a)) return true;
  return false;
}

// Swapping entries keeps every index in the list exactly once, so no two objects are dealt the
// same place.
void Script_01_21_base::SortI(int list[kSilhouetteCount]) {
  for (int n = 0; n < 100; ++n) {
    const int a = randomValue() % kSilhouetteCount;
    const int b = randomValue() % kSilhouetteCount;
    if (a != b) std::swap(list[a], list[b]);
  }
}

void Script_01_21_base::NewGame() {
  hand = minigame::PickDrop{};
  for (SILHOUETTE_ITEM& it : items) {
    it.occupant = -1;
    it.placed = 0;
    it.state = kAtRest;
    it.targetSilhouette = -1;
  }
  int list[kSilhouetteCount];
  for (int j = 0; j < kSilhouetteCount; ++j) list[j] = j;
  SortI(list);
  for (int j = 0; j < kSilhouetteCount; ++j) {
    SILHOUETTE_ITEM& it = items[list[j]];
    // The home place stays the same for the whole game, and each failed drop returns the object
    // there.
    it.pos = it.home = it.target = place(j + 1, kObjectRowZ);
    PlaceItem(list[j]);
  }
  // The second shuffle makes a silhouette's column independent of its object's column.
  SortI(list);
  for (int j = 0; j < kSilhouetteCount; ++j) {
    SILHOUETTE_ITEM& it = items[list[j]];
    it.silhouettePos = place(j + 1, kSilhouetteRowZ);
    setObjPosition(it.silhouette, it.silhouettePos);
  }
}

void Script_01_21_base::PlaceItem(int k) { setObjPosition(items[k].object, items[k].pos); }

// Looks for the first free silhouette whose window holds the object's position. The search ends
// there even if the object does not fit it, and the object then goes home.
void Script_01_21_base::ItemsPutSel(int a) {
  SILHOUETTE_ITEM& it = items[a];
  int found = -1;
  for (int b = 0; b < kSilhouetteCount && found == -1; ++b) {
    const SILHOUETTE_ITEM& s = items[b];
    if (s.occupant != -1) continue;
    const float dx = it.pos.x - s.silhouettePos.x, dz = it.pos.z - s.silhouettePos.z;
    if (!(dx > -kWindowAcross && dx < kWindowAcross)) continue;
    // The window reaches further toward the middle line than away from it.
    const bool upper = s.silhouettePos.z > kSilhouetteMiddleZ;
    // The offset is the object's z minus the silhouette's: -80 is accepted below an upper
    // silhouette, but for a lower one it is outside the limit of -40.
    const bool inZ =
        upper ? dz > -kWindowTowardMiddle && dz < kWindowAway : dz > -kWindowAway && dz < kWindowTowardMiddle;
    if (inZ) found = b;
  }
  if (found != -1 && fits(a, found)) {
    it.state = kToMiddle;
    it.targetSilhouette = found;
    // The silhouette is reserved at the drop, before the object arrives, so no other object can be
    // sent to it meanwhile.
    items[found].occupant = a;
    it.target = vec3{items[found].silhouettePos.x, items[found].silhouettePos.y, kSilhouetteMiddleZ};
  } else {
    it.state = kGoingHome;
    it.target = it.home;
  }
}

void Script_01_21_base::ItemsGoToTarget() {
  const float step = kGlideSpeed * dt;
  for (int k = 0; k < kSilhouetteCount; ++k) {
    SILHOUETTE_ITEM& it = items[k];
    if (it.state == kAtRest) continue;
    const float dx = it.target.x - it.pos.x, dy = it.target.y - it.pos.y, dz = it.target.z - it.pos.z;
    const float distance = std::sqrt(dx * dx + dy * dy + dz * dz);
    // Stops on the target instead of overshooting; at a frame step of 0.016 seconds that means
    // within 16 pixels. It also catches a distance of zero, which the division below could not
    // take.
    if (distance <= step) {
      it.pos = it.target;
      if (it.state == kToMiddle) {
        sound(kMiddleSound);
        it.state = kOntoSilhouette;
        // The object already has the silhouette's x, so the second leg changes only z. It begins
        // on the next tick.
        it.target.z = items[it.targetSilhouette].silhouettePos.z;
        stackOnTop(it.object, kSettlingGroup);
      } else if (it.state == kOntoSilhouette) {
        items[it.targetSilhouette].occupant = k;
        it.placed = 1;
        it.state = kAtRest;
        if (CheckForComplete()) GameOver();
      } else {
        it.state = kAtRest;
      }
    } else {
      it.pos.x += dx / distance * step;
      it.pos.y += dy / distance * step;
      it.pos.z += dz / distance * step;
    }
    PlaceItem(k);
  }
}

bool Script_01_21_base::CheckForComplete() const {
  // Tests placed and not occupant, which is set while an object is still on its way.
  for (const SILHOUETTE_ITEM& it : items)
    if (!it.placed) return false;
  return true;
}

void Script_01_21_base::GameOver() {
  // The last arrival and a skip both lead here; a refusal by beginEnd sends no messages.
  if (!beginEnd()) return;
  printLog("\n GAME OVER");
  sendNotifyByName(notify::kGameInterface, minigame::kNewGame, owner);
  sendNotifyByName(notify::kInterface, notify::menus::kPuzzleOver, 0);
}
