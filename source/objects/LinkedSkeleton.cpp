#include "objects/LinkedSkeleton.h"

#include "base/Log.h"

#include <OgreAnimation.h>
#include <OgreBone.h>
#include <OgreEntity.h>
#include <OgreException.h>
#include <OgreResourceGroupManager.h>
#include <OgreSkeleton.h>
#include <OgreSkeletonInstance.h>
#include <OgreSkeletonManager.h>

namespace skel {

bool linkAnimations(Ogre::Skeleton* skeleton, const std::string& file, Ogre::Real scale) {
  if (!skeleton) return false;
  Ogre::SkeletonPtr linked;
  try {
    // An entity's skeleton instance answers an empty group: look the file up in every group then.
    std::string group = skeleton->getGroup();
    if (group.empty()) group = Ogre::ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME;
    auto& manager = Ogre::SkeletonManager::getSingleton();
    linked = manager.getByName(file, group);
    if (!linked) linked = Ogre::static_pointer_cast<Ogre::Skeleton>(manager.load(file, group));
    else linked->load();
  } catch (const Ogre::Exception& e) {
    printLog("\nWARNING: Can't load skeleton %s: %s", file.c_str(), e.getDescription().c_str());
    return false;
  } catch (const std::bad_alloc&) {
    printLog("\nWARNING: Can't load skeleton %s: not enough memory for what the file claims", file.c_str());
    return false;
  }
  if (!linked) {
    printLog("\nWARNING: Can't load skeleton %s", file.c_str());
    return false;
  }
  // The engine applies a linked animation by bone handle and does not check the handle:
  // a file made for a skeleton with more bones would pose bones that are not there.
  for (unsigned short i = 0; i < linked->getNumAnimations(); ++i) {
    const Ogre::Animation* animation = linked->getAnimation(i);
    for (const auto& track : animation->_getNodeTrackList()) {
      if (track.first >= skeleton->getNumBones()) {
        printLog("\nERROR: Can't link skeleton %s to %s: its animation '%s' moves bone %u, which %s lacks",
                 file.c_str(), skeleton->getName().c_str(), animation->getName().c_str(),
                 static_cast<unsigned>(track.first), skeleton->getName().c_str());
        return false;
      }
    }
  }
  skeleton->addLinkedSkeletonAnimationSource(file, scale);
  // Fill in the pointer the engine leaves empty.
  for (const auto& source : skeleton->getLinkedSkeletonAnimationSources()) {
    if (source.skeletonName == file && !source.pSkeleton)
      const_cast<Ogre::LinkedSkeletonAnimationSource&>(source).pSkeleton = linked;
  }
  return true;
}

bool linkAnimations(Ogre::Entity* entity, const std::string& file, Ogre::Real scale) {
  if (!entity || !entity->hasSkeleton()) return false;
  if (!linkAnimations(entity->getSkeleton(), file, scale)) return false;
  entity->refreshAvailableAnimationState();
  return true;
}

void unlinkAll(Ogre::Skeleton* skeleton) {
  if (skeleton) skeleton->removeAllLinkedSkeletonAnimationSources();
}

std::vector<std::string> linkedFiles(const Ogre::Skeleton* skeleton) {
  std::vector<std::string> files;
  if (!skeleton) return files;
  for (const auto& source : skeleton->getLinkedSkeletonAnimationSources()) files.push_back(source.skeletonName);
  return files;
}

Ogre::Skeleton* linkedSkeleton(const Ogre::Skeleton* skeleton, const std::string& file) {
  if (!skeleton) return nullptr;
  for (const auto& source : skeleton->getLinkedSkeletonAnimationSources())
    if (source.skeletonName == file) return source.pSkeleton.get();
  return nullptr;
}

void blendTowardBindingPose(Ogre::Bone* bone, const Ogre::Bone* from, Ogre::Real weight, bool take, bool linear) {
  if (take) {
    bone->setPosition(from->getInitialPosition());
    bone->setOrientation(from->getInitialOrientation());
    return;
  }
  const Ogre::Vector3 p = bone->getInitialPosition();
  bone->setPosition(p + (from->getInitialPosition() - p) * weight);
  const Ogre::Quaternion& q = bone->getInitialOrientation();
  bone->setOrientation(linear ? Ogre::Quaternion::nlerp(weight, q, from->getInitialOrientation(), true)
                              : Ogre::Quaternion::Slerp(weight, q, from->getInitialOrientation(), true));
}

}  // namespace skel
