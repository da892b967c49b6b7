/*
 * Plays one crane scene on a single cue and reports its end by timer. The arm's animation and the
 * double's pose start together, and neither is waited for.
 */
#include "sc-hdr/02_31_base.h"

#include "objects/MessageQueue.h"
#include "objects/ObjectLookup.h"
#include "objects/Timer.h"
#include "sc-hdr/Notify.h"
#include "sc-hdr/family/CutIn.h"
#include "sc-hdr/family/Pose.h"

namespace {

constexpr int kSceneMs = 5600;
constexpr int kProgress = 26;
constexpr int kSoundCrane = 2011;

}  // namespace

Script_02_31_base::Script_02_31_base() = default;

Script_02_31_base::~Script_02_31_base() = default;

void Script_02_31_base::ON_CREATE() {
  KRO_TRACE(" Script_02_31_base::ON_CREATE");
  heroDouble = getObjectHandleByName("01_guy1");
}

void Script_02_31_base::ON_NOTIFY(int p, OBJECT_HANDLE) {
  KRO_TRACE(" Script_02_31_base::ON_NOTIFY");
  if (p != notify::story::kCue1) return;
  CGameObject* self = serviceObject(owner);
  // The timer's handle is not kept, so ON_TIME answers for any id but 0. A second timer on this
  // object would need the handles told apart.
  createTimer(self, kSceneMs, 1, self);
  // The story moves on at the cue, not when the scene ends.
  setVarI("game_progress", kProgress);
  sendNotifyByName(notify::kMovies, kSoundCrane, owner);
  cutin::startLinked("02_31_base", getObjectHandleByName("02_31_cranearm01"), "02_31_cranearm01_01.skeleton", "01", 1,
                     0);
  pose::set(heroDouble, "crane", 2);
}

void Script_02_31_base::ON_TIME(int id) {
  KRO_TRACE(" Script_02_31_base::ON_TIME");
  if (id == 0) return;
  sendNotifyByName(notify::kGameInterface, notify::gi::kAnswer1, owner);
}
