// The hero: the player's character (handle kind 2). Its skeleton plays the animations of
// four linked skeleton files, blended by weight in thirteen slots with timed crossfades;
// the bones' binding pose is blended by the same weights. It walks over the room's walk
// mesh along way points, turns, and tells the object that asked when it has arrived.
#pragma once

#include "objects/GameObject.h"
#include "objects/WayPoints.h"

#include <OgreQuaternion.h>
#include <OgreVector.h>

#include <cstdint>
#include <string>
#include <vector>

class CHero : public CGameObject {
 public:
  static constexpr int kSlots = 13;
  // Weight gained per second by the crossfades of the walk and the dialogs.
  static constexpr float kWalkFade = 5.0f;    // into "walk" when a walk starts; dialogs too
  static constexpr float kArriveFade = 0.5f;  // into "idle" at arrival
  static constexpr float kIdleFade = 0.1f;    // back to "idle" after a dialog
  static constexpr float kDefaultWalkSpeed = 130.0f;
  static constexpr float kArrivalRadius = 25.0f;
  static constexpr float kTurnSpeed = 2.5f;  // turn progress per second

  // The walking speed in units per second, read at every step; the application points it at
  // its "walk_speed" option. Null: kDefaultWalkSpeed.
  static float (*walkSpeedSource)();

  CHero();
  explicit CHero(const std::string& scriptName);
  ~CHero() override;

  // Per frame: the plain object's work, the walk step, the crossfades, the binding pose and
  // the return to idle.
  void update(const Ogre::FrameEvent& evt) override;

  // Links the four skeleton files and fills the blend slots; the hero starts fully in
  // "idle". The loader calls it once the entity is bound.
  void initAnimations();

  // Sets the pose at once (Euler angles in degrees, XYZ) and stands in idle.
  void place(const Ogre::Vector3& position, const Ogre::Vector3& rotation);
  // Crossfades into the slot whose animation has that name ("dialog_01" is "dialog_02" one
  // time in five); ends a walk.
  void playDialog(const std::string& name);

  void setBlendWeight(int slot, float weight, bool blendPose);
  void startCrossfade(int slot, float speed);
  void scaleOtherWeights(int slot);
  // The first slot's state whose animation name occurs in the text, or null.
  Ogre::AnimationState* findBlendState(const std::string& text) const;
  void blendBindingPose();

  // Walks to the target over the walk object, turns to `rotation` (Euler degrees) there when
  // `finalTurn`, and notifies the requester at arrival (`notify`) or once idle again.
  void goTo(const Ogre::Vector3& target, CGameObject* walkObject, const Ogre::Vector3& rotation, int ignored,
            bool finalTurn, CGameObject* requester, bool notify);
  // Turns in place toward the point; the requester is notified in the next frame.
  void turnTo(const Ogre::Vector3& point, CGameObject* requester);
  // Ends a running walk where the hero stands.
  void stop();
  // Where the hero stands: the end of a walk he has arrived at while he still settles onto
  // it, else his place.
  Ogre::Vector3 standingPosition() const;

  // Gathers the walk object's triangles ahead of the first walk on it (when a room is
  // entered), so that a click only plans. A walk gathers them again only when the walk
  // object's mesh or its place has changed since.
  void prepareFloor(CGameObject* walkObject);
  void planPath(CGameObject* walkObject, const Ogre::Vector3& target);
  void findWayPoints(const Ogre::Vector3& start, const Ogre::Vector3& target, CGameObject* walkObject);
  void walk(float seconds);
  void turnToward(const Ogre::Vector3& point);

  // Members, in their declaration order.
  ObjectRef requester;  // notified when the walk or turn ends; null once destroyed
  std::vector<Ogre::Vector3> path;
  std::int16_t pathIndex = 0;
  Ogre::Quaternion turnFrom = Ogre::Quaternion::IDENTITY;
  Ogre::Quaternion turnGoal = Ogre::Quaternion::IDENTITY;
  Ogre::Quaternion finalRotation = Ogre::Quaternion::IDENTITY;
  bool finalTurn = false;
  // Game clock of the last arrival, stop or placement; -1 asks for the return to idle, -2
  // after a talk animation.
  std::int32_t idleClock = 0;
  bool notifyOnArrival = false;
  bool turning = false;
  float turnProgress = 0.0f;
  Ogre::AnimationState* blendState[kSlots] = {};
  float fadeSpeed[kSlots] = {};
  bool settling = false;
  Ogre::Vector3 settleFrom = Ogre::Vector3::ZERO;
  Ogre::Vector3 settleTo = Ogre::Vector3::ZERO;

 private:
  void initHero();
  void postArrival();
  Ogre::Vector3 position() const;
  // The triangles of the last walk object; kept, with their memory, for the next walk.
  waypoints::GatheredFloor m_floor;
};
