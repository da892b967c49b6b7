/*
 * Two chains run side by side here. Dialog numbers drive the scene: the closed tip starts the
 * introduction, its end starts filming, and each finished line asks for the next until the last
 * one ends the game. The timer meanwhile moves the camera, which sets "failed" when it leaves its
 * track; the dialog chain reads that flag only when a line ends. NewGame resets the take for a
 * first start and for a retry, and GameOver hands over to a short ending that ON_TIME counts down.
 */
#include "sc-hdr/04_10_base.h"

#include "objects/ObjectLookup.h"
#include "sc-hdr/family/Easing.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kRoom = 10;
constexpr int kTip = 16011;  // the tip, shown by "interface", answered when closed
constexpr int kIntroduction = 4022;
constexpr int kFirstLine = 4012;
constexpr int kLastLine = 4021;
constexpr int kFailureLine = 4023;
constexpr int kProgressAfter = 51;
constexpr const char* kRig = "00_cam_move2";
constexpr const char* kCamBone = "00_anim_cam_bone";
constexpr const char* kRival = "06_rival";
constexpr const char* kRivalHead = "06_rival_Bip01_Head";
constexpr const char* kMask = "04_10_mask";
constexpr const char* kRunVar = "04_10_base_run";
constexpr const char* kArrows[2] = {"04_10_arrowl", "04_10_arrowr"};
constexpr const char* kBats[3] = {"04_10_bat1", "04_10_bat2", "04_10_bat3"};
constexpr float kBatRates[3] = {2.0f, 2.3f, 1.8f};
// About a quarter circle, where the cosine is near 0, so the bats start hanging straight. The wrap
// value is this start plus one full turn: 1.57075 + 6.283 = 7.85375.
constexpr float kBatStart = 1.57075f;
constexpr float kBatWrap = 7.85375f;
constexpr float kBatTurn = 6.283f;
constexpr float kBatSwing = 5.0f;  // degrees each way
// The edge zones of the pointer, in board pixels.
constexpr float kLeftEdge = 100.0f, kRightEdge = 924.0f;
constexpr float kTopEdge = 100.0f, kBottomEdge = 668.0f;
constexpr float kPush = 4.0f;   // speed per second while pushed
constexpr float kDrift = 0.5f;  // speed per second while not
constexpr float kEndingRate = 1.2f;

// Gives 4012 to 4020 back and 0 for the rest. The last line, 4021, is left out because its end
// wins instead of asking for another line.
int lineOf(int param) { return param >= kFirstLine && param < kLastLine ? param : 0; }

}  // namespace

Script_04_10_base::Script_04_10_base() : Minigame(kRoom, {}, minigame::kNoNumber) {}

Script_04_10_base::~Script_04_10_base() = default;

float Script_04_10_base::trackZ(float x) {
  // The middle of the track is at x -150 and both ends, -230 and -70, lie 80 from it, so the
  // easing gets 0 to 1 and the arc is the same on either side.
  return 120.0f + 30.922f * (1.0f - ease::cosFunc(std::fabs(x + 150.0f) / 80.0f) / 2.0f);
}

void Script_04_10_base::ON_CREATE() {
  KRO_TRACE(" Script_04_10_base::ON_CREATE");
  startTimer();
  // The handles are needed before RecUpdateVisible and BatsToStart below, which write to these
  // objects.
  rig = getObjectHandleByName(kRig);
  for (int i = 0; i < 3; ++i) bats[i] = getObjectHandleByName(kBats[i]);
  rec = getObjectHandleByName("04_10_rec");
  recBlinking = recShown = 0;
  recProgress = 0.0f;
  RecUpdateVisible();
  ArrowsColorUpdate();
  filming = 0;
  failed = 0;
  BatsToStart();
}

void Script_04_10_base::ON_NOTIFY(int param) {
  KRO_TRACE(" Script_04_10_base::ON_NOTIFY");
  // Once won or skipped the filming is over: late answers of the dialog player, a new
  // start and the skip question change nothing.
  if (ended) return;
  if (param == notify::skip::kAsking) {
    skipOpen = 1;
    return;
  }
  if (skipOpen) {
    if (param == notify::skip::kDeclined) {
      skipOpen = 0;
      const int held = deferred;
      // Emptied before routing, so the same number cannot be replayed by a later refusal.
      deferred = -1;
      if (held != -1) {
        printLog("\n NOT SKIP %d", held);
        routeNotify(held);
      }
    } else if (param == notify::skip::kAccepted) {
      skipOpen = 0;
      deferred = -1;
      // The running line is told to end before the game closes, and the held number is dropped.
      sendNotifyByName(notify::kDialogs, notify::dialogs::kEndLine, owner);
      GameOver();
    } else {
      // One slot only: a newer number replaces the one held before.
      deferred = param;
    }
    return;
  }
  routeNotify(param);
}

void Script_04_10_base::onNewGame() {
  sendNotifyByName(notify::kAmbience, notify::ambience::kFullLevel, owner);
  setVarI(kRunVar, 1);
  attachCameraToBone(kCamBone, rig);
  attachObjToBone(getObjectHandleByName(kMask), getObjectHandleByName(kRival), kRivalHead, 0);
  NewGame();
  CameraUpdatePos();
  sendNotifyByName(notify::kInterface, kTip, owner);
}

void Script_04_10_base::onOther(int param) {
  if (param == kTip) {
    sendNotifyByName(notify::kDialogs, kIntroduction, owner);
  } else if (param == kIntroduction) {
    filming = 1;
    sendNotifyByName(notify::kDialogs, kFirstLine, owner);
    RecActivate(1);
  } else if (const int line = lineOf(param); line != 0) {
    // A spoiled take is noticed here, at the end of a line, not at the moment the camera hits the
    // end of its track.
    if (failed) {
      sendNotifyByName(notify::kDialogs, kFailureLine, owner);
      RecActivate(0);
    } else if (filming) {
      // The numbers run without gaps, so the end of 4012 asks for 4013, and the end of 4020 for
      // the last line, 4021.
      sendNotifyByName(notify::kDialogs, line + 1, owner);
    }
  } else if (param == kLastLine) {
    GameOver();
  } else if (param == kFailureLine) {
    // The take is reset before the introduction plays again; its end switches filming back on.
    NewGame();
    sendNotifyByName(notify::kDialogs, kIntroduction, owner);
  }
}

void Script_04_10_base::ON_TIME(int param) {
  KRO_TRACE(" Script_04_10_base::ON_TIME");
  if (param != timerId) return;
  readFrameStep();
  // The ending is tested ahead of "filming", which GameOver has cleared, or the camera would never
  // be handed back.
  if (ending) {
    EndingProgress();
    return;
  }
  // The bats swing outside filming too, so they come before the test below.
  BatsProgress();
  if (!filming || !acting(param)) return;
  RecProgress();
  ArrowsColorProgress();
  // After a failure the recording sign and the arrows go on, but the camera stands still until the
  // retry.
  if (failed) return;
  readPointer();
  if (startDelay < 0.0f) {
    arrowZone = 0;
    pushed = 0;
    const bool band = mouse.y > kTopEdge && mouse.y < kBottomEdge;
    if (mouse.x > kRightEdge && band) {
      speed = std::min(speed + kPush * dt, kTopSpeed);
      arrowZone = 2;
      pushed = 1;
    } else if (mouse.x < kLeftEdge && band) {
      speed = std::max(speed - kPush * dt, -kTopSpeed);
      arrowZone = 1;
      pushed = 1;
    }
    CameraProgress();
  } else {
    startDelay -= dt;
    // The test above wants a value below 0, so a delay that lands on exactly 0 is pushed to -1.
    if (startDelay <= 0.0f) startDelay = -1.0f;
  }
}

void Script_04_10_base::EndingProgress() {
  // Each tick counts down with its own frame step, so the ending ends however fast the
  // frames come.
  endingCountdown -= kEndingRate * dt;
  if (endingCountdown > 0.0f) return;
  ending = 0;
  attachCameraToBone(kCamBone, getObjectHandleByName(notify::kCamMove));
  const OBJECT_HANDLE rival = getObjectHandleByName(kRival);
  attachObjToBone(getObjectHandleByName(kMask), rival, nullptr, 0);
  animObjClear(rival);
  animObjAddPoint(rival, "dlg2", -1, 0, 0);
  animObjStart(rival);
}

void Script_04_10_base::CameraProgress() {
  if (failed) return;
  if (!pushed)
    speed = speed < 0.0f ? std::max(speed - kDrift * dt, -kTopSpeed) : std::min(speed + kDrift * dt, kTopSpeed);
  // Speed is in tens of units: 0.5 moves the camera 5 units a second.
  cam.x += speed * dt * 10.0f;
  if (cam.x < kLeftEnd) {
    cam.x = kLeftEnd;
    failed = 1;
  } else if (cam.x > kRightEnd) {
    cam.x = kRightEnd;
    failed = 1;
  }
  // Worked out after the clamp, so z fits the x that is really used.
  cam.z = trackZ(cam.x);
  CameraUpdatePos();
}

void Script_04_10_base::CameraUpdatePos() {
  setBonePosition(rig, kCamBone, cam);
  setBoneOrientation(rig, kCamBone, vec3{90.0f, 0.0f, 0.0f});
}

void Script_04_10_base::NewGame() {
  filming = 0;
  failed = 0;
  cam = vec3{kStartX, kTrackY, kStartZ};
  speed = 0.0f;
  CameraUpdatePos();
  arrowGlow[0] = arrowGlow[1] = 0.0f;
  // One second in which the pointer and the drift are ignored; it runs down only while filming.
  startDelay = 1.0f;
}

void Script_04_10_base::GameOver() {
  // Reached from the last line and from an accepted skip; when beginEnd refuses, the ending is not
  // started again.
  if (!beginEnd()) return;
  setVarI(kRunVar, 0);
  setVisible(getObjectHandleByName("04_02_az_rival"), 0);
  raiseProgress(kProgressAfter);
  ending = 1;
  endingCountdown = 1.0f;
  sendNotifyByName(notify::kGameInterface, notify::gi::kAnswer1, owner);
  filming = 0;
  setVisible(getObjectHandleByName("04_02_mask1"), 0);
  sendNotifyByName(notify::kInterface, notify::menus::kPuzzleOver, 0);
}

void Script_04_10_base::BatsToStart() {
  for (float& p : batPhase) p = kBatStart;
  BatsUpdate();
}

void Script_04_10_base::BatsProgress() {
  for (int i = 0; i < 3; ++i) {
    batPhase[i] += kBatRates[i] * dt;
    // Taking off about a whole circle leaves the cosine almost unchanged, so the swing shows no
    // jump.
    if (batPhase[i] > kBatWrap) batPhase[i] -= kBatTurn;
  }
  BatsUpdate();
}

void Script_04_10_base::BatsUpdate() {
  for (int i = 0; i < 3; ++i) setObjRotation(bats[i], vec3{0.0f, kBatSwing * std::cos(batPhase[i]), 0.0f});
}

void Script_04_10_base::RecActivate(int b) {
  recBlinking = recShown = b;
  recProgress = 0.0f;
  RecUpdateVisible();
}

void Script_04_10_base::RecProgress() {
  if (!recBlinking) return;
  recProgress += 2.0f * dt;
  // At 2 per second the sign flips every half second.
  if (recProgress < 1.0f) return;
  recShown = 1 - recShown;
  recProgress = 0.0f;
  RecUpdateVisible();
}

void Script_04_10_base::RecUpdateVisible() { setVisible(rec, recShown); }

void Script_04_10_base::ArrowsColorProgress() {
  for (int i = 0; i < 2; ++i)
    arrowGlow[i] = arrowZone == i + 1 ? rise(arrowGlow[i], 2.0f, 1.0f) : fall(arrowGlow[i], 2.0f);
  ArrowsColorUpdate();
}

void Script_04_10_base::ArrowsColorUpdate() {
  constexpr int kAdd = 0;
  for (int i = 0; i < 2; ++i) {
    // Goes from 0.33 at rest down to about 0 at full glow.
    const float v = 0.33f - arrowGlow[i] / 3.0f;
    materialSetPassColour(kArrows[i], 0, kAdd, v, v, v);
  }
}
