#include "archive/DataArchive.h"

#include <OgreArchive.h>
#include <OgreException.h>

const Ogre::String& CDataArchiveFactory::getType() const {
  static const Ogre::String type = "Data";
  return type;
}

Ogre::Archive* CDataArchiveFactory::createInstance(const Ogre::String& name, bool) {
  OGRE_EXCEPT(Ogre::Exception::ERR_NOT_IMPLEMENTED, "Data archives are not available yet: " + name,
              "CDataArchiveFactory::createInstance");
}

void CDataArchiveFactory::destroyInstance(Ogre::Archive* archive) { delete archive; }
