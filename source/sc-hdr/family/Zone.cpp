/*
 * Gives zone scripts small helpers over the engine's services: cursor and hints, comments, walking
 * and turning, and timers. Handles are resolved to objects at each call and no pointer is kept
 * between calls. The only state carried over is a timer id, held by the caller or in `FrameTimer`,
 * where 0 means no timer. Focus and leave calls come in pairs, as do timer starts and stops.
 */
#include "sc-hdr/family/Zone.h"

#include "app/GameApp.h"
#include "base/Log.h"
#include "objects/AnimatableObject.h"
#include "objects/Hero.h"
#include "objects/ObjectLookup.h"
#include "objects/Timer.h"
#include "sc-hdr/Notify.h"
#include "services/ObjectServices.h"
#include "services/OptionServices.h"
#include "services/ScreenServices.h"

#include <cstdio>

namespace zone {

void focus(int cursor) {
  if (OptionServices::getVarI("az_sparkle") != 0) ScreenServices::setMouseCursor(cursor);
}

void focusWhen(bool holds, int cursor) {
  if (holds) focus(cursor);
}

void leave() { ScreenServices::setMouseCursor(kNormalCursor); }

// Unlike `focus`, this does not look at "az_sparkle", so the cursor changes whatever that setting
// is.
void hintFocus(OBJECT_HANDLE h, int hint) {
  ScreenServices::setMouseCursor(kZoneCursor);
  if (hint) ObjectServices::sendNotifyByName(notify::kHint, hint, h);
}

// The hide message goes out only for a hint other than 0, so pass the same hint as to `hintFocus`,
// or the text stays up.
void hintLeave(OBJECT_HANDLE h, int hint) {
  ScreenServices::setMouseCursor(kNormalCursor);
  if (hint) ObjectServices::sendNotifyByName(notify::kHint, notify::hint::kHide, h);
}

bool handsFree() { return OptionServices::getVarI("drag_item") == 0; }

String commentObjectName() {
  int loc = OptionServices::getVarI("cur_loc");
  // A location of 0 or 7 becomes 1, so the name is always one of five.
  if (loc < 1 || loc > 5) loc = 1;
  char name[32];
  std::snprintf(name, sizeof name, "%02d_perscomments", loc);
  return name;
}

void comment(int number, OBJECT_HANDLE sender) {
  ObjectServices::sendNotifyByName(commentObjectName().c_str(), number, sender);
}

// The remainder is 0 to 3, so a random value of 10 gives 6001 + 2 = 6003. The value must not be
// negative, or the number falls below 6001.
int randomCommentNumber() { return kRandomCommentFirst + ObjectServices::randomValue() % kRandomComments; }

void randomComment(OBJECT_HANDLE sender) { comment(randomCommentNumber(), sender); }

CHero* hero(OBJECT_HANDLE h) {
  // The kind is checked only for a handle other than 0, which goes straight to the lookup. The
  // cast then gives null for an object that is no `CHero`.
  if (h != 0 && handleKind(h) != KIND_HERO) return nullptr;
  return dynamic_cast<CHero*>(getObjectByHandle(h));
}

CAnimatableObject* animatable(OBJECT_HANDLE h) { return dynamic_cast<CAnimatableObject*>(serviceObject(h)); }

void walkThere(OBJECT_HANDLE walker, vec3 target, OBJECT_HANDLE walkMesh, vec3 rotation, bool finalTurn,
               OBJECT_HANDLE requester) {
  // The walker is resolved first because a null `who` must not reach `goTo`; the log names the
  // handle that failed.
  CHero* who = hero(walker);
  if (!who) {
    String name;
    ObjectServices::getObjName(walker, name);
    printLog("\nWARNING: [%s] is no walking character, nobody walks!", name.c_str());
    return;
  }
  who->goTo(Ogre::Vector3(target.x, target.y, target.z), serviceObject(walkMesh),
            Ogre::Vector3(rotation.x, rotation.y, rotation.z), 0, finalTurn, serviceObject(requester), true);
}

bool walkAwaited(OBJECT_HANDLE walker, vec3 target, OBJECT_HANDLE walkMesh, vec3 rotation, bool finalTurn,
                 OBJECT_HANDLE requester) {
  CGameObject* mesh = serviceObject(walkMesh);
  if (!hero(walker) || !mesh || !mesh->entity) {
    String name;
    ObjectServices::getObjName(requester, name);
    printLog("\nWARNING: [%s]: the walk to (%g, %g, %g) cannot start, it counts as arrived", name.c_str(), target.x,
             target.y, target.z);
    return false;
  }
  walkThere(walker, target, walkMesh, rotation, finalTurn, requester);
  return true;
}

void turnToward(OBJECT_HANDLE hero, OBJECT_HANDLE target) { ObjectServices::turnHeroTo(hero, target, 0); }

// The repeat count of 1 makes it fire a single time. An owner without an object gives 0, which
// `killTimerOnce` takes as nothing to kill.
int timerOnce(OBJECT_HANDLE owner, int ms) {
  CGameObject* self = serviceObject(owner);
  return self ? createTimer(self, ms, 1, self) : 0;
}

// The caller's id is cleared through the reference, so a second call does nothing.
void killTimerOnce(OBJECT_HANDLE owner, int& id) {
  if (id) killTimer(serviceObject(owner), id);
  id = 0;
}

void FrameTimer::start(OBJECT_HANDLE owner) {
  CGameObject* self = serviceObject(owner);
  // The old timer is killed before its id is overwritten; otherwise it would go on ticking with no
  // id left to stop it by.
  if (id) killTimer(self, id);
  id = createTimer(self, 1, -1, self);
}

void FrameTimer::stop(OBJECT_HANDLE owner) {
  if (id) killTimer(serviceObject(owner), id);
  id = 0;
}

// Milliseconds to seconds: a frame time of 16 gives 0.016.
float FrameTimer::step() { return static_cast<float>(g_frame.frameTime) / 1000.0f; }

}  // namespace zone
