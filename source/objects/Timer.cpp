/*
 * Keeps each object's timers in a small slot table and turns elapsed ones into MSG_TIME messages.
 * createTimer stores a timer with its owner, tickTimers compares it with the game clock and posts
 * to its target, and killTimer frees the slot. Delivery goes through the message queue, so no
 * handler runs while the table is being walked.
 */
#include "objects/Timer.h"

#include "base/Log.h"
#include "objects/FrameState.h"
#include "objects/GameObject.h"
#include "objects/MessageQueue.h"
#include "objects/ObjectScript.h"

int CTimerCollector::add(const CTimer& timer) {
  // The search stops at the first free slot or at the level, which is one past the highest slot
  // used since the last clear. With slots 0 to 13 taken it stops at 14, which is kMaxTimers, and
  // the timer is refused.
  int slot = 0;
  while (slot <= m_level && slot < kSlots && m_used[slot]) ++slot;
  if (slot >= kMaxTimers) {
    printLog("\nERROR: WHAT THA F! WE HAVE NO ROOM FOR TIMER!");
    return -1;
  }
  if (!m_slots) m_slots.reset(new CTimer[kSlots]);
  m_slots[slot] = timer;
  m_used[slot] = 1;
  ++m_count;
  if (slot >= m_level) m_level = slot + 1;
  return slot;
}

void CTimerCollector::removeSlot(int slot) {
  if (!used(slot)) return;
  m_used[slot] = 0;
  --m_count;
}

void CTimerCollector::clear() {
  for (unsigned char& u : m_used) u = 0;
  m_count = 0;
  m_level = 0;
}

int CTimerCollector::findId(std::int32_t id) const {
  for (int s = 0; s < m_level; ++s) {
    if (m_used[s] && m_slots[s].id == id) return s;
  }
  return -1;
}

namespace {

const char* nodeNameOr(CGameObject* o, const char* none) {
  return o && o->node ? o->nodeName().c_str() : none;
}

}  // namespace

std::int32_t createTimer(CGameObject* owner, std::int32_t interval, std::int32_t repeat, CGameObject* target) {
  if (!owner) return 0;
  if (!target) target = owner;
  CTimer t;
  t.interval = interval;
  t.repeat = repeat;
  t.target = target;
  t.start = g_frame.gameClock;
  t.expired = false;
  const int slot = owner->timers.add(t);
  if (slot < 0) return 0;
  CTimer& stored = owner->timers.at(slot);
  // The id follows from the slot, so it is known only after add: slot 3 gives 103. A freed slot
  // hands the same id to its next timer.
  stored.id = slot + CTimerCollector::kFirstId;
  if (target->script) printLog("\n%s", target->script->name.c_str());
  printLog("\ncreateTimer (%d,%d) object [%s] id=0x%x", slot, owner->timers.count(), nodeNameOr(target, "(null)"),
           static_cast<unsigned>(stored.id));
  return stored.id;
}

void killTimer(CGameObject* object, std::int32_t id) {
  if (!object) return;
  CTimerCollector& timers = object->timers;
  // Counts the live timers before the match, for the log only. With slots 0 and 2 in use, killing
  // the one in slot 2 logs position 1.
  int position = 0;
  for (int s = 0; s < timers.level(); ++s) {
    if (!timers.used(s)) continue;
    if (timers.at(s).id == id) {
      printLog("\nkillTimer (%d,%d) object [%s] id=0x%x", position, timers.count(), nodeNameOr(object, "(null)"),
               static_cast<unsigned>(id));
      timers.removeSlot(s);
      return;
    }
    ++position;
  }
}

void CGameObject::tickTimers() {
  const int n = timers.count();
  if (n == 0) return;
  const std::int32_t now = g_frame.gameClock;
  bool anyExpired = false;
  int seen = 0;
  for (int s = 0; s < timers.level() && seen < n; ++s) {
    if (!timers.used(s)) continue;
    ++seen;
    CTimer& t = timers.at(s);
    if (t.expired) continue;
    // Exactly `interval` milliseconds is not enough: a timer of 1000 started at 5000 is still
    // waiting at 6000 and fires at 6001.
    if (static_cast<std::uint32_t>(now - t.start) <= static_cast<std::uint32_t>(t.interval)) continue;
    CGameObject* target = t.target.get();
    if (!target) {
      // Its target has been destroyed: the timer can never deliver again.
      t.expired = true;
      anyExpired = true;
      continue;
    }
    CMessage m;
    m.target = target;
    m.type = MSG_TIME;
    m.param2 = t.id;
    postMessage(m);
    // A repeat count of 0 or less never runs out.
    if (t.repeat > 0 && --t.repeat == 0) {
      t.expired = true;
      anyExpired = true;
    } else {
      // The next interval begins at this tick, not at the moment the last one ran out, so a late
      // tick posts one message and doesn't catch up.
      t.start = now;
    }
  }
  if (!anyExpired) return;
  for (int s = 0; s < timers.level(); ++s) {
    if (timers.used(s) && timers.at(s).expired) timers.removeSlot(s);
  }
}
