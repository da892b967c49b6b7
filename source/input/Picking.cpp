#include "input/Picking.h"

#include "app/GameApp.h"
#include "app/Log.h"
#include "input/InputManager.h"
#include "objects/GameObject.h"

#include <OgreSceneNode.h>

void updatePick() {}

void createPickQuery(std::uint32_t mask) { g_app.queryMask = static_cast<std::int32_t>(mask); }

void sendMouseButton(bool down) {
  CGameObject* target = g_app.hovered;
  if (g_app.pickingOff != 0 || !target) return;
  if (down && g_app.input && g_app.input->leftButton) return;
  CMessage m;
  m.target = target;
  m.type = down ? MSG_LBUTTONDOWN : MSG_LBUTTONUP;
  m.point.x = g_app.hitPoint.x;
  m.point.y = g_app.hitPoint.y;
  m.point.z = g_app.hitPoint.z;
  g_app.messages.push_back(m);
  printLog(down ? "\nObject %s MSG_LBUTTONDOWN" : "\nObject %s MSG_LBUTTONUP",
           target->node ? target->node->getName().c_str() : "");
}

void notifyCameraMove(float) {}
