// The animation services: linked animations from other skeleton files with their end notify,
// the camera glide between two camera transforms, and the animatable objects' point services.
#include "AnimFixture.h"

#include "objects/LinkedSkeleton.h"
#include "scripts/VirtualScript.h"

#include <OgreAnimation.h>
#include <OgreAnimationTrack.h>
#include <OgreKeyFrame.h>
#include <OgreMesh.h>
#include <OgreSkeleton.h>

namespace {

using at::AnimTest;
using S = CVirtualScript;  // the scripts call the services unqualified, as members of their base

// Gives each test a plain object as the target of end notifies; the tests then read what the
// fixture gathered in notifies, with clock as the time of arrival.
class ServicesTest : public AnimTest {
 protected:
  void SetUp() override {
    AnimTest::SetUp();
    listener = make<CGameObject>("listener");
  }
  CGameObject* listener = nullptr;
};

// One play of "open" lasts 1.5 s, so two loops end at 3.0 s. Loop counts of -1 and 0 both repeat
// without end: 7 s hold more than four plays and still bring no notify.
TEST_F(ServicesTest, ALinkedAnimationNotifiesItsTargetWhenItsLastLoopEnds) {
  struct Case {
    int loops;
    float endsAt;  // seconds; 0: never
  } cases[] = {{1, 1.5f}, {2, 3.0f}, {-1, 0.0f}, {0, 0.0f}};
  // The chests of earlier cases stay in the scene, so each case needs a name of its own.
  int n = 0;
  for (const Case& c : cases) {
    CGameObject* chest = withMesh<CGameObject>("chest" + std::to_string(n++), "00_chest.mesh");
    notifies.clear();
    clock = 0;
    const std::int32_t end =
        S::startLinkedAnimation(chest->handle, "00_chest_open.skeleton", "open", c.loops, listener->handle);
    // A start that fails returns 0, so a real end value must differ from it.
    ASSERT_NE(end, 0);
    ASSERT_NE(chest->linkedAnimation, nullptr);
    EXPECT_EQ(chest->linkedAnimation->getAnimationName(), "open");
    run(7.0f, 50);
    if (c.endsAt == 0.0f) {
      EXPECT_TRUE(notifies.empty()) << c.loops;
      EXPECT_NE(chest->linkedAnimation, nullptr);
      continue;
    }
    ASSERT_EQ(notifies.size(), 1u) << c.loops;
    // The end is noticed in a frame, and frames are 50 ms long, so the notify may be one frame
    // late.
    EXPECT_NEAR(notifies[0].time, c.endsAt, 0.051f);
    EXPECT_EQ(notifies[0].param, end);
    EXPECT_EQ(notifies[0].target, listener);
    // The notify carries no sender. The target can tell whose animation ended only by the
    // parameter, which is why end values must differ between objects.
    EXPECT_EQ(notifies[0].sender, nullptr);
    // The object lets go of the animation at its end, but the state stays on the entity and can
    // still be asked for by name.
    EXPECT_EQ(chest->linkedAnimation, nullptr);
    // It rests on its last frame.
    EXPECT_FLOAT_EQ(chest->entity->getAnimationState("open")->getTimePosition(), 1.5f);
  }
}

// Scripts tell the ends of their animations by the value that the start returned; several
// objects may notify one script, and none of their values may look like a message of its own.
TEST_F(ServicesTest, EndValuesDifferPerObjectAndLieAboveEveryScriptMessage) {
  CGameObject* a = withMesh<CGameObject>("a", "00_chest.mesh");
  CGameObject* b = withMesh<CGameObject>("b", "00_chest.mesh");
  const std::int32_t va = S::startLinkedAnimation(a->handle, "00_chest_open.skeleton", "open", 1, listener->handle);
  const std::int32_t vb = S::startLinkedAnimation(b->handle, "00_chest_talk.skeleton", "talk", 1, listener->handle);
  EXPECT_NE(va, vb);
  for (std::int32_t v : {va, vb}) {
    EXPECT_GE(v, 1000000);  // scripts send values below 100000, handles stay below 200000
    // The value can also be worked out from the object alone, so a script need not have kept what
    // the start returned.
    EXPECT_EQ(v, animationEndValue(v == va ? a : b));
  }
  // Starting again on the same object, even through the other service, gives the same value: it
  // names the object, not the single play.
  EXPECT_EQ(S::startAnimation(a->handle, "open", 1, 0), va);
}

TEST_F(ServicesTest, StartingAnotherAnimationStopsTheRunningOne) {
  CGameObject* chest = withMesh<CGameObject>("chest", "00_chest.mesh");
  S::startLinkedAnimation(chest->handle, "00_chest_open.skeleton", "open", 1, listener->handle);
  // Kept only to compare the address. The second start removes this state from the entity, so the
  // pointer must not be followed after that.
  Ogre::AnimationState* open = chest->linkedAnimation;
  // Cleared so that the counts below cover the second start alone.
  log.clear();
  S::startLinkedAnimation(chest->handle, "00_chest_talk.skeleton", "talk", 1, listener->handle);
  EXPECT_EQ(log.count("\nstopping ani"), 1);
  EXPECT_EQ(log.count("\nPlay linked anim: skel:[00_chest_talk.skeleton][talk]"), 1);
  EXPECT_NE(chest->linkedAnimation, open);
  EXPECT_FALSE(chest->entity->hasAnimationState("open"));  // the earlier file is unlinked
  EXPECT_EQ(skel::linkedFiles(chest->entity->getSkeleton()), std::vector<std::string>{"00_chest_talk.skeleton"});
  // "open" needs 1.5 s and cannot end within this run, so the one notify belongs to "talk":
  // stopping an animation early sends none for it.
  run(1.1f, 50);
  ASSERT_EQ(notifies.size(), 1u);
}

TEST_F(ServicesTest, LinkingTheEntitysOwnSkeletonStartsNothing) {
  CGameObject* chest = withMesh<CGameObject>("chest", "00_chest.mesh");
  S::startLinkedAnimation(chest->handle, "00_chest_open.skeleton", "open", 1, 0);
  // The refused call still has an effect: the running "open" is stopped and its file unlinked
  // before 0 comes back, so a caller cannot count on the old animation going on.
  EXPECT_EQ(S::startLinkedAnimation(chest->handle, "00_chest.skeleton", "open", 1, 0), 0);
  EXPECT_EQ(log.count("\nerror, skeleton names are equal"), 1);
  EXPECT_EQ(chest->linkedAnimation, nullptr);
  EXPECT_FALSE(chest->entity->hasAnimationState("open"));
  // No object, no entity, no skeleton: nothing, and 0.
  CGameObject* bare = make<CGameObject>("bare");
  CGameObject* box = withMesh<CGameObject>("box", "00_box.mesh");
  EXPECT_EQ(S::startLinkedAnimation(0, "00_chest_open.skeleton", "open", 1, 0), 0);
  EXPECT_EQ(S::startLinkedAnimation(bare->handle, "00_chest_open.skeleton", "open", 1, 0), 0);
  EXPECT_EQ(S::startLinkedAnimation(box->handle, "00_chest_open.skeleton", "open", 1, 0), 0);
  EXPECT_EQ(log.count("\nERROR: startLinkedAnimation failed! Entity box has no skeleton!"), 1);
  EXPECT_EQ(S::startLinkedAnimation(chest->handle, "no_such.skeleton", "open", 1, 0), 0);
}

TEST_F(ServicesTest, SpeedAndTimeOfTheLinkedAnimation) {
  CGameObject* chest = withMesh<CGameObject>("chest", "00_chest.mesh");
  S::startLinkedAnimation(chest->handle, "00_chest_open.skeleton", "open", -1, 0);
  // Speed is given in thousandths: 500 over 1 s of frames moves the animation by 0.5 s, 0 holds it
  // there, and 1000 is normal speed.
  S::setObjAnimSpeed(chest->handle, 500);
  run(1.0f, 50);
  EXPECT_NEAR(chest->linkedAnimation->getTimePosition(), 0.5f, 1e-4f);
  S::setObjAnimSpeed(chest->handle, 0);
  run(1.0f, 50);
  EXPECT_NEAR(chest->linkedAnimation->getTimePosition(), 0.5f, 1e-4f);
  S::setObjAnimSpeed(chest->handle, 1000);
  S::setObjAnimTime(chest->handle, -2);
  // A frame of no length lets the wrap happen without adding any time of its own.
  frame(0);
  EXPECT_NEAR(chest->animTime, 0.0f, 1e-4f);  // the end of a repeating animation wraps to its start
  S::setObjAnimTime(chest->handle, 0.4f);
  // A time of -1 mirrors the current time within the length instead of setting it: 1.5 s less 0.4
  // s is 1.1 s.
  S::setObjAnimTime(chest->handle, -1);
  EXPECT_NEAR(chest->animTime, 1.1f, 1e-4f);
}

// Sets up a rig and two cameras that lie (400, 200, 100) apart, so the middle of every glide is
// (300, 100, 100), whichever way it runs.
class GlideTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    rig = withMesh<CGameObject>("01_cam_rig", "00_cam_rig.mesh");
    from = make<CGameObject>("cam_from");
    to = make<CGameObject>("cam_to");
    from->node->setPosition(100, 0, 50);
    to->node->setPosition(500, 200, 150);
  }
  // The glide drives bone 0. The bone holds the pose last worked out, so the tests call pose()
  // before they read it.
  Ogre::Bone* bone() const { return rig->entity->getSkeleton()->getBone(static_cast<unsigned short>(0)); }
  CGameObject* rig = nullptr;
  CGameObject* from = nullptr;
  CGameObject* to = nullptr;
};

// The length asked for is 6 s each time; it is scaled by 0.5 for cameras facing the same way, by 1
// at 90 degrees and by 1.5 when they face opposite ways.
TEST_F(GlideTest, AGlideLastsTheLengthScaledByHowFarTheCamerasTurn) {
  struct Case {
    float yaw;     // degrees between the cameras' x axes
    float length;  // seconds at speed 1
  } cases[] = {{0, 3.0f}, {90, 6.0f}, {180, 9.0f}};
  for (const Case& c : cases) {
    // Only the end camera is turned while the start camera keeps its orientation, so the yaw is
    // the whole angle between them.
    to->node->setOrientation(Ogre::Quaternion(Ogre::Degree(c.yaw), Ogre::Vector3::UNIT_Z));
    notifies.clear();
    clock = 0;
    S::startInterpolateAnimation(rig->handle, from->handle, to->handle, 6.0f, 1, listener->handle);
    ASSERT_NE(rig->linkedAnimation, nullptr);
    EXPECT_NEAR(rig->linkedAnimation->getLength(), c.length, 1e-4f);
    // Half of each length, 1.5, 3 or 4.5 s, is a whole number of 50 ms frames, so the run stops
    // right at the middle.
    run(c.length / 2, 50);
    // Halfway in time is halfway in position: the ease is symmetric.
    pose(rig->entity);
    EXPECT_LT(bone()->getPosition().distance({300, 100, 100}), 0.01f) << c.yaw;
    // The extra half second goes past the end, to show that the notify comes once and the rig
    // stays where it arrived.
    run(c.length / 2 + 0.5f, 50);
    ASSERT_EQ(notifies.size(), 1u) << c.yaw;
    EXPECT_NEAR(notifies[0].time, c.length, 0.051f) << c.yaw;
    EXPECT_EQ(notifies[0].param, animationEndValue(rig));
    // It rests on the end camera's transform.
    pose(rig->entity);
    EXPECT_LT(bone()->getPosition().distance({500, 200, 150}), 0.01f);
    EXPECT_TRUE(bone()->getOrientation().equals(to->node->getOrientation(), Ogre::Degree(0.1f)));
  }
}

TEST_F(GlideTest, TheGlideEasesInAndOutAndStartsFromACleanSkeleton) {
  // A camera path linked before, as the camera manager plays them.
  ASSERT_NE(S::startLinkedAnimation(rig->handle, "00_anim_cam_01_01.skeleton", "a", 1, 0), 0);
  S::startInterpolateAnimation(rig->handle, from->handle, to->handle, 6.0f, 1, 0);
  // The glide's animation is made on the mesh's own skeleton rather than on the entity's instance,
  // so leftovers there would be met by the next glide.
  Ogre::Skeleton* master = rig->entity->getMesh()->getSkeleton().get();
  EXPECT_TRUE(skel::linkedFiles(master).empty());
  EXPECT_FALSE(rig->entity->hasAnimationState("a"));
  ASSERT_TRUE(master->hasAnimation("InterpolateAnimation"));
  const Ogre::Animation* anim = master->getAnimation("InterpolateAnimation");
  ASSERT_EQ(anim->getNumNodeTracks(), 1u);
  // 33 keys make 32 steps, which puts a key exactly in the middle. The cameras are not turned
  // here, so the 6 s become 3 s and key 16 falls at 1.5 s.
  EXPECT_EQ(anim->getNodeTrack(0)->getNumKeyFrames(), 33u);
  // Key 16 lies at half the length, exactly halfway.
  const auto* key = anim->getNodeTrack(0)->getNodeKeyFrame(16);
  EXPECT_FLOAT_EQ(key->getTime(), 1.5f);
  EXPECT_LT(key->getTranslate().distance({300, 100, 100}), 1e-3f);
  // Slow at the start: the first tenth of the time covers far less than a tenth of the way.
  run(0.3f, 50);
  pose(rig->entity);
  const float covered = bone()->getPosition().distance({100, 0, 50}) / Ogre::Vector3(400, 200, 100).length();
  // Steady movement would have covered 0.1 of the way by now. The upper limit proves the ease, the
  // lower one that the glide has started.
  EXPECT_LT(covered, 0.05f);
  EXPECT_GT(covered, 0.0f);
  // A second glide replaces the first.
  S::startInterpolateAnimation(rig->handle, to->handle, from->handle, 2.0f, 1, 0);
  // The old animation has to go first, because a skeleton cannot hold two of the same name. The
  // new length is 2 s times 0.5.
  EXPECT_EQ(master->getNumAnimations(), 1u);
  EXPECT_NEAR(rig->linkedAnimation->getLength(), 1.0f, 1e-4f);
}

class PointServicesTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    guy = character("guy", "01_guy.mesh");
    ASSERT_GE(guy->addAnimation("idle", "01_guy_idle.skeleton", 0, 0, 2.0f, 0), 0);
    ASSERT_GE(guy->addAnimation("walk", "01_guy_walk.skeleton", 100, 0, 2.0f, 0), 0);
    ASSERT_GE(guy->addAnimation("dlg", "01_guy_dlg.skeleton", 0, 0, 2.0f, 1), 0);
    // Index 1 is "walk", by the order of adding. Without a turn speed a moving point never moves,
    // and the second notify below would not come.
    guy->animations[1].rotSpeed = 4.0f;
  }
  CAnimatableObject* guy = nullptr;
};

// Builds a list through the services, checks the points they made, then steers the object through
// it. Point 1 ends after one 2 s play of "idle"; the walk needs about 2 s for 200 units at 100 per
// second, plus the turning.
TEST_F(PointServicesTest, ServicesAddPointsAndSteerTheObject) {
  S::animObjAddPoint(guy->handle, "idle", 1, listener->handle, 1);
  S::animObjAddMovePoint(guy->handle, "walk", {0, 200, 0}, {0, 0, 180}, 1, 1, listener->handle, 2);
  S::animObjAddBlendPoint(guy->handle, "idle", -1, "dlg", -1, listener->handle, 3);
  S::animObjAddBlendPoint(guy->handle, nullptr, -1, "dlg", 7, listener->handle, 4);
  // Without a mouth animation the call is dropped, while the one above, without a body animation,
  // makes a point with the Lip layer alone. So five adding calls leave four points.
  S::animObjAddBlendPoint(guy->handle, "idle", -1, nullptr, 7, listener->handle, 5);  // adds nothing
  ASSERT_EQ(guy->mPointList.size(), 4u);
  const CAnimPoint& move = guy->mPointList[1];
  EXPECT_EQ(move.moves, 1);
  EXPECT_EQ(move.turnAtArrival, 1);
  // The speed is taken from the entry of "walk", as the service has no parameter for it.
  EXPECT_FLOAT_EQ(move.moveSpeed, 100);
  // A moving point repeats its animation until the object arrives; it does not count plays.
  EXPECT_EQ(move.layers[0].loops, -1);
  EXPECT_TRUE(move.orientation.equals(Ogre::Quaternion(Ogre::Degree(180), Ogre::Vector3::UNIT_Z), Ogre::Degree(0.01f)));
  ASSERT_EQ(guy->mPointList[2].layers.size(), 2u);
  ASSERT_EQ(guy->mPointList[3].layers.size(), 1u);
  EXPECT_EQ(guy->mPointList[3].layers[0].layer, 1);
  EXPECT_EQ(guy->mPointList[3].layers[0].soundId, 7);

  S::animObjStart(guy->handle);
  run(2.1f, 20);
  EXPECT_EQ(params(), std::vector<int>{1});
  run(3.0f, 20);
  EXPECT_EQ(params(), (std::vector<int>{1, 2}));
  S::animObjNextPoint(guy->handle);  // the blend point repeats: told to end
  EXPECT_EQ(guy->currentPoint, 3);
  // Moving on only queues the notify. It appears in the list once collect() has fetched the
  // messages, which run() did in the steps before.
  EXPECT_EQ(params(), (std::vector<int>{1, 2}));
  collect();
  EXPECT_EQ(params(), (std::vector<int>{1, 2, 3}));
  S::animObjClear(guy->handle);
  EXPECT_TRUE(guy->mPointList.empty());
  EXPECT_EQ(guy->running, 0);
}

TEST_F(PointServicesTest, ServicesOnWrongHandlesDoNothing) {
  CGameObject* plain = make<CGameObject>("plain");
  // The three kinds of wrong handle: none, an object that is not animatable, and a number that
  // belongs to no object.
  for (OBJECT_HANDLE h : {0, plain->handle, static_cast<OBJECT_HANDLE>(3 * 65536 + 999)}) {
    S::animObjAddPoint(h, "idle", 1, 0, 0);
    S::animObjAddMovePoint(h, "walk", {0, 0, 0}, {0, 0, 0}, 1, 1, 0, 0);
    S::animObjStart(h);
    S::animObjNextPoint(h);
    S::animObjClear(h);
    S::setObjAnimTime(h, 1);
    S::setObjAnimSpeed(h, 100);
  }
  EXPECT_TRUE(guy->mPointList.empty());
  S::animObjAddBlendPoint(0, "idle", 1, "dlg", -1, 0, 0);
  // Counts of 1 here also show that the calls in the loop above wrote none of these lines; only
  // the blend point service reports a bad handle.
  EXPECT_EQ(log.count("\nERROR: * * * Object not found! * * *"), 1);
  EXPECT_EQ(log.count("\nERROR: * * * For some reason object 0x0 is not valid! * * *"), 1);
  S::animObjAddBlendPoint(plain->handle, "idle", 1, "dlg", -1, 0, 0);
  EXPECT_EQ(log.count("\nERROR: * * * No entity! * * *"), 1);
  // The plain object's handle is printed in hex and begins with 0x1, so this does not match the
  // line for handle 0.
  EXPECT_EQ(log.count("\nERROR: * * * For some reason object 0x1"), 1);
}

// Another service may rebuild the entity's states; the object must not keep the old ones.
TEST_F(PointServicesTest, ALinkedAnimationStartedOnTheObjectLeavesItUsable) {
  guy->addPoint(-1, "idle", 1000, 0, 0);
  guy->start();
  run(0.2f, 20);
  S::startLinkedAnimation(guy->handle, "01_guy_rassugd.skeleton", "rassugd", 1, 0);
  // The entries themselves stay, with their names, but their state pointers are cleared. Code that
  // walks the animations must therefore expect a null state.
  for (const CAnimStateEntry& a : guy->animations) EXPECT_EQ(a.state, nullptr) << a.name;
  EXPECT_TRUE(guy->linkedFiles.empty());
  run(0.2f, 20);  // nothing to play, nothing touched
  // The exact comparison works because nothing writes the time after the start has set it.
  EXPECT_EQ(guy->linkedAnimation->getTimePosition(), 0.00001f);  // an animatable object does not advance it
}

}  // namespace
