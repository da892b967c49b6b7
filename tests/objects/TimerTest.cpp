/*
 * Checks when an object's timers fire, whom their messages reach and when a timer goes away. Each
 * test creates timers on an owner, moves the game clock with frame(), whose object update queues a
 * message for each timer that fires, and collects these with fired(). Because fired() empties the
 * queue, each call reports only the frames since the previous one.
 */
#include "ObjectFixture.h"

#include "objects/AnimatableObject.h"
#include "objects/Hero.h"

using namespace ot;

namespace {

class TimerTest : public ObjectTest {
 protected:
  // The timer messages queued so far, as "<target>:<id>", and the queue emptied.
  std::vector<std::string> fired() {
    std::vector<std::string> out;
    for (const CMessage& m : g_frame.messages) {
      if (m.type != MSG_TIME) continue;
      EXPECT_FALSE(m.sender.isSet());
      // A timer message carries the timer's id in param2.
      out.push_back((m.target.get() ? m.target->nodeName() : std::string("-")) + ":" + std::to_string(m.param2));
    }
    g_frame.messages.clear();
    return out;
  }
  using V = std::vector<std::string>;
};

TEST_F(TimerTest, FiresOnceMoreThanTheIntervalHasPassed) {
  CGameObject* a = make("a");
  // The clock starts away from zero to show that a timer counts from its creation: it fires at
  // 1101, not at 1100.
  g_frame.gameClock = 1000;
  EXPECT_EQ(createTimer(a, 100, 1, nullptr), 100);
  frame(60);
  frame(40);  // exactly the interval: not yet
  EXPECT_EQ(fired(), V{});
  frame(1);
  EXPECT_EQ(fired(), (V{"a:100"}));
  EXPECT_EQ(a->timers.count(), 0);  // its last firing removed it in the same tick
  frame(500);
  EXPECT_EQ(fired(), V{});
}

TEST_F(TimerTest, RepeatCountsAndKill) {
  struct Case {
    int repeat;
    int expectedFirings;  // in 10 frames of 30 ms with an interval of 20 ms
  };
  // Each 30 ms frame exceeds the 20 ms interval, so a timer fires once per frame, ten times at
  // most. Repeat counts 0 and -1 both mean no limit.
  const Case cases[] = {{1, 1}, {3, 3}, {0, 10}, {-1, 10}};
  for (const Case& c : cases) {
    CGameObject* a = make("a" + std::to_string(c.repeat));
    const int id = createTimer(a, 20, c.repeat, nullptr);
    int n = 0;
    for (int f = 0; f < 10; ++f) {
      frame(30);
      n += static_cast<int>(fired().size());
    }
    EXPECT_EQ(n, c.expectedFirings) << c.repeat;
    // For the limited repeats the timer is already gone, and killing it again must do no harm.
    killTimer(a, id);
    EXPECT_EQ(a->timers.count(), 0);
    frame(30);
    EXPECT_EQ(fired(), V{});
    delete a;
  }
}

TEST_F(TimerTest, TheNextIntervalCountsFromTheFiringFrame) {
  CGameObject* a = make("a");
  createTimer(a, 100, -1, nullptr);
  frame(150);  // fires 50 ms late
  EXPECT_EQ(fired().size(), 1u);
  // After the firing at 150 ms the next needs more than 250 ms. Counted from the due time of 100
  // ms, it would already come in this frame, at 240 ms.
  frame(90);
  frame(10);  // 100 ms since the firing frame: not yet
  EXPECT_EQ(fired().size(), 0u);
  frame(1);
  EXPECT_EQ(fired().size(), 1u);
}

TEST_F(TimerTest, IntervalZeroNeedsTheClockToMove) {
  CGameObject* a = make("a");
  createTimer(a, 0, -1, nullptr);
  frame(0);
  EXPECT_EQ(fired().size(), 0u);
  frame(1);
  EXPECT_EQ(fired().size(), 1u);
}

TEST_F(TimerTest, FourteenAtMostAndIdsAreReused) {
  CGameObject* a = make("a");
  // An id is 100 plus the timer's place in its owner's list, so 14 places give 100 to 113, and 0
  // reports a full list.
  for (int i = 0; i < 14; ++i) EXPECT_EQ(createTimer(a, 1000, -1, nullptr), 100 + i);
  EXPECT_EQ(createTimer(a, 1000, -1, nullptr), 0);
  EXPECT_EQ(log.count("\nERROR: WHAT THA F! WE HAVE NO ROOM FOR TIMER!"), 1);
  killTimer(a, 101);
  // The id 101 is 0x65 in hex, at place 1 of 14.
  EXPECT_EQ(log.count("\nkillTimer (1,14) object [a] id=0x65"), 1);
  killTimer(a, 101);  // gone already: nothing, no line
  killTimer(a, 0);
  EXPECT_EQ(log.count("\nkillTimer"), 1);
  EXPECT_EQ(createTimer(a, 1000, -1, nullptr), 101);
  EXPECT_EQ(log.count("\ncreateTimer (1,14) object [a] id=0x65"), 1);
  // Fourteen creations and the one that reused 101 make 15. The refused one logs no such line.
  EXPECT_EQ(log.count("\na"), 15);  // the target's script name precedes every creation line
}

TEST_F(TimerTest, MessagesGoToTheTargetAndATimerWithADeadTargetGoes) {
  CGameObject* owner = make("owner");
  CGameObject* other = make("other");
  const int id = createTimer(owner, 10, -1, other);
  createTimer(owner, 10, -1, nullptr);
  frame(11);
  EXPECT_EQ(fired(), (V{"other:100", "owner:101"}));
  EXPECT_EQ(other->timers.count(), 0);  // the timer belongs to its owner

  delete other;
  CGameObject* newcomer = make("newcomer");  // takes the dead target's slot
  ASSERT_EQ(handleSlot(newcomer->handle), 1);
  // The timer aimed at the deleted object is removed without a message, so the newcomer in slot 1
  // hears nothing.
  frame(11);
  EXPECT_EQ(fired(), (V{"owner:101"}));
  EXPECT_EQ(owner->timers.findId(id), -1);
  EXPECT_EQ(owner->timers.count(), 1);
}

TEST_F(TimerTest, KillingFromItsOwnHandlerWorks) {
  CGameObject* a = make("a");
  const int id = createTimer(a, 10, -1, nullptr);
  int seen = 0;
  // A local class cannot use the test's local variables, so the counter comes in as a pointer and
  // the id as a copy.
  struct KillOnTime : RecordingScript {
    int* seen;
    int id;
    void ON_TIME(int t) override {
      ++*seen;
      killTimer(getObjectByHandle(owner), id);
    }
  };
  auto* s = new KillOnTime();
  s->seen = &seen;
  s->id = id;
  s->setOwner(a->handle);
  delete a->script;
  a->script = s;
  for (int f = 0; f < 5; ++f) {
    frame(20);
    // ON_TIME runs here, after the frame's tick has queued the message. Without the kill, the five
    // frames would count 5.
    g_app.processMessages();
  }
  EXPECT_EQ(seen, 1);
}

TEST_F(TimerTest, TheHeroTicksAnAnimatableObjectDoesNot) {
  CHero* hero = make<CHero>("hero");
  CAnimatableObject* anim = make<CAnimatableObject>("anim");
  createTimer(hero, 10, -1, nullptr);
  createTimer(anim, 10, -1, nullptr);
  frame(50);
  frame(50);
  EXPECT_EQ(fired(), (V{"hero:100", "hero:100"}));
  // The animatable object accepts and keeps its timer, but its update never runs it.
  EXPECT_EQ(anim->timers.count(), 1);
}

TEST_F(TimerTest, DestroyedOwnerTakesItsTimersAlong) {
  CGameObject* a = make("a");
  CGameObject* b = make("b");
  createTimer(a, 10, -1, b);
  // Timers live in their owner, so this one ends with a, although its target b is still alive.
  delete a;
  frame(50);
  EXPECT_EQ(fired(), V{});
}

}  // namespace
