/*
 * Runs a board where ropes must join each left pin to the right pin its layout asks for.
 * Notifications set nPinIndex, the pin pointed at; ON_TIME reads the buttons and takes, attaches
 * or drops a rope. A join is recorded only in ropes[l].connected, which holds the right pin of
 * left pin l, or -1; ropes[kHeldRope] is the one stretched to the pointer. A solved board passes
 * through ExitStart and ExitProgress to GameOver, which a skip reaches directly.
 */
#include "sc-hdr/01_17_base.h"

#include "objects/GameObject.h"
#include "sc-hdr/tables/Ropes.h"
#include "sc-hdr/Notify.h"

#include <OgreSceneNode.h>

#include <cstdio>
#include <string>

namespace {

constexpr int kRoom = 17;
constexpr int kFocus = 100;
constexpr int kUnfocus = 200;
constexpr int kExit = 1027;
constexpr int kAttachSound = 1018;
constexpr int kSolvedSound = 6001;
// The board under the pointer: pixels / 1.19, shifted onto the pins.
constexpr float kBoardDivisor = 1.19f;
constexpr float kBoardX = 83.0f;
constexpr float kBoardZ = -74.0f;

// Pins 0 to 9 are on the left and the rest on the right. Object names count from 1 on each side,
// so pin 12 is "01_17_pinR_03".
bool leftPin(int pin) { return pin < 10; }

std::string numbered(const char* format, int n) {
  char b[64];
  std::snprintf(b, sizeof b, format, n);
  return b;
}

}  // namespace

Script_01_17_base::Script_01_17_base() : Minigame(kRoom, {{kUnfocus, kPins}, {kFocus, kPins}}) {}

Script_01_17_base::~Script_01_17_base() = default;

void Script_01_17_base::ON_CREATE() {
  KRO_TRACE(" Script_01_17_base::ON_CREATE");
  // The bound is inclusive: there is one rope more than the left pins need.
  for (int n = 0; n <= kRopes; ++n) ropes[n].handle = getObjectHandleByName(numbered("01_17_rope_%02d", n + 1));
  for (int i = 0; i < kPins; ++i) {
    PIN_LIGHT& l = lights[i];
    l.handle = getObjectHandleByName(numbered("01_17_pl_%02d", i + 1));
    l.state = 0;
    l.progress = l.alpha = 0.0f;
    // Random starting angles keep the lights from turning in step, as they all turn at the same
    // speed.
    l.angle = static_cast<float>(cosmeticRandomValue() % 360);
    std::snprintf(l.material, sizeof l.material, "01_17_light1_%02d", i + 1);
  }
  PL_UpdateAlpha();
  for (Rope& r : ropes) {
    setVisible(r.handle, 0);
    r.connected = -1;
  }
  for (int i = 0; i < kPins; ++i) {
    const OBJECT_HANDLE pin =
        getObjectHandleByName(numbered(leftPin(i) ? "01_17_pinL_%02d" : "01_17_pinR_%02d", i % 10 + 1));
    // A missing pin stays at the board's origin; no zone of it can be pointed at.
    CGameObject* o = serviceObject(pin);
    if (o && o->node) {
      const Ogre::Vector3 p = o->node->getPosition();
      pinPos[i] = vec3{p.x, p.y, p.z};
    }
  }
  startTimer();
}

void Script_01_17_base::ON_NOTIFY(int param) {
  KRO_TRACE(" Script_01_17_base::ON_NOTIFY");
  // An ended board takes nothing any more.
  routeNotify(param);
  printLog("\nnPinIndex = %d", nPinIndex);
}

void Script_01_17_base::onNewGame() { NewGame(); }

void Script_01_17_base::onSkip() { GameOver(); }

void Script_01_17_base::onPiece(int range, int k) {
  if (range == kUnfocus) {
    // Clearing takeStart as well lets the pin where the rope was picked up accept it again once
    // the pointer has left it.
    nPinIndex = -1;
    takeStart = -1;
  } else {
    nPinIndex = k;
  }
}

void Script_01_17_base::onOther(int param) {
  if (param == kExit) GameExit();
}

// Draws one of three layouts and sets the rope and reel materials from it. RopeIsDone reads the
// same layout, so what is shown and what counts as solved must both come from this one index.
void Script_01_17_base::NewGame() {
  layout = randomValue() % 3;
  const RopeLayout& t = kRopeLayouts[layout];
  for (int colour = 0; colour < 3; ++colour) {
    const std::string material = numbered("01_17_rope%d_02", colour + 1);
    for (int side = 0; side < 2; ++side) {
      // A 0 ends a list of fewer than six segments.
      for (int k = 0; k < 6 && t.segments[colour][side][k] != 0; ++k) {
        char name[64];
        std::snprintf(name, sizeof name, "01_17_rope%d%c_%02d", colour + 1, side == 0 ? 'L' : 'R',
                      t.segments[colour][side][k]);
        setMaterial(getObjectHandleByName(name), 0, material.c_str());
      }
    }
  }
  for (int side = 0; side < 2; ++side) {
    for (int k = 0; k < 10; ++k) {
      const OBJECT_HANDLE reel =
          getObjectHandleByName(numbered(side == 0 ? "01_17_reelL_%02d" : "01_17_reelR_%02d", k + 1));
      setMaterial(reel, 0, numbered("01_17_reel_%02d", t.reels[side][k]).c_str());
    }
  }
}

void Script_01_17_base::ON_TIME(int param) {
  KRO_TRACE(" Script_01_17_base::ON_TIME");
  if (!acting(param)) return;
  readFrameStep();
  ExitProgress();
  PL_Progress();
  // During the closing show and after the end the lights still move, but the pointer and buttons
  // are no longer read.
  if (exitState == 1 || ended) return;
  readPointer();
  readButtons();
  // A rope can be dragged or carried by clicks. Releasing on the pin just pressed leaves it in
  // hand, as RopeAttachTo refuses takeStart, and the next press on another pin attaches it. A
  // release away from the pins drops it.
  if (leftPressed()) {
    if (hangingPin != -1)
      RopeAttachTo(nPinIndex);
    else
      RopeTake();
  }
  if (leftReleased()) {
    if (nPinIndex != -1)
      RopeAttachTo(nPinIndex);
    else
      RopeDrop();
  }
  storeButtons();
  RopeCurProgress();
}

// Pressing a joined pin pulls the rope off there and leaves it hanging from its other end: with 3
// joined to 14, a press on 14 makes 3 the hanging pin. A free pin becomes the hanging pin itself.
void Script_01_17_base::RopeTake() {
  if (hangingPin != -1) RopeDrop();
  if (nPinIndex < 0) return;
  takeStart = nPinIndex;
  const int other = PinGetConnected(nPinIndex);
  if (other != -1) {
    PinDisconnect(nPinIndex);
    hangingPin = other;
  } else {
    hangingPin = nPinIndex;
  }
  setVisible(ropes[kHeldRope].handle, 1);
  // Makes RopeCurProgress stretch the rope at least once, even if its ends match those of the last
  // one held.
  heldStretched = false;
}

void Script_01_17_base::RopeAttachTo(int c) {
  if (c < 0 || c >= kPins) return;
  if (hangingPin == -1 || c == hangingPin || c == takeStart) return;
  // The target's old rope goes first, so a pin has at most one rope.
  if (PinGetConnected(c) != -1) PinDisconnect(c);
  if (leftPin(c) == leftPin(hangingPin)) {
    RopeDrop();
    return;
  }
  // Joins are stored from the left whichever end was held: holding 14 and reaching 3 gives l = 3
  // and r = 14.
  const int l = leftPin(c) ? c : hangingPin;
  const int r = leftPin(c) ? hangingPin : c;
  setVisible(ropes[kHeldRope].handle, 0);
  setVisible(ropes[l].handle, 1);
  ropes[l].connected = r;
  sound(kAttachSound);
  SetRope(l, pinPos[l], pinPos[r]);
  // A wrong join stays and sounds the same; only a right one lights its two pins.
  if (RopeIsDone(l)) lights[l].state = lights[r].state = 1;
  hangingPin = -1;
  if (IsGameDone()) ExitStart();
}

// Also reached by a release with no rope in hand, which changes nothing.
void Script_01_17_base::RopeDrop() {
  setVisible(ropes[kHeldRope].handle, 0);
  hangingPin = -1;
}

// A left pin is looked up directly and a right one by search; -1 stands for a free pin or an index
// out of range.
int Script_01_17_base::PinGetConnected(int pin) const {
  if (pin < 0 || pin >= kPins) return -1;
  if (leftPin(pin)) return ropes[pin].connected;
  for (int l = 0; l < kRopes; ++l)
    if (ropes[l].connected == pin) return l;
  return -1;
}

void Script_01_17_base::PinDisconnect(int pin) {
  // The rope is kept under its left pin, so a right pin is traced to that first; a free right pin
  // gives -1 and nothing is done.
  const int l = leftPin(pin) ? pin : PinGetConnected(pin);
  if (l < 0) return;
  setVisible(ropes[l].handle, 0);
  ropes[l].connected = -1;
}

bool Script_01_17_base::RopeIsDone(int left) const {
  // The solution counts right pins from 1: an entry of 4 gives pin 13, named "01_17_pinR_04". A
  // free pin's -1 matches no such entry.
  return ropes[left].connected == 9 + kRopeLayouts[layout].solution[left];
}

bool Script_01_17_base::IsGameDone() const {
  for (int l = 0; l < kRopes; ++l)
    if (!RopeIsDone(l)) return false;
  return true;
}

// Pointer y becomes board z with its sign turned. The pointer at (119, 238) gives x = 100 + 83 =
// 183 and z = -200 - 74 = -274.
vec3 Script_01_17_base::boardPoint() const {
  return vec3{mouse.x / kBoardDivisor + kBoardX, 0.0f, -mouse.y / kBoardDivisor + kBoardZ};
}

void Script_01_17_base::RopeCurProgress() {
  if (hangingPin == -1) return;
  const vec3 from = pinPos[hangingPin], to = boardPoint();
  // A rope whose ends stay where they were is left as it is.
  if (heldStretched && from.x == heldFrom.x && from.z == heldFrom.z && to.x == heldTo.x && to.z == heldTo.z) return;
  SetRope(kHeldRope, from, to);
  heldFrom = from;
  heldTo = to;
  heldStretched = true;
}

void Script_01_17_base::SetRope(int n, vec3 p1, vec3 p2) {
  setRope(ropes[n].handle, numbered("01_17_rope_%02d", n + 1).c_str(), p1, p2);
}

// Each light runs through its states by itself: 0 follows the pointer, 1 brightens in a quarter of
// a second, 2 holds for half a second, 3 fades in a quarter and returns to 0. State 4 brightens
// like 1 but ends in -1, which no case handles, so the light stays full.
void Script_01_17_base::PL_Progress() {
  for (int i = 0; i < kPins; ++i) {
    PIN_LIGHT& l = lights[i];
    l.angle += 150.0f * dt;
    // One subtraction is enough as long as a frame is shorter than 2.4 s.
    if (l.angle >= 360.0f) l.angle -= 360.0f;
    setObjRotation(l.handle, vec3{0.0f, l.angle, 0.0f});
    switch (l.state) {
      case 0:
        l.alpha = i == nPinIndex ? rise(l.alpha, 6.0f, 0.5f) : fall(l.alpha, 4.0f);
        break;
      case 1:
      case 4:
        l.progress += 4.0f * dt;
        l.alpha = l.progress;
        if (l.progress >= 1.0f) {
          l.alpha = 1.0f;
          l.progress = 0.0f;
          l.state = l.state == 1 ? 2 : -1;
        }
        break;
      case 2:
        l.progress += 2.0f * dt;
        if (l.progress >= 1.0f) {
          l.state = 3;
          l.progress = 0.0f;
        }
        break;
      case 3:
        l.progress += 4.0f * dt;
        l.alpha = 1.0f - l.progress;
        if (l.progress >= 1.0f) {
          l.state = 0;
          l.progress = 0.0f;
          l.alpha = 0.0f;
        }
        break;
      default:
        break;
    }
  }
  PL_UpdateAlpha();
}

void Script_01_17_base::PL_UpdateAlpha() {
  for (PIN_LIGHT& l : lights) showGlow(l.material, l.alpha, l.shown);
}

void Script_01_17_base::ExitStart() {
  sound(kSolvedSound);
  exitState = 1;
  exitProgress = 0.0f;
  // Overrides whatever state a light was in, including the pair just lit by the last join.
  for (PIN_LIGHT& l : lights) l.state = 4;
}

void Script_01_17_base::ExitProgress() {
  if (exitState != 1) return;
  // A quarter a second makes the closing show last four seconds.
  exitProgress += 0.25f * dt;
  if (exitProgress >= 1.0f) {
    exitState = 0;
    GameOver();
  }
}

void Script_01_17_base::GameOver() {
  // A skip during the solved board's show ends it with the same single ending.
  exitState = 0;
  // When beginEnd refuses, the variable and both notifications are left alone.
  if (!beginEnd()) return;
  setVarI("01_17_base_done", 1);
  nPinIndex = -1;
  sendNotifyByName(notify::kGameInterface, minigame::kNewGame, owner);
  sendNotifyByName(notify::kInterface, notify::menus::kPuzzleOver, 0);
}
