/*
 * Runs the gears board: picking up, carrying, dropping, falling and the closing turn. A press
 * reaches onPiece through routeNotify and puts a gear in hand; ON_TIME then moves it with the
 * pointer and passes a drop to GearsPutSel, which pegs it or lets it fall. A gear's peg and a
 * peg's gear mirror each other, with -1 for none, and must change together. Once solved is set,
 * ON_TIME only turns the gears and counts down to the exit.
 */
#include "sc-hdr/02_11_base.h"

#include "objects/ObjectLookup.h"

#include <cmath>
#include <cstdio>

namespace {

constexpr int kRoom = 11;
constexpr int kPress = 100;
constexpr int kBounceSound = 2003;
constexpr int kSnapSound = 2004;
constexpr int kSolvedSound = 2005;
constexpr float kSnapDistance = 25.0f;
constexpr float kGravity = 5.0f * 9.8f;  // times the gear's radius
constexpr float kStopSpeed = 300.0f;     // a landing slower than this stays down
constexpr float kBounce = -0.5f;
constexpr int kHeldGroup = 90;
constexpr int kOnPegGroup = 1;  // + the gear's index
constexpr int kLooseGroup = 7;  // + the gear's index

}  // namespace

Script_02_11_base::Script_02_11_base() : Minigame(kRoom, {{kPress, kGearCount}}) {}

Script_02_11_base::~Script_02_11_base() = default;

void Script_02_11_base::ON_CREATE() {
  KRO_TRACE(" Script_02_11_base::ON_CREATE");
  for (int k = 0; k < kGearCount; ++k) {
    const GearRow& r = kGears[k];
    GEAR& g = gears[k];
    g.pos = vec3{r.x, r.y, r.z};
    g.radius = r.radius;
    g.turnSpeed = r.turnSpeed;
    pegs[k].pos = vec3{kGearPegs[k].x, 0.0f, kGearPegs[k].z};
    char name[32];
    std::snprintf(name, sizeof name, "02_11_gear%02d", k + 1);
    g.object = getObjectHandleByName(name);
  }
  GearsUpdatePos();
  GearsUpdateQueue();
  startTimer();
}

void Script_02_11_base::ON_NOTIFY(int param) {
  KRO_TRACE(" Script_02_11_base::ON_NOTIFY");
  routeNotify(param);
}

void Script_02_11_base::onSkip() {
  if (beginEnd()) SendExit();
}

void Script_02_11_base::onPiece(int, int k) {
  // A solved board takes no gear any more.
  if (solved || !hand.offer(k)) return;
  GEAR& g = gears[k];
  // Lifting a gear frees its peg on both sides, so the same or another gear can be put there.
  if (g.peg != -1) {
    pegs[g.peg].gear = -1;
    g.peg = -1;
  }
  // A gear caught in the air must stop falling, or GearsFalling would go on pulling it down in the
  // hand.
  g.falling = 0;
  g.fallSpeed = 0.0f;
  GearsUpdateQueue();
}

void Script_02_11_base::ON_TIME(int param) {
  KRO_TRACE(" Script_02_11_base::ON_TIME");
  if (!acting(param)) return;
  readFrameStep();
  if (solved) {
    GearsRotate(dt);
    closing -= dt;
    // Asked on every tick until the camera manager has taken the player out of the room.
    if (closing <= 0.0f) {
      beginEnd();
      SendExit();
    }
    return;
  }
  // A skipped board stands as it was.
  if (ended) return;
  readPointer();
  readButtons();
  const int dropped = hand.tick(dt, leftPressed(), leftReleased());
  if (dropped != -1) GearsPutSel(dropped);
  storeButtons();
  GearsFalling(dt);
  if (hand.held != -1) {
    GEAR& g = gears[hand.held];
    // The gear moves by the pointer's change, not to the pointer, so it keeps the offset at which
    // it was gripped. The pointer's y runs against the board's z, hence the minus.
    g.pos.x += mouse.x - prevMouse.x;
    g.pos.z -= mouse.y - prevMouse.y;
    GearsGetInBounds();
  }
  GearsUpdatePos();
}

void Script_02_11_base::GearsPutSel(int k) {
  GEAR& g = gears[k];
  int placed = -1;
  // The search ends at the first free peg within 25 units, in index order, which need not be the
  // nearest. Taken pegs are passed over.
  for (int p = 0; p < kGearCount && placed == -1; ++p) {
    if (pegs[p].gear != -1) continue;
    const float dx = g.pos.x - pegs[p].pos.x, dz = g.pos.z - pegs[p].pos.z;
    if (std::sqrt(dx * dx + dz * dz) < kSnapDistance) placed = p;
  }
  if (placed != -1) {
    pegs[placed].gear = k;
    g.peg = placed;
    g.pos.x = pegs[placed].pos.x;
    g.pos.z = pegs[placed].pos.z;
    sound(kSnapSound);
    bool all = true;
    // A gear snaps onto any free peg, but the board is solved only when gear i sits on peg i for
    // every i.
    for (int i = 0; i < kGearCount; ++i) all = all && gears[i].peg == i;
    if (all) {
      solved = 1;
      sound(kSolvedSound);
    }
  } else {
    g.fallSpeed = 0.0f;
    g.falling = 1;
  }
  GearsUpdateQueue();
}

void Script_02_11_base::GearsFalling(float step) {
  for (GEAR& g : gears) {
    if (!g.falling) continue;
    // The pull grows with the radius: a gear of radius 10 gains 490 units per second each second.
    g.fallSpeed += kGravity * g.radius * step;
    g.pos.z -= g.fallSpeed * step;
    if (g.pos.z - g.radius < kGearFloor) {
      g.pos.z = g.radius + kGearFloor;
      // A landing at 400 bounces up at 200; it comes down again at about 200, below 300, and
      // stays. The speed is positive downwards, so the negative factor sends the gear up.
      if (g.fallSpeed < kStopSpeed) {
        g.fallSpeed = 0.0f;
        g.falling = 0;
      } else {
        sound(kBounceSound);
        g.fallSpeed *= kBounce;
      }
    }
  }
}

void Script_02_11_base::GearsGetInBounds() {
  // Every gear is clamped by its rim, not its centre, so radius is added at the left wall and the
  // floor and taken off at the right wall and the ceiling.
  for (GEAR& g : gears) {
    const float r = g.radius;
    if (g.pos.x - r < kGearLeftWall)
      g.pos.x = r + kGearLeftWall;
    else if (g.pos.x + r > kGearRightWall)
      g.pos.x = kGearRightWall - r;
    if (g.pos.z + r > kGearCeiling)
      g.pos.z = kGearCeiling - r;
    else if (g.pos.z - r < kGearFloor)
      g.pos.z = r + kGearFloor;
  }
}

void Script_02_11_base::GearsUpdatePos() {
  for (const GEAR& g : gears) setObjPosition(g.object, g.pos);
}

void Script_02_11_base::GearsUpdateQueue() {
  for (int k = 0; k < kGearCount; ++k) {
    // With six gears the pegged ones take groups 1 to 6 and the loose ones 7 to 12, so no two
    // share a group, and the held gear's 90 is above them all.
    const int group = k == hand.held ? kHeldGroup : gears[k].peg != -1 ? kOnPegGroup + k : kLooseGroup + k;
    stackOnTop(gears[k].object, group);
  }
}

void Script_02_11_base::GearsRotate(float step) {
  for (GEAR& g : gears) {
    g.angle += step * g.turnSpeed;
    setObjRotation(g.object, vec3{0.0f, g.angle, 0.0f});
  }
}

void Script_02_11_base::SendExit() {
  sendNotifyByName(notify::kCamMove, notify::cam::roomMove(1), 0);
  sendNotifyByName(notify::kInterface, notify::menus::kPuzzleOver, 0);
}
