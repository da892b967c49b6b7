/*
 * Runs an assembly board on which parts are dragged to their places and the finished mechanism
 * swings before the game ends. onPiece puts a part in hand, ON_TIME lets it follow the pointer,
 * and on release PartsPutSel chooses the glide that PartsGoToTarget carries out frame by frame. A
 * landing part calls CheckComplete, which starts the swing once all are placed; the swing's end or
 * a skip leads to GameOver. The index held, -1 for an empty hand, and the frame step dt are shared
 * by these methods.
 */
#include "sc-hdr/03_06_base.h"

#include "objects/ObjectLookup.h"

#include <cmath>
#include <cstdio>

namespace {

constexpr int kRoom = 6;
constexpr int kPress = 100;
constexpr int kPlacedSound = 3012;
constexpr int kSwingSound = 3010;
constexpr float kReach = 30.0f;
constexpr float kGlideIn = 100.0f;     // board units a second
constexpr float kGlideHome = 1000.0f;  // board units a second
constexpr float kSwingRate = 0.2f;     // of the swing a second: five seconds
constexpr int kHeldGroup = 90;
constexpr int kPlacedGroup = 2;  // + the part's index
constexpr int kLooseGroup = 13;  // + the part's index

// Only x and z count, the plane in which the parts are dragged.
float distance(const vec3& a, const vec3& b) { return std::hypot(b.x - a.x, b.z - a.z); }

}  // namespace

Script_03_06_base::Script_03_06_base() : Minigame(kRoom, {{kPress, kAssemblyPartCount}}) {}

Script_03_06_base::~Script_03_06_base() = default;

void Script_03_06_base::ON_CREATE() {
  KRO_TRACE(" Script_03_06_base::ON_CREATE");
  for (int k = 0; k < kAssemblyPartCount; ++k) {
    const AssemblyPartRow& row = kAssemblyParts[k];
    parts[k].start = vec3{row.startX, 0.0f, row.startZ};
    parts[k].target = vec3{row.targetX, 0.0f, row.targetZ};
    char name[32];
    std::snprintf(name, sizeof name, "03_06_part%02d", k + 1);
    // A part the scene lacks has handle 0: nothing acts on it.
    parts[k].object = getObjectHandleByName(name);
  }
  PartsToStart();
  startTimer();
  setVisible(parts[kAssemblyHiddenPart].object, 0);
  // Must come after PartsToStart, which clears placed. CheckComplete wants every part placed, so
  // the hidden one has to count from the outset.
  parts[kAssemblyHiddenPart].placed = 1;
}

void Script_03_06_base::ON_NOTIFY(int param) {
  KRO_TRACE(" Script_03_06_base::ON_NOTIFY");
  // An ended board takes nothing any more.
  routeNotify(param);
}

void Script_03_06_base::onSkip() { GameOver(); }

void Script_03_06_base::onPiece(int, int k) {
  // One part at a time: a press on another while one is in hand is ignored.
  if (held != -1) return;
  // A part in its place, or on its way, is taken as it is.
  held = k;
  parts[k].offset = vec3{0, 0, 0};
  parts[k].placed = 0;
  parts[k].move = kAtRest;
  PartsUpdateQueue();
  float x = 0, y = 0;
  getCursorPos(x, y);
  takenAt = vec3{x * minigame::kBoardWidth, y * minigame::kBoardHeight, 0.0f};
}

void Script_03_06_base::ON_TIME(int param) {
  KRO_TRACE(" Script_03_06_base::ON_TIME");
  if (!acting(param) || ended) return;
  readPointer();
  readButtons();
  // A click that does not move the pointer leaves the part in hand; the next release drops it.
  if (leftReleased() && held != -1 && (mouse.x != takenAt.x || mouse.y != takenAt.y)) PartsPutSel();
  storeButtons();
  // The glides and the swing below multiply their rates by dt, so it is read before them.
  readFrameStep();
  PartsGoToTarget();
  if (held != -1) {
    ASSEMBLY_PART& p = parts[held];
    // The drag gathers in offset while pos stays as it was until the drop. Board z runs against
    // the pointer's y, hence the minus on the next line.
    p.offset.x += (mouse.x - prevMouse.x) / kAssemblyPixelsPerUnit;
    p.offset.z -= (mouse.y - prevMouse.y) / kAssemblyPixelsPerUnit;
    PartShow(held);
  }
  SwingProgress();
}

void Script_03_06_base::PartsToStart() {
  for (int k = 0; k < kAssemblyPartCount; ++k) {
    ASSEMBLY_PART& p = parts[k];
    p.pos = p.start;
    p.offset = vec3{0, 0, 0};
    p.placed = 0;
    p.move = kAtRest;
    PartShow(k);
  }
}

void Script_03_06_base::PartShow(int k) {
  const ASSEMBLY_PART& p = parts[k];
  setObjPosition(p.object, vec3{p.pos.x + p.offset.x, p.pos.y + p.offset.y, p.pos.z + p.offset.z});
}

void Script_03_06_base::PartsPutSel() {
  ASSEMBLY_PART& p = parts[held];
  // The drag is folded into pos first, because the distance test below reads pos alone.
  p.pos = vec3{p.pos.x + p.offset.x, p.pos.y + p.offset.y, p.pos.z + p.offset.z};
  p.offset = vec3{0, 0, 0};
  // A part cannot go in once the part that covers it is placed; a negative coveredBy means no such
  // limit.
  const int cover = kAssemblyParts[held].coveredBy;
  const bool allowed = cover < 0 || !parts[cover].placed;
  // Dropped 20 units off in both x and z, a part is about 28.3 away and glides in; at 25 and 25 it
  // is about 35.4 away and goes home.
  p.move = distance(p.pos, p.target) < kReach && allowed ? kToTarget : kToStart;
  // Cleared before the queue is updated, or the dropped part would stay in the held group.
  held = -1;
  PartsUpdateQueue();
}

void Script_03_06_base::PartsGoToTarget() {
  for (int k = 0; k < kAssemblyPartCount; ++k) {
    ASSEMBLY_PART& p = parts[k];
    if (p.move == kAtRest) continue;
    const bool in = p.move == kToTarget;
    const vec3 goal = in ? p.target : p.start;
    const float step = (in ? kGlideIn : kGlideHome) * dt;
    const float left = distance(p.pos, goal);
    // Ends the glide on the goal instead of overshooting it, and keeps a distance of 0 out of the
    // division below. With dt = 0.02 the step is 2 units inwards and 20 homewards.
    if (left <= step) {
      p.pos = goal;
      if (in) {
        p.placed = 1;
        sound(kPlacedSound);
      }
      p.move = kAtRest;
      PartShow(k);
      CheckComplete();
    } else {
      p.pos.x += (goal.x - p.pos.x) / left * step;
      p.pos.z += (goal.z - p.pos.z) / left * step;
      PartShow(k);
    }
  }
}

// The part with index 3 goes to group 5 when placed, 16 when loose and 90 in hand.
void Script_03_06_base::PartsUpdateQueue() {
  for (int k = 0; k < kAssemblyPartCount; ++k)
    stackOnTop(parts[k].object, k == held ? kHeldGroup : parts[k].placed ? kPlacedGroup + k : kLooseGroup + k);
}

void Script_03_06_base::CheckComplete() {
  for (const ASSEMBLY_PART& p : parts)
    if (!p.placed) return;
  SwingStart();
}

void Script_03_06_base::SwingStart() {
  swinging = 1;
  // No part can be taken while the mechanism swings.
  setMouseCursor(-1);
  sound(kSwingSound);
}

void Script_03_06_base::SwingProgress() {
  if (!swinging) return;
  swingProgress += kSwingRate * dt;
  const float t = swingProgress;
  // While t runs from 0 to 1, the factor 15.7 gives about two and a half full swings and 62.8
  // about ten, so the parts end close to angle 0.
  setObjRotation(parts[5].object, vec3{0.0f, 40.0f * std::sin(15.7f * t), 0.0f});
  setObjRotation(parts[3].object, vec3{0.0f, 2.0f * std::sin(62.8f * t), 0.0f});
  setObjRotation(parts[4].object, vec3{0.0f, -2.0f * std::sin(62.8f * t), 0.0f});
  setObjRotation(parts[0].object, vec3{0.0f, -0.6f * std::sin(62.8f * t), 0.0f});
  if (swingProgress >= 1.0f) {
    // Cleared before GameOver, whose own swinging branch is there for a skip.
    swinging = 0;
    setMouseCursor(0);
    GameOver();
  }
}

void Script_03_06_base::GameOver() {
  if (!beginEnd()) return;
  // A skip while the mechanism swings gives the pointer back, which the swing's end would have.
  if (swinging) {
    swinging = 0;
    setMouseCursor(0);
  }
  sendNotifyByName(notify::kCamMove, notify::cam::roomMove(2), owner);
  sendNotifyByName(notify::kInterface, notify::menus::kPuzzleOver, 0);
}
