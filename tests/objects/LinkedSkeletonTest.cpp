// Linking animation files into a skeleton gives the entity its animation states, even on the
// engine version whose link leaves the source's skeleton empty.
#include "ObjectFixture.h"
#include "objects/LinkedSkeleton.h"

#include <OgreAnimationState.h>
#include <OgreBone.h>
#include <OgreEntity.h>
#include <OgreMesh.h>
#include <OgreMeshManager.h>
#include <OgreResourceGroupManager.h>
#include <OgreSkeleton.h>
#include <OgreSkeletonInstance.h>
#include <OgreSkeletonManager.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// Where one bone of a posed skeleton stands: its position and its turn about Y, both relative
// to its parent bone.
struct BonePose {
  const char* bone;
  Ogre::Vector3 position;
  float degreesAboutY;
};

// Poses the entity's skeleton with one animation at `time`, as the entity does when it is drawn
// (once a frame, so here by hand), and compares the bones.
void expectPose(Ogre::Entity* entity, const char* animation, float time, const std::vector<BonePose>& bones) {
  Ogre::AnimationState* state = entity->getAnimationState(animation);
  state->setEnabled(true);
  state->setTimePosition(time);
  EXPECT_NO_THROW(entity->_updateAnimation());
  entity->getSkeleton()->setAnimationState(*entity->getAllAnimationStates());
  for (const BonePose& b : bones) {
    const Ogre::Bone* bone = entity->getSkeleton()->getBone(b.bone);
    const std::string what = std::string(animation) + " at " + std::to_string(time) + ": " + b.bone;
    EXPECT_TRUE(bone->getPosition().positionEquals(b.position, 1e-3f)) << what << " stands at " << bone->getPosition();
    const Ogre::Quaternion want(Ogre::Degree(b.degreesAboutY), Ogre::Vector3::UNIT_Y);
    EXPECT_TRUE(bone->getOrientation().equals(want, Ogre::Degree(0.05f))) << what << " turned " << bone->getOrientation();
  }
  state->setEnabled(false);
}

class LinkedSkeletonTest : public ot::ObjectTest {
 protected:
  static void SetUpTestSuite() {
    ObjectTest::SetUpTestSuite();
    auto& rgm = Ogre::ResourceGroupManager::getSingleton();
    if (!rgm.resourceLocationExists(KRO_DATA_DIR "/meshes", "General")) {
      rgm.addResourceLocation(KRO_DATA_DIR "/meshes", "FileSystem", "General");
      rgm.addResourceLocation(KRO_DATA_DIR "/skeletons", "FileSystem", "General");
      rgm.addResourceLocation(KRO_DATA_DIR "/materials", "FileSystem", "General");
    }
  }
  void TearDown() override {
    sceneMgr->destroyAllEntities();
    Ogre::MeshManager::getSingleton().removeAll();
    Ogre::SkeletonManager::getSingleton().removeAll();
    ObjectTest::TearDown();
  }
};

TEST_F(LinkedSkeletonTest, LinkedFilesGiveTheEntityTheirAnimationStates) {
  Ogre::Entity* guy = sceneMgr->createEntity("guy", "01_guy.mesh");
  ASSERT_TRUE(guy->hasSkeleton());
  EXPECT_FALSE(guy->hasAnimationState("idle"));

  EXPECT_TRUE(skel::linkAnimations(guy, "01_guy_idle.skeleton"));
  EXPECT_TRUE(skel::linkAnimations(guy, "01_guy_walk.skeleton"));
  ASSERT_TRUE(guy->hasAnimationState("idle"));
  ASSERT_TRUE(guy->hasAnimationState("walk"));
  EXPECT_FLOAT_EQ(guy->getAnimationState("idle")->getLength(), 2.0f);
  EXPECT_FLOAT_EQ(guy->getAnimationState("walk")->getLength(), 1.0f);

  EXPECT_EQ(skel::linkedFiles(guy->getSkeleton()),
            (std::vector<std::string>{"01_guy_idle.skeleton", "01_guy_walk.skeleton"}));
  ASSERT_NE(skel::linkedSkeleton(guy->getSkeleton(), "01_guy_walk.skeleton"), nullptr);
  EXPECT_EQ(skel::linkedSkeleton(guy->getSkeleton(), "01_guy_walk.skeleton")->getAnimation(0)->getName(), "walk");

  // Linking a file again keeps one link.
  EXPECT_TRUE(skel::linkAnimations(guy, "01_guy_idle.skeleton"));
  EXPECT_EQ(skel::linkedFiles(guy->getSkeleton()).size(), 2u);

  // The linked walk poses the hero's own bones from the hero's binding pose (the pelvis at 90,
  // not at the walk file's 88): the legs and arms swing 25 and 20 degrees about Y, the pelvis
  // bobs 2 up at an eighth of the second; the spine has no track and stays.
  const float leg = 25.0f * std::sin(Ogre::Math::PI / 4), arm = 20.0f * std::sin(Ogre::Math::PI / 4);
  const struct {
    float time;
    std::vector<BonePose> bones;
  } poses[] = {
      {0.0f,
       {{"01_guy_pelvis", {0, 0, 90}, 0}, {"01_guy_l_leg", {0, 10, 0}, 0}, {"01_guy_l_arm", {0, 22, 45}, 0}}},
      {0.125f,
       {{"01_guy_pelvis", {0, 0, 92}, 0},
        {"01_guy_l_leg", {0, 10, 0}, leg},
        {"01_guy_r_leg", {0, -10, 0}, -leg},
        {"01_guy_l_arm", {0, 22, 45}, -arm},
        {"01_guy_r_arm", {0, -22, 45}, arm},
        {"01_guy_spine", {0, 0, 20}, 0}}},
      {0.25f,
       {{"01_guy_pelvis", {0, 0, 90}, 0},
        {"01_guy_l_leg", {0, 10, 0}, 25},
        {"01_guy_r_leg", {0, -10, 0}, -25},
        {"01_guy_l_arm", {0, 22, 45}, -20},
        {"01_guy_r_arm", {0, -22, 45}, 20},
        {"01_guy_spine", {0, 0, 20}, 0}}},
  };
  for (const auto& p : poses) expectPose(guy, "walk", p.time, p.bones);
}

TEST_F(LinkedSkeletonTest, EntitiesOfOneMeshShareTheLinks) {
  Ogre::Entity* a = sceneMgr->createEntity("a", "01_guy.mesh");
  Ogre::Entity* b = sceneMgr->createEntity("b", "01_guy.mesh");
  ASSERT_TRUE(skel::linkAnimations(a, "01_guy_dlg.skeleton"));
  b->refreshAvailableAnimationState();
  EXPECT_TRUE(b->hasAnimationState("dlg"));

  skel::unlinkAll(a->getSkeleton());
  EXPECT_TRUE(skel::linkedFiles(b->getSkeleton()).empty());
}

TEST_F(LinkedSkeletonTest, AMissingFileIsLoggedAndNotLinked) {
  Ogre::Entity* guy = sceneMgr->createEntity("guy", "01_guy.mesh");
  EXPECT_FALSE(skel::linkAnimations(guy, "no_such.skeleton"));
  EXPECT_TRUE(skel::linkedFiles(guy->getSkeleton()).empty());
  EXPECT_GE(log.count("WARNING: Can't load skeleton no_such.skeleton"), 1);
  EXPECT_FALSE(skel::linkAnimations(static_cast<Ogre::Entity*>(nullptr), "01_guy_idle.skeleton"));
}

TEST_F(LinkedSkeletonTest, AFileForMoreBonesIsLoggedAndNotLinked) {
  // The hero's walk moves eight bones; the chest has three. Linked, the engine would pose
  // bone handles the chest lacks (an assertion, or memory past the bone list).
  Ogre::Entity* chest = sceneMgr->createEntity("chest", "00_chest.mesh");
  ASSERT_TRUE(chest->hasSkeleton());
  EXPECT_FALSE(skel::linkAnimations(chest, "01_guy_walk.skeleton"));
  EXPECT_TRUE(skel::linkedFiles(chest->getSkeleton()).empty());
  EXPECT_FALSE(chest->hasAnimationState("walk"));
  EXPECT_GE(log.count("Can't link skeleton 01_guy_walk.skeleton to "), 1);
  // Files for the same bones still link, and fewer bones are no harm.
  EXPECT_TRUE(skel::linkAnimations(chest, "00_chest_open.skeleton"));
  Ogre::Entity* guy = sceneMgr->createEntity("guy", "01_guy.mesh");
  EXPECT_TRUE(skel::linkAnimations(guy, "00_chest_talk.skeleton"));
  // The chest's lock is bone 2, which on the hero is the head: it turns 20 degrees about Y at a
  // quarter of the lock's swing; the jaw (bone 3) stays.
  expectPose(guy, "talk", 0.0625f, {{"01_guy_head", {0, 0, 50}, 20}, {"01_guy_rot_01", {8, 0, -5}, 0}});
}

// A skeleton linked into itself, directly or through another file that links it back, makes the
// engine refresh animation states without end (a stack overflow as the entity refreshes them):
// such a link is refused with one line, and the skeleton keeps its own animations.
TEST_F(LinkedSkeletonTest, ASkeletonIsNeverLinkedIntoItself) {
  Ogre::Entity* chest = sceneMgr->createEntity("chest", "00_chest.mesh");
  ASSERT_TRUE(chest->hasSkeleton());
  const std::string own =
      "WARNING: Skeleton 00_chest.skeleton is the entity's own: its animations are there without a link";
  EXPECT_TRUE(skel::isOwnSkeleton(chest, "00_chest.skeleton"));
  EXPECT_FALSE(skel::isOwnSkeleton(chest, "00_CHEST.skeleton")) << "another resource to the engine";
  EXPECT_FALSE(skel::linkAnimations(chest, "00_chest.skeleton"));
  EXPECT_EQ(log.count(own), 1);
  EXPECT_FALSE(skel::linkAnimations(chest->getMesh()->getSkeleton().get(), "00_chest.skeleton"));
  EXPECT_EQ(log.count(own), 2);
  EXPECT_TRUE(skel::linkedFiles(chest->getSkeleton()).empty());

  // A file that links the chest's skeleton back.
  Ogre::SkeletonPtr open = Ogre::static_pointer_cast<Ogre::Skeleton>(
      Ogre::SkeletonManager::getSingleton().load("00_chest_open.skeleton", "General"));
  ASSERT_TRUE(skel::linkAnimations(open.get(), "00_chest.skeleton"));
  EXPECT_FALSE(skel::linkAnimations(chest, "00_chest_open.skeleton"));
  EXPECT_EQ(log.count("ERROR: Can't link skeleton 00_chest_open.skeleton to 00_chest.skeleton: it links "
                      "00_chest.skeleton back"),
            1);
  EXPECT_TRUE(skel::linkedFiles(chest->getSkeleton()).empty());
  chest->refreshAvailableAnimationState();
  EXPECT_FALSE(chest->hasAnimationState("open"));
  // Without the link back the same file links.
  skel::unlinkAll(open.get());
  EXPECT_TRUE(skel::linkAnimations(chest, "00_chest_open.skeleton"));
  EXPECT_TRUE(chest->hasAnimationState("open"));
}

}  // namespace
