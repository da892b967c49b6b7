#include "objects/LinkedSkeleton.h"

#include "base/Log.h"

#include <OgreAnimation.h>
#include <OgreBone.h>
#include <OgreEntity.h>
#include <OgreException.h>
#include <OgreMesh.h>
#include <OgreResourceGroupManager.h>
#include <OgreSkeleton.h>
#include <OgreSkeletonInstance.h>
#include <OgreSkeletonManager.h>

namespace skel {

namespace {

// Whether `from`, or a skeleton linked into it (at any depth), is the resource `target`. Ogre
// refreshes a skeleton's animation states through its linked sources, so a skeleton that
// reaches itself that way recurses without end.
bool reaches(const Ogre::Skeleton* from, Ogre::ResourceHandle target, int depth = 0) {
  if (!from) return false;
  if (from->getHandle() == target) return true;
  if (depth > 32) return true;  // a chain this long is a loop in all but name
  for (const auto& source : from->getLinkedSkeletonAnimationSources())
    if (reaches(source.pSkeleton.get(), target, depth + 1)) return true;
  return false;
}

// The name and handle of the skeleton resource: an entity's skeleton instance answers them
// for the mesh's skeleton, but only when asked as an instance (Resource's are not virtual).
const std::string& resourceName(const Ogre::Skeleton* skeleton) {
  if (auto* instance = dynamic_cast<const Ogre::SkeletonInstance*>(skeleton)) return instance->getName();
  return skeleton->getName();
}

Ogre::ResourceHandle resourceHandle(const Ogre::Skeleton* skeleton) {
  if (auto* instance = dynamic_cast<const Ogre::SkeletonInstance*>(skeleton)) return instance->getHandle();
  return skeleton->getHandle();
}

}  // namespace

bool isOwnSkeleton(const Ogre::Entity* entity, const std::string& file) {
  return entity && entity->hasSkeleton() && entity->getMesh()->getSkeletonName() == file;
}

namespace {

// Links `file` into `skeleton`, whose resource (the mesh's skeleton, for an entity's instance)
// has the name `ownName` and the handle `ownHandle`.
bool link(Ogre::Skeleton* skeleton, const std::string& ownName, Ogre::ResourceHandle ownHandle, const std::string& file,
          Ogre::Real scale) {
  if (ownName == file) {
    printLog("\nWARNING: Skeleton %s is the entity's own: its animations are there without a link", file.c_str());
    return false;
  }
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
  const std::string& name = ownName;
  if (reaches(linked.get(), ownHandle)) {
    printLog("\nERROR: Can't link skeleton %s to %s: it links %s back", file.c_str(), name.c_str(), name.c_str());
    return false;
  }
  // The engine applies a linked animation by bone handle and does not check the handle:
  // a file made for a skeleton with more bones would pose bones that are not there.
  for (unsigned short i = 0; i < linked->getNumAnimations(); ++i) {
    const Ogre::Animation* animation = linked->getAnimation(i);
    for (const auto& track : animation->_getNodeTrackList()) {
      if (track.first >= skeleton->getNumBones()) {
        printLog("\nERROR: Can't link skeleton %s to %s: its animation '%s' moves bone %u, which %s lacks",
                 file.c_str(), name.c_str(), animation->getName().c_str(), static_cast<unsigned>(track.first),
                 name.c_str());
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

}  // namespace

bool linkAnimations(Ogre::Skeleton* skeleton, const std::string& file, Ogre::Real scale) {
  if (!skeleton) return false;
  return link(skeleton, resourceName(skeleton), resourceHandle(skeleton), file, scale);
}

bool linkAnimations(Ogre::Entity* entity, const std::string& file, Ogre::Real scale) {
  if (!entity || !entity->hasSkeleton()) return false;
  const Ogre::Mesh* mesh = entity->getMesh().get();
  if (!link(entity->getSkeleton(), mesh->getSkeletonName(), mesh->getSkeleton()->getHandle(), file, scale))
    return false;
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
