/*
 * Turns the cursor position into a ray, finds the clickable object under it and reports changes of
 * that object as focus messages. updatePick leaves the object in g_view.hovered and the point of
 * the hit in g_view.hitPoint; sendMouseButton reads both without testing again, so a button
 * message goes to whatever the last pick found. The ray query lives in g_view: it is created at
 * the first pick and then reused with a new ray.
 */
#include "input/Picking.h"

#include "store/Options.h"
#include "base/Log.h"
#include "input/InputManager.h"
#include "objects/GameObject.h"
#include "objects/MeshTriangles.h"
#include "objects/MessageQueue.h"
#include "objects/ViewState.h"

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
  if (g_view.pickingOff != 0) return;
  if (!g_view.camera || !g_view.sceneMgr || !g_view.input) return;
  const Ogre::Ray ray = g_view.camera->getCameraToViewportRay(g_view.input->cursorX, g_view.input->cursorY);
  CGameObject* previous = g_view.hovered;
  // Cleared before the test, so a miss, or a control under the pointer, ends as no object and the
  // previous one still gets its MSG_KILLFOCUS.
  g_view.hovered = nullptr;
  // A control drawn over the scene hides what lies under it: a press on it is the
  // control's alone.
  if (!g_view.pointerOverControl) {
    if (g_view.pickQuery) {
      g_view.pickQuery->setRay(ray);
    } else {
      g_view.pickQuery = g_view.sceneMgr->createRayQuery(ray, static_cast<std::uint32_t>(g_view.queryMask));
    }
    // A limit of 0 returns all hits. The query itself only tests bounding boxes, so the entries
    // are walked in order of distance until one also passes the mesh test.
    g_view.pickQuery->setSortByDistance(true, 0);
    Ogre::RaySceneQueryResult& results = g_view.pickQuery->execute();
    for (const Ogre::RaySceneQueryResultEntry& entry : results) {
      CGameObject* object = objectOfMovable(entry.movable);
      if (!object || !object->clickable || !object->entity || !object->entity->isVisible()) continue;
      Ogre::Vector3 hit;
      if (intersectObjectMesh(ray, object, hit)) {
        g_view.hovered = object;
        g_view.hitPoint = hit;
        break;
      }
    }
  }
  // Staying on the same object posts nothing, though hitPoint has already moved with the cursor.
  if (g_view.hovered == previous) return;
  if (previous) {
    previous->hovered = false;
    postFocus(previous, MSG_KILLFOCUS);
  }
  if (g_view.hovered) {
    g_view.hovered->hovered = true;
    postFocus(g_view.hovered, MSG_SETFOCUS);
  }
}

void createPickQuery(std::uint32_t mask) {
  g_view.queryMask = static_cast<std::int32_t>(mask);
  if (g_view.pickQuery && g_view.sceneMgr) {
    g_view.sceneMgr->destroyQuery(g_view.pickQuery);
    // The empty ray is a placeholder, since updatePick sets the real one before it executes the
    // query. With no query yet, only the mask is stored.
    g_view.pickQuery = g_view.sceneMgr->createRayQuery(Ogre::Ray(), mask);
  }
}

// A press must arrive here before leftButton is raised, or the check below drops it; a release has
// no such condition.
void sendMouseButton(bool down) {
  CGameObject* target = g_view.hovered;
  if (g_view.pickingOff != 0 || !target) return;
  // A second press without a release posts nothing.
  if (down && g_view.input && g_view.input->leftButton) return;
  CMessage m;
  m.target = target;
  m.type = down ? MSG_LBUTTONDOWN : MSG_LBUTTONUP;
  m.point.x = g_view.hitPoint.x;
  m.point.y = g_view.hitPoint.y;
  m.point.z = g_view.hitPoint.z;
  postMessage(m);
  printLog(down ? "\nObject %s MSG_LBUTTONDOWN" : "\nObject %s MSG_LBUTTONUP", target->nodeName().c_str());
}

void notifyCameraMove(float value) {
  if (g_options.getVarI("stateInv") == 0) return;
  // 0.12 gives 7771 and -0.12 gives 7770; values from -0.1 to 0.1 send nothing.
  const std::int32_t param = value > 0.1f ? 7771 : value < -0.1f ? 7770 : 0;
  if (param == 0) return;
  // The lookup logs a camera manager that the scene lacks; then the notify reaches nobody.
  if (const OBJECT_HANDLE camMove = getObjectHandleByName("01_cam_move"))
    postNotify(getObjectByHandle(camMove), nullptr, param);
}

bool objectScreenPos(const CGameObject* object, float& x, float& y) {
  if (!object || !object->node || !g_view.camera) return false;
  const Ogre::Vector3 p = object->node->_getDerivedPosition();
  // Matrix4 * Vector3 divides by w.
  const Ogre::Vector3 q = g_view.camera->getProjectionMatrix() * (g_view.camera->getViewMatrix() * p);
  // Projected coordinates run from -1 to 1 with y up. The centre (0, 0) becomes (0.5, 0.5), and
  // the top edge, q.y = 1, becomes y = 0.
  x = q.x * 0.5f + 0.5f;
  y = 1.0f - (q.y * 0.5f + 0.5f);
  return true;
}
