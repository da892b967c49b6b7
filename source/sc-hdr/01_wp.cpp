#include "sc-hdr/01_wp.h"

#include "objects/Hero.h"
#include "objects/ObjectLookup.h"
#include "sc-hdr/family/Zone.h"
#include "sc-hdr/Notify.h"

#include <OgreSceneNode.h>

#include <cstdio>

namespace {

constexpr int kCursorOnly = 2;  // the second cursor without the particle

// A value that has the camera manager fade over to another room.
bool isRoomChange(int p) {
  return (p >= notify::cam::kRoomMove && p < notify::cam::kRoomMove + 10000) ||
         (p >= notify::cam::kExitMove && p < notify::cam::kExitMove + 1000);
}

}  // namespace

Script_01_wp::Script_01_wp() = default;

Script_01_wp::~Script_01_wp() = default;

void Script_01_wp::loadParams() {
  walker = getObjectHandleByName("01_guy");
  walkToCursor = getObjPropI(owner, "walk_to_cursor");
  setStartPersPos = getObjPropI(owner, "set_start_pers_pos");
  String name;
  if (getObjPropS(owner, "walk_obj", name) && !name.empty()) {
    walker = getObjectHandleByName(name);
    // A walker that is not found walks nobody: handle 0 would stand for the hero.
    walkerMissing = walker == 0;
  }
  name.clear();
  if (getObjPropS(owner, "notify_obj", name) && !name.empty()) {
    notifyTarget = getObjectHandleByName(name);
    notifyParam = getObjPropI(owner, "notify_param");
  }
  target = {static_cast<float>(getObjPropI(owner, "x")), static_cast<float>(getObjPropI(owner, "y")),
            static_cast<float>(getObjPropI(owner, "z"))};
  String rz;
  hasRotation = getObjPropS(owner, "rz", rz) > 0 ? 1 : 0;
  rotation = {static_cast<float>(getObjPropI(owner, "rx")), static_cast<float>(getObjPropI(owner, "ry")),
              static_cast<float>(getObjPropI(owner, "rz"))};
}

void Script_01_wp::ON_CREATE() {
  KRO_TRACE(" Script_01_wp::ON_CREATE");
  loadParams();
  if (!setStartPersPos || walkerMissing) return;
  // The walker stays where it stands; a walk in progress ends.
  CHero* who = zone::hero(walker);
  if (!who || !who->node) return;
  vec3 r = {0, 0, 0};
  getObjRotation(who->handle, r);
  who->place(who->node->getPosition(), Ogre::Vector3(r.x, r.y, r.z));
}

void Script_01_wp::ON_LBUTTONUP(vec3 pos) {
  KRO_TRACE(" Script_01_wp::ON_LBUTTONUP");
  if (walkToCursor) {
    if (!walkerMissing) zone::walkThere(walker, pos, owner, {0, 0, 0}, false, owner);
    return;
  }
  char plane[32];
  std::snprintf(plane, sizeof plane, "%02d_%02d_wp_01", getVarI("cur_loc"), getVarI("cur_room"));
  const OBJECT_HANDLE walkPlane = getObjectHandleByName(plane);
  if (!walkerMissing) zone::walkThere(walker, target, walkPlane, rotation, hasRotation != 0);
  if (!notifyTarget) return;
  sendNotify(notifyTarget, owner, notifyParam);
  // A way on to another room leaves the close-up the player may be in, as an exit does:
  // otherwise the game interface keeps it as open, and a restored game opens it again.
  String target;
  getObjName(notifyTarget, target);
  if (target == notify::kCamMove && isRoomChange(notifyParam))
    sendNotify(getObjectHandleByName(notify::kGameInterface), owner, notify::gi::kCloseUpLeft);
}

void Script_01_wp::ON_SETFOCUS() {
  KRO_TRACE(" Script_01_wp::ON_SETFOCUS");
  if (!notifyTarget) return;
  zone::focus(walkToCursor ? kCursorOnly : zone::kZoneCursor);
}

void Script_01_wp::ON_KILLFOCUS() {
  KRO_TRACE(" Script_01_wp::ON_KILLFOCUS");
  if (notifyTarget) zone::leave();
}
