#include "lib/dsi/ObjectBinding.h"

#include "app/GameApp.h"
#include "objects/GameObject.h"
#include "objects/Message.h"
#include "dsi/LoaderLog.h"

#include <OgreAny.h>
#include <OgreEntity.h>
#include <OgreMovableObject.h>
#include <OgreSceneNode.h>
#include <OgreUserObjectBindings.h>

#include <map>

namespace dsi {

CGameObject* createGameObject(ObjectKind kind, const std::string* script) {
  (void)kind;
  (void)script;
  return new CGameObject();
}

void bindObjectToNode(CGameObject* object, Ogre::SceneNode* node) { object->node = node; }

void setObjectSceneFile(CGameObject* object, const std::string& sceneFile) { object->sceneFile = sceneFile; }

void addObjectParameter(CGameObject* object, const std::string& name, const std::string& value) {
  object->parameters.emplace(name, value);
}

void queueCreateMessage(CGameObject* object) {
  CMessage message;
  message.target = object;
  message.type = MSG_CREATE;
  g_app.messages.push_back(message);
}

void bindMovable(CGameObject* object, ObjectKind kind, Ogre::MovableObject* movable, Ogre::Entity* entity) {
  (void)kind;
  movable->getUserObjectBindings().setUserAny(Ogre::Any(object));
  object->entity = entity;
}

void setObjectClickable(CGameObject* object, bool clickable) { (void)object, (void)clickable; }
void setObjectSoftwareAnimation(CGameObject* object, bool on) { (void)object, (void)on; }
namespace {
std::map<std::string, std::string> g_scriptAliases;
}

void addScriptAlias(const std::string& pattern, const std::string& script) { g_scriptAliases.emplace(pattern, script); }

void createCameraRtt(const std::string& texture, const std::string& camera, int width, int height,
                     unsigned visibilityMask, int bitsPerPixel) {
  (void)width, (void)height, (void)visibilityMask, (void)bitsPerPixel;
  logWarning("render texture '" + texture + "' of camera '" + camera + "' not created: no render-texture service");
}

int objectHandle(const CGameObject* object) { return object->handle; }

bool addObjectAnimation(CGameObject* object, ObjectKind kind, const AnimationSpec& spec) {
  (void)object, (void)spec;
  return kind == ObjectKind::Animatable && false;
}

}  // namespace dsi
