// The object and node services on real scene nodes, entities and skeletons.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "TestSupport.h"
#include "app/GameApp.h"
#include "objects/Hero.h"
#include "objects/MessageQueue.h"
#include "objects/Timer.h"
#include "services/ObjectServices.h"

#include <OgreBone.h>
#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreException.h>
#include <OgreMatrix3.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSkeletonInstance.h>
#include <OgreTagPoint.h>

#include <cstdlib>
#include <set>
#include <vector>

using et::RecordingScript;

namespace {

// The tests call the services unqualified, as a script does.
class Services : public ::testing::Test, public ObjectServices {
 protected:
  // Googletest calls this after the fixture's members are built, so dir already exists although it
  // is declared further down. The camera is put at z 10, the distance the screen position test
  // calculates with.
  void SetUp() override {
    et::startEngine(dir.path());
    g_app.camera->getParentSceneNode()->setPosition(0, 0, 10);
  }
  // g_app outlives the fixture, which is built anew for each test. The camera's followed object
  // and bone are therefore dropped here, or a follow left by one test would carry over into the
  // next.
  void TearDown() override {
    et::clearObjects();
    g_app.attachCameraToBone(nullptr, "");
  }
  kt::TempDir dir{"services"};
};

// Two kinds of handle that name nothing are tried on the services: 0, and one whose object went
// away with its scene node. The calls must return 0, leave their outputs and the bystander "a"
// alone, and log no warning or error.
TEST_F(Services, HandleZeroAndEmptySlotsNameNoObjectAndLogNothing) {
  CGameObject* a = et::makeObject("a", et::boxMesh("box.mesh", 1), Ogre::Vector3(1, 2, 3));
  a->parameters["k"] = "5";
  // Only the handle is kept, because destroying the node empties the object's slot. The assertion
  // on serviceObject makes sure of that before the handle is used as a stale one.
  const OBJECT_HANDLE gone = et::makeObject("gone", "", Ogre::Vector3::ZERO)->handle;
  g_app.sceneMgr->destroySceneNode("gone");
  ASSERT_EQ(serviceObject(gone), nullptr);

  et::LogCapture log;
  // The outputs start with marker values ("keep", 9, 7), so an output left alone can be told from
  // one overwritten with zero or an empty text.
  for (OBJECT_HANDLE h : {0, gone}) {
    SCOPED_TRACE(h);
    String name = "keep";
    getObjName(h, name);
    EXPECT_EQ(name, "keep");
    char buf[8] = "keep";
    EXPECT_EQ(getObjPropS(h, "k", buf), 0);
    EXPECT_STREQ(buf, "keep");
    EXPECT_EQ(getObjPropI(h, "k"), 0);
    float f = 9;
    EXPECT_EQ(getObjPropF(h, "k", f), 0);
    EXPECT_EQ(f, 9);
    EXPECT_EQ(isObjVisible(h), 0);
    float x = 7, y = 7;
    EXPECT_EQ(getObjScreenPos(h, x, y), 0);
    EXPECT_EQ(x, 7);
    setVisible(h, 0);
    setObjPosition(h, {0, 0, 0});
    setVisibleFlags(h, 5, 1);
    // The bad handle is tried once as the object to attach and once as the object that owns the
    // bone, since either lookup can fail.
    attachObjToBone(h, a->handle, "Bone", 0);
    attachObjToBone(a->handle, h, "Bone", 0);
    sendNotify(h, a->handle, 1);
    killObjTimer(h, 100);
  }
  // Notifies to ordinary objects wait in the queue, so it is emptied before the log is checked. A
  // message wrongly queued for no object would otherwise show its trouble only after the test had
  // looked.
  g_app.processMessages();
  EXPECT_TRUE(a->entity->isVisible());
  EXPECT_EQ(a->node->getPosition(), Ogre::Vector3(1, 2, 3));
  EXPECT_EQ(log.count("WARNING"), 0) << log.text();
  EXPECT_EQ(log.count("ERROR"), 0) << log.text();

  // The kind bits play no part: only the slot names the object.
  String name;
  // Keeps the low 16 bits, the slot, and puts 3 in the bits above them. Slot 5, for example,
  // becomes 0x30005 and must still find the same object.
  getObjName((a->handle & 0xFFFF) | (3 << 16), name);
  EXPECT_EQ(name, "a");
  EXPECT_EQ(getObjectByHandle(0), nullptr) << "no hero in this scene";

  // With a hero, handle 0 still names no object for the services; only
  // getObjectByHandle turns it into the hero.
  auto* hero = new CHero();
  // The hero gets the same "k" parameter as "a" and a position other than the origin, so a service
  // that took handle 0 for the hero would return 5 or move the node to zero.
  hero->setNode(g_app.sceneMgr->getRootSceneNode()->createChildSceneNode("01_guy", Ogre::Vector3(4, 5, 6)));
  hero->parameters["k"] = "5";
  EXPECT_EQ(getObjectByHandle(0), hero);
  String heroName = "keep";
  getObjName(0, heroName);
  EXPECT_EQ(heroName, "keep");
  EXPECT_EQ(getObjPropI(0, "k"), 0);
  setObjPosition(0, {0, 0, 0});
  EXPECT_EQ(hero->node->getPosition(), Ogre::Vector3(4, 5, 6));
  // Through its own handle the hero is an ordinary object for the services; only handle 0 is
  // refused.
  getObjName(hero->handle, heroName);
  EXPECT_EQ(heroName, "01_guy");
}

// The target decides how a notify travels. One sent to "01_cam_move" runs its handler inside
// sendNotify, while one sent to another object stays in the queue until processMessages, even if
// the camera manager is the sender.
TEST_F(Services, NotifyToTheCameraManagerRunsAtOnceOthersWaitForTheQueue) {
  RecordingScript* cam = nullptr;
  RecordingScript* other = nullptr;
  CGameObject* camObject = et::makeObject("01_cam_move", "", Ogre::Vector3::ZERO, &cam);
  CGameObject* otherObject = et::makeObject("zone", "", Ogre::Vector3::ZERO, &other);
  // Creating the objects may have queued messages, so the queue is emptied first. The later check
  // for an empty queue then judges sendNotify alone.
  g_frame.messages.clear();

  sendNotify(camObject->handle, otherObject->handle, 80101);
  ASSERT_EQ(cam->count(MSG_NOTIFY), 1) << "not delivered before sendNotify returned";
  EXPECT_EQ(cam->heard[0].param, 80101);
  EXPECT_EQ(cam->heard[0].who, otherObject->handle);
  EXPECT_TRUE(g_frame.messages.empty()) << "the camera manager's notify must not be queued";

  // Nested: the camera manager answering itself runs inside the first call.
  int depth = 0, maxDepth = 0;
  // Records how deeply the handler is nested. Parameter 1 makes it notify itself with 2, which
  // sends nothing more, so the depth goes 1, 2 and back. Had the inner notify been queued,
  // maxDepth would stay at 1.
  cam->onNotify = [&](int param, OBJECT_HANDLE) {
    ++depth;
    maxDepth = std::max(maxDepth, depth);
    if (param == 1) sendNotify(camObject->handle, 0, 2);
    --depth;
  };
  sendNotify(camObject->handle, 0, 1);
  EXPECT_EQ(maxDepth, 2);
  // The lambda holds references to depth and maxDepth, which end with this test body, while the
  // script is still registered until TearDown. It must not be called after that.
  cam->onNotify = nullptr;

  sendNotify(otherObject->handle, camObject->handle, 42);
  EXPECT_EQ(other->count(MSG_NOTIFY), 0) << "delivered before the queue";
  g_app.processMessages();
  ASSERT_EQ(other->count(MSG_NOTIFY), 1);
  EXPECT_EQ(other->heard[0].param, 42);
  EXPECT_EQ(other->heard[0].who, camObject->handle);
}

// A script calls the services unqualified from its handlers.
class NamingScript : public CodeScript {
 public:
  String seen;
  // Both calls depend on owner being set: the first reads the owner's name, the second passes the
  // owner as sender of the notify.
  void ON_CREATE() override {
    getObjName(owner, seen);
    sendNotifyByName("zone", 77, owner);
  }
};

TEST_F(Services, ScriptsCallTheServicesUnqualified) {
  RecordingScript* zone = nullptr;
  CGameObject* zoneObject = et::makeObject("zone", "", Ogre::Vector3::ZERO, &zone);
  CGameObject* o = et::makeObject("named", "", Ogre::Vector3::ZERO);
  auto* script = new NamingScript();
  // The owner is set before the create message is delivered, because ON_CREATE uses it both to
  // look up the name and as the sender.
  script->setOwner(o->handle);
  o->script = script;
  CMessage create;
  create.type = MSG_CREATE;
  // The message names its target by pointer, not by handle as the services do.
  create.target = o;
  postMessage(create);
  g_app.processMessages();
  EXPECT_EQ(script->seen, "named");
  // The handler sent its notify while the first pass was delivering MSG_CREATE. A second pass
  // makes sure it has arrived, whether or not a pass also handles messages added during it.
  g_app.processMessages();
  ASSERT_EQ(zone->count(MSG_NOTIFY), 1);
  EXPECT_EQ(zone->heard[0].param, 77);
  EXPECT_EQ(zone->heard[0].who, o->handle);
  (void)zoneObject;
}

// An unknown name gives exactly one warning and reaches nobody. A known name behaves like
// sendNotify to an ordinary object: nothing is heard until the queue is processed.
TEST_F(Services, NotifyByNameWarnsOnceForAnUnknownName) {
  RecordingScript* other = nullptr;
  et::makeObject("zone", "", Ogre::Vector3::ZERO, &other);
  et::LogCapture log;
  sendNotifyByName("nobody", 5, 0);
  g_app.processMessages();
  EXPECT_EQ(log.count("WARNING: Can't find object [nobody] by name!"), 1) << log.text();
  EXPECT_EQ(other->count(MSG_NOTIFY), 0);
  sendNotifyByName("zone", 6, 0);
  EXPECT_EQ(other->count(MSG_NOTIFY), 0);
  g_app.processMessages();
  ASSERT_EQ(other->count(MSG_NOTIFY), 1);
  EXPECT_EQ(other->heard[0].param, 6);
}

// The three readers report a missing key differently. The integer reader gives 0, just as for a
// text without digits; the real reader returns 0 and leaves its output; the text reader returns
// the length it wrote, so 0 stands for both missing and empty.
TEST_F(Services, ParametersReadAsTextIntegerAndReal) {
  CGameObject* o = et::makeObject("o", "", Ogre::Vector3::ZERO);
  o->parameters = {{"num", "12abc"}, {"word", "abc"}, {"neg", "  -7"}, {"real", "2.5x"}, {"empty", ""},
                   {"long", "abcdefgh"}};
  const OBJECT_HANDLE h = o->handle;
  // Numbers are read from the front of the text and stop at the first character that does not fit:
  // "12abc" gives 12, "2.5x" gives 2, and leading blanks before "-7" are skipped.
  struct {
    const char* key;
    int i;
  } ints[] = {{"num", 12}, {"word", 0}, {"neg", -7}, {"real", 2}, {"missing", 0}};
  for (const auto& c : ints) EXPECT_EQ(getObjPropI(h, c.key), c.i) << c.key;

  float f = -1;
  EXPECT_EQ(getObjPropF(h, "real", f), 1);
  EXPECT_FLOAT_EQ(f, 2.5f);
  // Set back to -1 so that the value read for "real" cannot hide a write for the missing key.
  f = -1;
  EXPECT_EQ(getObjPropF(h, "missing", f), 0);
  EXPECT_EQ(f, -1);

  char buf[16] = "untouched";
  EXPECT_EQ(getObjPropS(h, "missing", buf), 0);
  EXPECT_STREQ(buf, "untouched");
  // The return value is 0 as for a missing key, but the buffer is now emptied. A caller who must
  // tell the two apart has to look at the buffer.
  EXPECT_EQ(getObjPropS(h, "empty", buf), 0);
  EXPECT_STREQ(buf, "") << "an empty value is written";
  EXPECT_EQ(getObjPropS(h, "word", buf), 3);
  EXPECT_STREQ(buf, "abc");

  // A value longer than the buffer is cut at the buffer's end, never past it.
  char small[6];
  // Filled with X so that any write shows. With a size of 4, "abcdefgh" becomes "abc" and its
  // terminator, the result is 3, and small[4], the first byte beyond the given size, is still X.
  // The cut is logged as one warning.
  std::memset(small, 'X', sizeof small);
  char guard[4] = "GGG";
  et::LogCapture log;
  EXPECT_EQ(getObjPropS(h, "long", small, 4), 3);
  EXPECT_STREQ(small, "abc");
  EXPECT_EQ(small[4], 'X');
  EXPECT_STREQ(guard, "GGG");
  EXPECT_EQ(log.count("WARNING"), 1);

  // The String overload has no size limit, so the same value arrives whole with length 8. A
  // missing key leaves the string as it was.
  String s = "untouched";
  EXPECT_EQ(getObjPropS(h, "long", s), 8);
  EXPECT_EQ(s, "abcdefgh");
  s = "untouched";
  EXPECT_EQ(getObjPropS(h, "missing", s), 0);
  EXPECT_EQ(s, "untouched");
}

TEST_F(Services, StringHelpers) {
  // The last character is a byte above 127. strCharAt returns it as a signed value, 0xE9 = 233 and
  // 233 - 256 = -23, and gives 0 for an index outside the text.
  const String text = std::string("ab") + static_cast<char>(0xE9);
  EXPECT_EQ(strCharAt(text, 0), 'a');
  EXPECT_EQ(strCharAt(text, 2), -23);
  EXPECT_EQ(strCharAt(text, 3), 0);
  EXPECT_EQ(strCharAt(text, -1), 0);

  // A count that runs past the end is cut: from 3, ten characters of "hello" give "lo". A start at
  // or past the end, a negative start and a zero count give an empty text.
  struct {
    int start, count;
    const char* out;
  } subs[] = {{0, 2, "he"}, {3, 10, "lo"}, {5, 1, ""}, {9, 1, ""}, {-1, 2, ""}, {1, 0, ""}};
  for (const auto& c : subs) {
    // Starts as "old" because the empty cases must overwrite the output, unlike the parameter
    // readers, which leave it alone for a missing key.
    String out = "old";
    strSubstr("hello", c.start, c.count, out);
    EXPECT_EQ(out, c.out) << c.start << "," << c.count;
  }

  String s = "room_";
  // The last argument is a minimum width filled with zeros. 7 at width 3 adds "007", while 1234 at
  // width 2 is added whole and not cut.
  strAddInt(s, 7, 3);
  EXPECT_EQ(s, "room_007");
  strAddInt(s, 1234, 2);
  EXPECT_EQ(s, "room_0071234");

  String r = "a_b_a_b";
  // Only the first match is taken out: "a_b_a_b" loses the "_b" after its first "a" and keeps the
  // one at the end. A text that does not occur changes nothing.
  strRemove(r, "_b");
  EXPECT_EQ(r, "a_a_b");
  strRemove(r, "zz");
  EXPECT_EQ(r, "a_a_b");
}

// The random values come from the C library's generator through the engine's unit random: one
// seed gives one sequence (the library's first numbers for seed 1 are 0.840188, 0.394383,
// 0.783099, 0.79844, 0.911647 of its range), another seed another, and the values spread over
// the whole range.
TEST_F(Services, RandomValuesFollowTheSeedAndSpreadOverTheRange) {
  // Seeds again on each call, so every sequence starts at the beginning, whatever numbers were
  // drawn before.
  const auto draw = [](unsigned seed, int n) {
    std::srand(seed);
    std::vector<int> v;
    for (int i = 0; i < n; ++i) v.push_back(randomValue());
    return v;
  };
  const std::vector<int> first = draw(1, 5);
  // The fractions named above scaled to a million; the tolerance of 1 allows for rounding or
  // cutting. They belong to that one generator, so a different source of random numbers needs new
  // values here.
  const int known[] = {840187, 394382, 783099, 798440, 911647};
  ASSERT_EQ(first.size(), 5u);
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(first[i], known[i], 1) << "draw " << i;
  EXPECT_EQ(draw(1, 5), first) << "the same seed, the same values";
  EXPECT_NE(draw(2, 5), first);

  // Of 2000 even draws about 200 fall into each tenth of the range, so a limit of 100 leaves wide
  // room. About two repeats are expected among a million values, far fewer than the 100 allowed
  // below.
  const std::vector<int> many = draw(7, 2000);
  int low = 0, high = 0;
  for (int v : many) {
    ASSERT_GE(v, 0);
    ASSERT_LE(v, 1000000);
    if (v < 100000) ++low;
    if (v > 900000) ++high;
  }
  EXPECT_GT(low, 100) << "the lowest tenth of the range";
  EXPECT_GT(high, 100) << "the highest tenth of the range";
  EXPECT_GT(std::set<int>(many.begin(), many.end()).size(), 1900u);
}

TEST_F(Services, VisibilityReachesTheNodeAndDirectChildrenOnly) {
  // Node "top" with two entities, a child with one, a grandchild with one.
  CGameObject* top = et::makeObject("top", et::boxMesh("box.mesh", 1), Ogre::Vector3::ZERO);
  Ogre::Entity* second = g_app.sceneMgr->createEntity("top second", "box.mesh");
  top->node->attachObject(second);
  Ogre::SceneNode* child = top->node->createChildSceneNode("child");
  Ogre::Entity* childEntity = g_app.sceneMgr->createEntity("child entity", "box.mesh");
  child->attachObject(childEntity);
  Ogre::SceneNode* grandchild = child->createChildSceneNode("grandchild");
  Ogre::Entity* deep = g_app.sceneMgr->createEntity("deep entity", "box.mesh");
  grandchild->attachObject(deep);
  // What setVisibleFlags and setObjRenderQueue must reach: both entities on the object's own node
  // and the one on its child. The grandchild's entity is left out and checked separately.
  Ogre::MovableObject* reached[] = {top->entity, second, childEntity};
  // All four start from the same flags, 0x10, so the results below can be calculated and the
  // untouched grandchild recognised.
  for (Ogre::MovableObject* m : {top->entity, second, childEntity, static_cast<Ogre::Entity*>(deep)})
    m->setVisibilityFlags(0x10);

  {
    et::LogCapture log;
    // Operation 3 does not exist. The error is logged once for each entity reached, hence three
    // times, and the flags stay as they were.
    setVisibleFlags(top->handle, 3, 0xFF);
    EXPECT_EQ(log.count("ERROR: CVirtualScript::setVisibleFlags(): unknown operation type: 3"), 3) << log.text();
    for (Ogre::MovableObject* m : reached) EXPECT_EQ(m->getVisibilityFlags(), 0x10u);
  }
  // Operation 0 adds bits: 0x10 with 0x3 gives 0x13. Operation 2 then takes bits away, 0x13
  // without 0x11 leaving 0x2, and operation 1 replaces the flags with 0x40. Each step builds on
  // the one before, so their order matters.
  setVisibleFlags(top->handle, 0, 0x3);
  for (Ogre::MovableObject* m : reached) EXPECT_EQ(m->getVisibilityFlags(), 0x13u);
  setVisibleFlags(top->handle, 2, 0x11);
  for (Ogre::MovableObject* m : reached) EXPECT_EQ(m->getVisibilityFlags(), 0x2u);
  setVisibleFlags(top->handle, 1, 0x40);
  for (Ogre::MovableObject* m : reached) EXPECT_EQ(m->getVisibilityFlags(), 0x40u);
  EXPECT_EQ(deep->getVisibilityFlags(), 0x10u) << "the grandchild was reached";

  setObjRenderQueue(top->handle, 90);
  for (Ogre::MovableObject* m : reached) EXPECT_EQ(m->getRenderQueueGroup(), 90);
  EXPECT_NE(deep->getRenderQueueGroup(), 90);

  // setVisible stops at the object's own node, one level earlier than the flag and render queue
  // services.
  setVisible(top->handle, 0);
  EXPECT_FALSE(top->entity->getVisible());
  EXPECT_FALSE(second->getVisible());
  EXPECT_TRUE(childEntity->getVisible()) << "setVisible reached a child node";
  EXPECT_EQ(isObjVisible(top->handle), 0);
  setVisible(top->handle, 1);
  EXPECT_EQ(isObjVisible(top->handle), 1);
}

// The scene file name selects the objects and must match exactly, including case. Unlike
// setVisible on a single object, setVisibleByScene also reaches the entities on child nodes.
TEST_F(Services, BroadcastsActOnTheObjectsOfOneSceneFile) {
  CGameObject* a = et::makeObject("a", et::boxMesh("box.mesh", 1), Ogre::Vector3::ZERO);
  CGameObject* b = et::makeObject("b", et::boxMesh("box.mesh", 1), Ogre::Vector3::ZERO);
  CGameObject* c = et::makeObject("c", et::boxMesh("box.mesh", 1), Ogre::Vector3::ZERO);
  Ogre::SceneNode* bChild = b->node->createChildSceneNode("b child");
  Ogre::Entity* bChildEntity = g_app.sceneMgr->createEntity("b child entity", "box.mesh");
  bChild->attachObject(bChildEntity);
  a->sceneFile = b->sceneFile = "01_02_room.scene";
  c->sceneFile = "01_02_ROOM.scene";

  // A name that no object carries must hide nothing; this runs first, while everything is still
  // visible.
  setVisibleByScene("nothing.scene", 0);
  for (CGameObject* o : {a, b, c}) EXPECT_TRUE(o->entity->getVisible());
  setVisibleByScene("01_02_room.scene", 0);
  EXPECT_FALSE(a->entity->getVisible());
  EXPECT_FALSE(b->entity->getVisible());
  EXPECT_FALSE(bChildEntity->getVisible()) << "the children of the objects' nodes are reached";
  EXPECT_TRUE(c->entity->getVisible()) << "names compare case-sensitively";

  // Operation 1 replaces the flags, so 0x8 is the exact result whatever they were before.
  setVisibleFlagsByScene("01_02_room.scene", 1, 0x8);
  EXPECT_EQ(a->entity->getVisibilityFlags(), 0x8u);
  EXPECT_EQ(bChildEntity->getVisibilityFlags(), 0x8u);
  EXPECT_NE(c->entity->getVisibilityFlags(), 0x8u);
}

TEST_F(Services, TransformsAndEulerAnglesInDegrees) {
  CGameObject* parent = et::makeObject("parent", "", Ogre::Vector3(0, 1, 0));
  // Hangs under a parent that is itself moved to (0, 1, 0), so that a position set in world space
  // would read back as something other than (1, 2, 3).
  CGameObject* o = et::makeObject("o", "", Ogre::Vector3::ZERO, nullptr, parent->node);
  setObjPosition(o->handle, {1, 2, 3});
  EXPECT_EQ(o->node->getPosition(), Ogre::Vector3(1, 2, 3)) << "positions are local";
  setObjScale(o->handle, {2, 3, 4});
  EXPECT_EQ(o->node->getScale(), Ogre::Vector3(2, 3, 4));

  setObjRotation(o->handle, {30, 45, 60});
  // The expected rotation is built with Ogre's own XYZ order. The order matters with three angles
  // that are not zero: another one would give a different orientation from the same numbers.
  Ogre::Matrix3 m;
  m.FromEulerAnglesXYZ(Ogre::Degree(30), Ogre::Degree(45), Ogre::Degree(60));
  EXPECT_TRUE(o->node->getOrientation().equals(Ogre::Quaternion(m), Ogre::Degree(0.01f)));
  vec3 back{0, 0, 0};
  getObjRotation(o->handle, back);
  EXPECT_NEAR(back.x, 30, 1e-3);
  EXPECT_NEAR(back.y, 45, 1e-3);
  EXPECT_NEAR(back.z, 60, 1e-3);

  float q[4];
  // A turn of 90 degrees about z has a half angle of 45, so w and z are both the square root of
  // 0.5, about 0.7071. The array holds w, x, y, z, and setObjOrientation reads the same order.
  eulerToQuaternion({0, 0, 90}, q);
  EXPECT_NEAR(q[0], std::sqrt(0.5f), 1e-5) << "w first";
  EXPECT_NEAR(q[3], std::sqrt(0.5f), 1e-5);
  const float identity[4] = {1, 0, 0, 0};
  setObjOrientation(o->handle, identity);
  EXPECT_EQ(o->node->getOrientation(), Ogre::Quaternion::IDENTITY);
  setObjOrientation(o->handle, q);
  EXPECT_TRUE(o->node->getOrientation().equals(Ogre::Quaternion(Ogre::Degree(90), Ogre::Vector3::UNIT_Z),
                                                Ogre::Degree(0.01f)));
}

TEST_F(Services, ScreenPositionOfTheNodesWorldPosition) {
  g_app.camera->getParentSceneNode()->setPosition(0, 0, 10);
  CGameObject* centre = et::makeObject("centre", "", Ogre::Vector3::ZERO);
  CGameObject* parent = et::makeObject("parent", "", Ogre::Vector3(0, 1, 0));
  CGameObject* up = et::makeObject("up", "", Ogre::Vector3(0, 1, 0), nullptr, parent->node);
  // Far outside the picture at this distance. The call still returns 1 and x goes beyond 1, so
  // callers must test the range themselves to learn whether a point is on screen.
  CGameObject* right = et::makeObject("right", "", Ogre::Vector3(100, 0, 0));
  float x = -1, y = -1;
  // Screen positions run from 0 to 1, and a point straight ahead of the camera is at 0.5, 0.5. For
  // "up", half the view is 10 * tan(22.5 degrees) = 4.142 high, so world y 2 lands at 0.5 - 0.5 *
  // 2 / 4.142 = 0.2586.
  ASSERT_EQ(getObjScreenPos(centre->handle, x, y), 1);
  EXPECT_NEAR(x, 0.5f, 1e-5);
  EXPECT_NEAR(y, 0.5f, 1e-5);
  ASSERT_EQ(getObjScreenPos(up->handle, x, y), 1);
  EXPECT_NEAR(x, 0.5f, 1e-5);
  // World y 2 at distance 10 through a 45 degree field of view.
  EXPECT_NEAR(y, 0.5f - 0.5f * 2.0f / (10.0f * std::tan(Ogre::Math::PI / 8)), 1e-4) << "y grows downwards";
  ASSERT_EQ(getObjScreenPos(right->handle, x, y), 1);
  EXPECT_GT(x, 1.0f) << "not clamped";
}

// The two calls take their names in opposite order: attachNodeTo wants the child first,
// detachNodeFrom the parent first. A detached node goes back under the root, which is where
// attachNodeTo requires it to be.
TEST_F(Services, NodesMoveUnderAnotherNodeAndBack) {
  Ogre::SceneManager* sm = g_app.sceneMgr;
  Ogre::SceneNode* root = sm->getRootSceneNode();
  Ogre::SceneNode* n = root->createChildSceneNode("n");
  Ogre::SceneNode* p = root->createChildSceneNode("p");
  Ogre::SceneNode* q = root->createChildSceneNode("q");
  attachNodeTo("n", "p");
  EXPECT_EQ(n->getParent(), p);
  // "n" now hangs under "p", so it has to be detached before it can move on to "q". The exception
  // comes before anything changes, and "n" keeps its parent.
  EXPECT_THROW(attachNodeTo("n", "q"), Ogre::Exception) << "a node that does not hang under the root";
  EXPECT_EQ(n->getParent(), p);
  detachNodeFrom("p", "n");
  EXPECT_EQ(n->getParent(), root);
  EXPECT_THROW(attachNodeTo("missing", "p"), Ogre::Exception);
  EXPECT_THROW(detachNodeFrom("p", "missing"), Ogre::Exception);
  (void)q;
}

// placeBone changes the bone's initial position and leaves the bone to the animations.
// setBonePosition and setBoneOrientation switch it to manual control, which keeps it out of the
// reset into the initial pose. A bone name the skeleton lacks is passed over.
TEST_F(Services, BonesArePlacedReadAndTakenOverByHand) {
  CGameObject* body = et::makeObject("body", et::skinnedBoxMesh("skinned.mesh", 1, 3), Ogre::Vector3::ZERO);
  Ogre::Bone* bone = body->entity->getSkeleton()->getBone("Bone");
  vec3 p{9, 9, 9};
  getBonePosition(body->handle, "nobone", p);
  EXPECT_EQ(p.x, 9) << "a missing bone leaves the output alone";
  setBonePosition(body->handle, "nobone", {1, 1, 1});
  placeBone(body->handle, "nobone", {1, 1, 1});
  setBoneOrientation(body->handle, "nobone", {1, 1, 1});

  placeBone(body->handle, "Bone", {0, 2, 0});
  EXPECT_EQ(bone->getInitialPosition(), Ogre::Vector3(0, 2, 0));
  EXPECT_FALSE(bone->isManuallyControlled());
  getBonePosition(body->handle, "Bone", p);
  EXPECT_NEAR(p.y, 2, 1e-5);

  setBonePosition(body->handle, "Bone", {0, 0, 5});
  EXPECT_TRUE(bone->isManuallyControlled());
  getBonePosition(body->handle, "Bone", p);
  EXPECT_NEAR(p.z, 5, 1e-5);
  // While an animation plays, the skeleton is put back into its initial pose each
  // update, except the bones taken over by hand.
  Ogre::Bone* other = body->entity->getSkeleton()->getBone("Other");
  setBoneOrientation(body->handle, "Other", {0, 0, 90});
  EXPECT_TRUE(other->isManuallyControlled());
  Ogre::Bone* free = body->entity->getSkeleton()->getBone("Free");
  // Moved directly through Ogre without manual control, as the counterpart to "Other". It must
  // fall back to zero, which proves that the reset really took place in the frames below.
  free->setPosition(0, 7, 0);
  Ogre::AnimationState* slide = body->entity->getAnimationState("slide");
  slide->setEnabled(true);
  slide->setLoop(false);
  slide->setTimePosition(0.5f);
  et::frames(2);
  EXPECT_TRUE(other->getOrientation().equals(Ogre::Quaternion(Ogre::Degree(90), Ogre::Vector3::UNIT_Z),
                                             Ogre::Degree(0.01f)))
      << "a bone taken over by hand was reset";
  EXPECT_EQ(free->getPosition(), Ogre::Vector3::ZERO) << "the animation did not reset the skeleton";
}

TEST_F(Services, ObjectsGoOntoABoneAndBackToTheirNode) {
  CGameObject* body = et::makeObject("body", et::skinnedBoxMesh("skinned.mesh", 1, 3), Ogre::Vector3::ZERO);
  CGameObject* hat = et::makeObject("hat", et::boxMesh("box.mesh", 0.2f), Ogre::Vector3(0, 1, 0));
  // Kept apart because hat->entity becomes null while the entity sits on a bone, and the test
  // still has to follow it there.
  Ogre::Entity* hatEntity = hat->entity;

  // With the last argument 1, the node's position (0, 1, 0) becomes the offset of the tag point
  // that holds the entity on the bone.
  attachObjToBone(hat->handle, body->handle, "Other", 1);
  ASSERT_TRUE(hatEntity->isAttached());
  EXPECT_NE(hatEntity->getParentNode(), hat->node) << "still on its node";
  EXPECT_EQ(hat->node->numAttachedObjects(), 0u);
  auto* tag = dynamic_cast<Ogre::TagPoint*>(hatEntity->getParentNode());
  ASSERT_NE(tag, nullptr) << "not on a bone";
  EXPECT_EQ(tag->getParent()->getName(), "Other");
  EXPECT_EQ(tag->getPosition(), Ogre::Vector3(0, 1, 0)) << "the node's transform kept as offset";
  EXPECT_EQ(hat->entity, nullptr);
  EXPECT_EQ(isObjVisible(hat->handle), 0) << "counts as an object without an entity";

  // A second call with a bone name takes it back.
  attachObjToBone(hat->handle, body->handle, "Other", 0);
  // The same call works as a switch: an object already on a bone returns to its node, even though
  // a bone is named. Callers must therefore know the present state before calling.
  EXPECT_EQ(hatEntity->getParentNode(), hat->node);
  EXPECT_TRUE(body->entity->getAttachedObjects().empty());

  // Onto a bone the skeleton lacks: logged, and the object stays on its node, drawn where
  // it was (with either transform switch).
  et::LogCapture log;
  for (int keepTransform : {0, 1}) {
    attachObjToBone(hat->handle, body->handle, "nobone", keepTransform);
    EXPECT_EQ(hatEntity->getParentNode(), hat->node) << keepTransform;
    EXPECT_TRUE(body->entity->getAttachedObjects().empty()) << keepTransform;
    EXPECT_EQ(hat->node->_getDerivedPosition(), Ogre::Vector3(0, 1, 0)) << keepTransform;
  }
  // One error for each of the two passes of the loop.
  EXPECT_EQ(log.count("ERROR: attachObjToBone failed! Can't find bone nobone in body skeleton"), 2) << log.text();
  // A real bone after the failed one still takes it.
  attachObjToBone(hat->handle, body->handle, "Other", 0);
  // Had a failed attempt been remembered as attached, this call would have taken the hat back to
  // its node instead of putting it on the bone.
  EXPECT_NE(hatEntity->getParentNode(), hat->node);
  attachObjToBone(hat->handle, body->handle, "Other", 0);
  EXPECT_EQ(hatEntity->getParentNode(), hat->node);
  // Detaching an object that is on no bone changes nothing.
  attachObjToBone(hat->handle, body->handle, nullptr, 0);
  EXPECT_EQ(hatEntity->getParentNode(), hat->node);
}

TEST_F(Services, CameraBoneAndTimers) {
  CGameObject* body = et::makeObject("body", et::skinnedBoxMesh("skinned.mesh", 1, 3), Ogre::Vector3::ZERO);
  attachCameraToBone("Bone", body->handle);
  EXPECT_EQ(g_app.followedObject, body);
  EXPECT_EQ(g_app.followedBone, "Bone");
  // Handle 0 names no object, so here it ends the follow.
  attachCameraToBone("Bone", 0);
  EXPECT_EQ(g_app.followedObject, nullptr);

  // Zero is not a valid timer id, and findId returns -1 for an id that is not in the list. The
  // timer is checked before the kill, so that its absence afterwards proves something.
  const std::int32_t id = createTimer(body, 1000, 0, nullptr);
  ASSERT_NE(id, 0);
  ASSERT_NE(body->timers.findId(id), -1);
  killObjTimer(body->handle, id);
  EXPECT_EQ(body->timers.findId(id), -1);
}

}  // namespace
