// Object handles and safe references to game objects.
#pragma once

#include <cstdint>

class CGameObject;

// Low 16 bits: the object's slot in the object table; high 16 bits: its kind
// (1 plain object, 2 the hero, 3 animatable object). 0 names no object.
using OBJECT_HANDLE = std::int32_t;

enum ObjectKind : std::int32_t {
  KIND_OBJECT = 1,
  KIND_HERO = 2,
  KIND_ANIMATABLE = 3,
};

inline int handleSlot(OBJECT_HANDLE h) { return static_cast<int>(h & 0xFFFF); }
inline int handleKind(OBJECT_HANDLE h) { return static_cast<int>((static_cast<std::uint32_t>(h) >> 16) & 0xFFFF); }

// A reference to a game object that never dangles: it remembers the object's table
// slot and its serial number, and resolves to null once that object has been
// destroyed, even when a newer object has taken the slot since. Records that outlive
// their objects (queued messages, timers, animation notify targets, bindings of
// movables) hold these instead of raw pointers, so destroying an object never has to
// look for the records that name it.
//
// A reference of all zero bytes names no object. Assigning an object that is not in
// the table (the table was full) also gives an empty reference.
struct ObjectRef {
  std::int32_t slot;
  std::uint32_t serial;  // 0: no object was ever assigned

  ObjectRef() : slot(0), serial(0) {}
  ObjectRef(CGameObject* object) { *this = object; }  // NOLINT: implicit on purpose
  ObjectRef& operator=(CGameObject* object);

  // The object, or null when none was assigned or it has been destroyed since.
  CGameObject* get() const;
  operator CGameObject*() const { return get(); }
  CGameObject* operator->() const { return get(); }

  // Whether an object was assigned (alive or not).
  bool isSet() const { return serial != 0; }
  void reset() {
    slot = 0;
    serial = 0;
  }
};
