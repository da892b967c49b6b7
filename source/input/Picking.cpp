#include "input/Picking.h"

#include "app/GameApp.h"
#include "base/Log.h"
#include "input/InputManager.h"
#include "objects/GameObject.h"
#include "objects/MeshTriangles.h"
#include "objects/MessageQueue.h"

#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSceneQuery.h>

namespace {

void postFocus(CGameObject* object, std::int32_t type) {
  CMessage m;
  m.target = object;
  m.type = type;
  postMessage(m);
}

}  // namespace

void updatePick() {
  if (g_app.pickingOff != 0) return;
  if (!g_app.camera || !g_app.sceneMgr || !g_app.input) return;
  const Ogre::Ray ray = g_app.camera->getCameraToViewportRay(g_app.input->cursorX, g_app.input->cursorY);
  CGameObject* previous = g_app.hovered;
  g_app.hovered = nullptr;
  // A control drawn over the scene hides what lies under it: a press on it is the
  // control's alone.
  if (!g_app.pointerOverControl) {
    if (g_app.pickQuery) {
      g_app.pickQuery->setRay(ray);
    } else {
      g_app.pickQuery = g_app.sceneMgr->createRayQuery(ray, static_cast<std::uint32_t>(g_app.queryMask));
    }
    g_app.pickQuery->setSortByDistance(true, 0);
    Ogre::RaySceneQueryResult& results = g_app.pickQuery->execute();
    for (const Ogre::RaySceneQueryResultEntry& entry : results) {
      CGameObject* object = objectOfMovable(entry.movable);
      if (!object || !object->clickable || !object->entity || !object->entity->isVisible()) continue;
      Ogre::Vector3 hit;
      if (intersectObjectMesh(ray, object, hit)) {
        g_app.hovered = object;
        g_app.hitPoint = hit;
        break;
      }
    }
  }
  if (g_app.hovered == previous) return;
  if (previous) {
    previous->hovered = false;
    postFocus(previous, MSG_KILLFOCUS);
  }
  if (g_app.hovered) {
    g_app.hovered->hovered = true;
    postFocus(g_app.hovered, MSG_SETFOCUS);
  }
}

void createPickQuery(std::uint32_t mask) {
  g_app.queryMask = static_cast<std::int32_t>(mask);
  if (g_app.pickQuery && g_app.sceneMgr) {
    g_app.sceneMgr->destroyQuery(g_app.pickQuery);
    g_app.pickQuery = g_app.sceneMgr->createRayQuery(Ogre::Ray(), mask);
  }
}

void sendMouseButton(bool down) {
  CGameObject* target = g_app.hovered;
  if (g_app.pickingOff != 0 || !target) return;
  // A second press without a release posts nothing.
  if (down && g_app.input && g_app.input->leftButton) return;
  CMessage m;
  m.target = target;
  m.type = down ? MSG_LBUTTONDOWN : MSG_LBUTTONUP;
  m.point.x = g_app.hitPoint.x;
  m.point.y = g_app.hitPoint.y;
  m.point.z = g_app.hitPoint.z;
  postMessage(m);
  printLog(down ? "\nObject %s MSG_LBUTTONDOWN" : "\nObject %s MSG_LBUTTONUP", target->nodeName().c_str());
}

void notifyCameraMove(float value) {
  if (g_app.options.getVarI("stateInv") == 0) return;
  const std::int32_t param = value > 0.1f ? 7771 : value < -0.1f ? 7770 : 0;
  if (param == 0) return;
  // The lookup logs a camera manager that the scene lacks; then the notify reaches nobody.
  if (const OBJECT_HANDLE camMove = getObjectHandleByName("01_cam_move"))
    postNotify(getObjectByHandle(camMove), nullptr, param);
}

bool objectScreenPos(const CGameObject* object, float& x, float& y) {
  if (!object || !object->node || !g_app.camera) return false;
  const Ogre::Vector3 p = object->node->_getDerivedPosition();
  // Matrix4 * Vector3 divides by w.
  const Ogre::Vector3 q = g_app.camera->getProjectionMatrix() * (g_app.camera->getViewMatrix() * p);
  x = q.x * 0.5f + 0.5f;
  y = 1.0f - (q.y * 0.5f + 0.5f);
  return true;
}
