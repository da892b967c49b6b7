// The queue's rounds: what one deliver() hands out, and where a round ends.
#include "objects/MessageQueue.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

CMessage spare(int param) {
  CMessage m;
  m.type = MSG_SPARE;
  m.param = param;
  return m;
}

// Lists what is waiting without removing it.
std::vector<int> params(const CMessageQueue& q) {
  std::vector<int> out;
  for (const CMessage& m : q) out.push_back(m.param);
  return out;
}

TEST(QueueDelivery, ARoundHandsOutWhatWaitedAtItsStartInOrder) {
  CMessageQueue q;
  for (int i = 1; i <= 3; ++i) q.post(spare(i));
  std::vector<int> seen;
  // The handler's return value says whether the round goes on. deliver() returns how many messages
  // it handed out.
  const int n = q.deliver([&](const CMessage& m) {
    seen.push_back(m.param);
    if (m.param == 1) q.post(spare(10 + m.param));  // posted meanwhile: the next round's
    return true;
  });
  EXPECT_EQ(n, 3);
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(params(q), (std::vector<int>{11}));
  // The second round finds only the 11 posted during the first.
  EXPECT_EQ(q.deliver([](const CMessage&) { return true; }), 1);
  EXPECT_TRUE(q.empty());
  EXPECT_EQ(q.deliver([](const CMessage&) { return true; }), 0);
}

TEST(QueueDelivery, AHandlerThatSaysStopEndsTheRoundAfterItsMessage) {
  CMessageQueue q;
  for (int i = 1; i <= 4; ++i) q.post(spare(i));
  std::vector<int> seen;
  const int n = q.deliver([&](const CMessage& m) {
    seen.push_back(m.param);
    // Posts before deciding, so the message that stops the round still leaves its 22 behind.
    q.post(spare(20 + m.param));
    return m.param != 2;
  });
  EXPECT_EQ(n, 2);
  EXPECT_EQ(seen, (std::vector<int>{1, 2}));
  // The undelivered 3 and 4 keep their place ahead of the newly posted ones.
  EXPECT_EQ(params(q), (std::vector<int>{3, 4, 21, 22}));
}

TEST(QueueDelivery, AClearInsideTheRoundKeepsOnlyWhatCameAfterIt) {
  CMessageQueue q;
  for (int i = 1; i <= 4; ++i) q.post(spare(i));
  std::vector<int> seen;
  const int n = q.deliver([&](const CMessage& m) {
    seen.push_back(m.param);
    if (m.param == 2) {
      // Messages 3 and 4 belong to this round but are dropped here. The round must then end
      // although the handler returns true, or it would hand out 30 and 31 in their place.
      q.clear();  // as a scene load does
      q.post(spare(30));
      q.post(spare(31));
    }
    return true;
  });
  EXPECT_EQ(n, 2);
  EXPECT_EQ(seen, (std::vector<int>{1, 2}));
  EXPECT_EQ(params(q), (std::vector<int>{30, 31}));
}

}  // namespace
