/*
 * Runs script calls on game objects by resolving a handle, or a node, object or scene file name,
 * and acting on the Ogre node, entity or skeleton behind it. serviceObject is the common entry for
 * handles, and nodeOf, boneOf and property build on it, so a call whose target is absent ends
 * before it touches the engine. Visibility, flag and render queue calls pass a small visitor over
 * the movables of a node, and the by-scene forms repeat that for matching objects of the table.
 * Moving an object's movable onto a bone clears its entity pointer, which calls that go through
 * the entity then see.
 */
#include "services/ObjectServices.h"

#include "base/Log.h"
#include "base/RandomStreams.h"
#include "input/Picking.h"
#include "objects/Hero.h"
#include "objects/MessageQueue.h"
#include "objects/ObjectLookup.h"
#include "objects/Timer.h"
#include "objects/ViewState.h"

#include <OgreBone.h>
#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreMath.h>
#include <OgreMatrix3.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSkeletonInstance.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

namespace {

using MovableVisitor = std::function<void(Ogre::MovableObject*)>;

void visitNode(Ogre::SceneNode* node, const MovableVisitor& visit) {
  // Copy first: a visitor may not change the list, but the engine's list is a live vector.
  std::vector<Ogre::MovableObject*> movables(node->getAttachedObjects().begin(), node->getAttachedObjects().end());
  for (Ogre::MovableObject* m : movables) visit(m);
}

// The movables of the node, then those of each direct child node.
void visitNodeAndChildren(Ogre::SceneNode* node, const MovableVisitor& visit) {
  visitNode(node, visit);
  // Unlike the movables, the child list is walked live, so a visitor must not add or remove child
  // nodes. The loop calls visitNode and not itself, which keeps grandchildren out.
  for (Ogre::Node* child : node->getChildren()) {
    if (auto* sceneChild = dynamic_cast<Ogre::SceneNode*>(child)) visitNode(sceneChild, visit);
  }
}

// Null stands both for a missing object and for an object without a node, so callers need a single
// test.
Ogre::SceneNode* nodeOf(OBJECT_HANDLE h) {
  CGameObject* o = serviceObject(h);
  return o ? o->node : nullptr;
}

// The bone of h's entity's skeleton, or null (no object, entity, skeleton or bone).
Ogre::Bone* boneOf(OBJECT_HANDLE h, const char* name) {
  CGameObject* o = serviceObject(h);
  // The order matters: the skeleton may be asked for only once hasSkeleton has said yes, and
  // getBone throws for an unknown name, hence hasBone before it.
  if (!o || !o->entity || !o->entity->hasSkeleton() || !name) return nullptr;
  Ogre::SkeletonInstance* skeleton = o->entity->getSkeleton();
  return skeleton->hasBone(name) ? skeleton->getBone(name) : nullptr;
}

// Goes through a matrix, where Ogre's Euler conversion lives. The angles (0, 90, 0) give about w
// 0.707, x 0, y 0.707, z 0.
Ogre::Quaternion fromEuler(const vec3& a) {
  Ogre::Matrix3 m;
  m.FromEulerAnglesXYZ(Ogre::Degree(a.x), Ogre::Degree(a.y), Ogre::Degree(a.z));
  return Ogre::Quaternion(m);
}

// The result points into the object's own parameter map, so callers copy or parse it at once and
// don't keep it.
const std::string* property(OBJECT_HANDLE h, const char* key) {
  CGameObject* o = serviceObject(h);
  if (!o || !key) return nullptr;
  auto it = o->parameters.find(key);
  return it == o->parameters.end() ? nullptr : &it->second;
}

// Operation 1 replaces the whole mask, the other two touch only the given bits. With mask 0x6 and
// flags 0x3, operation 0 gives 0x7, 1 gives 0x3 and 2 gives 0x4.
void setFlags(Ogre::MovableObject* m, int operation, unsigned flags) {
  switch (operation) {
    case 0:
      m->addVisibilityFlags(flags);
      break;
    case 1:
      m->setVisibilityFlags(flags);
      break;
    case 2:
      m->removeVisibilityFlags(flags);
      break;
    default:
      // Reached once per visited movable, so one bad call can log several times; the masks stay as
      // they were.
      printLog("\n!!!!!!!!!!\nERROR: CVirtualScript::setVisibleFlags(): unknown operation type: %d\n!!!!!!!!!!\n",
               operation);
      break;
  }
}

// Every object of the table created by that scene file, in slot order.
void forSceneObjects(const char* sceneFile, const std::function<void(CGameObject*)>& act) {
  if (!sceneFile) return;
  for (int i = 0; i < g_objects.count(); ++i) {
    CGameObject* o = g_objects.at(i);
    // The object's sceneFile is a std::string, so this compares whole texts, not pointers; a part
    // of the path does not match.
    if (o && o->sceneFile == sceneFile) act(o);
  }
}

}  // namespace

// Zero is tested first because its low 16 bits would otherwise select slot 0.
CGameObject* serviceObject(OBJECT_HANDLE h) { return h == 0 ? nullptr : g_objects.at(handleSlot(h)); }

// Names and strings.

void ObjectServices::getObjName(OBJECT_HANDLE h, String& out) {
  if (Ogre::SceneNode* node = nodeOf(h)) out = node->getName();
}

// Removing "bc" from "abcabc" leaves "aabc". An empty part is found at position 0 and erases
// nothing.
void ObjectServices::strRemove(String& text, const String& part) {
  const std::size_t at = text.find(part);
  if (at != String::npos) text.erase(at, part.size());
}

// The first snprintf only measures, so no width can overrun the buffer. Value 42 with width 5
// appends "00042"; the sign counts toward the width, so -7 with width 4 appends "-007". A negative
// width pads with spaces on the right instead.
void ObjectServices::strAddInt(String& text, int value, int width) {
  const int n = std::snprintf(nullptr, 0, "%0*d", width, value);
  if (n <= 0) return;
  // One byte more than the text, for the zero that snprintf writes; the append below leaves that
  // zero out.
  std::vector<char> buf(static_cast<std::size_t>(n) + 1);
  std::snprintf(buf.data(), buf.size(), "%0*d", width, value);
  text.append(buf.data(), static_cast<std::size_t>(n));
}

void ObjectServices::strSubstr(const String& source, int start, int count, String& out) {
  // substr throws for a start past the end, so such a start, like a negative one, yields an empty
  // text. For "hello", start 1 and count 3 give "ell".
  if (start < 0 || static_cast<std::size_t>(start) >= source.size()) {
    out.clear();
    return;
  }
  // A negative count reads to the end, as an unsigned count would.
  out = source.substr(static_cast<std::size_t>(start), count < 0 ? String::npos : static_cast<std::size_t>(count));
}

int ObjectServices::strCharAt(const String& text, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= text.size()) return 0;
  // Bytes from 0x80 up come out negative: 0xE9 reads as -23, so a script must compare with the
  // signed value.
  return static_cast<signed char>(text[static_cast<std::size_t>(index)]);
}

void ObjectServices::seedRandomValue(std::uint32_t seed) { seedRandomStreams(seed); }

int ObjectServices::randomValue() { return drawRandom(RandomStream::Play); }

int ObjectServices::cosmeticRandomValue() { return drawRandom(RandomStream::Cosmetic); }

// Visibility and render queue.

void ObjectServices::setVisible(OBJECT_HANDLE h, int show) {
  if (Ogre::SceneNode* node = nodeOf(h)) visitNode(node, [&](Ogre::MovableObject* m) { m->setVisible(show != 0); });
}

void ObjectServices::setVisibleByScene(const char* sceneFile, int show) {
  // A node that is the direct child of another object's node in the same file can be visited
  // twice; the second pass sets the same value again.
  forSceneObjects(sceneFile, [&](CGameObject* o) {
    if (o->node) visitNodeAndChildren(o->node, [&](Ogre::MovableObject* m) { m->setVisible(show != 0); });
  });
}

void ObjectServices::setVisibleFlags(OBJECT_HANDLE h, int operation, unsigned flags) {
  if (Ogre::SceneNode* node = nodeOf(h))
    visitNodeAndChildren(node, [&](Ogre::MovableObject* m) { setFlags(m, operation, flags); });
}

void ObjectServices::setVisibleFlagsByScene(const char* sceneFile, int operation, unsigned flags) {
  forSceneObjects(sceneFile, [&](CGameObject* o) { setVisibleFlags(o->handle, operation, flags); });
}

int ObjectServices::isObjVisible(OBJECT_HANDLE h) {
  CGameObject* o = serviceObject(h);
  // An object without an entity reads 0 even when other movables on its node are drawn.
  return o && o->entity && o->entity->isVisible() ? 1 : 0;
}

void ObjectServices::setObjRenderQueue(OBJECT_HANDLE h, int group) {
  if (Ogre::SceneNode* node = nodeOf(h)) {
    // Only the low 8 bits are kept: 261 becomes group 5.
    const auto g = static_cast<Ogre::uint8>(group);
    visitNodeAndChildren(node, [&](Ogre::MovableObject* m) { m->setRenderQueueGroup(g); });
  }
}

// Object parameters.

int ObjectServices::getObjPropS(OBJECT_HANDLE h, const char* key, char* buffer, std::size_t size) {
  const std::string* value = property(h, key);
  if (!value || !buffer || size == 0) return 0;
  std::size_t n = value->size();
  // The terminating zero needs a byte of its own, so a value of 8 bytes is already cut, to 7, in a
  // buffer of 8.
  if (n >= size) {
    printLog("\nWARNING: Value of parameter [%s] is %d bytes long, cut to %d!", key, static_cast<int>(n),
             static_cast<int>(size - 1));
    n = size - 1;
  }
  std::memcpy(buffer, value->data(), n);
  buffer[n] = '\0';
  return static_cast<int>(n);
}

int ObjectServices::getObjPropS(OBJECT_HANDLE h, const char* key, String& out) {
  const std::string* value = property(h, key);
  // An existing but empty value also returns 0, but then out is emptied; only a missing key leaves
  // it alone.
  if (!value) return 0;
  out = *value;
  return static_cast<int>(out.size());
}

int ObjectServices::getObjPropI(OBJECT_HANDLE h, const char* key) {
  const std::string* value = property(h, key);
  if (!value) return 0;
  errno = 0;
  // Reads leading digits and stops at the first other character: "12abc" gives 12, "abc" gives 0.
  const long v = std::strtol(value->c_str(), nullptr, 10);
  // Where long has 64 bits these tests do the clamping; where it has 32, strtol has already
  // stopped at the limit. "3000000000" gives 2147483647 either way.
  if (v > INT_MAX) return INT_MAX;
  if (v < INT_MIN) return INT_MIN;
  return static_cast<int>(v);
}

int ObjectServices::getObjPropF(OBJECT_HANDLE h, const char* key, float& out) {
  const std::string* value = property(h, key);
  if (!value) return 0;
  // The return value only says that the key exists: a text that is no number sets out to 0 and
  // still returns 1. The decimal separator follows the C locale.
  out = std::strtof(value->c_str(), nullptr);
  return 1;
}

// Node transforms and projection.

void ObjectServices::setObjPosition(OBJECT_HANDLE h, vec3 p) {
  if (Ogre::SceneNode* node = nodeOf(h)) node->setPosition(p.x, p.y, p.z);
}

void ObjectServices::setObjScale(OBJECT_HANDLE h, vec3 s) {
  if (Ogre::SceneNode* node = nodeOf(h)) node->setScale(s.x, s.y, s.z);
}

void ObjectServices::setObjRotation(OBJECT_HANDLE h, vec3 angles) {
  if (Ogre::SceneNode* node = nodeOf(h)) node->setOrientation(fromEuler(angles));
}

void ObjectServices::setObjOrientation(OBJECT_HANDLE h, const float q[4]) {
  Ogre::SceneNode* node = nodeOf(h);
  if (node && q) node->setOrientation(Ogre::Quaternion(q[0], q[1], q[2], q[3]));
}

void ObjectServices::getObjRotation(OBJECT_HANDLE h, vec3& out) {
  Ogre::SceneNode* node = nodeOf(h);
  if (!node) return;
  Ogre::Matrix3 m;
  node->getOrientation().ToRotationMatrix(m);
  Ogre::Radian x, y, z;
  // The angles describe the same rotation but need not be the ones that were set, because y comes
  // back within -90 to 90. A node set to (0, 120, 0) reads as y 60 with x and z at 180 or -180.
  m.ToEulerAnglesXYZ(x, y, z);
  out.x = x.valueDegrees();
  out.y = y.valueDegrees();
  out.z = z.valueDegrees();
}

void ObjectServices::eulerToQuaternion(vec3 angles, float out[4]) {
  if (!out) return;
  const Ogre::Quaternion q = fromEuler(angles);
  out[0] = q.w;
  out[1] = q.x;
  out[2] = q.y;
  out[3] = q.z;
}

int ObjectServices::getObjScreenPos(OBJECT_HANDLE h, float& x, float& y) {
  return objectScreenPos(serviceObject(h), x, y) ? 1 : 0;
}

void ObjectServices::attachNodeTo(const char* nodeName, const char* parentName) {
  Ogre::SceneManager* sm = g_view.sceneMgr;
  if (!sm) return;
  // The lookups come before any change to the tree, so an unknown name throws while the node still
  // hangs where it was.
  Ogre::SceneNode* node = sm->getSceneNode(nodeName ? nodeName : "");
  Ogre::SceneNode* parent = sm->getSceneNode(parentName ? parentName : "");
  Ogre::SceneNode* root = sm->getRootSceneNode();
  if (node->getParent() == root) root->removeChild(node);
  // A node under any other parent keeps it, and the engine refuses the second parent.
  parent->addChild(node);
}

void ObjectServices::detachNodeFrom(const char* parentName, const char* childName) {
  Ogre::SceneManager* sm = g_view.sceneMgr;
  if (!sm) return;
  Ogre::SceneNode* parent = sm->getSceneNode(parentName ? parentName : "");
  Ogre::SceneNode* child = sm->getSceneNode(childName ? childName : "");
  // Only a child of the named parent is taken off. A node without a parent goes straight under the
  // root, while one that still hangs under another node is refused by addChild.
  if (child->getParent() == parent) parent->removeChild(child);
  sm->getRootSceneNode()->addChild(child);
}

// Bones and attachment.

void ObjectServices::getBonePosition(OBJECT_HANDLE h, const char* name, vec3& out) {
  Ogre::Bone* bone = boneOf(h, name);
  if (!bone) return;
  // The derived position includes the transforms of the parent bones, whereas setPosition on a
  // bone is relative to its parent bone. For a bone below the root, a value read here is therefore
  // not the one to write back.
  const Ogre::Vector3 p = bone->_getDerivedPosition();
  out.x = p.x;
  out.y = p.y;
  out.z = p.z;
}

void ObjectServices::setBonePosition(OBJECT_HANDLE h, const char* name, vec3 p) {
  Ogre::Bone* bone = boneOf(h, name);
  if (!bone) return;
  // Without manual control the skeleton returns the bone to its initial state when it is next
  // animated, and the new position is lost. No service here switches the control off again.
  bone->setManuallyControlled(true);
  bone->setPosition(p.x, p.y, p.z);
}

void ObjectServices::placeBone(OBJECT_HANDLE h, const char* name, vec3 p) {
  Ogre::Bone* bone = boneOf(h, name);
  if (!bone) return;
  bone->setPosition(p.x, p.y, p.z);
  // Stores the bone's present position, orientation and scale as the pose that animations start
  // from. The bone stays under animation, which now moves it around the new place.
  bone->setInitialState();
}

void ObjectServices::setBoneOrientation(OBJECT_HANDLE h, const char* name, vec3 angles) {
  Ogre::Bone* bone = boneOf(h, name);
  if (!bone) return;
  bone->setManuallyControlled(true);
  bone->setOrientation(fromEuler(angles));
}

void ObjectServices::attachObjToBone(OBJECT_HANDLE objectHandle, OBJECT_HANDLE ownerHandle, const char* bone, int keepTransform) {
  CGameObject* object = serviceObject(objectHandle);
  CGameObject* owner = serviceObject(ownerHandle);
  if (!object || !owner || !owner->entity || !object->node) return;
  Ogre::Entity* ownerEntity = owner->entity;

  // An object with no entity lends the first movable on its node. When nothing is found, as after
  // an earlier move to a bone, the call falls through to the way back even with a bone name.
  Ogre::MovableObject* movable = object->entity;
  if (!movable && object->node->numAttachedObjects() > 0) movable = object->node->getAttachedObject(0);

  if (bone && movable) {
    // Without the bone the object stays on its own node, where it was drawn.
    if (!ownerEntity->hasSkeleton() || !ownerEntity->getSkeleton()->hasBone(bone)) {
      printLog("ERROR: attachObjToBone failed! Can't find bone %s in %s skeleton", bone, owner->nodeName().c_str());
      return;
    }
    // Ogre refuses to attach a movable that already has a parent, so it leaves the node first.
    if (movable->getParentNode() == object->node) object->node->detachObject(movable);
    Ogre::Quaternion offsetOrientation = Ogre::Quaternion::IDENTITY;
    Ogre::Vector3 offsetPosition = Ogre::Vector3::ZERO;
    // The node's local orientation and position become the offset from the bone; its scale is not
    // carried over.
    if (keepTransform != 0) {
      offsetOrientation = object->node->getOrientation();
      offsetPosition = object->node->getPosition();
    }
    ownerEntity->attachObjectToBone(bone, movable, offsetOrientation, offsetPosition);
    // From now on the object has no entity: its movable hangs on the owner's bone.
    object->entity = nullptr;
    return;
  }

  // Back from the bone: the movable named after the object's node.
  const std::string& name = object->node->getName();
  for (Ogre::MovableObject* onBone : ownerEntity->getAttachedObjects()) {
    if (onBone->getName() != name) continue;
    ownerEntity->detachObjectFromBone(onBone);
    object->node->attachObject(onBone);
    // The loop has to end here, because the detach has changed the list it was walking.
    return;
  }
}

// Camera and timers.

void ObjectServices::attachCameraToBone(const char* bone, OBJECT_HANDLE h) {
  ::attachCameraToBone(serviceObject(h), bone ? bone : "");
}

void ObjectServices::turnHeroTo(OBJECT_HANDLE character, OBJECT_HANDLE target, OBJECT_HANDLE requester) {
  // getObjectByHandle, unlike serviceObject, turns 0 into the hero; target and requester below use
  // serviceObject, where 0 means none.
  CGameObject* object = getObjectByHandle(character);
  if (!object) return;
  auto* hero = dynamic_cast<CHero*>(object);
  if (!hero) {
    printLog("\nWARNING: turnHeroTo: %s is not the hero", object->nodeName().c_str());
    return;
  }
  // The target's world position (the camera's without a target), seen from the hero's parent
  // node: a target under another parent node is met where it is drawn.
  Ogre::Vector3 point = Ogre::Vector3::ZERO;
  CGameObject* aim = serviceObject(target);
  if (aim && aim->node)
    point = aim->node->_getDerivedPosition();
  else if (g_view.camera)
    point = g_view.camera->getDerivedPosition();
  else
    return;
  if (hero->node && hero->node->getParentSceneNode())
    point = hero->node->getParentSceneNode()->convertWorldToLocalPosition(point);
  hero->turnTo(point, serviceObject(requester));
}

void ObjectServices::killObjTimer(OBJECT_HANDLE h, int id) {
  if (CGameObject* o = serviceObject(h)) killTimer(o, id);
}

// Messages.

void ObjectServices::sendNotify(OBJECT_HANDLE target, OBJECT_HANDLE sender, int param) {
  postNotify(serviceObject(target), serviceObject(sender), param);
}

void ObjectServices::sendNotifyByName(const char* name, int param, OBJECT_HANDLE sender) {
  // The lookup logs a name that no object has and gives 0, whose notify is dropped.
  sendNotify(getObjectHandleByName(name ? name : ""), sender, param);
}
