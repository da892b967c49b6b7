// The message queue and posting messages. The frame delivers the queue in
// CGameApp::processMessages (app/SceneLoading.cpp).
#pragma once

#include "objects/Message.h"
#include "objects/ObjectRef.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The messages waiting for delivery, oldest first. Every poster appends through
// postMessage; the frame hands them out with deliver.
class CMessageQueue {
 public:
  // Appends the message as it is.
  void post(const CMessage& message) { m_waiting.push_back(message); }

  // Hands the messages waiting at the call to `deliverOne`, oldest first, and takes
  // them off the queue; messages posted meanwhile wait for the next call. A handler
  // that returns false ends the round after its message. A clear() inside the round
  // ends it at once, and the queue keeps what was posted after the clear. Returns the
  // number of messages handed out.
  int deliver(const std::function<bool(const CMessage&)>& deliverOne);

  // Drops every waiting message.
  void clear();

  // The waiting messages, for statistics and tests.
  std::size_t size() const { return m_waiting.size(); }
  bool empty() const { return m_waiting.empty(); }
  const CMessage& operator[](std::size_t i) const { return m_waiting[i]; }
  const CMessage& front() const { return m_waiting.front(); }
  const CMessage& back() const { return m_waiting.back(); }
  std::vector<CMessage>::const_iterator begin() const { return m_waiting.begin(); }
  std::vector<CMessage>::const_iterator end() const { return m_waiting.end(); }

 private:
  std::vector<CMessage> m_waiting;
  std::uint32_t m_clears = 0;  // counts the clears, so that a round sees one
};

class CGameObject;

// Appends the record to the frame's queue: every message is posted here. A record
// without a target gets the object of its target name.
bool postMessage(CMessage message);
// Appends a notify for `target` from `sender`, or, when the target's node is
// "01_cam_move", hands it to the target's script at once.
void postNotify(CGameObject* target, CGameObject* sender, std::int32_t param);
// Appends a message of `type` for every object of the table, in the table's order.
void postToEveryObject(MessageType type);
