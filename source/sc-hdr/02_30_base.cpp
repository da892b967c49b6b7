/*
 * Plays the father's scenes in answer to cues: a pose, a sound and a timer whose end reports back
 * to the game interface. Two timers run independently, one for the current scene and one for the
 * helmet on his hand. state tells the scene timer which scene has ended, and goes back to idle
 * after the report.
 */
#include "sc-hdr/02_30_base.h"

#include "objects/MessageQueue.h"
#include "objects/ObjectLookup.h"
#include "objects/Timer.h"
#include "sc-hdr/Notify.h"
#include "sc-hdr/family/Pose.h"

namespace {

constexpr int kWake = 101;  // from the scenario, answered with the same number
constexpr int kHelmetMs = 7000, kHelmetReleaseMs = 8500, kSleepMs = 4500;
constexpr int kHelmetProgress = 30;
constexpr int kSoundHelmet = 2013, kSoundSleep = 2032;
enum { kIdle = -1, kHelmet = 1, kSleep = 2 };

const char* const kHelmetObject = "02_30_hlem";
const char* const kHand = "04_dad_Bip01_R_Hand";

}  // namespace

Script_02_30_base::Script_02_30_base() = default;

Script_02_30_base::~Script_02_30_base() = default;

void Script_02_30_base::ON_CREATE() {
  KRO_TRACE(" Script_02_30_base::ON_CREATE");
  dad = getObjectHandleByName("04_dad");
  state = kIdle;
}

// A later scene replaces the earlier one's timer, so only the last scene reports.
void Script_02_30_base::startScene(int ms, int newState) {
  CGameObject* self = serviceObject(owner);
  // Without this the earlier timer would still be running after its handle was overwritten.
  if (sceneTimer) killTimer(self, sceneTimer);
  sceneTimer = createTimer(self, ms, 1, self);
  state = newState;
}

void Script_02_30_base::ON_NOTIFY(int p, OBJECT_HANDLE) {
  KRO_TRACE(" Script_02_30_base::ON_NOTIFY");
  if (p == kWake) {
    pose::set(dad, "sleep_stop", 1);
    sendNotifyByName(notify::kGameInterface, kWake, owner);
  } else if (p == notify::story::kCue1) {
    startScene(kHelmetMs, kHelmet);
    CGameObject* self = serviceObject(owner);
    // The helmet has its own timer because it outlasts the scene: the report comes at 7000 ms and
    // the release at 8500 ms. A sleep cue in between replaces only the scene timer, so the helmet
    // is still released.
    if (helmTimer) killTimer(self, helmTimer);
    helmTimer = createTimer(self, kHelmetReleaseMs, 1, self);
    pose::setBlend(dad, "hlem", "hlem_rot", 1);
    attachObjToBone(getObjectHandleByName(kHelmetObject), dad, kHand, 0);
    sendNotifyByName(notify::kMovies, kSoundHelmet, owner);
    sendNotifyByName(notify::kCamMove, notify::cam::setCamera(30), owner);
  } else if (p == notify::story::kCue2) {
    startScene(kSleepMs, kSleep);
    pose::setBlend(dad, "sleep", "sleep_rot", 1);
    sendNotifyByName(notify::kMovies, kSoundSleep, owner);
  }
}

void Script_02_30_base::ON_TIME(int id) {
  KRO_TRACE(" Script_02_30_base::ON_TIME");
  if (id == 0) return;
  if (id == sceneTimer) {
    // Forgetting the expired handle keeps startScene from killing a timer that has already run
    // out.
    sceneTimer = 0;
    // The story step is stored only when the helmet scene runs to its end; a sleep cue that
    // replaces it earlier leaves the step unchanged.
    if (state == kHelmet) setVarI("game_progress", kHelmetProgress);
    if (state == kHelmet || state == kSleep) sendNotifyByName(notify::kGameInterface, notify::gi::kAnswer1, owner);
    state = kIdle;
  } else if (id == helmTimer) {
    helmTimer = 0;
    // Back onto its own node.
    attachObjToBone(getObjectHandleByName(kHelmetObject), dad, nullptr, 0);
  }
}
