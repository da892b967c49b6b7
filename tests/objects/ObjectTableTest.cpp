/*
 * Pins down which table slot a new object gets, how kind and slot make up its handle (kind * 65536
 * + slot), and what lookups by handle, name, node and movable return. The second half steps a
 * linked animation with frame(), then reads the result from the animation state, the object's
 * fields and the notifies left in the queue. Teardown deletes every object still in the table, so
 * each test starts at slot 0, and the expected slots follow from the order of creation and
 * deletion.
 */
#include "ObjectFixture.h"

#include "objects/AnimatableObject.h"
#include "objects/Hero.h"
#include "objects/ScriptAliases.h"

#include <OgreAnimationState.h>
#include <OgreEntity.h>

#include <memory>

using namespace ot;

namespace {

class ObjectTableTest : public ObjectTest {};

TEST_F(ObjectTableTest, FirstFreeSlotIsTakenAndCountFollowsTheTopSlot) {
  std::vector<CGameObject*> o;
  for (int i = 0; i < 5; ++i) o.push_back(new CGameObject());
  // Kind 1 in slot i gives 1 * 65536 + i, so the five handles run from 65536 to 65540.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(o[i]->handle, 65536 + i);
  EXPECT_EQ(g_objects.count(), 5);

  // The count is the highest used slot plus one, not the number of live objects: with slot 2
  // empty, four objects live and the count stays 5.
  delete o[2];
  EXPECT_EQ(g_objects.at(2), nullptr);
  EXPECT_EQ(g_objects.count(), 5);
  CGameObject* again = new CGameObject();
  EXPECT_EQ(handleSlot(again->handle), 2);  // the hole is reused before the table grows
  EXPECT_EQ(g_objects.count(), 5);

  delete o[4];
  EXPECT_EQ(g_objects.count(), 4);
  delete o[3];
  EXPECT_EQ(g_objects.count(), 3);  // slot 2 is in use again
  // Slots 0 and 1 are left, so the top slot is 1 and the count 2.
  delete again;
  EXPECT_EQ(g_objects.count(), 2);
}

// Holes are filled lowest first, whatever order they were freed in, before the table grows.
TEST_F(ObjectTableTest, HolesAreReusedLowestFirst) {
  std::vector<CGameObject*> o;
  for (int i = 0; i < 8; ++i) o.push_back(new CGameObject());
  delete o[5];
  delete o[1];
  delete o[3];
  // Slots 1, 3 and 5 are free among 0 to 7: three objects fill them, and the last two extend the
  // table to 8 and 9.
  const int expected[] = {1, 3, 5, 8, 9};
  for (int slot : expected) {
    CGameObject* taken = new CGameObject();
    EXPECT_EQ(handleSlot(taken->handle), slot);
  }
  EXPECT_EQ(g_objects.count(), 10);
  delete g_objects.at(0);
  delete g_objects.at(9);
  // Slot 9 was the top one, so freeing it shrank the table. The hole at 0 still goes first, then
  // the table grows back into 9.
  EXPECT_EQ(handleSlot((new CGameObject())->handle), 0);
  EXPECT_EQ(handleSlot((new CGameObject())->handle), 9);
}

TEST_F(ObjectTableTest, FullTableRefusesWithItsMessageAndHandleZero) {
  std::vector<CGameObject*> all;
  for (int i = 0; i < CObjectCollectorTempl::kSlots; ++i) all.push_back(new CGameObject());
  EXPECT_EQ(g_objects.count(), CObjectCollectorTempl::kSlots);

  // A refused object is still constructed, with handle 0. Teardown walks only the table, so the
  // test has to delete this one itself.
  CGameObject* extra = new CGameObject();
  EXPECT_EQ(extra->handle, 0);
  EXPECT_EQ(log.count("\nERROR (CObjectCollectorTempl<...>::push_back): What tha F! We have no room for objects!"), 1);
  // An object outside the table cannot be named by a message or a timer.
  CMessage m;
  m.target = extra;
  EXPECT_FALSE(m.target.isSet());
  delete extra;  // must not free anybody's slot
  EXPECT_EQ(g_objects.count(), CObjectCollectorTempl::kSlots);
  EXPECT_EQ(g_objects.at(0), all[0]);

  // One freed slot makes the full table usable again, and the new object lands exactly there.
  delete all[100];
  CGameObject* late = new CGameObject();
  EXPECT_EQ(late->handle, 65536 + 100);
}

TEST_F(ObjectTableTest, SubclassesTagTheirKindAndKeepTheSlot) {
  CGameObject* plain = make("plain", false);
  CHero* hero = make<CHero>("hero", false);
  CAnimatableObject* anim = make<CAnimatableObject>("anim", false);
  // Slots count up across all kinds: the hero gets 131072 + 1 and the animatable object 196608 +
  // 2, while g_objects.at() takes the bare slot.
  EXPECT_EQ(plain->handle, 1 * 65536 + 0);
  EXPECT_EQ(hero->handle, 2 * 65536 + 1);
  EXPECT_EQ(anim->handle, 3 * 65536 + 2);
  EXPECT_EQ(g_objects.at(1), hero);
  EXPECT_EQ(g_objects.at(2), anim);
}

TEST_F(ObjectTableTest, HandleZeroMeansTheHeroOnlyInGetObjectByHandle) {
  CGameObject* a = make("a", false);
  // Slot 0 is occupied by a here, yet handle 0 finds nothing: it is not read as slot 0 but as a
  // request for the hero.
  EXPECT_EQ(getObjectByHandle(0), nullptr);  // no hero yet
  CHero* hero = make<CHero>("hero", false);
  CHero* second = make<CHero>("hero2", false);
  EXPECT_EQ(getObjectByHandle(0), hero);  // the first in slot order
  // The kind bits play no part in a lookup by handle.
  EXPECT_EQ(getObjectByHandle(3 * 65536 + handleSlot(a->handle)), a);
  EXPECT_EQ(getObjectByHandle(second->handle), second);

  // The number is copied before the delete because a can't be read afterwards. Slot 0 is empty at
  // first, then taken by newer, and the same number resolves again. Code that must notice the
  // change needs an ObjectRef.
  const OBJECT_HANDLE old = a->handle;
  delete a;
  EXPECT_EQ(getObjectByHandle(old), nullptr);
  CGameObject* newer = make("newer", false);
  EXPECT_EQ(getObjectByHandle(old), newer);  // a kept handle names the slot's new object
  EXPECT_EQ(getObjectByHandle(0x0000FFFF), nullptr);
}

TEST_F(ObjectTableTest, LookupsByNameAndNode) {
  CGameObject* a = make("01_a", false);
  sceneMgr->getRootSceneNode()->createChildSceneNode("bare");  // a node without an object
  EXPECT_EQ(findObjectByName("01_a"), a);
  EXPECT_EQ(findObjectByNode(a->node), a);
  EXPECT_EQ(findObjectByName("bare"), nullptr);
  EXPECT_EQ(findObjectByName(""), nullptr);
  EXPECT_EQ(findObjectByNode(nullptr), nullptr);
  EXPECT_EQ(getObjectHandleByName("01_a"), a->handle);
  // The failure value 0 is the handle getObjectByHandle() reads as the hero, so a caller has to
  // test for it before looking the object up.
  EXPECT_EQ(getObjectHandleByName("missing"), 0);
  EXPECT_EQ(log.count("\nWARNING: Can't find object [missing] by name!"), 1);
}

TEST_F(ObjectTableTest, ScriptByNameGoesThroughAliasesAndRegistry) {
  // The aliases outlive a test and the fixture does not reset them, so they are cleared here and
  // again at the end.
  clearScriptAliases();
  addScriptAlias("*_base.sc", "01_17_base.sc");
  addScriptAlias("01_*", "00_exit.sc");
  EXPECT_FALSE(addScriptAlias("01_*", "00_trigger.sc"));  // the first definition stays

  struct Case {
    const char* asked;
    const char* created;  // the script's name after init, "" for none
  };
  // The first name matches in spite of its capitals, so patterns ignore case. '*' sorts before '0'
  // in ASCII, which puts "*_base.sc" ahead of "01_*".
  const Case cases[] = {
      {"01_19_BASE.SC", "01_17_base.sc"},  // both match: "*_base.sc" comes first in key order
      {"01_02_photo.sc", "00_exit.sc"},
      {"00_loader.sc", "00_loader.sc"},   // no pattern matches: the name as it is
      {"no_such_script.sc", ""},          // the registry does not know it
  };
  for (const Case& c : cases) {
    // The hero dies at the end of each turn, taking its script along before the next case.
    std::unique_ptr<CHero> o(new CHero(c.asked));
    EXPECT_NE(o->handle, 0);
    // An unknown script name does not stop the construction: the hero has its handle and simply no
    // script.
    if (!*c.created) {
      EXPECT_EQ(o->script, nullptr) << c.asked;
      continue;
    }
    ASSERT_NE(o->script, nullptr) << c.asked;
    EXPECT_EQ(o->script->name, c.created) << c.asked;
    const auto* script = dynamic_cast<const CodeScript*>(o->script);
    ASSERT_NE(script, nullptr) << c.asked;
    // The script must get its owner after the hero has tagged its handle. With the plain object's
    // handle, the kind read below would be 1 instead of 2.
    EXPECT_EQ(script->owner, o->handle) << "the owner is told the hero's kind";
    EXPECT_EQ(handleKind(script->owner), 2);
  }
  EXPECT_EQ(log.count("\nCodeScript 00_loader.sc... "), 1);
  clearScriptAliases();
}

TEST_F(ObjectTableTest, DestroyingTheNodeDeletesTheObjectAndForgetsItEverywhere) {
  CGameObject* a = make("a");
  const OBJECT_HANDLE h = a->handle;
  g_app.hovered = a;
  g_app.followedObject = a;
  g_app.cameraHolder = a;
  // The node's destruction deletes the object, so the test must not delete a itself, and
  // afterwards it uses only the saved handle.
  sceneMgr->destroySceneNode(a->node);
  EXPECT_EQ(getObjectByHandle(h), nullptr);
  EXPECT_EQ(g_objects.count(), 0);
  EXPECT_EQ(g_app.hovered, nullptr);
  EXPECT_EQ(g_app.followedObject, nullptr);
  EXPECT_EQ(g_app.cameraHolder, nullptr);
}

TEST_F(ObjectTableTest, ReferencesDoNotFollowASlotToANewerObject) {
  CGameObject* a = make("a");
  ObjectRef ref = a;
  EXPECT_EQ(ref.get(), a);
  delete a;
  CGameObject* b = make("b");
  ASSERT_EQ(handleSlot(b->handle), 0);
  // Although b now sits in slot 0, the reference yields null. It still counts as set, which tells
  // a target that has gone from one that was never given.
  EXPECT_EQ(ref.get(), nullptr);
  EXPECT_TRUE(ref.isSet());
}

// ---------------------------------------------------------------------------------
// The linked animation

class LinkedAnimationTest : public ObjectTest {
 protected:
  // The door takes slot 0 and the listener slot 1. The animation is 2 seconds long, and the times
  // expected below derive from that.
  void SetUp() override {
    ObjectTest::SetUp();
    obj = make("door", false);
    listener = make("listener");
    state = states.createAnimationState("open", 0.0f, 2.0f, 1.0f, true);
    // With Ogre's own looping on, the state would wrap its time position, and the end at 2.0 would
    // read back as 0.
    state->setLoop(false);  // the object repeats the animation itself
    obj->linkedAnimation = state;
    obj->notifyTarget = listener;
  }
  // Reads the queue without emptying it, so the result grows over the frames of a test. A target
  // that is unset or gone shows as "-".
  std::vector<std::string> notifies() const {
    std::vector<std::string> n;
    for (const CMessage& m : g_frame.messages)
      if (m.type == MSG_NOTIFY) n.push_back(m.target.get() ? m.target->nodeName() : "-");
    return n;
  }
  // Owns the animation states. It outlives the objects pointing at them, since TearDown deletes
  // those before the fixture's members are destroyed.
  Ogre::AnimationStateSet states;
  Ogre::AnimationState* state = nullptr;
  CGameObject* obj = nullptr;
  CGameObject* listener = nullptr;
};

TEST_F(LinkedAnimationTest, LastLoopStopsAtTheEndAndNotifiesOnce) {
  obj->loops = 1;
  frame(1500);
  EXPECT_FLOAT_EQ(state->getTimePosition(), 1.5f);
  EXPECT_TRUE(notifies().empty());
  // 1.5 s + 0.6 s = 2.1 s passes the end, and the position stays at 2.0 instead of wrapping to
  // 0.1.
  frame(600);
  EXPECT_FLOAT_EQ(state->getTimePosition(), 2.0f);
  ASSERT_EQ(notifies(), std::vector<std::string>{"listener"});
  EXPECT_EQ(g_frame.messages.back().param, animationEndValue(obj));
  EXPECT_FALSE(g_frame.messages.back().sender.isSet());
  // The link is dropped with the notify, so the next frame has nothing to advance and cannot
  // notify again.
  EXPECT_EQ(obj->linkedAnimation, nullptr);
  EXPECT_EQ(obj->animTime, 0.0f);
  frame(600);
  EXPECT_EQ(notifies().size(), 1u);
}

TEST_F(LinkedAnimationTest, LoopsZeroWrapsForEver) {
  obj->loops = 0;
  for (int i = 0; i < 10; ++i) frame(700);
  EXPECT_TRUE(notifies().empty());
  // Ten frames of 0.7 s make 7 s, which is three full passes of 2 s and 1 s of the fourth. The
  // tolerance allows for rounding in the summed float steps.
  EXPECT_NEAR(state->getTimePosition(), 7.0f - 6.0f, 1e-3);
  EXPECT_EQ(obj->linkedAnimation, state);
}

TEST_F(LinkedAnimationTest, SpeedZeroFreezesButSetAnimTimeStillMovesTheTime) {
  obj->loops = 1;
  frame(500);
  obj->animSpeed = 0.0f;
  frame(5000);
  EXPECT_FLOAT_EQ(state->getTimePosition(), 0.5f);
  obj->setAnimTime(1.25f);
  frame(100);
  EXPECT_FLOAT_EQ(state->getTimePosition(), 0.5f);  // applied only while it runs
  obj->animSpeed = 1.0f;
  // A frame of zero length is enough to hand the stored time to the state, once the speed is no
  // longer 0.
  frame(0);
  EXPECT_FLOAT_EQ(state->getTimePosition(), 1.25f);

  struct Case {
    float asked;
    float before;
    float after;
  };
  // Negative requests are commands: -2 jumps to the end at 2.0, -1 mirrors the time (2.0 - 0.5 =
  // 1.5), and -3 leaves it as it was.
  const Case cases[] = {{-2.0f, 0.3f, 2.0f}, {-1.0f, 0.5f, 1.5f}, {-3.0f, 0.7f, 0.7f}, {0.0f, 0.9f, 0.0f}};
  for (const Case& c : cases) {
    obj->animTime = c.before;
    obj->setAnimTime(c.asked);
    EXPECT_FLOAT_EQ(obj->animTime, c.after) << c.asked;
  }
}

TEST_F(LinkedAnimationTest, EasingAboveOneHoldsTheLastFrame) {
  obj->loops = 1;
  // e = 2b: the played fraction reaches 1 halfway through the pass.
  obj->easing[0] = 0.0f;
  obj->easing[1] = 2.0f;
  frame(500);
  // 0.5 s is a quarter of the pass, eased to a half, hence 1.0 s.
  EXPECT_FLOAT_EQ(state->getTimePosition(), 1.0f);
  frame(700);
  // At 1.2 s the fraction 0.6 is eased to 1.2 and held at 1. The pass itself ends only at 2 s, so
  // no notify is due yet.
  EXPECT_FLOAT_EQ(state->getTimePosition(), 2.0f);
  EXPECT_TRUE(notifies().empty());
}

TEST_F(LinkedAnimationTest, ADestroyedNotifyTargetGetsNothing) {
  obj->loops = 1;
  delete listener;
  CGameObject* newcomer = make("newcomer");  // takes the listener's slot
  ASSERT_EQ(handleSlot(newcomer->handle), 1);
  frame(2500);
  g_app.processMessages();
  // Nothing may reach the newcomer, although a target kept as a bare handle would now name it.
  EXPECT_TRUE(calls().empty());
}

TEST_F(LinkedAnimationTest, AnAnimatableObjectDoesNotAdvanceIt) {
  CAnimatableObject* a = make<CAnimatableObject>("anim", false);
  Ogre::AnimationState* s2 = states.createAnimationState("walk", 0.0f, 2.0f, 1.0f, true);
  a->linkedAnimation = s2;
  a->loops = 1;
  frame(3000);
  // Three seconds would have finished the 2 s animation, but this kind's update leaves both time
  // and link alone.
  EXPECT_FLOAT_EQ(s2->getTimePosition(), 0.0f);
  EXPECT_EQ(a->linkedAnimation, s2);
}

TEST_F(ObjectTableTest, MovablesLeadBackToTheirLiveObject) {
  CGameObject* a = make("a", false);
  Ogre::SceneNode* n = a->node;
  Ogre::MovableObject* light = sceneMgr->createLight("lamp");
  n->attachObject(light);
  bindMovable(light, a);
  EXPECT_EQ(objectOfMovable(light), a);
  delete a;
  // The light belongs to the scene manager and outlives the object, so its binding must stop
  // resolving once the object is deleted.
  EXPECT_EQ(objectOfMovable(light), nullptr);
  EXPECT_EQ(objectOfMovable(sceneMgr->createLight("other")), nullptr);
}

}  // namespace
