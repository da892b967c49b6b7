#include "sc-hdr/01_09_middle.h"

#include "objects/GameObject.h"
#include "objects/Hero.h"
#include "objects/MessageQueue.h"
#include "objects/Timer.h"
#include "sc-hdr/family/Zone.h"

#include <OgreSceneNode.h>

Script_01_09_middle::Script_01_09_middle() = default;

Script_01_09_middle::~Script_01_09_middle() = default;

void Script_01_09_middle::ON_CREATE() {
  KRO_TRACE(" Script_01_09_middle::ON_CREATE");
  middleHandle = getObjectHandleByName("01_09_middle");
  CHero* h = zone::hero(0);
  hero = h ? h->handle : 0;
  aboveLine = 1;
  CGameObject* self = getObjectByHandle(owner);
  timer = createTimer(self, kIntervalMs, -1, self);
}

void Script_01_09_middle::ON_TIME(int id) {
  KRO_TRACE(" Script_01_09_middle::ON_TIME");
  if (id != timer || getVarI("cur_room") != kRoom) return;
  CHero* h = zone::hero(hero);
  if (!h || !h->node) return;
  const Ogre::Vector3 p = h->node->getPosition();
  heroPos = vec3{p.x, p.y, p.z};
  if (aboveLine == 1 && heroPos.y < kLine) {
    aboveLine = 0;
    setObjRenderQueue(middleHandle, kQueueInFront);
  } else if (aboveLine == 0 && heroPos.y >= kLine) {
    aboveLine = 1;
    setObjRenderQueue(middleHandle, kQueueBehind);
  }
}
