// Game objects; the object table and the look-ups are in objects/ObjectLookup.h.
#pragma once

#include "objects/ObjectLookup.h"
#include "objects/ObjectRef.h"
#include "objects/Timer.h"

#include <OgreNode.h>

#include <cstdint>
#include <map>
#include <string>

namespace Ogre {
class SceneNode;
class Entity;
class AnimationState;
class Skeleton;
struct FrameEvent;
}  // namespace Ogre

class CObjectScript;

// The game-side counterpart of a scene node: its script, parameters, timers, picking
// flags and one linked animation that it advances itself.
//
// The object registers itself in the object table when constructed. It lives as long
// as its scene node: make it the node's listener (setNode does both), and destroying
// the node deletes the object. It never destroys its node or entity.
class CGameObject : public Ogre::Node::Listener {
 public:
  // A plain object without script, registered with kind 1.
  CGameObject();
  // An object with the script of that name (mapped through the script aliases first);
  // without a script when the registry does not know the name or the script's init fails.
  explicit CGameObject(const std::string& scriptName);
  ~CGameObject() override;
  CGameObject(const CGameObject&) = delete;
  CGameObject& operator=(const CGameObject&) = delete;

  // Per-frame work: the linked animation, then the timers.
  virtual void update(const Ogre::FrameEvent& evt);
  // Sets the linked animation's time: t >= 0 sets it, -2 the length, -1 the mirrored
  // position (length - time); other negative values and no animation: nothing.
  virtual void setAnimTime(float t);

  // Sets the scene node and makes this object its listener.
  void setNode(Ogre::SceneNode* sceneNode);

  // Fires the due timers and removes the expired ones (the end of update).
  void tickTimers();
  // Advances the linked animation by `seconds` (the first half of update).
  void advanceLinkedAnimation(float seconds);
  // Puts the animation time, eased, into the animation state.
  void applyAnimTime();
  float easedAnimTime() const;

  // The node's name, or "" without a node.
  const std::string& nodeName() const;

  // Ogre::Node::Listener: the node is going; the object goes with it.
  void nodeDestroyed(const Ogre::Node*) override;

  // Members, in their declaration order.
  CObjectScript* script = nullptr;                 // owned
  std::map<std::string, std::string> parameters;   // the node's params from the scene file
  Ogre::Entity* entity = nullptr;                  // the node's main entity
  Ogre::SceneNode* node = nullptr;
  Ogre::AnimationState* linkedAnimation = nullptr;
  std::int32_t loops = 0;                          // passes still to play; 0 or less: no end
  ObjectRef notifyTarget;                          // gets MSG_NOTIFY when the animation ends
  std::string sceneFile;                           // the scene file that created the object
  CTimerCollector timers;
  bool clickable = false;
  bool hovered = false;
  bool softwareAnimation = false;
  OBJECT_HANDLE handle = 0;
  float animTime = 0.0f;
  float animSpeed = 1.0f;
  float easing[4] = {0.0f, 1.0f, 0.0f, 0.0f};

  // Distinguishes this object from every other object that ever held its slot.
  std::uint32_t serial() const { return m_serial; }

 protected:
  // Re-tags the handle with another kind (the slot stays) and tells the script.
  void setKind(int kind);

 private:
  void registerInTable();
  std::uint32_t m_serial;
};

// CGameObject::update on every object of the table, in slot order.
void updateObjects(const Ogre::FrameEvent& evt);

// Gives every bone of the target the initial pose of the source's bone of that name.
void copySkeletonPose(Ogre::Skeleton* target, Ogre::Skeleton* source);
