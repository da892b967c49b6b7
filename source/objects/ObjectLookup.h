// The object table and the look-ups of game objects by handle, name and node, for the files
// that need only names and handles; the object itself is in objects/GameObject.h.
#pragma once

#include "objects/ObjectRef.h"

#include <cstdint>
#include <string>

namespace Ogre {
class SceneNode;
class MovableObject;
}  // namespace Ogre

class CGameObject;

// The object table.
class CObjectCollectorTempl {
 public:
  static constexpr int kSlots = 3072;
  // Registers in the first free slot; returns kind * 65536 + slot, or 0 (and logs)
  // when the table is full.
  OBJECT_HANDLE push_back(CGameObject* object, int kind);
  // Frees the slot of that handle when it holds the object, then lowers the count.
  void remove(OBJECT_HANDLE handle, CGameObject* object);
  // One more than the highest slot in use; 0 when empty.
  int count() const { return m_count; }
  CGameObject* at(int slot) const { return slot >= 0 && slot < kSlots ? m_slots[slot] : nullptr; }

 private:
  int m_count = 0;
  int m_firstFree = 0;  // no free slot below it
  CGameObject* m_slots[kSlots] = {};
};

extern CObjectCollectorTempl g_objects;

// Handle not 0: the object in the handle's slot (the kind plays no part). Handle 0:
// the hero (the first object whose kind is 2), or null.
CGameObject* getObjectByHandle(OBJECT_HANDLE handle);
// The handle of the object whose scene node has that name; 0 (and a warning) when none.
OBJECT_HANDLE getObjectHandleByName(const std::string& name);
// The object whose scene node has that name, or null.
CGameObject* findObjectByName(const std::string& name);
// The first object (slot order) whose scene node is that node, or null.
CGameObject* findObjectByNode(const Ogre::SceneNode* node);

// The parameter of the notify that a linked animation sends when its last loop ends: this base
// plus the animated object's table slot. The start services return it, and scripts recognise
// the end by it. It lies far above every notify value that scripts send (all below 1000000,
// object handles included), so that no script takes an animation's end for one of its own
// messages, and it is never 0, which scripts keep for "no animation started".
constexpr std::int32_t kAnimationEndNotifyBase = 0x40000000;
std::int32_t animationEndValue(const CGameObject* object);

// Movables carry their game object so that picking leads back to it.
void bindMovable(Ogre::MovableObject* movable, CGameObject* object);
// The live game object a movable carries, or null.
CGameObject* objectOfMovable(const Ogre::MovableObject* movable);
