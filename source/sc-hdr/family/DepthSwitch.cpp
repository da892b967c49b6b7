/*
 * Creation looks up the row's objects and the hero and starts an endless timer. Each tick compares
 * the hero's position with up to two lines and changes render queue groups where his side differs
 * from the one kept in beyond.
 */
#include "sc-hdr/family/DepthSwitch.h"

#include "objects/Hero.h"
#include "objects/ObjectLookup.h"
#include "objects/Timer.h"
#include "sc-hdr/family/Zone.h"

#include <OgreSceneNode.h>

void DepthSwitch::ON_CREATE() {
  KRO_TRACE(" DepthSwitch::ON_CREATE");
  for (std::size_t l = 0; l < 2; ++l) {
    beyond[l] = row.lines[l].startBeyond;
    for (std::size_t o = 0; o < 3; ++o)
      if (const char* name = row.lines[l].objects[o].name) objects[l][o] = getObjectHandleByName(name);
  }
  CHero* h = zone::hero(0);
  hero = h ? h->handle : 0;
  CGameObject* self = getObjectByHandle(owner);
  timer = createTimer(self, row.intervalMs, -1, self);
}

void DepthSwitch::ON_TIME(int id) {
  KRO_TRACE(" DepthSwitch::ON_TIME");
  if ((!row.anyTimer && id != timer) || getVarI("cur_room") != row.room) return;
  CHero* h = zone::hero(hero);
  if (!h || !h->node) return;
  const Ogre::Vector3 p = h->node->getPosition();
  heroPos = vec3{p.x, p.y, p.z};
  // With setOnFirstTick the first tick that finds the hero applies both lines without a crossing,
  // whatever startBeyond said.
  const bool first = row.setOnFirstTick && !ticked;
  ticked = true;
  for (std::size_t l = 0; l < 2; ++l) {
    const DepthLine& line = row.lines[l];
    if (!line.objects[0].name) continue;
    const float v = line.axis == 'x' ? heroPos.x : heroPos.y;
    // Exactly on the threshold a strict line counts as before, any other as beyond.
    const bool now = line.strict ? v > line.threshold : v >= line.threshold;
    if (now == beyond[l] && !first) continue;
    beyond[l] = now;
    for (std::size_t o = 0; o < 3; ++o) {
      const DepthObject& d = line.objects[o];
      if (d.name) setObjRenderQueue(objects[l][o], now ? d.groupBeyond : d.groupBefore);
    }
  }
}
