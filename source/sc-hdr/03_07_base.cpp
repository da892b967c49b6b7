/*
 * Runs a pick-and-drop jigsaw: a press notification goes through routeNotify to onPiece, which
 * offers the shard to hand, and each timer tick then drags it by the pointer's movement until hand
 * reports a drop. PiecesPutSel snaps or leaves the shard, and CheckComplete turns on fading once
 * none is loose. From then on AlphaProgress alone drives the board, up to GameOver.
 */
#include "sc-hdr/03_07_base.h"

#include "objects/GameObject.h"

#include <OgreSceneNode.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr int kRoom = 7;
constexpr int kPress = 100;
constexpr int kSnapSound = 3012;
constexpr int kDoneSound = 6001;
constexpr float kReach = 30.0f;
// At 0.3 a second the fade from 0 to 1 lasts about 3.3 seconds.
constexpr float kFadeRate = 0.3f;  // of the mirror's alpha a second
constexpr int kProgressAfter = 13;
constexpr int kHeldGroup = 90;
constexpr int kPlacedGroup = 4;
// Loose shards get consecutive numbers from 10 up, which must stay between the placed group 4 and
// the held group 90.
constexpr int kLooseGroup = 10;  // + the shard's index

}  // namespace

Script_03_07_base::Script_03_07_base() : Minigame(kRoom, {{kPress, kMirrorShardCount}}) {}

Script_03_07_base::~Script_03_07_base() = default;

void Script_03_07_base::ON_CREATE() {
  KRO_TRACE(" Script_03_07_base::ON_CREATE");
  materialSetAlpha(kMirrorMaterial, 0.0f);
  for (int k = 0; k < kMirrorShardCount; ++k) {
    MIRROR_SHARD& s = shards[k];
    char name[32];
    std::snprintf(name, sizeof name, "03_07_mirror_p%02d", k + 1);
    s.object = getObjectHandleByName(name);
    // A shard the scene lacks has handle 0 and stays at the board's origin; nothing acts on it.
    CGameObject* o = serviceObject(s.object);
    if (o && o->node) {
      const Ogre::Vector3 p = o->node->getPosition();
      s.start = vec3{p.x, p.y, p.z};
    }
    s.pos = s.start;
    // All shards share one target point, at height 0.
    s.target = vec3{kMirrorTargetX, 0.0f, kMirrorTargetZ};
    s.placed = 0;
  }
  startTimer();
}

void Script_03_07_base::ON_NOTIFY(int param) {
  KRO_TRACE(" Script_03_07_base::ON_NOTIFY");
  // Neither the fade nor an ended board takes anything.
  if (fading) return;
  routeNotify(param);
}

void Script_03_07_base::onSkip() { GameOver(); }

void Script_03_07_base::onPiece(int, int k) {
  // A press while a shard is in hand is ignored, so two can never be held, and a placed shard is
  // locked.
  if (hand.held != -1 || shards[k].placed) return;
  if (hand.offer(k)) PiecesUpdateQueue();
}

void Script_03_07_base::ON_TIME(int param) {
  KRO_TRACE(" Script_03_07_base::ON_TIME");
  if (!acting(param) || ended) return;
  readPointer();
  readFrameStep();
  AlphaProgress();
  // AlphaProgress may just have ended the board, so both flags are tested again before any button
  // is read.
  if (fading || ended) return;
  readButtons();
  const int dropped = hand.tick(dt, leftPressed(), leftReleased());
  if (dropped != -1) PiecesPutSel(dropped);
  storeButtons();
  if (hand.held != -1) {
    MIRROR_SHARD& s = shards[hand.held];
    // Moving by the pointer's difference keeps the grip point: a shard at x 100 goes to 105 when
    // the mouse goes from 200 to 205. The z axis runs against mouse.y, hence the minus.
    s.pos.x += mouse.x - prevMouse.x;
    s.pos.z -= mouse.y - prevMouse.y;
    setObjPosition(s.object, s.pos);
  }
}

void Script_03_07_base::PiecesPutSel(int k) {
  MIRROR_SHARD& s = shards[k];
  // Height is left out of the distance, and the limit is exclusive: 18 off in x and 24 in z gives
  // exactly 30 and does not snap.
  if (std::hypot(s.target.x - s.pos.x, s.target.z - s.pos.z) < kReach) {
    s.pos = s.target;
    s.placed = 1;
    sound(kSnapSound);
    CheckComplete();
  }
  // Out of reach it stays where it fell.
  setObjPosition(s.object, s.pos);
  PiecesUpdateQueue();
}

void Script_03_07_base::PiecesUpdateQueue() {
  for (int k = 0; k < kMirrorShardCount; ++k)
    stackOnTop(shards[k].object, k == hand.held ? kHeldGroup : shards[k].placed ? kPlacedGroup : kLooseGroup + k);
}

void Script_03_07_base::CheckComplete() {
  for (const MIRROR_SHARD& s : shards)
    if (!s.placed) return;
  printLog("\nMINI GAME DONE");
  sound(kDoneSound);
  fading = 1;
}

void Script_03_07_base::AlphaProgress() {
  if (!fading) return;
  // The clamp stops a long frame from pushing alpha past 1.
  alpha = std::min(alpha + kFadeRate * dt, 1.0f);
  materialSetAlpha(kMirrorMaterial, alpha);
  if (alpha >= 1.0f) {
    fading = 0;
    GameOver();
  }
}

void Script_03_07_base::GameOver() {
  // Both a skip and the finished fade lead here; nothing below happens unless beginEnd agrees.
  if (!beginEnd()) return;
  raiseProgress(kProgressAfter);
  sendNotifyByName(notify::kCamMove, notify::cam::roomMove(1), owner);
  sendNotifyByName(notify::kInterface, notify::menus::kPuzzleOver, 0);
}
