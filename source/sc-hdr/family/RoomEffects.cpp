#include "sc-hdr/family/RoomEffects.h"

#include "base/Log.h"
#include "objects/GameObject.h"
#include "objects/Timer.h"
#include "sc-hdr/family/Zone.h"

#include <OgreMaterialManager.h>

namespace effects {

bool materialFound(const char* material, const char* effect) {
  if (material && material[0] && Ogre::MaterialManager::getSingleton().resourceExists(material)) return true;
  printLog("\nWARNING: %s: material [%s] not found, it stays as it is", effect, material ? material : "");
  return false;
}

}  // namespace effects

void TurningEffect::ON_CREATE() {
  KRO_TRACE(" TurningEffect::ON_CREATE");
  object = getObjectHandleByName(row.object);
  CGameObject* self = serviceObject(owner);
  timer = createTimer(self, 1, -1, self);
  rotation = vec3{0, 0, 0};
}

void TurningEffect::ON_TIME(int id) {
  KRO_TRACE(" TurningEffect::ON_TIME");
  if (id == 0 || id != timer) return;
  const float dt = zone::FrameTimer::step();
  const float step = speedNow(dt) * dt * row.degreesPerSecond;
  if (row.axis == 'x') {
    rotation.x += step;
  } else if (row.axis == 'y') {
    rotation.y += step;
  } else {
    rotation.z += step;
  }
  setObjRotation(object, rotation);
}
