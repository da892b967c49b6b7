/*
 * Changes the look of a room: it swaps textures, shows and hides objects, fades a material in and
 * turns scenery. The fade and the turning both run on timers, take the frame's seconds from
 * `zone::FrameTimer::step` and ignore ticks of other timers.
 */
#include "sc-hdr/family/RoomEffects.h"

#include "base/Log.h"
#include "objects/ObjectLookup.h"
#include "objects/Timer.h"
#include "sc-hdr/family/Zone.h"
#include "services/MaterialServices.h"
#include "services/ObjectServices.h"

#include <OgreMaterialManager.h>

namespace effects {

bool materialFound(const char* material, const char* effect) {
  // A null or empty name counts as missing and does not reach the material manager.
  if (material && material[0] && Ogre::MaterialManager::getSingleton().resourceExists(material)) return true;
  printLog("\nWARNING: %s: material [%s] not found, it stays as it is", effect, material ? material : "");
  return false;
}

void setTexture(const char* material, const char* texture, const char* effect) {
  if (materialFound(material, effect)) MaterialServices::materialSetTexturePassUnit(material, 0, 0, texture);
}

void apply(const LightStep* steps, std::size_t count, const char* effect) {
  for (std::size_t i = 0; i < count; ++i) {
    const LightStep& s = steps[i];
    // `name` is a material for a texture step and an object for the other two kinds.
    if (s.what == LightStep::Do::Texture)
      setTexture(s.name, s.texture, effect);
    else
      ObjectServices::setVisible(getObjectHandleByName(s.name), s.what == LightStep::Do::Show ? 1 : 0);
  }
}

void FadeIn::start(OBJECT_HANDLE owner, const char* material, const char* effect) {
  // A missing material is named once here; the fade still runs its second, changing nothing.
  materialFound(material, effect);
  MaterialServices::materialSetAlpha(material, 0);
  fade = 0;
  timer.start(owner);
}

void FadeIn::tick(OBJECT_HANDLE owner, int timerId, const char* material) {
  if (!timer.is(timerId)) return;
  fade += zone::FrameTimer::step();
  // Capped so that the last frame writes an alpha of exactly 1 below.
  if (fade >= 1) {
    fade = 1;
    timer.stop(owner);
  }
  MaterialServices::materialSetAlpha(material, fade);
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
  // `timer` is 0 until ON_CREATE has run, so an id of 0 must not count as a match.
  if (id == 0 || id != timer) return;
  const float dt = zone::FrameTimer::step();
  // At speed 0.5, 0.02 seconds and 90 degrees per second, the step is 0.9 degrees.
  const float step = speedNow(dt) * dt * row.degreesPerSecond;
  if (row.axis == 'x') {
    rotation.x += step;
  } else if (row.axis == 'y') {
    rotation.y += step;
  } else {
    // Any axis letter other than 'x' and 'y' turns the object about z.
    rotation.z += step;
  }
  setObjRotation(object, rotation);
}
