// The hero's blend slots on the data kit's hero: the set-up, timed crossfades, the blended
// binding pose, placement and dialog animations.
#include "HeroFixture.h"

#include "TestSupport.h"
#include "base/RandomStreams.h"
#include "dsi/dotSceneLoader.h"
#include "objects/LinkedSkeleton.h"
#include "sound/SfxCore.h"

#include <OgreAnimationState.h>
#include <OgreBone.h>
#include <OgreEntity.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSkeleton.h>
#include <OgreSkeletonInstance.h>

#include <cstdlib>
#include <unistd.h>

namespace {

using ht::HeroTest;
constexpr float kFrame = 1.0f / 60.0f;

float weight(CHero* hero, int slot) { return hero->blendState[slot] ? hero->blendState[slot]->getWeight() : -1.0f; }
bool enabled(CHero* hero, int slot) { return hero->blendState[slot] && hero->blendState[slot]->getEnabled(); }

Ogre::Bone* bone(CHero* hero, const char* name) { return hero->entity->getSkeleton()->getBone(name); }
// The binding pose of a bone in one of the linked files.
const Ogre::Bone* fileBone(CHero* hero, const char* file, const char* name) {
  return skel::linkedSkeleton(hero->entity->getSkeleton(), file)->getBone(name);
}

TEST_F(HeroTest, StartsFullyInIdleWithTheSlotsOfItsFourFiles) {
  CHero* hero = makeHero();
  EXPECT_EQ(handleKind(hero->handle), KIND_HERO);
  EXPECT_EQ(sfxCore.listener, hero->handle);
  EXPECT_EQ(logged("SFX_CORE: Listener " + std::to_string(hero->handle) + " assigned"), 1);

  const char* slots[CHero::kSlots] = {"idle", "walk", "dlg", nullptr, "rassugd"};
  for (int i = 0; i < CHero::kSlots; ++i) {
    SCOPED_TRACE(i);
    if (!slots[i]) {
      EXPECT_EQ(hero->blendState[i], nullptr);
      continue;
    }
    ASSERT_NE(hero->blendState[i], nullptr);
    EXPECT_EQ(hero->blendState[i]->getAnimationName(), slots[i]);
    EXPECT_TRUE(hero->blendState[i]->getLoop());
    EXPECT_FLOAT_EQ(weight(hero, i), i == 0 ? 1.0f : 0.0f);
    EXPECT_EQ(enabled(hero, i), i == 0);
    EXPECT_EQ(hero->fadeSpeed[i], 0.0f);
  }
  EXPECT_EQ(hero->entity->getSkeleton()->getBlendMode(), Ogre::ANIMBLEND_CUMULATIVE);

  // The linked files find their slots by name.
  const std::pair<const char*, int> files[] = {{"01_guy_idle.skeleton", 0},
                                               {"01_guy_walk.skeleton", 1},
                                               {"01_guy_dlg.skeleton", 2},
                                               {"01_guy_rassugd.skeleton", 4},
                                               {"01_guy.skeleton", -1}};
  for (const auto& [file, slot] : files)
    EXPECT_EQ(hero->findBlendState(file), slot < 0 ? nullptr : hero->blendState[slot]) << file;

  // The bones stand in the binding pose of the idle file.
  EXPECT_TRUE(bone(hero, "01_guy_pelvis")->getInitialPosition().positionEquals(Ogre::Vector3(0, 0, 90)));
  EXPECT_TRUE(bone(hero, "01_guy_l_arm")
                  ->getInitialOrientation()
                  .equals(fileBone(hero, "01_guy_idle.skeleton", "01_guy_l_arm")->getInitialOrientation(), Ogre::Degree(0.1f)));
  EXPECT_FALSE(bone(hero, "01_guy_l_arm")
                   ->getInitialOrientation()
                   .equals(fileBone(hero, "01_guy_walk.skeleton", "01_guy_l_arm")->getInitialOrientation(), Ogre::Degree(1)));
}

TEST_F(HeroTest, TheLoaderSetsUpTheHerosAnimations) {
  kt::TempDir dir("hero-scene");
  kt::writeFile(dir.file("hero.scene"),
                "<scene formatVersion='0.2.0'><nodes>"
                "<node name='01_guy' type='T_HERO_OBJ'><entity name='01_guy' meshFile='01_guy.mesh'/></node>"
                "</nodes></scene>");
  char cwd[4096];
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  ASSERT_EQ(chdir(dir.path().c_str()), 0);
  dsi::dotSceneLoader loader;
  loader.load("hero.scene", "General", sceneMgr, nullptr);
  ASSERT_EQ(chdir(cwd), 0);

  CHero* hero = nullptr;
  for (int i = 0; i < g_objects.count() && !hero; ++i) hero = dynamic_cast<CHero*>(g_objects.at(i));
  ASSERT_NE(hero, nullptr);
  ASSERT_NE(hero->entity, nullptr);
  ASSERT_NE(hero->blendState[0], nullptr) << "the linked animations are missing";
  EXPECT_FLOAT_EQ(weight(hero, 0), 1.0f);
  EXPECT_TRUE(enabled(hero, 0));
  EXPECT_EQ(skel::linkedFiles(hero->entity->getSkeleton()),
            (std::vector<std::string>{"01_guy_idle.skeleton", "01_guy_walk.skeleton", "01_guy_dlg.skeleton",
                                      "01_guy_rassugd.skeleton"}));
  EXPECT_EQ(logged("Can`t find anim state"), 0);
}

// A crossfade raises its slot linearly and scales every other slot by (1 - its weight) each
// frame, so the others are exactly 0 once it is full.
TEST_F(HeroTest, CrossfadesReachFullWeightOnTime) {
  struct Case {
    int slot;
    float speed;
    bool viaDialog;  // started by playDialog, which uses 5.0
  };
  const Case cases[] = {{1, 5.0f, false}, {4, 2.0f, false}, {2, 5.0f, true}, {4, 5.0f, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE("slot " + std::to_string(c.slot) + " speed " + std::to_string(c.speed));
    CHero* hero = makeHero();
    if (c.viaDialog)
      hero->playDialog(hero->blendState[c.slot]->getAnimationName());
    else
      hero->startCrossfade(c.slot, c.speed);
    EXPECT_TRUE(enabled(hero, c.slot));
    const int full = static_cast<int>(60.0f / c.speed + 0.5f);  // frames to full weight
    int n = 0;
    for (; n < full - 1; ++n) frame(kFrame);
    EXPECT_LT(weight(hero, c.slot), 1.0f);
    EXPECT_NEAR(weight(hero, c.slot), (full - 1) * c.speed / 60.0f, 1e-4);
    EXPECT_GT(weight(hero, 0), 0.0f);
    // Idle has been multiplied by (1 - w) in every frame.
    float idle = 1.0f;
    for (int k = 1; k < full; ++k) idle *= 1.0f - k * c.speed / 60.0f;
    EXPECT_NEAR(weight(hero, 0), idle, 1e-4);
    frame(kFrame);
    frame(kFrame);
    EXPECT_FLOAT_EQ(weight(hero, c.slot), 1.0f);
    EXPECT_EQ(hero->fadeSpeed[c.slot], 0.0f);
    for (int i = 0; i < CHero::kSlots; ++i)
      if (i != c.slot && hero->blendState[i]) {
        EXPECT_EQ(weight(hero, i), 0.0f) << "slot " << i;
      }
    hero->node->getParentSceneNode()->removeAndDestroyChild(hero->node);
    sceneMgr->destroyAllEntities();
  }
}

TEST_F(HeroTest, TheBindingPoseFollowsTheWeights) {
  CHero* hero = makeHero();
  const char* walkFile = "01_guy_walk.skeleton";
  Ogre::Bone* pelvis = bone(hero, "01_guy_pelvis");
  Ogre::Bone* arm = bone(hero, "01_guy_l_arm");
  // The walk file's left arm held 100 degrees out about X instead of 3 (the idle file's is 8 out):
  // over so wide a turn an even-paced turn and one along the straight line between the two
  // poses part by about a degree a quarter and three quarters of the way.
  Ogre::Bone* walkArm = skel::linkedSkeleton(hero->entity->getSkeleton(), walkFile)->getBone("01_guy_l_arm");
  walkArm->setOrientation(Ogre::Quaternion(Ogre::Degree(-100), Ogre::Vector3::UNIT_X));
  walkArm->setInitialState();
  hero->startCrossfade(1, 5.0f);
  // Idle's pose first (it still weighs), then walk's by its weight: the pelvis moves by the
  // weight's share of the way, the arm turns by the weight's share of the 92 degrees.
  const float weights[] = {0.25f, 0.5f, 0.75f};
  for (const float want : weights) {
    for (int i = 0; i < 3; ++i) frame(kFrame);
    const float w = weight(hero, 1);
    ASSERT_NEAR(w, want, 1e-4);
    EXPECT_NEAR(pelvis->getInitialPosition().z, 90.0f + (88.0f - 90.0f) * w, 1e-3) << "weight " << w;
    const Ogre::Quaternion expected(Ogre::Degree(-8.0f - 92.0f * w), Ogre::Vector3::UNIT_X);
    EXPECT_TRUE(arm->getInitialOrientation().equals(expected, Ogre::Degree(0.1f)))
        << "weight " << w << ": " << arm->getInitialOrientation() << ", not " << expected;
  }

  for (int i = 0; i < 5; ++i) frame(kFrame);
  ASSERT_FLOAT_EQ(weight(hero, 1), 1.0f);
  EXPECT_NEAR(pelvis->getInitialPosition().z, 88.0f, 1e-3);
  EXPECT_TRUE(arm->getInitialOrientation().equals(fileBone(hero, walkFile, "01_guy_l_arm")->getInitialOrientation(),
                                                   Ogre::Degree(0.1f)));
  // The animation plays on the blended pose: the skinned pose moves with time.
  Ogre::SkeletonInstance* skeleton = hero->entity->getSkeleton();
  skeleton->setAnimationState(*hero->entity->getAllAnimationStates());
  const Ogre::Quaternion a = bone(hero, "01_guy_l_leg")->getOrientation();
  for (int i = 0; i < 15; ++i) frame(kFrame);
  skeleton->setAnimationState(*hero->entity->getAllAnimationStates());
  EXPECT_FALSE(a.equals(bone(hero, "01_guy_l_leg")->getOrientation(), Ogre::Degree(1)));
}

TEST_F(HeroTest, PlacingSetsThePoseAndIdleWhileACrossfadeRunsOn) {
  CHero* hero = makeHero();
  hero->startCrossfade(1, 5.0f);
  for (int i = 0; i < 3; ++i) frame(kFrame);
  g_frame.gameClock = 5000;
  hero->place(Ogre::Vector3(10, 20, 30), Ogre::Vector3(0, 0, 90));
  EXPECT_TRUE(hero->node->getPosition().positionEquals(Ogre::Vector3(10, 20, 30)));
  EXPECT_TRUE((hero->node->getOrientation() * Ogre::Vector3::UNIT_X).positionEquals(Ogre::Vector3::UNIT_Y, 1e-4));
  EXPECT_EQ(hero->idleClock, 5000);
  EXPECT_FLOAT_EQ(weight(hero, 0), 1.0f);
  EXPECT_EQ(weight(hero, 1), 0.0f);
  EXPECT_FALSE(enabled(hero, 1));
  EXPECT_EQ(hero->fadeSpeed[1], 5.0f) << "the crossfade is left running";
  for (int i = 0; i < 14; ++i) frame(kFrame);
  EXPECT_FLOAT_EQ(weight(hero, 1), 1.0f);
  EXPECT_EQ(weight(hero, 0), 0.0f);
}

TEST_F(HeroTest, BackToIdleAfterADialogIsSlowAndSendsNothing) {
  CHero* hero = makeHero();
  CGameObject* asker = makeObject("asker");
  hero->turnTo(Ogre::Vector3(0, 100, 0), asker);
  hero->playDialog("idle");
  EXPECT_EQ(hero->requester.get(), nullptr);
  EXPECT_EQ(hero->idleClock, -1);
  EXPECT_EQ(hero->fadeSpeed[0], 5.0f);
  frame(kFrame);
  EXPECT_EQ(hero->fadeSpeed[0], CHero::kIdleFade) << "5.0 for one frame, then 0.1";
  EXPECT_EQ(hero->idleClock, g_frame.gameClock);
  framesUntil([&] { return hero->fadeSpeed[0] == 0.0f; }, kFrame, 20.0f);
  EXPECT_FLOAT_EQ(weight(hero, 0), 1.0f);
  EXPECT_EQ(notifyCount(), 0);
  EXPECT_EQ(logged(" sending message"), 0);
}

// dialog_01 draws one number of the hero's idle stream; no name draws from rand() or from
// the play stream.
TEST_F(HeroTest, OnlyDialog01DrawsARandomNumberFromTheHerosIdleStream) {
  CHero* hero = makeHero();
  const std::pair<const char*, int> cases[] = {{"dialog_01", 1}, {"dlg", 0}, {"dialog_02", 0}, {"no_such", 0}};
  seedRandomStreams(7);
  const int firstPlay = drawRandom(RandomStream::Play);
  for (const auto& [name, draws] : cases) {
    SCOPED_TRACE(name);
    hero->path = {Ogre::Vector3::ZERO, Ogre::Vector3::UNIT_X};
    seedRandomStreams(7);
    std::srand(7);
    hero->playDialog(name);
    const int next = drawRandom(RandomStream::HeroIdle);
    const int nextRand = std::rand();
    EXPECT_EQ(drawRandom(RandomStream::Play), firstPlay);
    seedRandomStreams(7);
    for (int i = 0; i < draws; ++i) drawRandom(RandomStream::HeroIdle);
    EXPECT_EQ(next, drawRandom(RandomStream::HeroIdle));
    std::srand(7);
    EXPECT_EQ(nextRand, std::rand()) << "drew from rand()";
    EXPECT_TRUE(hero->path.empty());
    EXPECT_EQ(hero->requester.get(), nullptr);
  }
  // An unknown name starts no crossfade.
  hero->startCrossfade(1, 5.0f);
  hero->playDialog("no_such");
  for (int i = 0; i < CHero::kSlots; ++i) EXPECT_EQ(hero->fadeSpeed[i], i == 1 ? 5.0f : 0.0f);
}

}  // namespace
