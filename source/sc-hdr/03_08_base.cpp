/*
 * Plays a cutscene as a state machine with two drives. The first cue starts a repeating timer, and
 * ON_TIME advances the pause, glow and fade by elapsed time; the crack, chains and camera path
 * instead wait in ON_NOTIFY for the number stored in animEnd. Ticks go on during those three
 * states but change nothing. Both handlers share state, progress and animEnd, so a step must set
 * them together.
 */
#include "sc-hdr/03_08_base.h"

#include "objects/MessageQueue.h"
#include "objects/ObjectLookup.h"
#include "objects/Timer.h"
#include "sc-hdr/Notify.h"
#include "sc-hdr/family/CutIn.h"
#include "sc-hdr/family/Zone.h"
#include "services/MaterialServices.h"

#include <string>

namespace {

enum { kIdle = -1, kPause = 0, kGlow = 1, kCrack = 2, kChains = 3, kPath = 4, kFade = 5 };
// Progress runs from 0 to 1, so a rate of 0.8 needs a summed dt of 1.25, and 1.2 needs about 0.83.
constexpr float kPauseRate = 1.2f, kGlowRate = 0.8f, kFadeRate = 0.8f;
constexpr int kSound = 3002;
constexpr int kPass = 1, kModulate = 1;

const char* const kScript = "03_08_base";
const char* const kMirror = "03_08_mirror_01";
const char* const kMirrorCopy = "03_08_mirror_01c";

// What falls off the mirror once it has cracked; the first chain's end leads on.
const char* const kFalling[] = {"03_08_chain_01", "03_08_chain_02", "03_08_chain_03",
                                "03_08_chain_04", "03_08_chain_05", "03_08_zamok"};

void modulate(const char* material, float v) {
  MaterialServices::materialSetPassColour(material, kPass, kModulate, v, v, v);
}

}  // namespace

Script_03_08_base::Script_03_08_base() = default;

Script_03_08_base::~Script_03_08_base() = default;

void Script_03_08_base::ON_CREATE() {
  KRO_TRACE(" Script_03_08_base::ON_CREATE");
  modulate(kMirror, 0);
  modulate(kMirrorCopy, 0);
}

void Script_03_08_base::ON_NOTIFY(int p, OBJECT_HANDLE) {
  KRO_TRACE(" Script_03_08_base::ON_NOTIFY");
  if (p == notify::story::kCue1) {
    sendNotifyByName(notify::kMovies, kSound, owner);
    state = kPause;
    progress = 0;
    CGameObject* self = serviceObject(owner);
    // A repeated cue drops the running timer first; otherwise two would tick and the older could
    // no longer be killed by its number.
    if (timer) killTimer(self, timer);
    timer = createTimer(self, 1, -1, self);
    return;
  }
  // Zero means that no animation is awaited, so a notification of 0 must not pass as an end.
  if (animEnd == 0 || p != animEnd) return;
  if (state == kCrack) {
    crackEnded();
  } else if (state == kChains) {
    chainEnded();
  } else if (state == kPath) {
    pathEnded();
  }
}

// A step whose animation cannot start goes on at once.
void Script_03_08_base::crackEnded() {
  state = kChains;
  animEnd = 0;
  for (const char* name : kFalling) {
    const std::string skeleton = std::string(name) + "_go.skeleton";
    const std::int32_t end = cutin::startLinked(kScript, getObjectHandleByName(name), skeleton.c_str(), "go", 1, owner);
    // Comparing pointers is enough here, because name is a copy of the array's own element. The
    // other ends are not waited for.
    if (name == kFalling[0]) animEnd = end;
  }
  if (animEnd == 0) chainEnded();
}

void Script_03_08_base::chainEnded() {
  animEnd = cutin::startLinked(kScript, getObjectHandleByName(notify::kCamMove), "03_08_anim_cam_go.skeleton", "go", 1,
                               owner);
  state = kPath;
  if (animEnd == 0) pathEnded();
}

void Script_03_08_base::pathEnded() {
  // Cleared so that a repeat of the path's end number is not taken for a new step.
  animEnd = 0;
  state = kFade;
  progress = 0;
}

void Script_03_08_base::ON_TIME(int id) {
  KRO_TRACE(" Script_03_08_base::ON_TIME");
  if (id == 0 || id != timer) return;
  dt = zone::FrameTimer::step();
  switch (state) {
    case kPause:
      progress += dt * kPauseRate;
      if (progress >= 1) {
        state = kGlow;
        progress = 0;
      }
      break;
    case kGlow:
      progress += dt * kGlowRate;
      if (progress >= 1) {
        state = kCrack;
        progress = 0;
        level = 1;
        animEnd = cutin::startLinked(kScript, getObjectHandleByName("03_08_mirror_crack"),
                                     "03_08_mirror_crack_go.skeleton", "go", 1, owner);
      } else {
        level = progress;
      }
      modulate(kMirror, level);
      modulate(kMirrorCopy, level);
      // Tested after both materials have received the full level, so a crack that cannot start
      // still leaves the mirror fully lit.
      if (state == kCrack && animEnd == 0) crackEnded();
      break;
    case kFade:
      progress += dt * kFadeRate;
      if (progress >= 1) {
        level = 0;
        state = kIdle;
        // The timer is killed and zeroed before the report goes out; the last level, 0, is written
        // to the copy just below.
        killTimer(serviceObject(owner), timer);
        timer = 0;
        sendNotifyByName(notify::kGameInterface, notify::gi::kAnswer1, owner);
      } else {
        level = 1 - progress;
      }
      // Only the copy fades, in alpha and colour alike; kMirror keeps its full level.
      materialSetAlpha(kMirrorCopy, level);
      modulate(kMirrorCopy, level);
      break;
    default:
      break;
  }
}
