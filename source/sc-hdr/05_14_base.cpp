/*
 * Deals a matching puzzle and lets strips of signs be dragged onto its slots. Only the position of
 * a strip's first sign is steered; LayOut derives the others from it and moves the objects.
 * ON_TIME handles a drop, then the drag, then the glides, and lays out the strips last.
 * GroupsPutSelected gives a dropped strip its target and state, and GroupsGoToTarget counts it as
 * placed only on arrival. Pick-up and drop refresh the drawing order.
 */
#include "sc-hdr/05_14_base.h"

#include "objects/ObjectLookup.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr int kRoom = 14;
constexpr int kSignDown = 100;  // + the sign's number, from its piece
constexpr int kSettleSound = 5015;
constexpr int kProgressAfter = 75;
constexpr float kFitDistance = 15.0f;
constexpr float kSettleSpeed = 100.0f;  // onto the slots, per second
constexpr float kBackSpeed = 400.0f;    // back into the tray
constexpr int kBoardQueue = 10;
constexpr int kPlacedQueue = 11;
constexpr int kHeldQueue = 90;
constexpr int kLooseQueueTop = 89;  // minus the strip's number

float distance(const vec3& a, const vec3& b) {
  const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// Brings v into lo..hi; true when it moved.
bool clampInto(float& v, float lo, float hi) {
  const float was = v;
  v = std::clamp(v, lo, hi);
  // std::clamp hands back a value within the limits unchanged, so the exact comparison is enough.
  return v != was;
}

void nameOf(char (&b)[32], const char* format, int n) { std::snprintf(b, sizeof b, format, n); }

}  // namespace

Script_05_14_base::Script_05_14_base() : Minigame(kRoom, {{kSignDown, kSignSlots}}) {}

Script_05_14_base::~Script_05_14_base() = default;

void Script_05_14_base::ON_CREATE() {
  KRO_TRACE(" Script_05_14_base::ON_CREATE");
  mouse = prevMouse = vec3{0, 0, 0};
  for (int k = 0; k < kSignSlots; ++k) {
    char name[32];
    nameOf(name, "05_14_sign_%02d", k + 1);
    signs[k] = getObjectHandleByName(name);
    nameOf(name, "05_14_signg_%02d", k + 1);
    pictures[k] = getObjectHandleByName(name);
    nameOf(name, "05_14_signb_%02d", k + 1);
    backs[k] = getObjectHandleByName(name);
    setObjRenderQueue(pictures[k], kBoardQueue);
    setObjRenderQueue(backs[k], kBoardQueue);
  }
  // The handles must be fetched before this, as it places and paints the objects; the queues in
  // turn need the strips it cuts.
  SignsToStart();
  SignsUpdateQueue();
  startTimer();
}

void Script_05_14_base::SignsToStart() {
  for (int k = 0; k < kSignSlots; ++k) {
    // The remainder gives the column and the quotient the row: with twelve in a row, k = 14 lies
    // in row 1, column 2.
    const float x = kSlotX0 + kSignSpacing * static_cast<float>(k % kSignsInRow);
    const float row = static_cast<float>(k / kSignsInRow);
    setObjPosition(pictures[k], vec3{x, 0.0f, kPictureZ0 - kRowStep * row});
    restPos[k] = vec3{x, 0.0f, kRestZ0 - kRowStep * row};
    setObjPosition(backs[k], restPos[k]);
    // Slot k and sign k share this kind, and strips are cut from consecutive signs. Each strip
    // therefore fits the slots it was cut from, and the board can always be solved.
    slotKind[k] = 1 + randomValue() % kSignKinds;
    char material[32];
    nameOf(material, "05_14_sign%d", slotKind[k]);
    setPicture(pictures[k], material);
    setPicture(signs[k], material);
    // Every sign draws a place, but only that of a strip's first sign lasts, since LayOut
    // overwrites x and z of the rest.
    const int sx = kSignScatter.x0 + randomValue() % kSignScatter.xRange;
    const int sz = kSignScatter.z0 - randomValue() % kSignScatter.zRange;
    signPos[k] = vec3{static_cast<float>(sx), 0.0f, static_cast<float>(sz)};
  }
  stripCount = 0;
  for (int row = 0; row < kSignSlots / kSignsInRow; ++row) {
    const int end = (row + 1) * kSignsInRow;
    for (int s = row * kSignsInRow; s < end;) {
      // A strip ends with its row at the latest: at s = 10 and end = 12 it gets two signs even if
      // four were drawn. It has at least one sign, so there are never more strips than entries in
      // the array.
      const int size = std::min(1 + randomValue() % kLongestStrip, end - s);
      SIGN_GROUP& g = strips[stripCount];
      g = SIGN_GROUP{};
      g.first = s;
      g.size = size;
      for (int j = 0; j < size; ++j) stripOf[s + j] = stripCount;
      ++stripCount;
      s += size;
    }
  }
  SignsGroupsUpdPos();
  for (int g = 0; g < stripCount; ++g) GroupsPosInBounds(g, kTrayBounds);
}

void Script_05_14_base::ON_NOTIFY(int param) {
  KRO_TRACE(" Script_05_14_base::ON_NOTIFY");
  // A solved board stays solved; the scenario's opening 151 is not a new game.
  routeNotify(param);
}

void Script_05_14_base::onSkip() { ExitGame(); }

void Script_05_14_base::onPiece(int, int s) {
  const int g = stripOf[s];
  if (!hand.offer(g)) return;
  // Ending any glide leaves the strip to the mouse, and clearing placed frees its slots, so it is
  // not in its own way when dropped.
  strips[g].state = kResting;
  strips[g].placed = 0;
  SignsUpdateQueue();
}

void Script_05_14_base::ON_TIME(int param) {
  KRO_TRACE(" Script_05_14_base::ON_TIME");
  if (!acting(param)) return;
  readPointer();
  readFrameStep();
  readButtons();
  const int dropped = hand.tick(dt, leftPressed(), leftReleased());
  storeButtons();
  // The drop is judged at the position left by the previous tick, before new pointer movement is
  // added.
  if (dropped != -1) GroupsPutSelected(dropped);
  if (hand.held != -1) {
    vec3& p = signPos[strips[hand.held].first];
    // Adding the pointer's movement, not its position, keeps the strip at the point where it was
    // gripped. The pointer's y counts against z.
    p.x += mouse.x - prevMouse.x;
    p.z -= mouse.y - prevMouse.y;
    GroupsPosInBounds(hand.held, kDragBounds);
  }
  GroupsGoToTarget();
  SignsGroupsUpdPos();
}

void Script_05_14_base::LayOut(int g) {
  const SIGN_GROUP& s = strips[g];
  const vec3 first = signPos[s.first];
  for (int j = 1; j < s.size; ++j) {
    signPos[s.first + j].x = first.x + kSignSpacing * static_cast<float>(j);
    signPos[s.first + j].z = first.z;
  }
  for (int j = 0; j < s.size; ++j) setObjPosition(signs[s.first + j], signPos[s.first + j]);
}

void Script_05_14_base::SignsGroupsUpdPos() {
  for (int g = 0; g < stripCount; ++g) LayOut(g);
}

void Script_05_14_base::GroupsPosInBounds(int g, const StripBounds& b) {
  vec3& p = signPos[strips[g].first];
  const float n = static_cast<float>(strips[g].size);
  // The limits give depth as -z, hence the change of sign before and after. The right limit is
  // lowered by the strip's length, so a strip of three may start no further than three spacings
  // before xHigh.
  float depth = -p.z;
  const bool movedX = clampInto(p.x, b.xLow, b.xHigh - kSignSpacing * n);
  const bool movedD = clampInto(depth, b.dLow, b.dHigh);
  p.z = -depth;
  if (movedX || movedD) LayOut(g);
}

bool Script_05_14_base::GroupsIsSignExists(int slot) const {
  for (int g = 0; g < stripCount; ++g) {
    const SIGN_GROUP& s = strips[g];
    // A strip still gliding onto its slots holds them already.
    const bool holds = s.placed || s.state == kSlidingOn;
    if (holds && slot >= s.slot && slot < s.slot + s.size) return true;
  }
  return false;
}

void Script_05_14_base::GroupsPutSelected(int g) {
  SIGN_GROUP& s = strips[g];
  const vec3 first = signPos[s.first];
  int found = -1;
  // Takes the first slot in reach whose kinds match, which need not be the nearest.
  for (int i = 0; i < kSignSlots && found == -1; ++i) {
    if (distance(first, restPos[i]) >= kFitDistance) continue;
    // Three signs from slot 10 would end at 12, and 10 / 12 = 0 differs from 12 / 12 = 1. The
    // check also keeps i + j inside slotKind below, so it must come before the comparison of
    // kinds.
    if (i / kSignsInRow != (i + s.size - 1) / kSignsInRow) continue;
    bool kinds = true;
    for (int j = 0; j < s.size && kinds; ++j) kinds = slotKind[i + j] == slotKind[s.first + j];
    if (kinds) found = i;
  }
  // One occupied slot is enough to refuse the whole strip.
  if (found != -1)
    for (int j = 0; j < s.size; ++j)
      if (GroupsIsSignExists(found + j)) found = -1;
  if (found != -1) {
    s.target = restPos[found];
    s.state = kSlidingOn;
    s.slot = found;
  } else {
    // With no slots found, the target is the dropped position moved into the tray's limits. A
    // strip already inside them stays where it was let go, with no glide.
    s.target = first;
    float depth = -s.target.z;
    const float n = static_cast<float>(s.size);
    const bool movedX = clampInto(s.target.x, kTrayBounds.xLow, kTrayBounds.xHigh - kSignSpacing * n);
    const bool movedD = clampInto(depth, kTrayBounds.dLow, kTrayBounds.dHigh);
    s.target.z = -depth;
    if (movedX || movedD) s.state = kSlidingBack;
  }
  SignsUpdateQueue();
}

void Script_05_14_base::GroupsGoToTarget() {
  for (int g = 0; g < stripCount; ++g) {
    SIGN_GROUP& s = strips[g];
    if (s.state == kResting) continue;
    const float step = (s.state == kSlidingOn ? kSettleSpeed : kBackSpeed) * dt;
    vec3& p = signPos[s.first];
    const float d = distance(p, s.target);
    // With dt = 0.02 the step is 2 units onto the slots and 8 back to the tray. Here d is above 0,
    // so the division holds; a remainder no longer than the step is covered at once, which
    // prevents overshooting.
    if (d > step) {
      const float f = step / d;
      p.x += (s.target.x - p.x) * f;
      p.y += (s.target.y - p.y) * f;
      p.z += (s.target.z - p.z) * f;
      continue;
    }
    p = s.target;
    if (s.state == kSlidingOn) {
      sound(kSettleSound);
      // Set before AllPlaced is asked, so that the last strip to arrive counts.
      s.placed = 1;
      s.state = kResting;
      if (AllPlaced()) ExitGame();
    } else {
      s.placed = 0;
      s.state = kResting;
    }
  }
}

bool Script_05_14_base::AllPlaced() const {
  for (int g = 0; g < stripCount; ++g)
    if (!strips[g].placed) return false;
  return true;
}

void Script_05_14_base::SignsUpdateQueue() {
  for (int g = 0; g < stripCount; ++g) {
    const SIGN_GROUP& s = strips[g];
    // Loose strips go down from 89, so even the 36th, at 54, is above the placed ones at 11 and
    // the board at 10. The held strip at 90 is above them all, and among loose strips the lower
    // number lies higher.
    const int group = g == hand.held ? kHeldQueue : s.placed ? kPlacedQueue : kLooseQueueTop - g;
    for (int j = 0; j < s.size; ++j) stackOnTop(signs[s.first + j], group);
  }
}

void Script_05_14_base::ExitGame() {
  // Shared by the solved board and onSkip; when beginEnd refuses, no progress is raised and nobody
  // is notified.
  if (!beginEnd()) return;
  raiseProgress(kProgressAfter);
  sendNotifyByName(notify::kGameInterface, notify::gi::kAnswer1, owner);
  sendNotifyByName(notify::kInterface, notify::menus::kPuzzleOver, 0);
  sendNotifyByName("05_08_az_mom", notify::room::kEntered, owner);
}
