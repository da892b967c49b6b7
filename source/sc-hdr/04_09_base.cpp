/*
 * Runs a board of tiles that is solved when each stands at quarter 0. A piece's number picks the
 * tile to turn, the timer swings it, and the end of each swing checks the board. The index in
 * "turning" ties these together: while it is not -1, further clicks are dropped.
 */
#include "sc-hdr/04_09_base.h"

#include "objects/ObjectLookup.h"
#include "sc-hdr/family/Easing.h"

#include <cstdio>

namespace {

constexpr int kRoom = 9;
constexpr int kTileUp = 200;  // + the tile's number, from its piece
constexpr int kTurnSound = 4005;
constexpr int kProgressAfter = 48;
constexpr float kTurnsPerSecond = 4.0f;  // a quarter turn lasts 0.25 s

// The swing is a fraction of the quarter under way: quarters 3 with swing 0.5 gives 270 + 45 = 315
// degrees.
float angleOf(int quarters, float swing) { return 90.0f * static_cast<float>(quarters) + 90.0f * swing; }

}  // namespace

Script_04_09_base::Script_04_09_base() : Minigame(kRoom, {{kTileUp, kTiles}}) {}

Script_04_09_base::~Script_04_09_base() = default;

void Script_04_09_base::ON_CREATE() {
  KRO_TRACE(" Script_04_09_base::ON_CREATE");
  for (int n = 0; n < kTiles; ++n) {
    char name[32];
    // Names count from 1 and the array from 0, so tiles[0] is "04_09_wire_01".
    std::snprintf(name, sizeof name, "04_09_wire_%02d", n + 1);
    tiles[n] = WIRE_TILE{0, 0.0f, getObjectHandleByName(name)};
  }
  startTimer();
}

void Script_04_09_base::ON_NOTIFY(int param) {
  KRO_TRACE(" Script_04_09_base::ON_NOTIFY");
  // A mended board stays mended: nothing turns it or ends it again.
  routeNotify(param);
}

void Script_04_09_base::onNewGame() { NewGame(); }

void Script_04_09_base::onSkip() { GameOver(); }

void Script_04_09_base::onPiece(int, int n) {
  // A click during a turn is not queued; n indexes tiles directly and must be 0 to 56.
  if (turning != -1) return;
  turning = n;
  sound(kTurnSound);
}

void Script_04_09_base::ON_TIME(int param) {
  KRO_TRACE(" Script_04_09_base::ON_TIME");
  if (!acting(param)) return;
  readFrameStep();
  WiresRotateCurrent();
}

void Script_04_09_base::NewGame() {
  for (WIRE_TILE& t : tiles) t.quarters = randomValue() % 4;
  WiresUpdateRotation();
}

void Script_04_09_base::WiresUpdateRotation() {
  for (const WIRE_TILE& t : tiles) setObjRotation(t.handle, vec3{0.0f, angleOf(t.quarters, 0.0f), 0.0f});
}

void Script_04_09_base::WiresRotateCurrent() {
  if (turning == -1) return;
  WIRE_TILE& t = tiles[turning];
  // A frame of 0.05 s adds 0.2, so about five such frames finish the quarter.
  t.progress += kTurnsPerSecond * dt;
  if (t.progress < 1.0f) {
    setObjRotation(t.handle, vec3{0.0f, angleOf(t.quarters, ease::cubeFunc(t.progress)), 0.0f});
    return;
  }
  // The swing from 270 degrees ends at 360, written as 0.
  t.progress = 0.0f;
  t.quarters = (t.quarters + 1) % 4;
  setObjRotation(t.handle, vec3{0.0f, angleOf(t.quarters, 0.0f), 0.0f});
  // Cleared before the check, so the board is at rest when GameOver runs.
  turning = -1;
  if (CheckForComplete()) GameOver();
}

bool Script_04_09_base::CheckForComplete() const {
  for (const WIRE_TILE& t : tiles)
    if (t.quarters != 0) return false;
  return true;
}

void Script_04_09_base::GameOver() {
  // A mended board and a skip both come here; if beginEnd refuses, no message is sent and progress
  // stays.
  if (!beginEnd()) return;
  raiseProgress(kProgressAfter);
  sendNotifyByName(notify::kInterface, notify::menus::kPuzzleOver, 0);
  // On this number Script_04_02_bk lights the rooms and shows the objects found in the light.
  sendNotifyByName("04_02_rectbk", notify::lights::kPowerOn, owner);
  sendNotifyByName(notify::kGameInterface, notify::gi::kAnswer1, owner);
}
