// The archive type "Data": a directory of named entries followed by raw or packed blobs.
#pragma once

#include <OgreArchiveFactory.h>

class CDataArchiveFactory : public Ogre::ArchiveFactory {
 public:
  ~CDataArchiveFactory() override = default;
  const Ogre::String& getType() const override;
  Ogre::Archive* createInstance(const Ogre::String& name, bool readOnly) override;
  void destroyInstance(Ogre::Archive* archive) override;
};
