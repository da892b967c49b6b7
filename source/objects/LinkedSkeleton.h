// Linking the animations of other skeleton files into an entity's skeleton.
//
// Ogre 1.12.10 leaves the skeleton pointer of a linked animation source empty after
// Skeleton::addLinkedSkeletonAnimationSource, so the entity gets no animation states for it.
// These helpers load the linked file themselves and set the pointer. Linked sources live on
// the shared skeleton: every entity of the same mesh sees them.
#pragma once

#include <OgrePrerequisites.h>

#include <string>
#include <vector>

namespace skel {

// Whether `file` is the skeleton file of the entity's mesh itself (byte for byte; a name in
// another case is another resource to Ogre, a copy of the file, and links like any other).
bool isOwnSkeleton(const Ogre::Entity* entity, const std::string& file);

// Links every animation of `file` into `skeleton` with the given scale. Returns false (with a
// log line) when the file cannot be loaded, is the skeleton's own or links back to it;
// linking a file twice keeps the first link.
bool linkAnimations(Ogre::Skeleton* skeleton, const std::string& file, Ogre::Real scale = 1.0f);

// Links into the entity's skeleton and refreshes the entity's animation states.
bool linkAnimations(Ogre::Entity* entity, const std::string& file, Ogre::Real scale = 1.0f);

// Drops every linked source of `skeleton`.
void unlinkAll(Ogre::Skeleton* skeleton);

// The linked skeleton files of `skeleton`, in link order.
std::vector<std::string> linkedFiles(const Ogre::Skeleton* skeleton);

// The linked skeleton itself (loaded), or null.
Ogre::Skeleton* linkedSkeleton(const Ogre::Skeleton* skeleton, const std::string& file);

// One bone's step of a binding-pose blend toward `from`'s binding pose: with `take` the bone
// takes that pose; otherwise it moves by `weight` from its present binding pose, along the
// shortest path, turning by spherical interpolation or, with `linear`, by normalised linear
// interpolation. The caller makes the result the new binding pose.
void blendTowardBindingPose(Ogre::Bone* bone, const Ogre::Bone* from, Ogre::Real weight, bool take, bool linear);

}  // namespace skel
