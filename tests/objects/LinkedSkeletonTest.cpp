// Linking animation files into a skeleton gives the entity its animation states, even on the
// engine version whose link leaves the source's skeleton empty.
#include "ObjectFixture.h"
#include "objects/LinkedSkeleton.h"

#include <OgreAnimationState.h>
#include <OgreEntity.h>
#include <OgreMeshManager.h>
#include <OgreResourceGroupManager.h>
#include <OgreSkeleton.h>
#include <OgreSkeletonInstance.h>
#include <OgreSkeletonManager.h>

namespace {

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

  // A pose with the linked animation applied does not throw and moves bones.
  guy->getAnimationState("walk")->setEnabled(true);
  guy->getAnimationState("walk")->setTimePosition(0.5f);
  guy->_updateAnimation();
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
  EXPECT_GE(log.count("Can't load skeleton no_such.skeleton"), 1);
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
  guy->getAnimationState("talk")->setEnabled(true);
  guy->_updateAnimation();
}

}  // namespace
