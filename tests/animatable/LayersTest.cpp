// Bone groups and layers: a Body animation never moves the mouth bones, a Lip animation moves
// nothing else, and objects that share a mesh's skeleton keep their own animations.
#include "AnimFixture.h"

#include "objects/Hero.h"
#include "objects/LinkedSkeleton.h"

namespace {

using at::AnimTest;

std::vector<std::string> boneNames(const CBoneGroup& g) {
  std::vector<std::string> names;
  for (const Ogre::Bone* b : g.bones) names.push_back(b->getName());
  return names;
}

TEST_F(AnimTest, RotBonesFormTheLipGroupAndEveryOtherBoneTheBody) {
  struct Case {
    const char* mesh;
    std::vector<std::string> body, lip;
  } cases[] = {
      {"00_chest.mesh", {"00_chest_base", "00_chest_lid"}, {"00_chest_rot_01"}},
      {"01_guy.mesh",
       {"01_guy_pelvis", "01_guy_spine", "01_guy_head", "01_guy_l_arm", "01_guy_r_arm", "01_guy_l_leg", "01_guy_r_leg"},
       {"01_guy_rot_01"}},
  };
  int n = 0;
  for (const Case& c : cases) {
    CAnimatableObject* o = character("obj" + std::to_string(n++), c.mesh);
    ASSERT_EQ(o->boneGroups.size(), 2u);
    EXPECT_EQ(o->boneGroups[0].name, "Body");
    EXPECT_EQ(o->boneGroups[1].name, "Lip");
    EXPECT_EQ(o->boneGroups[1].id, 1);
    EXPECT_EQ(boneNames(o->boneGroups[0]), c.body) << c.mesh;
    EXPECT_EQ(boneNames(o->boneGroups[1]), c.lip) << c.mesh;
    EXPECT_EQ(o->skeleton->getBlendMode(), Ogre::ANIMBLEND_CUMULATIVE);
  }
}

TEST_F(AnimTest, BlendTimeIsAPercentOfTheLengthButAtMostHalfOfIt) {
  CAnimatableObject* o = character("guy", "01_guy.mesh");
  struct Case {
    const char* file;
    const char* name;
    float percent, blendTime;
  } cases[] = {
      {"01_guy_idle.skeleton", "idle", 80, 1.0f},       // 2 s: 1.6 capped at 1
      {"01_guy_rassugd.skeleton", "rassugd", 20, 0.5f},  // 2.5 s
      {"01_guy_walk.skeleton", "walk", 0, 0.0f},
  };
  for (const Case& c : cases) {
    const int i = o->addAnimation(c.name, c.file, 120, c.percent, 2.5f, 0);
    ASSERT_GE(i, 0) << c.name;
    const CAnimStateEntry& e = o->animations[i];
    EXPECT_FLOAT_EQ(e.blendTime, c.blendTime) << c.name;
    EXPECT_FLOAT_EQ(e.moveSpeed, 120);
    EXPECT_FLOAT_EQ(e.blendSpeed, 2.5f);
    EXPECT_TRUE(e.state->getEnabled());
    EXPECT_FALSE(e.state->getLoop());
    EXPECT_EQ(e.state->getWeight(), 0.0f);
    EXPECT_EQ(o->findAnimation(c.name), i);
  }
  EXPECT_EQ(o->findAnimation("run"), -1);
  EXPECT_EQ(log.count("\nERROR: Can't find animation 'run' on the object 'guy'"), 1);
  EXPECT_EQ(log.count("\nERROR: !!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!"), 2);
  // A file or an animation that is not there adds nothing and says so.
  EXPECT_EQ(o->addAnimation("x", "no_such.skeleton", 0, 0, 1, 0), -1);
  EXPECT_EQ(o->addAnimation("x", "01_guy_dlg.skeleton", 0, 0, 1, 0), -1);
  EXPECT_EQ(log.count("no such animation in '01_guy_dlg.skeleton'"), 1);
  EXPECT_EQ(o->animations.size(), 3u);
  EXPECT_EQ(o->linkedFiles,
            (std::vector<std::string>{"01_guy_idle.skeleton", "01_guy_rassugd.skeleton", "01_guy_walk.skeleton"}));
}

// The hero (with its own set-up) and two animatable objects on the hero's mesh: one plays "dlg"
// as a body animation, the other as a mouth animation. The linked file and its animation are
// shared by all three; each keeps what its layer moves, and the hero keeps its animations.
TEST_F(AnimTest, ObjectsOnOneSkeletonKeepTheirOwnLayersAndTheHerosAnimations) {
  CHero* hero = withMesh<CHero>("01_guy", "01_guy.mesh");
  hero->initAnimations();
  const auto heroFiles = skel::linkedFiles(hero->entity->getSkeleton());
  ASSERT_EQ(heroFiles.size(), 4u);

  CAnimatableObject* body = character("guy_body", "01_guy.mesh");
  CAnimatableObject* lip = character("guy_lip", "01_guy.mesh");
  ASSERT_GE(body->addAnimation("dlg", "01_guy_dlg.skeleton", 0, 0, 3, 0), 0);
  ASSERT_GE(lip->addAnimation("dlg", "01_guy_dlg.skeleton", 0, 0, 3, 1), 0);
  ASSERT_GE(lip->addAnimation("idle", "01_guy_idle.skeleton", 0, 0, 3, 0), 0);
  // Setting up on a shared skeleton leaves the hero's links as they were.
  EXPECT_EQ(skel::linkedFiles(hero->entity->getSkeleton()), heroFiles);

  // 0.375 s into "dlg": the jaw is at the top of its 0.5 s swing, the head well turned.
  for (Ogre::Entity* e : {hero->entity, body->entity, lip->entity}) {
    Ogre::AnimationState* s = e->getAnimationState("dlg");
    s->setEnabled(true);
    s->setWeight(1.0f);
    s->setTimePosition(0.375f);
  }
  struct Case {
    Ogre::Entity* entity;
    bool headMoves, jawMoves;
  } cases[] = {{hero->entity, true, true}, {body->entity, true, false}, {lip->entity, false, true}};
  for (const Case& c : cases) {
    const float head = boneTurn(c.entity, "01_guy_head");
    const float jaw = boneTurn(c.entity, "01_guy_rot_01");
    EXPECT_EQ(head > 4.0f, c.headMoves) << c.entity->getName() << " head " << head;
    EXPECT_EQ(jaw > 10.0f, c.jawMoves) << c.entity->getName() << " jaw " << jaw;
    if (!c.headMoves) {
      EXPECT_LT(head, 0.01f);
    }
    if (!c.jawMoves) {
      EXPECT_LT(jaw, 0.01f);
    }
  }

  // Both run their own frames side by side: the hero its idle, the object its points.
  hero->entity->getAnimationState("dlg")->setEnabled(false);
  lip->addPoint2(-1, "idle", 1000, "dlg", -1, 0, 0);
  lip->start();
  run(0.5f, 20);
  Ogre::AnimationState* heroIdle = hero->entity->getAnimationState("idle");
  EXPECT_TRUE(heroIdle->getEnabled());
  EXPECT_NEAR(heroIdle->getTimePosition(), 0.5f, 0.021f);
  EXPECT_NEAR(timeOf(lip, "idle"), 0.5f, 0.021f);
  EXPECT_GT(boneTurn(hero->entity, "01_guy_l_arm"), 1.0f);
  EXPECT_GT(boneTurn(lip->entity, "01_guy_l_arm"), 1.0f);
  EXPECT_EQ(log.count("Can`t find anim state"), 0);
  EXPECT_EQ(log.count("Can't find anim state"), 0);
}

// Two files whose animations have one name, on one skeleton: the engine finds the first; the
// object says so.
TEST_F(AnimTest, AnAnimationHiddenByAnotherFilesOfTheSameNameIsReported) {
  CAnimatableObject* rig = character("rig", "00_cam_rig.mesh");
  ASSERT_GE(rig->addAnimation("a", "00_anim_cam_01_01.skeleton", 0, 0, 1, 0), 0);
  EXPECT_EQ(log.count("WARNING: animation"), 0);
  rig->addAnimation("a", "00_anim_cam_01_02.skeleton", 0, 0, 1, 0);
  EXPECT_EQ(log.count("\nWARNING: animation 'a' of '00_anim_cam_01_02.skeleton' on the object 'rig' plays from "
                      "'00_anim_cam_01_01.skeleton', linked to the same skeleton before"),
            1);
}

// An object alone on its mesh starts from a skeleton without the links of an earlier user.
TEST_F(AnimTest, AnObjectAloneOnItsSkeletonStartsWithoutEarlierLinks) {
  Ogre::Entity* earlier = sceneMgr->createEntity("earlier", "00_chest.mesh");
  ASSERT_TRUE(skel::linkAnimations(earlier, "00_chest_open.skeleton"));
  sceneMgr->destroyEntity(earlier);
  CAnimatableObject* chest = character("chest", "00_chest.mesh");
  EXPECT_TRUE(skel::linkedFiles(chest->skeleton).empty());
}

}  // namespace
