// The scene loader hands a T_ANIM_OBJ node's animations to its animatable object.
#include "AnimFixture.h"

#include "TestSupport.h"
#include "dsi/dotSceneLoader.h"

#include <unistd.h>

namespace {

using at::AnimTest;

// Writes a scene file, loads it by the usual loader and compares the object's animation entries
// with a table, then plays one, so that both the stored values and a working set-up are checked.
TEST_F(AnimTest, TheLoaderAddsTheNodesAnimationsWithTheirSpeedsAndBlendTimes) {
  kt::TempDir dir("anim-scene");
  kt::writeFile(dir.file("a.scene"),
                "<scene formatVersion='0.2.0'><nodes>"
                "<node name='guy' type='T_ANIM_OBJ'>"
                "<entity name='guy' meshFile='01_guy.mesh'/>"
                "<entity name='guy_hat' meshFile='00_box.mesh'/>"  // a second entity, without skeleton
                "<animations>"
                "<animation skeleton='01_guy_idle.skeleton' anim_name='idle' blend_frames='100'/>"
                "<animation skeleton='01_guy_walk.skeleton' anim_name='walk' move_speed='130' rot_speed='3.5'"
                " blend_percent='50' blend_speed='4'/>"
                "<animation skeleton='01_guy_rassugd.skeleton' anim_name='rassugd' blend_frames='10'/>"
                "<animation skeleton='01_guy_dlg.skeleton' anim_name='dlg' layer='1.9'/>"
                "<animation skeleton='no_such.skeleton' anim_name='gone'/>"
                "</animations></node></nodes></scene>");
  char cwd[4096];
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  // The loader is given a bare file name, so the working directory must be the scene's while it
  // runs. It is set back before the checks, since a failing ASSERT leaves the test at once and
  // later tests would start in the wrong directory.
  ASSERT_EQ(chdir(dir.path().c_str()), 0);
  {
    dsi::dotSceneLoader loader;
    loader.load("a.scene", "General", sceneMgr, nullptr);
  }
  ASSERT_EQ(chdir(cwd), 0);

  auto* guy = dynamic_cast<CAnimatableObject*>(findObjectByName("guy"));
  ASSERT_NE(guy, nullptr);
  ASSERT_NE(guy->skeleton, nullptr);
  ASSERT_NE(guy->skeletonEntity, nullptr);
  EXPECT_EQ(guy->skeletonEntity->getName(), "guy");
  ASSERT_EQ(guy->boneGroups.size(), 2u);
  // An attribute that the node leaves out shows up as its default: speeds 0, blend speed 3, blend
  // time 0, layer 0. Frames count at 25 per second, so 10 frames give 0.4 s.
  struct Expect {
    const char* name;
    float moveSpeed, rotSpeed, blendSpeed, blendTime;
    int layer;
  } expected[] = {
      {"idle", 0, 0, 3.0f, 1.0f, 0},        // 100 frames = 4 s, capped at half of 2 s
      {"walk", 130, 3.5f, 4.0f, 0.5f, 0},   // 50 % of 1 s
      {"rassugd", 0, 0, 3.0f, 0.4f, 0},     // 10 frames
      {"dlg", 0, 0, 3.0f, 0.0f, 1},
  };
  // Five animations are listed but the missing file adds no entry, so the rest keep the file's
  // order and can be compared by index.
  ASSERT_EQ(guy->animations.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    const CAnimStateEntry& e = guy->animations[i];
    EXPECT_EQ(e.name, expected[i].name);
    EXPECT_FLOAT_EQ(e.moveSpeed, expected[i].moveSpeed) << e.name;
    EXPECT_FLOAT_EQ(e.rotSpeed, expected[i].rotSpeed) << e.name;
    EXPECT_FLOAT_EQ(e.blendSpeed, expected[i].blendSpeed) << e.name;
    EXPECT_NEAR(e.blendTime, expected[i].blendTime, 1e-5f) << e.name;
    // The layer '1.9' of "dlg" loses its fraction and becomes 1; it is not rounded to 2.
    EXPECT_EQ(e.layer, expected[i].layer) << e.name;
  }
  EXPECT_GE(log.count("WARNING: Can't load skeleton no_such.skeleton"), 1);

  // The loaded object plays.
  guy->addPoint(-1, "idle", 1000, 0, 0);
  guy->start();
  run(0.5f, 20);
  EXPECT_NEAR(timeOf(guy, "idle"), 0.5f, 0.021f);
  EXPECT_FLOAT_EQ(weight(guy, "idle"), 1.0f);
}

}  // namespace
