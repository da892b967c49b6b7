/*
 * Carries out on game objects what the loader asks for: an object is created for a node's kind,
 * tied to its node and movable, and given flags, parameters and animations. The kind is not stored
 * here, so callers pass it again to bindMovable and addObjectAnimation, which also check the
 * object's real class. The entity has to be bound before animations are added, because
 * addObjectAnimation turns down an object without one.
 */
#include "lib/dsi/ObjectBinding.h"

#include "dsi/LoaderLog.h"
#include "objects/AnimatableObject.h"
#include "objects/Hero.h"
#include "objects/Message.h"
#include "objects/MessageQueue.h"
#include "objects/ObjectLookup.h"
#include "objects/ScriptAliases.h"
#include "objects/ViewState.h"
#include "services/ScreenServices.h"

#include <OgreAnimationState.h>
#include <OgreEntity.h>
#include <OgreMovableObject.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreTextureManager.h>

#include <algorithm>

namespace dsi {

// The result comes from a plain new and nothing here deletes it. Only a null script selects the
// default constructor; an empty string still goes to the one that takes a script.
CGameObject* createGameObject(ObjectKind kind, const std::string* script) {
  switch (kind) {
    case ObjectKind::Hero:
      return script ? new CHero(*script) : new CHero();
    case ObjectKind::Animatable:
      return script ? new CAnimatableObject(*script) : new CAnimatableObject();
    case ObjectKind::Plain:
      break;
  }
  return script ? new CGameObject(*script) : new CGameObject();
}

void bindObjectToNode(CGameObject* object, Ogre::SceneNode* node) { object->setNode(node); }

void setObjectSceneFile(CGameObject* object, const std::string& sceneFile) { object->sceneFile = sceneFile; }

void addObjectParameter(CGameObject* object, const std::string& name, const std::string& value) {
  object->parameters.emplace(name, value);
}

void queueCreateMessage(CGameObject* object) {
  CMessage message;
  message.target = object;
  message.type = MSG_CREATE;
  postMessage(message);
}

void bindMovable(CGameObject* object, ObjectKind kind, Ogre::MovableObject* movable, Ogre::Entity* entity) {
  ::bindMovable(movable, object);
  // Assigned even when null, so binding a movable without passing an entity makes objectHasEntity
  // answer false.
  object->entity = entity;
  if (entity && kind == ObjectKind::Hero) {
    if (auto* hero = dynamic_cast<CHero*>(object)) hero->initAnimations();
  }
  if (kind == ObjectKind::Animatable && entity)
    if (auto* animatable = dynamic_cast<CAnimatableObject*>(object)) animatable->initSkeleton();
}

void setObjectClickable(CGameObject* object, bool clickable) { object->clickable = clickable; }
void setObjectSoftwareAnimation(CGameObject* object, bool on) { object->softwareAnimation = on; }

void addScriptAlias(const std::string& pattern, const std::string& script) { ::addScriptAlias(pattern, script); }

void createCameraRtt(const std::string& texture, const std::string& camera, int width, int height,
                     unsigned visibilityMask, int bitsPerPixel) {
  // The render-texture service works on the game's scene manager and needs a render system.
  if (!g_view.sceneMgr || !g_view.sceneMgr->hasCamera(camera) || !Ogre::TextureManager::getSingletonPtr()) {
    logWarning("render texture '" + texture + "' of camera '" + camera + "' not created: the camera is not in the "
               "game's scene");
    return;
  }
  if (width <= 0 || height <= 0) {
    logError("render texture '" + texture + "' of camera '" + camera + "' not created: its size is " +
             std::to_string(width) + " x " + std::to_string(height));
    return;
  }
  ScreenServices::_createRTT(texture, 0, camera, width, height, visibilityMask, bitsPerPixel);
}

int objectHandle(const CGameObject* object) { return object->handle; }

bool objectHasEntity(const CGameObject* object) { return object && object->entity; }

// False covers a null object, another kind or class, and a missing entity. An animation that
// addAnimation turns down still gives true, so true does not prove that it was added.
bool addObjectAnimation(CGameObject* object, ObjectKind kind, const AnimationSpec& spec) {
  auto* animatable = dynamic_cast<CAnimatableObject*>(object);
  if (kind != ObjectKind::Animatable || !animatable || !animatable->entity) return false;
  // bindMovable may have made this call already, so initSkeleton has to tolerate being repeated.
  animatable->initSkeleton();
  if (animatable->addAnimation(spec.name, spec.skeleton, spec.moveSpeed, spec.blendPercent, spec.blendSpeed,
                               spec.layer) < 0)
    return true;  // logged by the object
  if (spec.hasRotSpeed) {
    const int index = animatable->findAnimation(spec.name);
    if (index >= 0) animatable->animations[index].rotSpeed = spec.rotSpeed;
  }
  if (spec.hasBlendFrames) {
    const int index = animatable->findAnimation(spec.name);
    if (index >= 0) {
      CAnimStateEntry& entry = animatable->animations[index];
      // A frame counts as 0.04 s and the blend takes at most half the animation: 10 frames ask for
      // 0.4 s, but a length of 0.6 s caps that at 0.3 s. Without a state the length is 0, which
      // leaves no positive blend time.
      const float length = entry.state ? entry.state->getLength() : 0.0f;
      entry.blendTime = std::min(spec.blendFrames * 0.04f, length * 0.5f);
    }
  }
  return true;
}

}  // namespace dsi
