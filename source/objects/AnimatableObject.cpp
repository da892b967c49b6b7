/*
 * Plays skeletal animations on a game object along a list of points and moves its scene node
 * between them. The order of calls matters: initSkeleton needs the entity, addAnimation needs the
 * skeleton, and points name animations added before. After start, update moves and turns the node,
 * then advances and mixes the animations. Both steps can pass to the next point, and they share
 * currentPoint, the turn state and the animation weights. Those weights also drive
 * blendBindingPose, which shifts the bones toward the binding poses of the linked skeletons.
 */
#include "objects/AnimatableObject.h"

#include "base/Log.h"
#include "objects/LinkedSkeleton.h"
#include "objects/MessageQueue.h"
#include "sound/SfxCore.h"

#include <OgreAnimation.h>
#include <OgreAnimationState.h>
#include <OgreBone.h>
#include <OgreEntity.h>
#include <OgreFrameListener.h>
#include <OgreMesh.h>
#include <OgreSceneNode.h>
#include <OgreSkeletonInstance.h>

#include <algorithm>
#include <cmath>

namespace {

// A bone whose name holds one of these moves with the mouth (in effect, every "rot" bone).
const char* const kLipBoneTexts[] = {"rot", "rot_01", "rot_02", "rot_03", "rot_04", "rot_05"};

bool isLipBone(const std::string& name) {
  for (const char* text : kLipBoneTexts)
    if (name.find(text) != std::string::npos) return true;
  return false;
}

const char* const kErrorBanner = "\nERROR: !!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!";

}  // namespace

CAnimatableObject::CAnimatableObject() { initHandle(); }

CAnimatableObject::CAnimatableObject(const std::string& scriptName) : CGameObject(scriptName) { initHandle(); }

CAnimatableObject::~CAnimatableObject() {
  printLog("\nAnim object destructor!");
  // The states belong to the entity, the bones to its skeleton: nothing of the engine is touched.
  mPointList.clear();
  animations.clear();
  boneGroups.clear();
}

void CAnimatableObject::initHandle() {
  setKind(KIND_ANIMATABLE);
  skeleton = nullptr;
  currentPoint = mLoop = running = turning = 0;
  turnProgress = 0.0f;
  mPointList.reserve(20);
  animations.reserve(20);
}

// ---------------------------------------------------------------------------------
// Skeleton and animations

void CAnimatableObject::initSkeleton() {
  // Once a skeleton is found, later calls change nothing; without one the object may try again.
  // noSkeletonTold is shared with addAnimation, so the error is printed once.
  if (skeleton) return;
  if (!entity || !entity->hasSkeleton()) {
    if (!noSkeletonTold) printLog("\nERROR: animatable object '%s' has no skeleton!", nodeName().c_str());
    noSkeletonTold = true;
    return;
  }
  skeleton = entity->getSkeleton();
  skeletonEntity = entity;
  // The skeleton is the mesh's and shared by every entity of it: only an object that has it to
  // itself starts from a skeleton without links, so that another object's animations keep theirs.
  bool shared = false;
  const Ogre::Skeleton* master = entity->getMesh()->getSkeleton().get();
  for (int i = 0; i < g_objects.count() && !shared; ++i) {
    const CGameObject* o = g_objects.at(i);
    shared = o && o != this && o->entity && o->entity->hasSkeleton() && o->entity->getMesh()->getSkeleton().get() == master;
  }
  if (!shared) skel::unlinkAll(skeleton);
  // Cumulative mode adds the weighted animations up without scaling them, so keeping the Body
  // weights at a sum of 1 falls to normaliseBodyWeight.
  skeleton->setBlendMode(Ogre::ANIMBLEND_CUMULATIVE);
  buildBoneGroups();
}

// The groups are indexed by layer number, so Body and Lip have to be pushed in the order of
// kBodyLayer and kLipLayer. Each bone lands in exactly one group.
void CAnimatableObject::buildBoneGroups() {
  boneGroups.clear();
  boneGroups.push_back({"Body", kBodyLayer, {}});
  boneGroups.push_back({"Lip", kLipLayer, {}});
  for (Ogre::Bone* bone : skeleton->getBones())
    boneGroups[isLipBone(bone->getName()) ? kLipLayer : kBodyLayer].bones.push_back(bone);
}

bool CAnimatableObject::isBoneInGroup(const std::string& boneName, int layer) const {
  if (layer < 0 || layer >= static_cast<int>(boneGroups.size())) return false;
  for (const Ogre::Bone* bone : boneGroups[layer].bones)
    if (bone->getName() == boneName) return true;
  return false;
}

// The entity's state of an animation moves only the bones of the entry's layer group. The
// animation itself belongs to the linked file and is shared by every entity that links it, so
// the other bones are masked out on this entity's state rather than cut from the animation.
void CAnimatableObject::setLayerMask(CAnimStateEntry& entry) {
  if (!entry.state || !skeleton) return;
  const size_t bones = skeleton->getNumBones();
  entry.state->createBlendMask(bones, 0.0f);
  for (Ogre::Bone* bone : skeleton->getBones())
    entry.state->setBlendMaskEntry(bone->getHandle(), isBoneInGroup(bone->getName(), entry.layer) ? 1.0f : 0.0f);
}

// Compares just the first animation of each linked skeleton. An empty result also covers
// animations of the mesh's own skeleton, and callers then leave the state without a layer mask.
std::string CAnimatableObject::findLinkedAnimation(const std::string& name) const {
  for (const std::string& file : linkedFiles) {
    const Ogre::Skeleton* linked = skel::linkedSkeleton(skeleton, file);
    if (linked && linked->getNumAnimations() > 0 && linked->getAnimation(0)->getName() == name) return file;
  }
  return std::string();
}

// Returns the index of the new entry, or -1. Points store that index, so entries must not be
// removed or reordered while points exist.
int CAnimatableObject::addAnimation(const std::string& name, const std::string& skeletonFile, float moveSpeed,
                                    float blendPercent, float blendSpeed, int layer) {
  if (!skeleton) {
    if (!noSkeletonTold)
      printLog("\nERROR: Can't add animation '%s' to the object '%s': it has no skeleton!", name.c_str(),
               nodeName().c_str());
    noSkeletonTold = true;
    return -1;
  }
  Ogre::Entity* const skinned = skeletonEntity;
  // The skeleton's own file is not linked (it would link the skeleton into itself): the
  // animation is looked up among those the skeleton has.
  const bool own = skel::isOwnSkeleton(skinned, skeletonFile);
  if (!skel::linkAnimations(skinned, skeletonFile, 1.0f) && !own) return -1;
  if (!skinned->hasAnimationState(name)) {
    printLog("\nERROR: Can't add animation '%s' to the object '%s': no such animation in '%s'!", name.c_str(),
             nodeName().c_str(), skeletonFile.c_str());
    return -1;  // the file takes no part in the binding pose either
  }
  // Each file is kept once; a second copy would make blendBindingPose apply its pose twice.
  if (!own && std::find(linkedFiles.begin(), linkedFiles.end(), skeletonFile) == linkedFiles.end())
    linkedFiles.push_back(skeletonFile);
  // Animations are found by name over every file linked to the mesh's skeleton, the files of
  // other objects of the mesh included: the first file that has the name plays for all of them.
  const Ogre::LinkedSkeletonAnimationSource* source = nullptr;
  if (skeleton->_getAnimationImpl(name, &source) && source && source->skeletonName != skeletonFile)
    printLog("\nWARNING: animation '%s' of '%s' on the object '%s' plays from '%s', linked to the same skeleton before",
             name.c_str(), skeletonFile.c_str(), nodeName().c_str(), source->skeletonName.c_str());
  CAnimStateEntry e;
  e.state = skinned->getAnimationState(name);
  e.state->setEnabled(true);
  // Looping is off because blendLayers wraps the time itself and counts the plays as it does so.
  // The state is enabled from the start, and a weight of 0 keeps it without effect.
  e.state->setLoop(false);
  e.state->setWeight(0.0f);
  e.state->setTimePosition(0.0f);
  e.name = name;
  e.moveSpeed = moveSpeed;
  e.blendSpeed = blendSpeed;
  e.layer = layer;
  const float length = e.state->getLength();
  // Seconds before the end at which the crossfade starts, at most half the length: 2 s at 25
  // percent give 0.5 s, at 80 percent 1 s instead of 1.6. With 0, blendLayers cuts over instead of
  // fading.
  e.blendTime = std::min(length * blendPercent / 100.0f, length * 0.5f);
  if (!findLinkedAnimation(name).empty()) setLayerMask(e);
  animations.push_back(e);
  return static_cast<int>(animations.size()) - 1;
}

int CAnimatableObject::findAnimation(const std::string& name) {
  for (size_t i = 0; i < animations.size(); ++i)
    if (animations[i].name == name) return static_cast<int>(i);
  printLog("%s", kErrorBanner);
  printLog("\nERROR: Can't find animation '%s' on the object '%s'", name.c_str(), nodeName().c_str());
  printLog("%s", kErrorBanner);
  return -1;
}

// Fetches the state pointers anew by name. An entry whose state is gone stays in the list with a
// null state, so that the indices held by points remain right.
void CAnimatableObject::rebindStates() {
  Ogre::Entity* const skinned = skeletonEntity;
  for (CAnimStateEntry& e : animations) {
    e.state = skinned && skinned->hasAnimationState(e.name) ? skinned->getAnimationState(e.name) : nullptr;
    if (!e.state) continue;
    e.state->setLoop(false);
    if (!findLinkedAnimation(e.name).empty()) setLayerMask(e);
  }
  // Files that are no longer linked take no part in the binding pose.
  linkedFiles.erase(std::remove_if(linkedFiles.begin(), linkedFiles.end(),
                                   [this](const std::string& f) { return !skel::linkedSkeleton(skeleton, f); }),
                    linkedFiles.end());
}

// ---------------------------------------------------------------------------------
// Points

CAnimLayerEntry* CAnimatableObject::findLayerEntry(CAnimPoint& p, int layer) {
  for (CAnimLayerEntry& e : p.layers)
    if (e.layer == layer) return &e;
  return nullptr;
}

int CAnimatableObject::animIndexFor(const std::string& name, int layer) {
  // A name of one character or none means "as before": the index comes from the last point added,
  // and is -1 if there is no point or it lacks the layer.
  if (name.size() > 1) return findAnimation(name);
  if (mPointList.empty()) return -1;
  const CAnimLayerEntry* e = findLayerEntry(mPointList.back(), layer);
  return e ? e->animIndex : -1;
}

namespace {

CAnimPoint pointHere(const Ogre::SceneNode* node, OBJECT_HANDLE target, int param) {
  CAnimPoint p;
  if (node) {
    p.position = p.startPosition = node->getPosition();
    p.orientation = node->getOrientation();
  }
  p.notifyTarget = target;
  p.notifyParam = param;
  return p;
}

CAnimLayerEntry layerEntry(int index, int loops, int layer, int soundId) {
  CAnimLayerEntry e;
  e.animIndex = index;
  // loops keeps the number asked for, loopsLeft is counted down by blendLayers and refilled by
  // activatePoint. A count of -1 just moves further from 0, so the animation repeats until
  // something else ends the point.
  e.loops = e.loopsLeft = loops;
  e.layer = layer;
  e.soundId = soundId;
  return e;
}

}  // namespace

void CAnimatableObject::addPoint(int plays, const std::string& name, int, OBJECT_HANDLE notifyTarget,
                                 int notifyParam) {
  CAnimPoint p = pointHere(node, notifyTarget, notifyParam);
  const int index = findAnimation(name);
  if (index >= 0) p.layers.push_back(layerEntry(index, plays, animations[index].layer, 0));
  mPointList.push_back(p);
}

void CAnimatableObject::addPoint2(int plays, const char* bodyName, int, const char* lipName, int soundId,
                                  OBJECT_HANDLE notifyTarget, int notifyParam) {
  CAnimPoint p = pointHere(node, notifyTarget, notifyParam);
  // A null name leaves its layer out. Both lookups come before the push, while the back of the
  // list is still the previous point that animIndexFor may copy from.
  const int body = bodyName ? animIndexFor(bodyName, kBodyLayer) : -1;
  const int lip = lipName ? animIndexFor(lipName, kLipLayer) : -1;
  if (body >= 0) p.layers.push_back(layerEntry(body, plays, kBodyLayer, 0));
  if (lip >= 0) p.layers.push_back(layerEntry(lip, plays, kLipLayer, soundId));
  mPointList.push_back(p);
}

void CAnimatableObject::addPointAt(const Ogre::Vector3& position, const Ogre::Quaternion& orientation,
                                   const std::string& name, int moves, int turnAtArrival, OBJECT_HANDLE notifyTarget,
                                   int notifyParam) {
  CAnimPoint p;
  p.position = p.startPosition = position;
  p.orientation = orientation;
  p.moves = moves;
  p.turnAtArrival = turnAtArrival;
  p.notifyTarget = notifyTarget;
  p.notifyParam = notifyParam;
  const int index = findAnimation(name);
  if (index >= 0) {
    p.moveSpeed = animations[index].moveSpeed;
    p.layers.push_back(layerEntry(index, -1, animations[index].layer, 0));
  }
  mPointList.push_back(p);
}

void CAnimatableObject::reset() {
  currentPoint = 0;
  mPointList.clear();
  running = mLoop = turning = 0;
  turnProgress = rotSpeed = 0.0f;
  turnGoal = turnFrom = Ogre::Quaternion::IDENTITY;
  // The points go, the animations stay: they are silenced and rewound, so new points can refer to
  // them by the same indices.
  for (CAnimStateEntry& a : animations) {
    a.fadeStep = 0.0f;
    a.fadeMode = a.active = 0;
    a.elapsed = 0.0f;
    if (!a.state) continue;
    a.state->setEnabled(true);
    a.state->setLoop(false);
    a.state->setWeight(0.0f);
    a.state->setTimePosition(0.0f);
  }
}

void CAnimatableObject::start() {
  if (mPointList.empty()) {
    printLog(
        "\n!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!! Error: CAnimatableObject::start(): mPointList is empty! anim obj: "
        "%s\n!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!\n",
        nodeName().c_str());
    return;
  }
  // A list cleared and refilled shorter than the point reached before starts from its beginning.
  if (currentPoint < 0 || currentPoint >= static_cast<int>(mPointList.size())) currentPoint = 0;
  // -1 stands for no previous point, which makes activatePoint keep each animation's time where it
  // is.
  activatePoint(mPointList[currentPoint], -1);
  blendBindingPose();
  running = 1;
}

// currentPoint must already be the index of p, as it is stored in each started animation.
// blendLayers compares it to count plays for the current point and not for an animation fading out
// of an earlier one.
void CAnimatableObject::activatePoint(CAnimPoint& p, int previousIndex) {
  CAnimPoint* previous =
      previousIndex >= 0 && previousIndex < static_cast<int>(mPointList.size()) ? &mPointList[previousIndex] : nullptr;
  for (CAnimLayerEntry& e : p.layers) {
    e.loopsLeft = e.loops;
    if (e.animIndex < 0 || e.animIndex >= static_cast<int>(animations.size())) continue;
    CAnimStateEntry& a = animations[e.animIndex];
    const CAnimLayerEntry* before = previous ? findLayerEntry(*previous, e.layer) : nullptr;
    if (a.state) {
      // An animation that the point before played in the same layer runs on without a jump; a
      // different one starts at 0.
      if (previous && !(before && before->animIndex == e.animIndex)) a.state->setTimePosition(0.0f);
      // The Lip weight is left alone, as blendLayers takes it from the sound level.
      if (e.layer != kLipLayer) a.state->setWeight(1.0f);
    }
    a.active = 1;
    a.pointIndex = currentPoint;
    a.elapsed = 0.0f;
  }
  if (p.moves) {
    p.startPosition = node ? node->getPosition() : p.position;
    const CAnimLayerEntry* body = findLayerEntry(p, kBodyLayer);
    // A speed of 0 keeps turnProgress at 0, and since moveToPoint scales each step by it, the node
    // then stays where it is.
    rotSpeed = body && body->animIndex >= 0 ? animations[body->animIndex].rotSpeed : 0.0f;
    turnToward(p.position);
  }
}

void CAnimatableObject::turnToward(const Ogre::Vector3& point) {
  if (!node) return;
  turning = 1;
  turnProgress = 0.0f;
  turnFrom = node->getOrientation();
  Ogre::Vector3 dir = point - node->getPosition();
  dir.normalise();
  // With z dropped the turn stays in the XY plane: from facing +X, a point at offset (0, 5, 3)
  // gives a direction along +Y and a quarter turn about Z. The length left below 1 does not
  // matter, as getRotationTo normalises its inputs.
  dir.z = 0.0f;
  const Ogre::Vector3 facing = turnFrom * Ogre::Vector3::UNIT_X;
  turnGoal = turnFrom * facing.getRotationTo(dir, Ogre::Vector3::UNIT_Z);
  turnGoal.normalise();
}

int CAnimatableObject::nextIndex() const {
  const int n = static_cast<int>(mPointList.size());
  if (n == 0) return 0;
  // Without the loop the result can be one past the end, so callers check it: of 3 points, index 2
  // gives 0 with the loop and 3 without.
  return mLoop ? (currentPoint + 1) % n : currentPoint + 1;
}

bool CAnimatableObject::advance() {
  const int last = static_cast<int>(mPointList.size()) - 1;
  if (last < 0 || (!mLoop && currentPoint >= last)) return false;
  currentPoint = nextIndex();
  return true;
}

void CAnimatableObject::advanceOrStop(int oldIndex) {
  if (advance())
    activatePoint(mPointList[currentPoint], oldIndex);
  else
    running = 0;
}

// True where the layer has to fade: at the end of the list, when either point lacks the layer, or
// when the animations differ. It compares from currentPoint, so it must be asked before the list
// advances.
bool CAnimatableObject::layerChanges(int layer, bool toLast) {
  const int last = static_cast<int>(mPointList.size()) - 1;
  if (!mLoop && currentPoint >= last) return true;
  const int otherIndex = toLast ? last : nextIndex();
  if (otherIndex < 0 || otherIndex > last) return true;
  const CAnimLayerEntry* here = findLayerEntry(mPointList[currentPoint], layer);
  const CAnimLayerEntry* there = findLayerEntry(mPointList[otherIndex], layer);
  if (!here || !there) return true;
  return here->animIndex != there->animIndex;
}

void CAnimatableObject::notifyPointReached(const CAnimPoint& p) {
  if (p.notifyTarget == 0) return;
  CMessage m;
  m.type = MSG_NOTIFY;
  m.target = g_objects.at(handleSlot(p.notifyTarget));  // an empty slot: no target, and the message is dropped
  m.sender = this;
  m.param = p.notifyParam;
  postMessage(m);
}

void CAnimatableObject::goToNextPoint(bool toLast) {
  // The notice is for the point being left, so it goes out before currentPoint changes. A jump to
  // the last point skips the ones between without notices.
  notifyPointReached(mPointList[currentPoint]);
  const int old = currentPoint;
  if (toLast) {
    currentPoint = static_cast<int>(mPointList.size()) - 1;
    activatePoint(mPointList[currentPoint], old);
  } else {
    advanceOrStop(old);
  }
}

CAnimStateEntry* CAnimatableObject::currentBody() {
  if (currentPoint < 0 || currentPoint >= static_cast<int>(mPointList.size())) return nullptr;
  const CAnimLayerEntry* e = findLayerEntry(mPointList[currentPoint], kBodyLayer);
  if (!e || e->animIndex < 0 || e->animIndex >= static_cast<int>(animations.size())) return nullptr;
  return &animations[e->animIndex];
}

// Leaves the current point early. Layers whose animation changes are set to fade first, because
// goToNextPoint moves currentPoint, on which the comparison depends. On the last point without a
// loop just the mouth is faded and the point stays.
void CAnimatableObject::nextPoint(bool toLast) {
  if (mPointList.empty()) return;
  if (currentPoint < 0 || currentPoint >= static_cast<int>(mPointList.size())) return;
  const int last = static_cast<int>(mPointList.size()) - 1;
  const bool goesOn = mLoop || currentPoint != last;
  CAnimPoint& p = mPointList[currentPoint];
  int highest = -1;
  for (const CAnimLayerEntry& e : p.layers) highest = std::max(highest, e.layer);
  for (int layer = 0; layer <= highest; ++layer) {
    CAnimLayerEntry* e = findLayerEntry(p, layer);
    if (!e || !layerChanges(layer, toLast) || e->animIndex < 0) continue;
    CAnimStateEntry& a = animations[e->animIndex];
    if (layer == kBodyLayer) {
      const int next = nextIndex();
      // Body fades out only if a Body animation follows to take over the weight.
      if (goesOn && next <= last && findLayerEntry(mPointList[next], kBodyLayer)) {
        a.fadeMode = 2;
        // Mode 2 changes the weight by fadeStep per second: a blendSpeed of 3 takes it from 1 to 0
        // in a third of a second.
        a.fadeStep = -a.blendSpeed;
      }
    } else if (layer == kLipLayer) {
      a.fadeMode = 2;
      a.fadeStep = -a.blendSpeed;
    }
  }
  if (goesOn) goToNextPoint(toLast);
}

// ---------------------------------------------------------------------------------
// The frame

void CAnimatableObject::update(const Ogre::FrameEvent& evt) {
  if (!running || mPointList.empty()) return;
  if (currentPoint < 0 || currentPoint >= static_cast<int>(mPointList.size())) return;
  const float dt = evt.timeSinceLastFrame;
  // The point at the start of the frame. moveToPoint may move currentPoint on, so blendLayers gets
  // this one for counting plays and looks the current one up itself.
  CAnimPoint& p = mPointList[currentPoint];
  moveToPoint(dt, p);
  blendLayers(dt, p);
}

void CAnimatableObject::moveToPoint(float dt, CAnimPoint& p) {
  if (!node) return;
  if (p.moves) {
    Ogre::Vector3 d = p.position - node->getPosition();
    const float dist = d.length();
    d.normalise();
    // The step grows with the turn: at moveSpeed 10 and a turnProgress of 0.5, a frame of 0.1 s
    // covers 0.5 units instead of 1.
    node->setPosition(node->getPosition() + d * p.moveSpeed * turnProgress * dt);
    // Arrival means closer than two full steps, measured before this frame's move: 2 units at the
    // same speed and frame time. The node is not snapped onto the point.
    if (dist < 2.0f * dt * p.moveSpeed) {
      // Has to come before advanceOrStop, after which currentBody would be the next point's
      // animation.
      if (CAnimStateEntry* body = currentBody()) {
        body->fadeMode = 2;
        body->fadeStep = -body->blendSpeed;
      }
      notifyPointReached(p);
      advanceOrStop(currentPoint);
      // Stands after advanceOrStop so that this turn replaces one that activatePoint has just
      // begun toward the next point.
      if (p.turnAtArrival) {
        turning = 1;
        turnProgress = 0.0f;
        turnGoal = p.orientation;
        turnFrom = node->getOrientation();
      }
    }
  }
  if (turning) {
    // turnProgress is the share of the turn done, so a rotSpeed of 2 completes it in half a
    // second. Stopping at exactly 1 lands the node on turnGoal.
    turnProgress += dt * rotSpeed;
    if (turnProgress > 1.0f) {
      turnProgress = 1.0f;
      turning = 0;
    }
    node->setOrientation(Ogre::Quaternion::Slerp(turnProgress, turnFrom, turnGoal, true));
  }
}

// Works through each active animation, including those still fading out of earlier points. Time
// comes first, as the end of a play, the fades and the mouth depend on it.
void CAnimatableObject::blendLayers(float dt, CAnimPoint& p) {
  bool changed = false;
  for (size_t k = 0; k < animations.size(); ++k) {
    CAnimStateEntry& a = animations[k];
    if (!a.active || !a.state) continue;
    Ogre::AnimationState* s = a.state;
    const float length = s->getLength();

    // 1. Time, with this object's own wrapping and play counting.
    const float t = s->getTimePosition() + dt;
    bool wrapped = false;
    if (t >= length) {
      if (a.pointIndex == currentPoint)
        if (CAnimLayerEntry* e = findLayerEntry(p, a.layer)) --e->loopsLeft;
      // The overshoot is kept: at length 2, time 1.9 and a step of 0.25 the position becomes 0.15.
      s->setTimePosition(t - length);
      wrapped = true;
    } else {
      s->setTimePosition(t);
    }
    a.elapsed += dt;
    const float tp = s->getTimePosition();

    // 2. An active animation of a layer that the current point does not play.
    CAnimPoint& current = mPointList[currentPoint];
    if (!findLayerEntry(current, a.layer)) {
      printLog("\nWARRNING: Current point '%d' has no layer '%d' for active animation '%s'!", currentPoint, a.layer,
               a.name.c_str());
      if (a.layer != kLipLayer) return;
      a.fadeMode = 2;
      a.fadeStep = -a.blendSpeed;
    }

    if (a.layer == kBodyLayer) {
      // 3. The end of a point.
      CAnimLayerEntry* e = findLayerEntry(p, kBodyLayer);
      const bool playsThis = e && e->animIndex == static_cast<int>(k);
      // The last play is due when it ends within this frame, or when a longer frame than the
      // one before already wrapped it.
      const bool lastPlayWrapped = playsThis && wrapped && e->loopsLeft == 0 && e->loops >= 1;
      // No crossfade: the point ends one frame ahead, when the next step would pass the end. At
      // length 1, position 0.95 and a step of 0.1 it ends now, before the first pose shows again.
      if (playsThis && a.blendTime <= 0.0f) {
        if ((e->loopsLeft == 1 && tp + dt >= length) || lastPlayWrapped) {
          notifyPointReached(p);
          advanceOrStop(currentPoint);
          a.active = 0;
          s->setWeight(0.0f);
          // Comes after the old weight is cleared because both can be the same animation: when the
          // list stops, currentPoint has not moved and the weight would stay at 0.
          if (CAnimStateEntry* body = currentBody()) {
            if (body->state) {
              body->state->setTimePosition(0.0f);
              body->state->setWeight(1.0f);
            }
          }
          blendBindingPose();
          return;
        }
      } else if (playsThis && a.fadeMode == 0) {
        const int last = static_cast<int>(mPointList.size()) - 1;
        if (currentPoint == last && !mLoop) {
          // The last point keeps playing. Setting the count to -1 makes sure that its notice goes
          // out once.
          if (e->loopsLeft == 0) {
            notifyPointReached(p);
            e->loopsLeft = -1;
          }
        } else if ((e->loopsLeft == 1 && tp >= length - a.blendTime) || lastPlayWrapped) {
          // Asked before advanceOrStop, as it compares currentPoint with its successor. If both
          // play the same Body animation, it runs on and no fade begins.
          if (layerChanges(kBodyLayer, false)) {
            a.fadeStep = -1.0f;
            a.segmentEnd = length;
            a.segmentStart = tp;
            a.fadeMode = 1;
          }
          notifyPointReached(p);
          advanceOrStop(currentPoint);
        }
      }

      // 4. The Body weight.
      if (a.fadeMode != 0) {
        float w;
        if (a.fadeMode == 1) {
          float te = tp;
          // Mode 1 ties the weight to the time left: a fade from 1.5 to 2 gives 0.5 at 1.75. After
          // a wrap to 0.1 the length is added back, 2.1 gives -0.2 and the fade ends.
          if (tp < std::min(a.segmentStart, a.segmentEnd)) te = tp + std::max(a.segmentStart, a.segmentEnd);
          const float span = a.segmentEnd - a.segmentStart;
          w = span > 0.0f ? (a.segmentEnd - te) / span : -1.0f;
        } else {
          // A step of 0 would never finish, so it ends the fade at once.
          w = a.fadeStep == 0.0f ? -1.0f : s->getWeight() + dt * a.fadeStep;
        }
        if (w > 1.0f || w < 0.0f) {
          a.fadeStep = 0.0f;
          a.fadeMode = 0;
          if (CAnimStateEntry* body = currentBody()) body->fadeMode = 0;
          if (w < 0.0f) a.active = 0;
          s->setWeight(w < 0.0f ? 0.0f : 1.0f);
        } else {
          s->setWeight(w);
        }
        changed = true;
      }
    } else if (a.layer == kLipLayer) {
      // 5. The mouth: as loud as the voice.
      if (a.fadeMode == 0) {
        const CAnimLayerEntry* lip = findLayerEntry(current, kLipLayer);
        const float v = sfxCore.getSoundLevel(lip ? lip->soundId : -1, a.elapsed);
        // A level outside -1 to 1 is ignored and the mouth keeps its last weight.
        if (std::fabs(v) <= 1.0f) s->setWeight(v);
      } else {
        const float w = s->getWeight() + dt * a.fadeStep;
        if (a.fadeStep == 0.0f || w < 0.0f) {
          a.fadeStep = 0.0f;
          a.fadeMode = a.active = 0;
          s->setWeight(0.0f);
        } else {
          s->setWeight(w);
        }
      }
      changed = true;
    }
  }
  normaliseBodyWeight();
  if (changed) blendBindingPose();
}

// Gives the current Body animation what the others leave of 1: with an old one at 0.3 and the new
// one at 1, the sum is 1.3 and the new one drops to 0.7. This is why activatePoint can start it at
// full weight.
void CAnimatableObject::normaliseBodyWeight() {
  CAnimStateEntry* body = currentBody();
  if (!body || !body->state) return;
  float sum = 0.0f;
  for (const CAnimStateEntry& a : animations)
    if (a.layer == kBodyLayer && a.state) sum += a.state->getWeight();
  body->state->setWeight(body->state->getWeight() + 1.0f - sum);
}

void CAnimatableObject::blendBindingPose() {
  if (!skeleton) return;
  // Counts the files that really contribute, so a skipped file does not use up the mark that the
  // first one passes to blendTowardBindingPose.
  int counted = 0;
  for (const std::string& file : linkedFiles) {
    Ogre::Skeleton* source = skel::linkedSkeleton(skeleton, file);
    if (!source || source->getNumAnimations() == 0) continue;
    const int index = findAnimation(source->getAnimation(0)->getName());
    if (index < 0) continue;
    const CAnimStateEntry& a = animations[index];
    if (!a.state) {
      printLog("\nCan't find anim state for %s", file.c_str());
      continue;
    }
    const float w = a.state->getWeight();
    if (w == 0.0f) continue;
    if (a.layer < 0 || a.layer >= static_cast<int>(boneGroups.size())) continue;
    ++counted;
    for (Ogre::Bone* bone : boneGroups[a.layer].bones) {
      // getBone raises an exception for a name it lacks, and a linked skeleton need not have every
      // bone.
      if (!source->hasBone(bone->getName())) continue;
      const Ogre::Bone* from = source->getBone(bone->getName());
      skel::blendTowardBindingPose(bone, from, w, counted == 1, /*linear=*/true);
      // Makes the mixed pose the base to which the engine applies the animation keys, which are
      // stored relative to the binding pose.
      bone->setInitialState();
    }
  }
}
