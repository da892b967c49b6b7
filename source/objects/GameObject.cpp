#include "objects/GameObject.h"

#include "app/Log.h"

CObjectCollectorTempl g_objects;

OBJECT_HANDLE CObjectCollectorTempl::push_back(CGameObject* object, int kind) {
  int slot = 0;
  while (slot <= m_count && slot < kSlots && m_slots[slot]) ++slot;
  if (slot >= kSlots) {
    printLog("\nERROR (CObjectCollectorTempl<...>::push_back): What tha F! We have no room for objects!");
    return 0;
  }
  m_slots[slot] = object;
  if (slot >= m_count) m_count = slot + 1;
  return kind * 65536 + slot;
}

void CObjectCollectorTempl::remove(CGameObject* object) {
  for (int i = 0; i < m_count; ++i) {
    if (m_slots[i] == object) m_slots[i] = nullptr;
  }
  while (m_count > 0 && !m_slots[m_count - 1]) --m_count;
}

CGameObject::CGameObject() { handle = g_objects.push_back(this, 1); }
CGameObject::~CGameObject() { g_objects.remove(this); }
void CGameObject::update(const Ogre::FrameEvent&) {}

void updateObjects(const Ogre::FrameEvent& evt) {
  for (int i = 0; i < g_objects.count(); ++i) {
    if (CGameObject* o = g_objects.at(i)) o->update(evt);
  }
}
