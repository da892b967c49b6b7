// The timers of a game object.
#pragma once

#include "objects/ObjectRef.h"

#include <cstdint>
#include <memory>

class CGameObject;

// One timer: fires once more than `interval` milliseconds of the game clock have
// passed since `start`, `repeat` times (0 or less: until killed).
struct CTimer {
  std::int32_t interval = 0;
  std::int32_t repeat = 0;
  ObjectRef target;
  std::int32_t id = 0;     // slot + 100
  std::int32_t start = 0;  // game clock when the current interval began
  bool expired = false;
};

// The timer table of one object. Only the first kMaxTimers slots are used.
class CTimerCollector {
 public:
  static constexpr int kSlots = 16;
  static constexpr int kMaxTimers = 14;
  static constexpr int kFirstId = 100;

  // Stores the timer in the first free slot; returns the slot, or -1 (and logs) when
  // the table is full.
  int add(const CTimer& timer);
  // Removes the timer in `slot`.
  void removeSlot(int slot);
  void clear();

  int count() const { return m_count; }
  int level() const { return m_level; }
  bool used(int slot) const { return slot >= 0 && slot < kSlots && m_used[slot]; }
  CTimer& at(int slot) { return m_slots[slot]; }
  const CTimer& at(int slot) const { return m_slots[slot]; }
  // The slot of the timer with that id, or -1.
  int findId(std::int32_t id) const;

 private:
  std::int32_t m_level = 0;
  unsigned char m_used[kSlots] = {};
  std::int32_t m_count = 0;
  // Only a slot marked used holds a timer, and only such a slot is read. The table is made
  // with the object's first timer: most objects never have one, and a scene makes thousands
  // of objects, which are a third of the size without it (the loader's time for a scene
  // follows the memory its objects take).
  std::unique_ptr<CTimer[]> m_slots;
};

// Adds a timer to `owner` whose messages go to `target` (the owner when null); returns
// its id, or 0 when the owner's table is full or there is no owner.
std::int32_t createTimer(CGameObject* owner, std::int32_t interval, std::int32_t repeat, CGameObject* target);
// Removes the object's timer with that id; an unknown id is no error.
void killTimer(CGameObject* object, std::int32_t id);
