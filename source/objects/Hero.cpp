/*
 * Moves and animates one character frame by frame. goTo, turnTo, stop and playDialog mostly set up
 * state: the path, the turn, the fade speeds and idleClock. update then works that state off,
 * first in walk and then in the fade loop, so an arrival starts its idle fade within the same
 * frame. Turning has its own flag and can overlap with walking and with settling. The blend
 * weights drive both the animation states and the binding pose, and they have no effect until
 * initAnimations has filled the slots, because empty slots are skipped.
 */
#include "objects/Hero.h"

#include "base/Log.h"
#include "base/RandomStreams.h"
#include "objects/FrameState.h"
#include "objects/LinkedSkeleton.h"
#include "objects/MessageQueue.h"
#include "objects/WayPoints.h"
#include "sound/SfxCore.h"

#include <OgreAnimationState.h>
#include <OgreBone.h>
#include <OgreEntity.h>
#include <OgreFrameListener.h>
#include <OgreMatrix3.h>
#include <OgreSceneNode.h>
#include <OgreSkeleton.h>
#include <OgreSkeletonInstance.h>

#include <algorithm>
#include <cstdlib>

namespace {

// The linked skeleton files, in link order, and the slots their animations fill.
struct SlotSource {
  int slot;
  const char* file;
  const char* animation;
};
// Each animation name must occur in its file name, since blendBindingPose finds a file's state
// that way. Idle stays first because the first linked file's pose is taken whole, not blended.
// Slots without an entry here keep a null state.
const SlotSource kSlotSources[] = {
    {0, "01_guy_idle.skeleton", "idle"},
    {1, "01_guy_walk.skeleton", "walk"},
    {2, "01_guy_dlg.skeleton", "dlg"},
    {4, "01_guy_rassugd.skeleton", "rassugd"},
};
constexpr int kIdleSlot = 0;
constexpr int kWalkSlot = 1;

Ogre::Quaternion fromEulerDegrees(const Ogre::Vector3& angles) {
  Ogre::Matrix3 m;
  m.FromEulerAnglesXYZ(Ogre::Degree(angles.x), Ogre::Degree(angles.y), Ogre::Degree(angles.z));
  return Ogre::Quaternion(m);
}

float walkSpeed() { return CHero::walkSpeedSource ? CHero::walkSpeedSource() : CHero::kDefaultWalkSpeed; }

}  // namespace

float (*CHero::walkSpeedSource)() = nullptr;

CHero::CHero() { initHero(); }

CHero::CHero(const std::string& scriptName) : CGameObject(scriptName) { initHero(); }

CHero::~CHero() = default;

// setKind comes before the handle is read: it re-tags the handle, and both the sound listener and
// the log need the final value.
void CHero::initHero() {
  setKind(KIND_HERO);
  requester = nullptr;
  settling = false;
  turning = false;
  turnProgress = 0.0f;
  idleClock = g_frame.gameClock;
  path.clear();
  sfxCore.listener = handle;
  printLog("\nSFX_CORE: Listener %d assigned", handle);
}

Ogre::Vector3 CHero::position() const { return node ? node->getPosition() : Ogre::Vector3::ZERO; }

Ogre::Vector3 CHero::standingPosition() const { return settling ? settleTo : position(); }

// ---------------------------------------------------------------------------------
// Animation slots

void CHero::initAnimations() {
  if (!entity || !entity->hasSkeleton()) {
    printLog("\nHERO: %s has no skeleton, no animations set up", nodeName().c_str());
    return;
  }
  // Cumulative blending applies the weights as they stand, without scaling them to a total of one,
  // so the code here lowers the other weights itself.
  entity->getSkeleton()->setBlendMode(Ogre::ANIMBLEND_CUMULATIVE);
  // All files are linked before any state is fetched, as linking is what refreshes the entity's
  // animation states. A failed link is not checked here; it shows up below as a missing animation
  // and leaves the slot null.
  for (const SlotSource& source : kSlotSources) skel::linkAnimations(entity, source.file, 1.0f);
  for (const SlotSource& source : kSlotSources) {
    if (!entity->hasAnimationState(source.animation)) {
      printLog("\nHERO: no animation %s in %s", source.animation, source.file);
      continue;
    }
    Ogre::AnimationState* state = entity->getAnimationState(source.animation);
    blendState[source.slot] = state;
    state->setWeight(0.0f);
    state->setLoop(true);
    state->setEnabled(false);
    fadeSpeed[source.slot] = 0.0f;
  }
  setBlendWeight(kIdleSlot, 1.0f, true);
}

// Sets one weight at once and shrinks the others by what is left: with 0.25 for idle, a walk
// weight of 0.8 drops to 0.6. A weight of 1 zeroes and disables all the others.
void CHero::setBlendWeight(int slot, float weight, bool blendPose) {
  if (slot < 0 || slot >= kSlots) return;
  Ogre::AnimationState* state = blendState[slot];
  if (state) {
    if (!state->getEnabled() && weight > 0.0f) state->setEnabled(true);
    state->setWeight(weight);
    if (weight == 0.0f) state->setEnabled(false);
    for (int i = 0; i < kSlots; ++i) {
      Ogre::AnimationState* other = blendState[i];
      if (i == slot || !other || other == state) continue;
      other->setWeight(other->getWeight() * (1.0f - weight));
      if (other->getWeight() == 0.0f) other->setEnabled(false);
    }
  }
  if (blendPose) blendBindingPose();
}

// Only one slot fades at a time: the other speeds are cleared, and their weights fall through
// scaleOtherWeights as this one rises. The state is enabled here because update advances enabled
// states only.
void CHero::startCrossfade(int slot, float speed) {
  if (slot < 0 || slot >= kSlots) return;
  for (int i = 0; i < kSlots; ++i)
    if (blendState[i]) fadeSpeed[i] = 0.0f;
  fadeSpeed[slot] = speed;
  if (blendState[slot] && !blendState[slot]->getEnabled()) blendState[slot]->setEnabled(true);
}

void CHero::scaleOtherWeights(int slot) {
  if (slot < 0 || slot >= kSlots) return;
  const float keep = blendState[slot] ? 1.0f - blendState[slot]->getWeight() : 0.0f;
  for (int i = 0; i < kSlots; ++i)
    if (i != slot && blendState[i]) blendState[i]->setWeight(blendState[i]->getWeight() * keep);
}

Ogre::AnimationState* CHero::findBlendState(const std::string& text) const {
  for (Ogre::AnimationState* state : blendState)
    if (state && text.find(state->getAnimationName()) != std::string::npos) return state;
  return nullptr;
}

// Rebuilds the binding pose file by file in link order. With idle and walk both at 0.5, the bones
// take idle's pose whole and then move halfway to walk's. A file of zero weight still counts in k,
// so without idle the blend starts from the present binding pose.
void CHero::blendBindingPose() {
  if (!entity || !entity->hasSkeleton()) return;
  Ogre::SkeletonInstance* skeleton = entity->getSkeleton();
  int k = 0;
  for (const std::string& file : skel::linkedFiles(skeleton)) {
    ++k;
    Ogre::AnimationState* state = findBlendState(file);
    if (!state) {
      printLog("\nCan`t find anim state for %s", file.c_str());
      continue;
    }
    if (state->getWeight() == 0.0f || !state->getEnabled()) continue;
    Ogre::Skeleton* source = skel::linkedSkeleton(skeleton, file);
    if (!source) continue;
    const float w = state->getWeight();
    for (Ogre::Bone* bone : skeleton->getBones()) {
      const unsigned short h = bone->getHandle();
      if (h >= source->getNumBones()) continue;
      const Ogre::Bone* from = source->getBone(h);
      skel::blendTowardBindingPose(bone, from, w, k == 1, /*linear=*/false);
    }
    // Needed after each file: the next blend step starts from the bones' initial pose, which this
    // call replaces.
    skeleton->setBindingPose();
  }
}

// ---------------------------------------------------------------------------------
// The frame

void CHero::update(const Ogre::FrameEvent& evt) {
  CGameObject::update(evt);
  const float dt = evt.timeSinceLastFrame;
  walk(dt);

  bool changed = false;
  for (int i = 0; i < kSlots; ++i) {
    Ogre::AnimationState* state = blendState[i];
    if (!state) continue;
    if (state->getEnabled()) state->addTime(dt);
    if (fadeSpeed[i] > 0.0f) {
      float w = state->getWeight() + fadeSpeed[i] * dt;
      // A fade ends only when the weight passes 1, so the notice below goes out once per completed
      // idle fade. It serves walks started with notify off, whose requester hears when idle is
      // fully in rather than at arrival.
      if (w > 1.0f) {
        fadeSpeed[i] = 0.0f;
        w = 1.0f;
        if (i == kIdleSlot && requester.get() && !notifyOnArrival) {
          CMessage m;
          m.type = MSG_NOTIFY;
          m.target = requester.get();
          m.param = handle;
          postMessage(m);
          printLog("\n sending message");
        }
      } else if (w < 0.0f) {
        fadeSpeed[i] = 0.0f;
        w = 0.0f;
      }
      state->setWeight(w);
      if (w == 0.0f) state->setEnabled(false);
      // The factor is applied anew each frame, so the others fall faster than linearly: with walk
      // rising by 0.1 a frame, idle goes from 1 to 0.9, 0.72 and 0.504.
      scaleOtherWeights(i);
      changed = true;
    }
  }
  if (changed) blendBindingPose();

  // Back to idle once nothing else runs.
  if (path.empty() && !settling && idleClock == -1) {
    startCrossfade(kIdleSlot, kIdleFade);
    idleClock = g_frame.gameClock;
  }
}

// Drops a running walk or turn without notifying its requester.
void CHero::place(const Ogre::Vector3& pos, const Ogre::Vector3& rotation) {
  idleClock = g_frame.gameClock;
  if (node) {
    node->setPosition(pos);
    node->setOrientation(fromEulerDegrees(rotation));
  }
  requester = nullptr;
  setBlendWeight(kIdleSlot, 1.0f, true);
  settling = false;
  turning = false;
  path.clear();
  pathIndex = 0;
}

// The walk and its requester are dropped even when no slot matches the name. If goTo had left
// idleClock at -1, the next update then fades back to idle.
void CHero::playDialog(const std::string& name) {
  settling = false;
  path.clear();
  requester = nullptr;
  std::string wanted = name;
  // The draw is made only for this name, so other names do not advance the random stream.
  if (wanted == "dialog_01" && drawRandom(RandomStream::HeroIdle) % 5 == 0) wanted = "dialog_02";
  for (int i = 0; i < kSlots; ++i) {
    Ogre::AnimationState* state = blendState[i];
    if (!state || state->getAnimationName() != wanted) continue;
    state->setTimePosition(0.0f);
    startCrossfade(i, kWalkFade);
    idleClock = i == kIdleSlot ? -1 : -2;
    return;
  }
}

// ---------------------------------------------------------------------------------
// Walking

void CHero::goTo(const Ogre::Vector3& target, CGameObject* walkObject, const Ogre::Vector3& rotation, int ignored,
                 bool withFinalTurn, CGameObject* requesterObject, bool notify) {
  (void)ignored;
  // Without a walk object nothing changes: a running walk goes on and no one is notified.
  if (!walkObject) return;
  notifyOnArrival = notify;
  idleClock = -1;
  settling = false;
  requester = requesterObject;
  const Ogre::Vector3 here = position();
  if (here.distance(target) > kArrivalRadius) {
    planPath(walkObject, target);
    turnToward(path[1]);
    finalTurn = withFinalTurn;
    if (finalTurn) finalRotation = fromEulerDegrees(rotation);
    startCrossfade(kWalkSlot, kWalkFade);
    return;
  }
  if (withFinalTurn) {
    pathIndex = 0;
    const Ogre::Radian z = Ogre::Degree(rotation.z);
    // A point on the arrival circle in the direction of the wanted Z angle: 90 degrees gives a
    // point 25 units along +Y. turnTo then notifies whatever `notify` says.
    const Ogre::Vector3 point = here + kArrivalRadius * Ogre::Vector3(Ogre::Math::Cos(z), Ogre::Math::Sin(z), 0);
    turnTo(point, requesterObject);
    printLog("\nHERO: I'm in position but need a rot!");
    return;
  }
  postArrival();
  printLog("\nHERO: I'm in position!");
  requester = nullptr;
}

void CHero::turnTo(const Ogre::Vector3& point, CGameObject* requesterObject) {
  notifyOnArrival = true;
  idleClock = -1;
  settling = false;
  requester = requesterObject;
  pathIndex = 0;
  const Ogre::Vector3 here = position();
  turnToward(Ogre::Vector3(point.x, point.y, here.z));
  // A path of no length lets walk find the hero arrived in the next frame, which sends the notice
  // and starts the idle fade while the turn still runs.
  path.assign({here, here});
  startCrossfade(kWalkSlot, kWalkFade);
  // Otherwise the arrival would replace turnGoal with an old finalRotation.
  finalTurn = false;
}

void CHero::stop() {
  idleClock = g_frame.gameClock;
  requester = nullptr;
  if (path.empty()) return;
  pathIndex = 0;
  const Ogre::Vector3 here = position();
  // The hero ends through the normal arrival in walk, which brings back idle; the requester is
  // already cleared, so it gets no notice.
  path.assign({here, here});
  finalTurn = false;
  startCrossfade(kWalkSlot, kWalkFade);
  settling = false;
  turning = false;
}

void CHero::prepareFloor(CGameObject* walkObject) { m_floor.update(walkObject); }

void CHero::planPath(CGameObject* walkObject, const Ogre::Vector3& target) {
  m_floor.update(walkObject);
  waypoints::planPath(position(), target, m_floor, path);
  pathIndex = 0;
}

// Unlike planPath this leaves pathIndex as it is.
void CHero::findWayPoints(const Ogre::Vector3& start, const Ogre::Vector3& target, CGameObject* walkObject) {
  m_floor.update(walkObject);
  waypoints::findWayPoints(start, target, m_floor, path);
}

void CHero::turnToward(const Ogre::Vector3& point) {
  turning = true;
  turnProgress = 0.0f;
  turnFrom = node ? node->getOrientation() : Ogre::Quaternion::IDENTITY;
  Ogre::Vector3 dir = (point - position()).normalisedCopy();
  dir.z = 0;
  const Ogre::Vector3 facing = turnFrom * Ogre::Vector3::UNIT_X;
  // The Z axis is the fallback for a half turn, where the two directions alone do not fix an axis;
  // it keeps the hero upright.
  const Ogre::Quaternion rot = facing.getRotationTo(dir, Ogre::Vector3::UNIT_Z);
  turnGoal = turnFrom * rot;
  turnGoal.normalise();
}

void CHero::postArrival() {
  CMessage m;
  m.type = MSG_NOTIFY;
  m.target = requester.get();
  m.param = handle;
  postMessage(m);
}

void CHero::walk(float seconds) {
  if (!path.empty() && node) {
    const std::size_t next = std::min<std::size_t>(static_cast<std::size_t>(pathIndex) + 1, path.size() - 1);
    // A copy, because the path is cleared at arrival before settleTo takes the point.
    const Ogre::Vector3 target = path[next];
    const Ogre::Vector3 here = position();
    Ogre::Vector3 dir = target - here;
    const float dist = dir.length();
    dir.normalise();
    float step = walkSpeed() * seconds;
    // On the first leg the hero speeds up with his turn: at progress 0.5 the default 130 units per
    // second become 65. Later legs run at full speed while turning.
    if (pathIndex == 0) step *= turnProgress;
    // Never past the point: a long frame would carry the hero beyond it and back for ever.
    step = std::min(step, dist);
    node->setPosition(here + dir * step);
    if (dist < kArrivalRadius) {
      ++pathIndex;
      // With three points, index 1 still has path[2] ahead; index 2 has nothing left and counts as
      // arrival.
      if (static_cast<std::size_t>(pathIndex) + 1 >= path.size()) {
        // Arrived.
        idleClock = g_frame.gameClock;
        startCrossfade(kIdleSlot, kArriveFade);
        path.clear();
        if (notifyOnArrival) {
          printLog("\nMSG!!!!!!");
          postArrival();
        }
        if (finalTurn) {
          turning = true;
          turnProgress = 0.0f;
          turnGoal = finalRotation;
          turnFrom = node->getOrientation();
        }
        settling = true;
        settleFrom = node->getPosition();
        settleTo = target;
      } else {
        turnToward(path[pathIndex + 1]);
      }
    }
  }

  if (turning) {
    // At 2.5 per second a turn takes 0.4 seconds, whatever its angle.
    turnProgress += kTurnSpeed * seconds;
    if (turnProgress > 1.0f) {
      turnProgress = 1.0f;
      turning = false;
    }
    if (node) node->setOrientation(Ogre::Quaternion::Slerp(turnProgress, turnFrom, turnGoal, true));
  }

  // The arrival correction: onto the exact end point while the idle blend rises, there by the
  // time idle has a quarter of the weight (at once when idle is not rising).
  if (settling && node) {
    const Ogre::AnimationState* idle = blendState[kIdleSlot];
    // An idle weight of 0.1 gives 0.4 of the way. From zero weight at kArriveFade the end point is
    // reached after half a second.
    const float f = idle && fadeSpeed[kIdleSlot] > 0.0f ? std::min(1.0f, 4.0f * idle->getWeight()) : 1.0f;
    node->setPosition(settleTo * f + settleFrom * (1.0f - f));
    if (f >= 1.0f) settling = false;
  }
}
