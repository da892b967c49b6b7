// How the loader meets the game objects: creating the object of a node's kind, binding
// it to its node and entity, its parameters, animations and create message.
#pragma once

#include "dsi/dotSceneLoader.h"

#include <string>

namespace Ogre {
class Entity;
class MovableObject;
}  // namespace Ogre

namespace dsi {

using ObjectKind = dotSceneLoaderImpl020::ObjectKind;

// The object of that kind, with the script when `script` is not null.
CGameObject* createGameObject(ObjectKind kind, const std::string* script);
// The object's node := node; the object becomes the node's listener.
void bindObjectToNode(CGameObject* object, Ogre::SceneNode* node);
void setObjectSceneFile(CGameObject* object, const std::string& sceneFile);
// Adds a parameter unless the name is already there.
void addObjectParameter(CGameObject* object, const std::string& name, const std::string& value);
// Queues the object's create message.
void queueCreateMessage(CGameObject* object);

// The movable carries the object as its user object; an entity also becomes the
// object's entity (the hero and animatable objects then set up their skeletons).
void bindMovable(CGameObject* object, ObjectKind kind, Ogre::MovableObject* movable, Ogre::Entity* entity);
void setObjectClickable(CGameObject* object, bool clickable);
void setObjectSoftwareAnimation(CGameObject* object, bool on);
int objectHandle(const CGameObject* object);

// Adds (pattern, script) to the process-wide script aliases; a known pattern keeps its script.
void addScriptAlias(const std::string& pattern, const std::string& script);

// A render-to-texture target rendered by the camera (no automatic update, no overlays).
void createCameraRtt(const std::string& texture, const std::string& camera, int width, int height,
                     unsigned visibilityMask, int bitsPerPixel);

struct AnimationSpec {
  std::string skeleton;
  std::string name;
  float moveSpeed = 0;
  float blendSpeed = 3.0f;
  float blendPercent = 0;
  int layer = 0;
  bool hasRotSpeed = false;
  float rotSpeed = 0;
  bool hasBlendFrames = false;
  float blendFrames = 0;
};
// Adds the animation to an animatable object; false when the object is not one.
bool addObjectAnimation(CGameObject* object, ObjectKind kind, const AnimationSpec& spec);
// Whether the object has an entity (false for no object).
bool objectHasEntity(const CGameObject* object);

}  // namespace dsi
