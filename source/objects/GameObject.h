// Game objects and the object table.
#pragma once

#include <OgreFrameListener.h>

#include <cstdint>
#include <map>
#include <string>

namespace Ogre {
class SceneNode;
class Entity;
class AnimationState;
}  // namespace Ogre

using OBJECT_HANDLE = std::int32_t;

class CGameObject {
 public:
  CGameObject();
  virtual ~CGameObject();
  virtual void update(const Ogre::FrameEvent& evt);

  Ogre::Entity* entity = nullptr;
  Ogre::SceneNode* node = nullptr;
  std::map<std::string, std::string> parameters;
  std::string sceneFile;
  OBJECT_HANDLE handle = 0;
};

// The object table.
class CObjectCollectorTempl {
 public:
  static constexpr int kSlots = 3072;
  OBJECT_HANDLE push_back(CGameObject* object, int kind);
  void remove(CGameObject* object);
  int count() const { return m_count; }
  CGameObject* at(int slot) const { return slot >= 0 && slot < kSlots ? m_slots[slot] : nullptr; }

 private:
  int m_count = 0;
  CGameObject* m_slots[kSlots] = {};
};

extern CObjectCollectorTempl g_objects;

void updateObjects(const Ogre::FrameEvent& evt);
