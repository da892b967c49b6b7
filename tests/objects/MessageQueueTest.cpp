#include "ObjectFixture.h"

#include "TestSupport.h"
#include "app/LoadingCounter.h"

#include <OgreCamera.h>
#include <OgreException.h>

#include <unistd.h>

#include <cstdio>
#include <regex>

using namespace ot;

namespace {

class MessageQueueTest : public ObjectTest {
 protected:
  using V = std::vector<std::string>;
};

TEST_F(MessageQueueTest, DeliversInPostingOrder) {
  CGameObject* a = make("a");
  CGameObject* b = make("b");
  notify(b, 1);
  notify(a, 2);
  CMessage byName;
  byName.type = MSG_NOTIFY;
  byName.param = 3;
  byName.setTargetName("b");
  postMessage(byName);
  notify(a, 4);
  g_app.processMessages();
  EXPECT_EQ(calls(), (V{"b:ON_NOTIFY:1", "a:ON_NOTIFY:2", "b:ON_NOTIFY:3", "a:ON_NOTIFY:4"}));
  EXPECT_TRUE(g_frame.messages.empty());
}

TEST_F(MessageQueueTest, MessagesPostedDuringDeliveryWaitForTheNextPass) {
  CGameObject* a = make("a");
  CGameObject* b = make("b");
  scriptOf(a)->onNotify = [b](int param, OBJECT_HANDLE) {
    if (param < 3) notify(b, param + 1);
  };
  scriptOf(b)->onNotify = [a](int param, OBJECT_HANDLE) {
    if (param < 3) notify(a, param + 1);
  };
  notify(a, 0);
  g_app.processMessages();
  EXPECT_EQ(calls(), (V{"a:ON_NOTIFY:0"}));
  ASSERT_EQ(g_frame.messages.size(), 1u);
  g_app.processMessages();
  g_app.processMessages();
  g_app.processMessages();
  EXPECT_EQ(calls(), (V{"a:ON_NOTIFY:0", "b:ON_NOTIFY:1", "a:ON_NOTIFY:2", "b:ON_NOTIFY:3"}));
}

TEST_F(MessageQueueTest, UntargetedMessagesOtherThanLoadAndDeleteAreDropped) {
  CGameObject* a = make("a");
  CMessage lost;
  lost.type = MSG_NOTIFY;
  lost.setTargetName("nobody");
  postMessage(lost);
  CMessage blank;
  blank.type = MSG_CREATE;
  postMessage(blank);
  notify(a, 5);
  g_app.processMessages();
  EXPECT_EQ(calls(), (V{"a:ON_NOTIFY:5"}));
  EXPECT_TRUE(g_frame.messages.empty());
  EXPECT_EQ(g_objects.count(), 1);
}

TEST_F(MessageQueueTest, DestroyMessageDestroysAfterTheHandlerAndDropsTheRest) {
  CGameObject* parent = make("parent", false);
  CGameObject* a = new CGameObject();
  a->setNode(parent->node->createChildSceneNode("a"));
  giveScript(a, "a");
  CGameObject* b = make("b");
  CMessage d;
  d.type = MSG_DESTROY;
  d.target = a;
  postMessage(d);
  notify(a, 1, b);
  postMessage(d);  // a second destroy in the same pass
  notify(b, 2, a);  // from the destroyed object: arrives without a sender
  scriptOf(b)->onNotify = [](int, OBJECT_HANDLE who) { calls().push_back("who=" + std::to_string(who)); };
  g_app.processMessages();
  EXPECT_EQ(calls(), (V{"a:ON_DESTROY", "b:ON_NOTIFY:2", "who=0"}));
  EXPECT_FALSE(sceneMgr->hasSceneNode("a"));
  EXPECT_EQ(findObjectByName("parent"), parent);
  EXPECT_EQ(g_objects.at(1), nullptr);
}

TEST_F(MessageQueueTest, AMessageToADeadObjectNeverReachesTheSlotsNextObject) {
  CGameObject* a = make("a");
  notify(a, 1);
  sceneMgr->destroySceneNode(a->node);
  CGameObject* b = make("b");
  ASSERT_EQ(handleSlot(b->handle), 0);
  g_app.processMessages();
  EXPECT_TRUE(calls().empty());
}

TEST_F(MessageQueueTest, LoadSceneDropsTheQueueAndSwitchesPickingOff) {
  CGameObject* a = make("a");
  CGameObject* b = make("b");
  scriptOf(a)->onNotify = [b](int, OBJECT_HANDLE) { notify(b, 99); };
  g_app.hovered = b;
  g_app.queryMask = 1;
  notify(a, 1);
  requestSceneLoad("no_such_scene_for_the_test.scene");
  notify(b, 2);
  // A scene file that cannot be opened makes the loader raise the engine's file-not-found
  // exception, which ends the game through its message; the queue work comes before it: the
  // queue is dropped (with the load's own later messages) and picking is off.
  EXPECT_THROW(g_app.processMessages(), Ogre::FileNotFoundException);
  EXPECT_EQ(calls(), (V{"a:ON_NOTIFY:1"}));
  EXPECT_TRUE(g_frame.messages.empty());
  EXPECT_EQ(log.count("loaded for"), 0);
  EXPECT_EQ(g_app.hovered, nullptr);
  EXPECT_EQ(g_app.queryMask, 0);
  EXPECT_EQ(g_app.pickQuery, nullptr);
}

TEST_F(MessageQueueTest, DeleteSceneEndsThePassAndClearsTheScene) {
  CGameObject* a = make("a");
  make("b");
  Ogre::Camera* def = sceneMgr->createCamera("default");
  Ogre::Camera* room = sceneMgr->createCamera("room_cam");
  g_app.camera = room;
  g_app.followedObject = a;
  g_app.followedBone = "head";
  notify(a, 1);
  requestSceneDelete();
  requestSceneLoad("next.scene");  // after the delete: waits for the next pass
  EXPECT_EQ(g_app.camera, def);     // the default camera is made current at once
  g_app.camera = room;              // ... and even when a script changed it since,
  g_app.processMessages();
  EXPECT_EQ(calls(), (V{"a:ON_NOTIFY:1", "a:ON_DESTROY", "b:ON_DESTROY"}));
  EXPECT_EQ(g_objects.count(), 0);
  EXPECT_FALSE(sceneMgr->hasCamera("room_cam"));
  EXPECT_TRUE(sceneMgr->hasCamera("default"));
  EXPECT_EQ(g_app.camera, def);  // ... the current camera never outlives its scene
  EXPECT_EQ(g_app.followedObject, nullptr);
  EXPECT_EQ(g_app.followedBone, "");
  ASSERT_EQ(g_frame.messages.size(), 1u);
  EXPECT_EQ(g_frame.messages[0].type, MSG_LOADSCENE);
  EXPECT_STREQ(g_frame.messages[0].sceneFile, "next.scene");
  EXPECT_EQ(log.count("\nDestroy camera room_cam"), 1);
  EXPECT_EQ(log.count("\n\n***Scene deleted***"), 1);
  g_frame.messages.clear();
  sceneMgr->destroyCamera(def);
}

TEST_F(MessageQueueTest, DeleteSceneDestroysObjectsWhoseDestroyWasNotDelivered) {
  for (int i = 0; i < 3; ++i) make("o" + std::to_string(i));
  CMessage del;
  del.type = MSG_DELETESCENE;
  postMessage(del);
  g_app.processMessages();
  EXPECT_TRUE(calls().empty());
  EXPECT_EQ(g_objects.count(), 0);
}

TEST_F(MessageQueueTest, NotifiesToTheCameraManagerAreDeliveredAtOnce) {
  CGameObject* cam = make("01_cam_move");
  CGameObject* other = make("other");
  postNotify(cam, other, 80101);
  EXPECT_EQ(calls(), (V{"01_cam_move:ON_NOTIFY:80101"}));
  EXPECT_TRUE(g_frame.messages.empty());
  postNotify(other, cam, 80101);
  EXPECT_EQ(g_frame.messages.size(), 1u);
  postNotify(nullptr, cam, 1);  // to nobody: queued, then dropped
  g_app.processMessages();
  EXPECT_EQ(calls(), (V{"01_cam_move:ON_NOTIFY:80101", "other:ON_NOTIFY:80101"}));
}

TEST_F(MessageQueueTest, AnExceptionInAHandlerCostsOnlyThatMessage) {
  CGameObject* a = make("a");
  CGameObject* b = make("b");
  scriptOf(a)->onNotify = [](int, OBJECT_HANDLE) {
    OGRE_EXCEPT(Ogre::Exception::ERR_ITEM_NOT_FOUND, "no such node", "test");
  };
  notify(a, 1);
  notify(b, 2);
  g_app.processMessages();
  EXPECT_EQ(calls(), (V{"a:ON_NOTIFY:1", "b:ON_NOTIFY:2"}));
  EXPECT_EQ(log.count("\nERROR: Exception in script a\n"), 1);
  EXPECT_EQ(log.count("\nMessage 7 (1) in script a"), 0);
  EXPECT_EQ(log.count("\nMessage 7 (2) in script b"), 1);
  EXPECT_TRUE(g_frame.messages.empty());
}

// A run under "-log" in a folder of its own, where "scripts.log" is written; the working
// folder and the switch are put back at the end, also when an assertion ends the test early.
struct UnderLog {
  kt::TempDir dir;
  std::string oldCwd;
  explicit UnderLog(const char* name) : dir(name) {
    char buf[4096];
    if (getcwd(buf, sizeof buf)) oldCwd = buf;
    if (chdir(dir.path().c_str()) != 0) ADD_FAILURE() << "cannot work in " << dir.path();
    g_app.log = true;
  }
  ~UnderLog() {
    g_app.log = false;
    if (chdir(oldCwd.c_str()) != 0) ADD_FAILURE() << "cannot go back to " << oldCwd;
  }
};

TEST_F(MessageQueueTest, StatisticsFileUnderLog) {
  UnderLog run("scriptslog");
  const kt::TempDir& dir = run.dir;
  CGameObject* a = make("a");
  CGameObject* b = make("b");
  CGameObject* silent = make("silent", false);
  notify(a, 1, b);
  notify(silent, 2);
  g_app.processMessages();
  const std::string text = kt::readFile(dir.file("scripts.log"));
  EXPECT_NE(text.find("\t7\ta (source: b)"), std::string::npos) << text;
  EXPECT_NE(text.find("\t7\tsilent\n"), std::string::npos) << text;  // counted, though it has no script
  EXPECT_NE(text.find("\n\nTotal process time: "), std::string::npos);
  EXPECT_NE(text.find("\nTotal messages: 2"), std::string::npos);

  CMessage lost;
  lost.type = MSG_NOTIFY;
  postMessage(lost);
  g_app.processMessages();  // delivers nothing to a target: the file stays as it was
  EXPECT_EQ(kt::readFile(dir.file("scripts.log")), text);
}

// After every pass that delivers to a target, "scripts.log" holds that pass's statistics
// alone: a shorter text leaves nothing of a longer one behind, and a file removed between
// passes is written again.
TEST_F(MessageQueueTest, StatisticsFileHoldsTheLastPassAlone) {
  UnderLog run("scriptslast");
  const kt::TempDir& dir = run.dir;
  CGameObject* a = make("a");
  CGameObject* longer = make("a_rather_long_object_name");
  for (int i = 0; i < 3; ++i) notify(longer, i, a);
  g_app.processMessages();
  const std::string first = kt::readFile(dir.file("scripts.log"));
  EXPECT_TRUE(std::regex_match(first, std::regex("(\n +[0-9]+\t7\ta_rather_long_object_name \\(source: a\\)){3}"
                                                 "\n\nTotal process time: [0-9]+\nTotal messages: 3")))
      << first;

  const std::regex one("\n +[0-9]+\t7\ta\n\nTotal process time: [0-9]+\nTotal messages: 1");
  notify(a, 7);
  g_app.processMessages();
  const std::string second = kt::readFile(dir.file("scripts.log"));
  EXPECT_TRUE(std::regex_match(second, one)) << second;

  ASSERT_EQ(std::remove(dir.file("scripts.log").c_str()), 0);
  notify(a, 8);
  g_app.processMessages();
  ASSERT_TRUE(kt::fileExists(dir.file("scripts.log")));
  const std::string third = kt::readFile(dir.file("scripts.log"));
  EXPECT_TRUE(std::regex_match(third, one)) << third;
}

TEST_F(MessageQueueTest, CreateMessagesCountLoadingStepsUntilTheFirstOtherMessage) {
  CGameObject* a = make("a");
  CGameObject* b = make("b");
  auto* counter = new CLoadingCounter();
  counter->clock = [] { return 5000u; };  // no frame is drawn from inside this test
  counter->expectedTotal = 2156;
  counter->steps = 40;
  g_app.loadingCounter = counter;
  CMessage create;
  create.type = MSG_CREATE;
  create.target = a;
  postMessage(create);
  create.target = b;
  postMessage(create);
  notify(a, 555);
  postMessage(create);  // after the load's end: an ordinary create
  g_app.processMessages();
  EXPECT_EQ(g_app.loadingCounter, nullptr);
  EXPECT_EQ(log.count("\nPROGRESS 42/2156\n"), 1);
  EXPECT_EQ(calls(), (V{"a:ON_CREATE", "b:ON_CREATE", "a:ON_NOTIFY:555", "b:ON_CREATE"}));
}

}  // namespace
