#include "objects/GameObject.h"

#include "base/Log.h"
#include "objects/MessageQueue.h"
#include "objects/ObjectScript.h"
#include "objects/ScriptAliases.h"

#include <OgreAnimationState.h>
#include <OgreAny.h>
#include <OgreBone.h>
#include <OgreFrameListener.h>
#include <OgreMovableObject.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSkeleton.h>
#include <OgreUserObjectBindings.h>

#include <cstdint>

CObjectCollectorTempl g_objects;

namespace {

std::uint32_t g_lastSerial = 0;

// 0 marks "no object" in references and is never handed out.
std::uint32_t nextSerial() {
  if (++g_lastSerial == 0) ++g_lastSerial;
  return g_lastSerial;
}

}  // namespace

// ---------------------------------------------------------------------------------
// The object table

OBJECT_HANDLE CObjectCollectorTempl::push_back(CGameObject* object, int kind) {
  // Every slot below m_firstFree is taken: a scene of thousands of objects fills the
  // table without walking it again for each object.
  int slot = m_firstFree;
  while (slot < kSlots && m_slots[slot]) ++slot;
  if (slot >= kSlots) {
    m_firstFree = kSlots;
    printLog("\nERROR (CObjectCollectorTempl<...>::push_back): What tha F! We have no room for objects!");
    return 0;
  }
  m_slots[slot] = object;
  m_firstFree = slot + 1;
  if (slot >= m_count) m_count = slot + 1;
  return kind * 65536 + slot;
}

void CObjectCollectorTempl::remove(OBJECT_HANDLE handle, CGameObject* object) {
  const int slot = handleSlot(handle);
  if (slot >= kSlots || m_slots[slot] != object) return;
  m_slots[slot] = nullptr;
  if (slot < m_firstFree) m_firstFree = slot;
  while (m_count > 0 && !m_slots[m_count - 1]) --m_count;
}

// ---------------------------------------------------------------------------------
// Lookups

CGameObject* getObjectByHandle(OBJECT_HANDLE handle) {
  if (handle != 0) return g_objects.at(handleSlot(handle));
  for (int i = 0; i < g_objects.count(); ++i) {
    CGameObject* o = g_objects.at(i);
    if (o && handleKind(o->handle) == KIND_HERO) return o;
  }
  return nullptr;
}

CGameObject* findObjectByNode(const Ogre::SceneNode* node) {
  if (!node) return nullptr;
  for (int i = 0; i < g_objects.count(); ++i) {
    CGameObject* o = g_objects.at(i);
    if (o && o->node == node) return o;
  }
  return nullptr;
}

CGameObject* findObjectByName(const std::string& name) {
  if (name.empty()) return nullptr;
  // The objects' nodes all come from the one scene manager, which knows its nodes by name.
  for (int i = 0; i < g_objects.count(); ++i) {
    const CGameObject* o = g_objects.at(i);
    if (o && o->node) return findObjectByNode(o->node->getCreator()->getSceneNode(name, false));
  }
  return nullptr;
}

OBJECT_HANDLE getObjectHandleByName(const std::string& name) {
  if (CGameObject* o = findObjectByName(name)) return o->handle;
  printLog("\nWARNING: Can't find object [%s] by name!", name.c_str());
  return 0;
}

// ---------------------------------------------------------------------------------
// CGameObject

CGameObject::CGameObject() : m_serial(nextSerial()) { registerInTable(); }

CGameObject::CGameObject(const std::string& scriptName) : m_serial(nextSerial()) {
  const std::string resolved = resolveScriptAlias(scriptName);
  script = createObjectScript(resolved);
  // A name that no compiled script answers to is a fault of the scene file.
  if (!script && !resolved.empty())
    printLog("\nWARNING: There is no script [%s]; the object lives without one", resolved.c_str());
  if (script && !script->init(resolved, "General")) {
    delete script;
    script = nullptr;
  }
  registerInTable();
  if (script) script->setOwner(handle);
}

void CGameObject::registerInTable() {
  handle = g_objects.push_back(this, KIND_OBJECT);
}

void CGameObject::setKind(int kind) {
  if (handle == 0) return;
  handle = kind * 65536 + handleSlot(handle);
  if (script) script->setOwner(handle);
}

CGameObject::~CGameObject() {
  timers.clear();
  if (handle != 0) g_objects.remove(handle, this);
  delete script;
  script = nullptr;
  // Deleted without its node: the node must not call back a destroyed listener.
  if (node && node->getListener() == this) node->setListener(nullptr);
}

void CGameObject::setNode(Ogre::SceneNode* sceneNode) {
  if (node && node != sceneNode && node->getListener() == this) node->setListener(nullptr);
  node = sceneNode;
  if (node) node->setListener(this);
}

void CGameObject::nodeDestroyed(const Ogre::Node*) {
  node = nullptr;  // already on its way out: nothing of it may be touched
  delete this;
}

const std::string& CGameObject::nodeName() const {
  static const std::string empty;
  return node ? node->getName() : empty;
}

void CGameObject::update(const Ogre::FrameEvent& evt) {
  advanceLinkedAnimation(evt.timeSinceLastFrame);
  tickTimers();
}

void CGameObject::advanceLinkedAnimation(float seconds) {
  if (!linkedAnimation || !linkedAnimation->getEnabled() || animSpeed <= 0.0f) return;
  animTime += animSpeed * seconds;
  const float length = linkedAnimation->getLength();
  if (length > animTime) {
    applyAnimTime();
    return;
  }
  --loops;
  if (loops == 0) {
    animTime = length;
    applyAnimTime();
    postNotify(notifyTarget.get(), nullptr, animationEndValue(this));
    animTime = 0.0f;
    linkedAnimation = nullptr;
  } else {
    animTime -= length;
    applyAnimTime();
  }
}

float CGameObject::easedAnimTime() const {
  if (!linkedAnimation) return animTime;
  const float length = linkedAnimation->getLength();
  if (length <= 0.0f) return 0.0f;
  const float b = animTime / length;
  const float e = easing[0] + b * (easing[1] + b * (easing[2] + b * easing[3]));
  return e < 1.0f ? length * e : length;
}

void CGameObject::applyAnimTime() {
  if (linkedAnimation) linkedAnimation->setTimePosition(easedAnimTime());
}

void CGameObject::setAnimTime(float t) {
  if (!linkedAnimation) return;
  if (t >= 0.0f)
    animTime = t;
  else if (t == -2.0f)
    animTime = linkedAnimation->getLength();
  else if (t == -1.0f)
    animTime = linkedAnimation->getLength() - animTime;
}

// ---------------------------------------------------------------------------------
// Table walks and helpers

void updateObjects(const Ogre::FrameEvent& evt) {
  for (int i = 0; i < g_objects.count(); ++i) {
    if (CGameObject* o = g_objects.at(i)) o->update(evt);
  }
}

void copySkeletonPose(Ogre::Skeleton* target, Ogre::Skeleton* source) {
  if (!target || !source) return;
  for (Ogre::Bone* bone : target->getBones()) {
    if (!source->hasBone(bone->getName())) {
      printLog("\nWARNING: copySkeletonPose: bone [%s] missing in skeleton [%s]", bone->getName().c_str(),
               source->getName().c_str());
      continue;
    }
    Ogre::Bone* from = source->getBone(bone->getName());
    bone->setOrientation(from->getInitialOrientation());
    bone->setPosition(from->getInitialPosition());
    bone->setScale(from->getInitialScale());
    bone->setInitialState();
  }
}

std::int32_t animationEndValue(const CGameObject* object) {
  return kAnimationEndNotifyBase + (object ? handleSlot(object->handle) : 0);
}

void bindMovable(Ogre::MovableObject* movable, CGameObject* object) {
  if (!movable) return;
  // The bindings' own keyless slot: no keyed map to build for each of a scene's movables.
  // The slot is made empty (an empty value copies without a holder), then the reference
  // is swapped in: one holder for each movable instead of a made one and its copy.
  Ogre::UserObjectBindings& bindings = movable->getUserObjectBindings();
  bindings.setUserAny(Ogre::Any());
  if (!object) return;
  Ogre::Any ref{ObjectRef(object)};
  const_cast<Ogre::Any&>(bindings.getUserAny()).swap(ref);
}

CGameObject* objectOfMovable(const Ogre::MovableObject* movable) {
  if (!movable) return nullptr;
  const Ogre::Any& any = movable->getUserObjectBindings().getUserAny();
  if (!any.has_value()) return nullptr;
  const ObjectRef* ref = Ogre::any_cast<ObjectRef>(&any);
  return ref ? ref->get() : nullptr;
}
