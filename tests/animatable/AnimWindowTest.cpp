// Animations in the running game: the GL render system in a real window under Xvfb, the
// application's own frame (objects updated, messages delivered, the camera on its bone) driven
// by the engine's render loop in real time.
#include "EngineFixture.h"
#include "TestSupport.h"

#include "app/GameApp.h"
#include "objects/AnimatableObject.h"
#include "scripts/VirtualScript.h"

#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreResourceGroupManager.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreBone.h>
#include <OgreSkeletonInstance.h>
#include <OgreAnimationState.h>

#include <gtest/gtest.h>

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;
using S = CVirtualScript;

class AnimWindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    static kt::TempDir dir("anim-window");
    et::startEngine(dir.path());
    auto& rgm = Ogre::ResourceGroupManager::getSingleton();
    for (const char* folder : {"/meshes", "/skeletons"})
      rgm.addResourceLocation(std::string(KRO_DATA_DIR) + folder, "FileSystem", "General");
    g_app.root->addFrameListener(&g_app);
  }
  void SetUp() override {
    listener = et::makeObject("listener", "", Ogre::Vector3::ZERO, &heard);
  }
  void TearDown() override {
    delete holder;  // its node is the camera's, which stays
    et::clearObjects();
  }

  // Real frames through the engine's loop, each of a fixed 1/60 s, until `done` or `seconds`
  // of game time have passed; the game time taken. With fixed steps the times measured do not
  // depend on how fast a loaded machine draws; a window that stops the game clock (inactive)
  // still ends the wait after a minute.
  float framesUntil(const std::function<bool()>& done, float seconds, const std::function<void()>& each = {}) {
    const std::int32_t start = g_frame.gameClock;
    const auto giveUp = Clock::now() + std::chrono::minutes(1);
    auto elapsed = [&] { return static_cast<float>(g_frame.gameClock - start) / 1000.0f; };
    while (!done() && elapsed() < seconds && Clock::now() < giveUp) {
      g_app.root->renderOneFrame(1.0f / 60.0f);
      if (each) each();
    }
    return elapsed();
  }
  bool notified() const { return heard->count(MSG_NOTIFY) > 0; }
  // Frames right before an animation starts, so that its first frame does not carry the time
  // spent setting the test up (the first drawing of a new mesh is slow).
  static void freshFrame() {
    for (int i = 0; i < 3; ++i) g_app.root->renderOneFrame();
  }

  CGameObject* listener = nullptr;
  et::RecordingScript* heard = nullptr;
  CGameObject* holder = nullptr;
};

TEST_F(AnimWindowTest, TheCameraGlidesWithTheRigForTheTimeItIsAsked) {
  CGameObject* rig = et::makeObject("01_cam_move", "00_cam_rig.mesh", Ogre::Vector3::ZERO);
  CGameObject* from = et::makeObject("cam_from", "", {0, -500, 100});
  CGameObject* to = et::makeObject("cam_to", "", {400, -500, 100});
  holder = new CGameObject();
  holder->setNode(g_app.camera->getParentSceneNode());
  g_app.attachCameraToBone(rig, "00_anim_cam_bone");

  // Both cameras face the same way: the glide takes half the given 2 s.
  freshFrame();
  S::startInterpolateAnimation(rig->handle, from->handle, to->handle, 2.0f, 1, listener->handle);
  bool between = false;
  const float took = framesUntil([&] { return notified(); }, 5.0f, [&] {
    const float x = g_app.camera->getDerivedPosition().x;
    between = between || (x > 50 && x < 350);
  });
  ASSERT_TRUE(notified());
  EXPECT_GT(took, 0.9f);
  EXPECT_LT(took, 1.6f);
  EXPECT_TRUE(between);
  EXPECT_EQ(heard->heard[0].param, animationEndValue(rig));
  // The camera rests on the end camera.
  framesUntil([] { return false; }, 0.1f);
  EXPECT_LT(g_app.camera->getDerivedPosition().distance({400, -500, 100}), 0.5f);
  g_app.attachCameraToBone(nullptr, "");
}

TEST_F(AnimWindowTest, ACharacterWalksToItsPointAndNotifiesInTheRunningGame) {
  auto* guy = new CAnimatableObject();
  guy->setNode(g_app.sceneMgr->getRootSceneNode()->createChildSceneNode("guy"));
  guy->entity = g_app.sceneMgr->createEntity("guy", "01_guy.mesh");
  guy->node->attachObject(guy->entity);
  guy->initSkeleton();
  ASSERT_GE(guy->addAnimation("walk", "01_guy_walk.skeleton", 300, 0, 3, 0), 0);
  ASSERT_GE(guy->addAnimation("idle", "01_guy_idle.skeleton", 0, 0, 3, 0), 0);
  guy->animations[0].rotSpeed = 5.0f;
  g_app.camera->getParentSceneNode()->setPosition(150, -800, 300);
  g_app.camera->lookAt(Ogre::Vector3(150, 0, 90));

  S::animObjAddMovePoint(guy->handle, "walk", {0, 300, 0}, {0, 0, 90}, 1, 1, listener->handle, 5);
  S::animObjAddPoint(guy->handle, "idle", -1, 0, 0);
  freshFrame();
  S::animObjStart(guy->handle);
  const float took = framesUntil([&] { return notified(); }, 5.0f);
  ASSERT_TRUE(notified());
  EXPECT_EQ(heard->heard[0].param, 5);
  EXPECT_EQ(heard->heard[0].who, guy->handle);
  EXPECT_GT(took, 0.9f);  // 300 units at 300 per second, after a short turn
  EXPECT_LT(took, 2.0f);
  EXPECT_LT(guy->node->getPosition().distance({0, 300, 0}), 20.0f);
  // Drawn where it walked to, in its idle pose.
  framesUntil([] { return false; }, 0.6f);
  const Ogre::Vector3 centre = guy->entity->getWorldBoundingBox(true).getCenter();
  EXPECT_LT(Ogre::Vector2(centre.x, centre.y).distance({0, 300}), 40.0f);
  EXPECT_EQ(guy->currentPoint, 1);
  EXPECT_GT(guy->entity->getAnimationState("idle")->getWeight(), 0.99f);
}

TEST_F(AnimWindowTest, ALinkedAnimationNotifiesAtTheEndOfItsLastLoop) {
  CGameObject* chest = et::makeObject("chest", "00_chest.mesh", {0, 0, 0});
  freshFrame();
  const std::int32_t end = S::startLinkedAnimation(chest->handle, "00_chest_open.skeleton", "open", 2, listener->handle);
  S::setObjAnimSpeed(chest->handle, 3000);  // two plays of 1.5 s in 1 s
  bool lidMoved = false;
  const float took = framesUntil([&] { return notified(); }, 5.0f, [&] {
    lidMoved = lidMoved || chest->entity->getSkeleton()->getBone("00_chest_lid")->getOrientation() !=
                               chest->entity->getSkeleton()->getBone("00_chest_lid")->getInitialOrientation();
  });
  ASSERT_TRUE(notified());
  EXPECT_EQ(heard->count(MSG_NOTIFY), 1);
  EXPECT_EQ(heard->heard[0].param, end);
  EXPECT_EQ(heard->heard[0].who, 0);
  EXPECT_GT(took, 0.9f);
  EXPECT_LT(took, 1.6f);
  EXPECT_TRUE(lidMoved);
  EXPECT_EQ(chest->linkedAnimation, nullptr);
}

// A bone that the followed rig lacks: the camera stays where it is, the following ends with one
// log line, and the game's frames go on; the rig's own bone can be followed again.
TEST_F(AnimWindowTest, TheCameraCannotFollowAMissingBone) {
  CGameObject* rig = et::makeObject("01_cam_rig", "00_cam_rig.mesh", {300, 0, 0});
  Ogre::SceneNode* cameraNode = g_app.camera->getParentSceneNode();
  holder = new CGameObject();
  holder->setNode(cameraNode);
  const Ogre::Vector3 place(10, -600, 120);
  const Ogre::Quaternion turn(Ogre::Degree(30), Ogre::Vector3::UNIT_Z);
  cameraNode->setPosition(place);
  cameraNode->setOrientation(turn);
  freshFrame();

  et::LogCapture log;
  g_app.attachCameraToBone(rig, "00_no_such_bone");
  ASSERT_EQ(g_app.cameraHolder, holder);
  int frames = 0;
  framesUntil([&] { return frames == 10; }, 5.0f, [&] { ++frames; });
  EXPECT_EQ(frames, 10) << "the frames stopped";
  EXPECT_EQ(log.count("ERROR: Camera can't follow bone [00_no_such_bone]: no such bone!"), 1) << log.text();
  EXPECT_EQ(g_app.followedObject, nullptr);
  EXPECT_EQ(g_app.cameraHolder, nullptr);
  EXPECT_TRUE(cameraNode->getPosition().positionEquals(place)) << cameraNode->getPosition();
  EXPECT_TRUE(cameraNode->getOrientation().equals(turn, Ogre::Degree(0.01f)));

  // The camera takes the place of the rig's camera bone in the rig's skeleton: at its origin,
  // turned 90 degrees about X.
  g_app.attachCameraToBone(rig, "00_anim_cam_bone");
  framesUntil([] { return false; }, 0.1f);
  EXPECT_TRUE(cameraNode->getPosition().positionEquals(Ogre::Vector3::ZERO, 1e-3f)) << cameraNode->getPosition();
  EXPECT_TRUE(cameraNode->getOrientation().equals(Ogre::Quaternion(Ogre::Degree(90), Ogre::Vector3::UNIT_X),
                                                  Ogre::Degree(0.1f)));
  EXPECT_EQ(log.count("Camera can't follow bone"), 1);
  g_app.attachCameraToBone(nullptr, "");
  cameraNode->setPosition(Ogre::Vector3::ZERO);
  cameraNode->setOrientation(Ogre::Quaternion::IDENTITY);
}

}  // namespace
