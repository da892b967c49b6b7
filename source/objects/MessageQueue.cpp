/*
 * Queues messages and hands them out in rounds. The posting functions end in postMessage, which
 * settles the target and appends; only a notify to the camera manager's node skips the queue and
 * runs inside the caller. A round covers the messages present at its start, so replies wait for
 * the next one.
 */
#include "objects/MessageQueue.h"

#include "base/Text.h"
#include "objects/FrameState.h"
#include "objects/GameObject.h"
#include "objects/ObjectLookup.h"
#include "objects/ObjectScript.h"

#include <string>

// ---------------------------------------------------------------------------------
// The queue

int CMessageQueue::deliver(const std::function<bool(const CMessage&)>& deliverOne) {
  const std::size_t n = m_waiting.size();
  const std::uint32_t clears = m_clears;
  std::size_t i = 0;
  while (i < n) {
    const CMessage m = m_waiting[i];  // the queue may grow while this one is delivered
    ++i;
    const bool goOn = deliverOne(m);
    // After a clear the handed-out messages are already gone, so the erase below would remove
    // messages posted since.
    if (m_clears != clears) return static_cast<int>(i);  // the queue holds only newer messages
    if (!goOn) break;
  }
  m_waiting.erase(m_waiting.begin(), m_waiting.begin() + static_cast<std::ptrdiff_t>(i));
  return static_cast<int>(i);
}

void CMessageQueue::clear() {
  m_waiting.clear();
  ++m_clears;
}

// ---------------------------------------------------------------------------------
// Posting

bool postMessage(CMessage message) {
  // The name is looked up at posting time, so an object created later under that name doesn't
  // receive the message.
  if (!message.target.isSet()) message.target = findObjectByName(boundedText(message.targetName, sizeof message.targetName));
  g_frame.messages.post(message);
  return true;
}

void postToEveryObject(MessageType type) {
  for (int i = 0; i < g_objects.count(); ++i) {
    if (CGameObject* o = g_objects.at(i)) {
      CMessage m;
      m.target = o;
      m.type = type;
      postMessage(m);
    }
  }
}

void postNotify(CGameObject* target, CGameObject* sender, std::int32_t param) {
  CMessage m;
  m.type = MSG_NOTIFY;
  m.target = target;
  m.sender = sender;
  m.param = param;
  // The camera manager answers inside the sender's call.
  if (target && target->node && target->nodeName() == "01_cam_move") {
    if (target->script) target->script->dispatch(m);
    return;
  }
  postMessage(m);
}
