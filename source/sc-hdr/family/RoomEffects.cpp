#include "sc-hdr/family/RoomEffects.h"

#include "base/Log.h"
#include "objects/GameObject.h"
#include "services/MaterialServices.h"
#include "services/ObjectServices.h"

#include <OgreMaterialManager.h>

namespace effects {

bool materialFound(const char* material, const char* effect) {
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
    if (s.what == LightStep::Do::Texture)
      setTexture(s.name, s.texture, effect);
    else
      ObjectServices::setVisible(getObjectHandleByName(s.name), s.what == LightStep::Do::Show ? 1 : 0);
  }
}

void FadeIn::start(OBJECT_HANDLE owner, const char* material) {
  MaterialServices::materialSetAlpha(material, 0);
  fade = 0;
  timer.start(owner);
}

void FadeIn::tick(OBJECT_HANDLE owner, int timerId, const char* material) {
  if (!timer.is(timerId)) return;
  fade += zone::FrameTimer::step();
  if (fade >= 1) {
    fade = 1;
    timer.stop(owner);
  }
  MaterialServices::materialSetAlpha(material, fade);
}

}  // namespace effects
