#include "sc-hdr/family/RoomEffects.h"

#include "base/Log.h"

#include <OgreMaterialManager.h>

namespace effects {

bool materialFound(const char* material, const char* effect) {
  if (material && material[0] && Ogre::MaterialManager::getSingleton().resourceExists(material)) return true;
  printLog("\nWARNING: %s: material [%s] not found, it stays as it is", effect, material ? material : "");
  return false;
}

}  // namespace effects
