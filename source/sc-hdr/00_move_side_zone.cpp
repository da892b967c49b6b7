/*
 * Runs one overall progress from 0 to 1 for opening and back for closing, and derives the pose of
 * the parts from it. ON_CREATE reads the scene properties and records closed and open poses; a
 * click or a notify then calls opening() or closing(), which set zoneState and share one timer.
 * ON_TIME measures the tick, and update() steps progress, poses the parts and ends the motion
 * through open() or close(). Those two stop the timer, store the lock and answer the requester.
 */
#include "sc-hdr/00_move_side_zone.h"

#include "app/GameApp.h"
#include "objects/GameObject.h"
#include "objects/Timer.h"
#include "sc-hdr/family/Easing.h"
#include "sc-hdr/family/Zone.h"
#include "sc-hdr/Notify.h"

#include <OgreQuaternion.h>
#include <OgreSceneNode.h>

#include <cstdio>

namespace {

constexpr int kOpen = 100, kClose = 200, kCloseWithAlts = 201, kBump = 300;
// The revealed objects show once the opening has passed this much of its way.
constexpr float kRevealAt = 0.2f;

// Scene properties carry a two-digit number: "open_obj_", 3 and "_name" give "open_obj_03_name".
std::string numbered(const char* head, int n, const char* tail = "") {
  char b[96];
  std::snprintf(b, sizeof b, "%s%02d%s", head, n, tail);
  return b;
}

Ogre::SceneNode* nodeOf(OBJECT_HANDLE h) {
  CGameObject* o = serviceObject(h);
  return o ? o->node : nullptr;
}

}  // namespace

Script_00_move_side_zone::Script_00_move_side_zone() = default;

Script_00_move_side_zone::~Script_00_move_side_zone() = default;

int Script_00_move_side_zone::getMyParamI(const char* prm) { return getVarI(zoneName + "@" + prm); }

void Script_00_move_side_zone::setMyParamI(const char* prm, int val) { setVarI(zoneName + "@" + prm, val); }

// An object whose "@picked" variable is set counts as taken, so doObjs does not bring it back.
bool Script_00_move_side_zone::checkActive(OBJECT_HANDLE obj) {
  String name;
  getObjName(obj, name);
  return getVarI(name + "@picked") == 0;
}

bool Script_00_move_side_zone::onMyCamera() { return curCam == 0 || curCam == getVarI("cur_cam"); }

void Script_00_move_side_zone::loadAlts() {
  altCount = 0;
  for (int n = 0; n < kMaxAlts; ++n) {
    String name;
    // The list ends at the first missing number: with 00, 01 and 03 given, 03 is not read.
    if (!getObjPropS(owner, numbered("alt_obj_", n).c_str(), name)) break;
    alts[altCount++] = getObjectHandleByName(name);
  }
}

void Script_00_move_side_zone::loadObjs() {
  for (OpenObj& o : openObjs) o = OpenObj{};
  for (int n = 0; n < kMaxOpenObjs; ++n) {
    String name;
    if (!getObjPropS(owner, numbered("open_obj_", n, "_name").c_str(), name)) break;
    openObjs[n].handle = getObjectHandleByName(name);
    openObjs[n].loaded = openObjs[n].handle != 0;
  }
}

// A part without a name or an object keeps handle 0, which update() skips, so a gap in the numbers
// does not end the list here.
void Script_00_move_side_zone::loadParam(int i) {
  MOVE_ANIM& part = parts[i];
  part = MOVE_ANIM{};
  String name;
  if (!getObjPropS(owner, numbered("move_obj_", i).c_str(), name)) return;
  const OBJECT_HANDLE obj = getObjectHandleByName(name);
  if (!obj) return;
  auto num = [&](const char* head, const char* tail, float fallback) {
    float v = fallback;
    getObjPropF(owner, numbered(head, i, tail).c_str(), v);
    return v;
  };
  part.obj = obj;
  part.sliceStart = num("start_obj_", "", 0.0f);
  part.sliceEnd = num("end_obj_", "", 1.0f);
  part.sliceLength = part.sliceEnd - part.sliceStart;
  float x = 0;
  // The _x property decides whether the part slides at all: a move along y alone still needs an _x
  // of 0. The rotation below works the same way.
  if (getObjPropF(owner, numbered("move_obj_", i, "_x").c_str(), x)) {
    moveInit(part, obj, vec3{x, num("move_obj_", "_y", 0), num("move_obj_", "_z", 0)});
    part.moves = 1;
  }
  if (getObjPropF(owner, numbered("rotate_obj_", i, "_x").c_str(), x)) {
    rotateInit(part, obj, vec3{x, num("rotate_obj_", "_y", 0), num("rotate_obj_", "_z", 0)},
               num("rotate_obj_", "_angle", 0));
    part.turns = 1;
  }
}

void Script_00_move_side_zone::moveInit(MOVE_ANIM& anim, OBJECT_HANDLE obj, vec3 offset) {
  Ogre::SceneNode* node = nodeOf(obj);
  if (!node) return;
  const Ogre::Vector3& p = node->getPosition();
  // The present pose is taken as the closed one, so this must run before anything moves the part;
  // ON_CREATE loads the parts before it restores an open zone for that reason.
  anim.begin = vec3{p.x, p.y, p.z};
  anim.end = vec3{p.x + offset.x, p.y + offset.y, p.z + offset.z};
}

void Script_00_move_side_zone::rotateInit(MOVE_ANIM& anim, OBJECT_HANDLE obj, vec3 axis, float angle) {
  anim.axis = axis;
  anim.angle = angle;
  Ogre::SceneNode* node = nodeOf(obj);
  if (!node) return;
  const Ogre::Quaternion begin = node->getOrientation();
  anim.beginRot[0] = begin.w;
  anim.beginRot[1] = begin.x;
  anim.beginRot[2] = begin.y;
  anim.beginRot[3] = begin.z;
  anim.eulerOffset = vec3{axis.x * angle, axis.y * angle, axis.z * angle};
  float q[4];
  eulerToQuaternion(anim.eulerOffset, q);
  // Multiplied from the right, the offset turns the part about its own axes as it stands closed,
  // not about its parent's.
  const Ogre::Quaternion end = begin * Ogre::Quaternion(q[0], q[1], q[2], q[3]);
  anim.endRot[0] = end.w;
  anim.endRot[1] = end.x;
  anim.endRot[2] = end.y;
  anim.endRot[3] = end.z;
}

void Script_00_move_side_zone::ON_CREATE() {
  KRO_TRACE(" Script_00_move_side_zone::ON_CREATE");
  getObjName(owner, zoneName);
  hint = getObjPropI(owner, "hint");
  String parent;
  if (getObjPropS(owner, "attach_to", parent) && !parent.empty()) attachNodeTo(zoneName.c_str(), parent.c_str());
  loadAlts();
  loadObjs();
  zoneState = 0;
  progress = 0;
  noHide = getObjPropI(owner, "no_hide");
  curCam = getObjPropI(owner, "cur_cam");
  movePartsNum = getObjPropI(owner, "move_parts_num");
  time = 1.0f;
  getObjPropF(owner, "time", time);
  if (time <= 0.0f) {
    // A motion of no length would divide by zero or never end.
    printLog("\nmove zone %s: time %g is not above 0, 1 s taken", zoneName.c_str(), time);
    time = 1.0f;
  }
  for (int i = 0; i < movePartsNum && i < kMaxParts; ++i) loadParam(i);
  soundOpen = getObjPropI(owner, "sound_open");
  // A lock of 0 in a restored game means open. In state 2 update() does not step progress, it just
  // puts the parts at their end pose, without a timer or an answer.
  if (getOptionI("load_from_save")) {
    if (getMyParamI("lock") == 0) {
      zoneState = 2;
      progress = 1;
      update();
    }
  } else {
    setMyParamI("lock", 1);
  }
}

void Script_00_move_side_zone::ON_SETFOCUS() {
  KRO_TRACE(" Script_00_move_side_zone::ON_SETFOCUS");
  if (!onMyCamera()) return;
  if (getVarI("az_sparkle"))
    zone::hintFocus(owner, hint);
  else if (hint)
    sendNotifyByName(notify::kHint, hint, owner);
}

void Script_00_move_side_zone::ON_KILLFOCUS() {
  KRO_TRACE(" Script_00_move_side_zone::ON_KILLFOCUS");
  if (!onMyCamera()) return;
  zone::hintLeave(owner, hint);
}

void Script_00_move_side_zone::ON_LBUTTONUP(vec3) {
  KRO_TRACE(" Script_00_move_side_zone::ON_LBUTTONUP");
  if (!onMyCamera()) return;
  // Clicks during a motion do nothing. opening() has set zoneState to 1 before the second test
  // runs, so one click cannot both open and close. Clearing requester keeps an earlier asker from
  // being answered for the player's motion.
  if (zone::handsFree() && zoneState == 0) {
    requester = 0;
    opening(0);
    closeAlts();
    if (soundOpen) sendNotifyByName(notify::kMovies, soundOpen, owner);
  }
  if (zone::handsFree() && zoneState == 2) {
    requester = 0;
    closing();
  }
}

void Script_00_move_side_zone::ON_NOTIFY(int p, OBJECT_HANDLE who) {
  KRO_TRACE(" Script_00_move_side_zone::ON_NOTIFY");
  switch (p) {
    // Requests are taken in whatever state the zone is. An open zone asked to open still answers,
    // as progress steps past 1 on the next tick and open() runs.
    case kOpen:
    case kBump:
      answer = p;
      requester = who;
      opening(p == kBump ? 1 : 0);
      break;
    case kClose:
    case kCloseWithAlts:
      requester = who;
      answer = p;
      closing();
      if (p == kCloseWithAlts) closeAlts();
      break;
    default:
      break;
  }
}

// progress is not reset, so a zone caught while closing turns round from where it stands; a timer
// already running is kept, not doubled.
void Script_00_move_side_zone::opening(int bump) {
  closeAfterOpen = bump;
  zoneState = 1;
  if (!moveTimer) moveTimer = createTimer(getObjectByHandle(owner), 1, -1, getObjectByHandle(owner));
}

void Script_00_move_side_zone::closing() {
  zoneState = 3;
  if (!moveTimer) moveTimer = createTimer(getObjectByHandle(owner), 1, -1, getObjectByHandle(owner));
  doObjs(0);
}

void Script_00_move_side_zone::stopTimer(int lock) {
  if (!moveTimer) return;
  setMyParamI("lock", lock);
  killTimer(getObjectByHandle(owner), moveTimer);
  moveTimer = 0;
}

void Script_00_move_side_zone::answerRequester() {
  if (requester) sendNotify(requester, owner, answer);
}

void Script_00_move_side_zone::open() {
  zoneState = 2;
  stopTimer(0);
  answerRequester();
}

void Script_00_move_side_zone::close() {
  zoneState = 0;
  stopTimer(1);
  answerRequester();
}

void Script_00_move_side_zone::closeAlts() {
  for (int i = 0; i < altCount; ++i) sendNotify(alts[i], 0, kClose);
}

void Script_00_move_side_zone::doObjs(int show) {
  printLog("\n\nDO OBJS\n\n");
  for (const OpenObj& o : openObjs)
    if (o.loaded && checkActive(o.handle)) setVisible(o.handle, show);
  // Without no_hide the zone itself disappears too, and its "picked" mark keeps another zone that
  // lists it from showing it again.
  if (noHide == 0) {
    setVisible(owner, 0);
    setMyParamI("picked", 1);
  }
}

float Script_00_move_side_zone::sliceProgress(const MOVE_ANIM& part, float at) {
  if (at < part.sliceStart) return 0.0f;
  // The empty slice is caught before the division. A slice from 0.5 to 0.9 gives (0.6 - 0.5) / 0.4
  // = 0.25 at progress 0.6.
  if (at > part.sliceEnd || part.sliceLength <= 0.0f) return 1.0f;
  return (at - part.sliceStart) / part.sliceLength;
}

void Script_00_move_side_zone::moveUpdate(MOVE_ANIM& anim, float t) {
  setObjPosition(anim.obj, ease::lerp(anim.begin, anim.end, ease::cosFunc(t)));
}

void Script_00_move_side_zone::rotateUpdate(MOVE_ANIM& anim, float t) {
  // On the last tick update() may already have gone from 1 to 2 or from 3 to 0; pairing the states
  // keeps that tick on the curve of its motion.
  const bool opens = zoneState == 1 || zoneState == 2;
  float q[4];
  ease::quat_nlerp(q, anim.beginRot, anim.endRot, opens ? ease::foldedCube(t) : ease::foldedCubeStart(t));
  setObjOrientation(anim.obj, q);
}

void Script_00_move_side_zone::update() {
  if (zoneState == 1) {
    const float before = progress;
    progress += tickSeconds / time;
    // Holds on the tick that crosses the mark. With a time of 2 s and a tick of 0.02 s progress
    // grows by 0.01, say from 0.195 to 0.205, and later ticks do not switch the objects again.
    if (before <= kRevealAt && progress > kRevealAt) doObjs(1);
    if (progress > 1.0f) {
      progress = 1.0f;
      // A bump goes straight on to closing(), so the timer runs on, and the requester gets one
      // answer, from close().
      if (closeAfterOpen)
        closing();
      else
        open();
    }
  } else if (zoneState == 3) {
    progress -= tickSeconds / time;
    if (progress < 0.0f) {
      progress = 0.0f;
      zoneState = 0;
      close();
    }
  }
  // Runs on the ending tick as well, with progress clamped to 0 or 1, so the parts rest exactly at
  // an end pose. movePartsNum comes from the scene and may exceed the array.
  for (int i = 0; i < movePartsNum && i < kMaxParts; ++i) {
    MOVE_ANIM& part = parts[i];
    if (!part.obj) continue;
    const float ca = sliceProgress(part, progress);
    if (part.moves) moveUpdate(part, ca);
    if (part.turns) rotateUpdate(part, ca);
  }
}

void Script_00_move_side_zone::ON_TIME(int id) {
  KRO_TRACE(" Script_00_move_side_zone::ON_TIME");
  // 0 stands for no timer, so an id of 0 must not match it.
  if (id == 0 || id != moveTimer) return;
  tickSeconds = static_cast<float>(g_frame.frameTime) / 1000.f;
  update();
}
