/*
 * Starts skeletal animations on game objects named by handle and passes points on to animatable
 * objects. The linked-file start and the glide both rebuild the entity's animation states first
 * and then hand over to startAnimation, which records state, loop count, notify target and time on
 * the object. Rebuilding destroys the old state objects, so each pointer to them has to be cleared
 * or rebound within the same call.
 */
#include "services/AnimationServices.h"

#include "base/Log.h"
#include "objects/AnimatableObject.h"
#include "objects/LinkedSkeleton.h"
#include "objects/ObjectLookup.h"
#include "services/ObjectServices.h"

#include <OgreAnimation.h>
#include <OgreAnimationState.h>
#include <OgreAnimationTrack.h>
#include <OgreBone.h>
#include <OgreEntity.h>
#include <OgreKeyFrame.h>
#include <OgreMath.h>
#include <OgreMatrix3.h>
#include <OgreMesh.h>
#include <OgreSceneNode.h>
#include <OgreSkeletonInstance.h>

#include <cmath>

namespace {

const char* const kInterpolateAnimation = "InterpolateAnimation";
constexpr int kGlideKeys = 32;

// Null both for a handle without an object and for an object of another kind, so callers need a
// single test.
CAnimatableObject* animatable(OBJECT_HANDLE h) { return dynamic_cast<CAnimatableObject*>(serviceObject(h)); }

// Writes to the state before it forgets it, so it has to run while the entity still holds that
// state.
void stopLinkedAnimation(CGameObject* o) {
  if (!o->linkedAnimation) return;
  printLog("\nstopping ani");
  o->linkedAnimation->setEnabled(false);
  o->linkedAnimation->setLoop(false);
  o->linkedAnimation = nullptr;
}

// The entity's states are gone: an animatable object must not keep pointing at them.
void statesRebuilt(CGameObject* o) {
  if (auto* a = dynamic_cast<CAnimatableObject*>(o)) a->rebindStates();
}

}  // namespace

std::int32_t AnimationServices::startAnimation(OBJECT_HANDLE h, const char* name, int loops,
                                               OBJECT_HANDLE notifyTarget) {
  CGameObject* o = serviceObject(h);
  if (!o) return 0;
  // Comes before the entity and name checks: a call with a null name still stops the current
  // animation.
  stopLinkedAnimation(o);
  if (!o->entity || !name) return 0;
  // If this throws for an unknown name, the earlier animation is already stopped and
  // linkedAnimation is null.
  Ogre::AnimationState* state = o->entity->getAnimationState(name);
  state->setEnabled(true);
  // The engine's own looping stays off; the requested number of plays goes to the object's loops
  // field instead.
  state->setLoop(false);
  state->setWeight(1.0f);
  state->setTimePosition(0.00001f);
  o->linkedAnimation = state;
  o->loops = loops;
  o->notifyTarget = serviceObject(notifyTarget);
  o->animTime = 0.0f;
  return animationEndValue(o);
}

std::int32_t AnimationServices::startLinkedAnimation(OBJECT_HANDLE h, const char* skeletonFile, const char* name,
                                                     int loops, OBJECT_HANDLE notifyTarget) {
  CGameObject* o = serviceObject(h);
  if (!o) return 0;
  // Has to precede the removal of the states below, or it would write through a dangling
  // linkedAnimation.
  stopLinkedAnimation(o);
  if (!o->entity) return 0;
  Ogre::Entity* entity = o->entity;
  if (!entity->hasSkeleton()) {
    printLog("\nERROR: startLinkedAnimation failed! Entity %s has no skeleton!", o->nodeName().c_str());
    return 0;
  }
  Ogre::SkeletonInstance* skeleton = entity->getSkeleton();
  // From here the earlier states are gone, so a later return of 0 leaves the object with no linked
  // animation playing.
  if (entity->getAllAnimationStates()) entity->getAllAnimationStates()->removeAllAnimationStates();
  skel::unlinkAll(skeleton);
  statesRebuilt(o);
  printLog("\ngetNumAnimations=%d", static_cast<int>(entity->getMesh()->getSkeleton()->getNumAnimations()));
  const std::string file = skeletonFile ? skeletonFile : "";
  if (entity->getMesh()->getSkeletonName() == file) {
    printLog("\nerror, skeleton names are equal");
    return 0;
  }
  if (!skel::linkAnimations(entity, file, 1.0f)) return 0;
  // Rebinds a second time, so that an animatable object refers to the states as they stand after
  // the linking.
  statesRebuilt(o);
  copySkeletonPose(skeleton, skel::linkedSkeleton(skeleton, file));
  printLog("\nPlay linked anim: skel:[%s][%s]", file.c_str(), name ? name : "");
  return startAnimation(h, name, loops, notifyTarget);
}

void AnimationServices::startInterpolateAnimation(OBJECT_HANDLE rig, OBJECT_HANDLE from, OBJECT_HANDLE to,
                                                  float length, int loops, OBJECT_HANDLE notifyTarget) {
  CGameObject* r = serviceObject(rig);
  CGameObject* b = serviceObject(from);
  CGameObject* e = serviceObject(to);
  if (!r || !b || !e || !b->node || !e->node) return;
  r->linkedAnimation = nullptr;  // its state goes with the others below
  Ogre::Entity* entity = r->entity;
  if (!entity || !entity->hasSkeleton()) {
    printLog("\nERROR: startInterpolateAnimation failed! Entity of %s has no skeleton!", r->nodeName().c_str());
    return;
  }
  if (entity->getAllAnimationStates()) entity->getAllAnimationStates()->removeAllAnimationStates();
  // The glide always starts from a skeleton without an earlier glide and without linked files.
  Ogre::Skeleton* master = entity->getMesh()->getSkeleton().get();
  // The mesh's skeleton is shared by the entities of that mesh and keeps the animation of an
  // earlier glide. That one has to go first, because createAnimation throws on a name already in
  // use. The loop ends right after the removal, which shifts the indices.
  for (unsigned short i = 0; i < master->getNumAnimations(); ++i) {
    if (master->getAnimation(i)->getName() == kInterpolateAnimation) {
      master->removeAnimation(kInterpolateAnimation);
      break;
    }
  }
  skel::unlinkAll(master);
  statesRebuilt(r);

  const Ogre::Vector3 pB = b->node->getPosition();
  const Ogre::Vector3 pE = e->node->getPosition();
  const Ogre::Quaternion qB = b->node->getOrientation();
  const Ogre::Quaternion qE = e->node->getOrientation();
  // The cosine of the angle between the two x axes, so a wider turn takes longer. With length 2,
  // equal directions (d = 1) give 1 second, a right angle (d = 0) gives 2 and opposite directions
  // (d = -1) give 3.
  const float d = (qB * Ogre::Vector3::UNIT_X).dotProduct(qE * Ogre::Vector3::UNIT_X);
  const float glideLength = length * (1.0f - d / 2.0f);

  Ogre::Animation* anim = master->createAnimation(kInterpolateAnimation, glideLength);
  Ogre::Bone* bone = entity->getSkeleton()->getBone(static_cast<unsigned short>(0));
  // Node keys are applied on top of the bone's initial state. With zero and identity stored there,
  // the keys can hold the node transforms unchanged.
  bone->setPosition(Ogre::Vector3::ZERO);
  bone->setOrientation(Ogre::Quaternion::IDENTITY);
  bone->setInitialState();
  Ogre::NodeAnimationTrack* track = anim->createNodeTrack(0, master->getBone(static_cast<unsigned short>(0)));
  for (int i = 0; i < kGlideKeys; ++i) {
    // Half a cosine wave: i = 0 gives 0, i = 8 about 0.146, i = 16 gives 0.5 and i = 31 about
    // 0.998, so the keys lie closer together near both ends. The product with the floating-point
    // PI is formed first, which avoids an integer division.
    const float w = (1.0f - std::cos(Ogre::Math::PI * i / kGlideKeys)) / 2.0f;
    Ogre::TransformKeyFrame* key = track->createNodeKeyFrame(glideLength * i / kGlideKeys);
    // The last argument selects the shorter way round, since a quaternion and its negative stand
    // for the same orientation.
    key->setRotation(Ogre::Quaternion::Slerp(w, qB, qE, true));
    key->setTranslate(pB * (1.0f - w) + pE * w);
  }
  // The loop stops at 31/32 of the length; this key closes the track at the exact end transform.
  Ogre::TransformKeyFrame* last = track->createNodeKeyFrame(glideLength);
  last->setTranslate(pE);
  last->setRotation(qE);
  // Placed after setInitialState, so the live bone already stands at the start while its initial
  // state remains identity.
  bone->setPosition(pB);
  bone->setOrientation(qB);
  anim->setInterpolationMode(Ogre::Animation::IM_LINEAR);
  anim->setRotationInterpolationMode(Ogre::Animation::RIM_LINEAR);

  // Gives the entity a state for the new animation; without it the lookup in startAnimation would
  // throw.
  entity->refreshAvailableAnimationState();
  statesRebuilt(r);
  r->animTime = 0.0f;
  startAnimation(rig, kInterpolateAnimation, loops, notifyTarget);
}

void AnimationServices::setObjAnimTime(OBJECT_HANDLE h, float time) {
  if (CGameObject* o = serviceObject(h)) o->setAnimTime(time);
}

void AnimationServices::setObjAnimSpeed(OBJECT_HANDLE h, int speed) {
  CGameObject* o = serviceObject(h);
  if (!o) return;
  // The float divisor keeps the fraction: 1500 becomes 1.5 and 250 becomes 0.25.
  o->animSpeed = speed / 1000.0f;
  o->easing[0] = 0.0f;
  o->easing[1] = 1.0f;
  o->easing[2] = 0.0f;
  o->easing[3] = 0.0f;
}

void AnimationServices::animObjStart(OBJECT_HANDLE h) {
  if (CAnimatableObject* a = animatable(h)) a->start();
}

void AnimationServices::animObjClear(OBJECT_HANDLE h) {
  if (CAnimatableObject* a = animatable(h)) a->reset();
}

void AnimationServices::animObjNextPoint(OBJECT_HANDLE h) {
  if (CAnimatableObject* a = animatable(h)) a->nextPoint(false);
}

void AnimationServices::animObjAddPoint(OBJECT_HANDLE h, const char* name, int plays, OBJECT_HANDLE notifyTarget,
                                        int notifyParam) {
  if (CAnimatableObject* a = animatable(h)) a->addPoint(plays, name ? name : "", 1000, notifyTarget, notifyParam);
}

void AnimationServices::animObjAddBlendPoint(OBJECT_HANDLE h, const char* bodyName, int plays, const char* lipName,
                                             int soundId, OBJECT_HANDLE notifyTarget, int notifyParam) {
  CGameObject* o = serviceObject(h);
  const char* fault = nullptr;
  // The tests run from handle to node to entity, and the first failure sets the message. The
  // lookup by node must lead back to this same object, otherwise the node counts as not valid.
  if (!o)
    fault = "\nERROR: * * * Object not found! * * *";
  else if (!o->node || findObjectByNode(o->node) != o)
    fault = "\nERROR: * * * Object node not valid! * * *";
  else if (!o->entity)
    fault = "\nERROR: * * * No entity! * * *";
  if (fault) {
    printLog("%s", fault);
    printLog("\nERROR: * * * For some reason object 0x%X is not valid! * * *", static_cast<unsigned>(h));
    return;
  }
  // A valid object that is not animatable, or a null lip name, ends here without a log line.
  auto* a = dynamic_cast<CAnimatableObject*>(o);
  if (!a || !lipName) return;
  a->addPoint2(plays, bodyName, 1000, lipName, soundId, notifyTarget, notifyParam);
}

void AnimationServices::animObjAddMovePoint(OBJECT_HANDLE h, const char* name, vec3 position, vec3 angles, int turn,
                                            int move, OBJECT_HANDLE notifyTarget, int notifyParam) {
  CAnimatableObject* a = animatable(h);
  if (!a) return;
  Ogre::Matrix3 m;
  m.FromEulerAnglesXYZ(Ogre::Degree(angles.x), Ogre::Degree(angles.y), Ogre::Degree(angles.z));
  // addPointAt takes move before turn, the reverse of this service's own parameter order.
  a->addPointAt(Ogre::Vector3(position.x, position.y, position.z), Ogre::Quaternion(m), name ? name : "", move, turn,
                notifyTarget, notifyParam);
}
