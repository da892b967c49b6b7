// Location 2's room effects and the father's and the crane's scenes on the game folder, in
// the test process at 50 frames a second of game clock: the depth switch of room 01, the
// falling leaf of room 03, the delayed comment of room 05, the helmet and the sleep of room
// 30, the crane of room 31. The real camera manager and loader run; the game interface, the
// sound player and the comment object are stand-ins that record what they hear. Real Ogre
// with the GL render system in a real X window.
#include "GameRunner.h"
#include "LocStart.h"
#include "RoomTurns.h"
#include "TestSupport.h"
#include "objects/AnimatableObject.h"
#include "objects/GameObject.h"
#include "objects/Hero.h"
#include "services/OptionServices.h"

#include <OgreAnimationState.h>
#include <OgreEntity.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using tb::heard;
using Runner = tb::GameRunner;

using tb::guy;
// The animation the person's current point plays on its first layer, "" when none.
std::string poseOf(const std::string& person) {
  auto* p = dynamic_cast<CAnimatableObject*>(Runner::object(person));
  if (!p || p->mPointList.empty() || p->mPointList[0].layers.empty()) return "";
  const int i = p->mPointList[0].layers[0].animIndex;
  return i < 0 ? "" : p->animations[static_cast<size_t>(i)].name;
}
std::string linkedAnim(const std::string& name) {
  CGameObject* o = Runner::object(name);
  return o && o->linkedAnimation ? o->linkedAnimation->getAnimationName() : "";
}

class Loc2Rooms : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (s_dir) return;
    s_dir = &kt::programDir("loc2_rooms");
    Runner::startOn("loc1", s_dir->path(), tb::locStartVars(2, 1, 0),
                    tb::standIn("00_game_interface") + tb::standIn("00_movies") + tb::standIn("02_perscomments"));
    Runner::frames(3);
    ASSERT_TRUE(tb::loaderFadeOver());
  }
  static kt::TempDir* s_dir;
};
kt::TempDir* Loc2Rooms::s_dir = nullptr;

TEST_F(Loc2Rooms, MiddleSwitchesItsGroupOncePerCrossingOfTheLineAndOnlyInRoom01) {
  Ogre::Entity* middle = Runner::object("02_01_middle1")->entity;
  ASSERT_NE(middle, nullptr);
  ASSERT_TRUE(tb::enterRoomByCamMove(1));
  auto stand = [](float y) {
    guy().place(Ogre::Vector3(0, y, 0), Ogre::Vector3::ZERO);
    Runner::frames(4);  // it looks every 50 ms
  };
  struct Step {
    float y;
    int group;
  };
  // At or behind the line late, in front of it early.
  const Step steps[] = {{-300, 7}, {-271, 7}, {-270, 90}, {-100, 90}, {-271, 7}, {-400, 7}, {-260, 90}};
  for (const Step& s : steps) {
    stand(s.y);
    EXPECT_EQ(middle->getRenderQueueGroup(), s.group) << "hero at y " << s.y;
  }
  // Staying on one side sets nothing again: a group put there by hand stays.
  middle->setRenderQueueGroup(60);
  stand(-200);
  EXPECT_EQ(middle->getRenderQueueGroup(), 60);
  // Outside room 01 a crossing changes nothing.
  ASSERT_TRUE(tb::enterRoomByCamMove(5));
  stand(-350);
  EXPECT_EQ(middle->getRenderQueueGroup(), 60);
  ASSERT_TRUE(tb::enterRoomByCamMove(1));
  stand(-350);
  EXPECT_EQ(middle->getRenderQueueGroup(), 7);
}

TEST_F(Loc2Rooms, LeafFallsOnEveryEntryAndHidesAtTheEndOfItsFall) {
  Ogre::Entity* leaf = Runner::object("02_03_fleaf")->entity;
  ASSERT_TRUE(tb::enterRoomByCamMove(1));
  ASSERT_EQ(linkedAnim("02_03_fleaf"), "");
  Runner::notify("01_cam_move", 80301);
  ASSERT_GE(tb::msUntil([] { return linkedAnim("02_03_fleaf") == "1"; }, 300), 0);
  EXPECT_TRUE(leaf->getVisible());
  EXPECT_NEAR(tb::msUntil([] { return linkedAnim("02_03_fleaf").empty(); }, 200), 1000, 60);
  Runner::frames(2);
  EXPECT_FALSE(leaf->getVisible());
  ASSERT_TRUE(tb::loaderFadeOver());
  // The next entry lets it fall again, unseen.
  ASSERT_TRUE(tb::enterRoomByCamMove(1));
  Runner::notify("01_cam_move", 80301);
  EXPECT_GE(tb::msUntil([] { return linkedAnim("02_03_fleaf") == "1"; }, 300), 0);
  EXPECT_FALSE(leaf->getVisible());
  ASSERT_TRUE(tb::loaderFadeOver());
}

TEST_F(Loc2Rooms, Room05AtStep30CommentsOnceAFrameAfterTheEntry) {
  ASSERT_TRUE(tb::enterRoomByCamMove(1));
  OptionServices::setVarI("game_progress", 29);
  ASSERT_TRUE(tb::enterRoomByCamMove(5));
  Runner::frames(3);
  EXPECT_EQ(heard("02_perscomments", 2016), 0) << "only at step 30";
  ASSERT_TRUE(tb::enterRoomByCamMove(1));
  OptionServices::setVarI("game_progress", 30);
  ASSERT_TRUE(tb::enterRoomByCamMove(5));
  Runner::frames(3);
  EXPECT_EQ(heard("02_perscomments", 2016, "02_05_ipkiscmt"), 1);
  EXPECT_EQ(Runner::var("game_progress"), 31);
  ASSERT_TRUE(tb::enterRoomByCamMove(1));
  ASSERT_TRUE(tb::enterRoomByCamMove(5));
  Runner::frames(3);
  EXPECT_EQ(heard("02_perscomments", 2016, "02_05_ipkiscmt"), 1);
  EXPECT_EQ(Runner::var("game_progress"), 31);
}

TEST_F(Loc2Rooms, SleepStartedDuringTheHelmetSceneReportsAloneAndTheHelmetIsReleasedAt8500Ms) {
  OptionServices::setVarI("game_progress", 29);
  Ogre::Entity* helmet = Runner::object("02_30_hlem")->entity;
  ASSERT_NE(helmet, nullptr);
  Runner::notify("02_30_base", 151);
  Runner::frames(2);
  EXPECT_TRUE(helmet->isParentTagPoint()) << "the helmet hangs on the father's hand";
  EXPECT_EQ(poseOf("04_dad"), "hlem");
  EXPECT_EQ(heard("00_movies", 2013, "02_30_base"), 1);
  Runner::frames(98);  // 2 s into the helmet scene
  Runner::notify("02_30_base", 152);
  const int answered = tb::msUntil([] { return heard("00_game_interface", 151, "02_30_base") > 0; }, 400);
  EXPECT_NEAR(answered, 4500, 60);
  EXPECT_EQ(poseOf("04_dad"), "sleep");
  EXPECT_EQ(Runner::var("game_progress"), 29) << "the sleep scene does not move the story";
  // The helmet leaves the hand at 8.5 s, a second after the sleep scene's report.
  const int released = tb::msUntil([helmet] { return !helmet->isParentTagPoint(); }, 200);
  EXPECT_NEAR(2000 + 20 + 4500 + released, 8500, 80);
  EXPECT_EQ(helmet->getParentSceneNode(), Runner::object("02_30_hlem")->node);
  Runner::frames(100);
  EXPECT_EQ(heard("00_game_interface", 151, "02_30_base"), 1);

  // The helmet scene alone reports at 7 s and moves the story to step 30; 101 wakes him.
  Runner::notify("02_30_base", 151);
  const int helmetScene = tb::msUntil([] { return heard("00_game_interface", 151, "02_30_base") == 2; }, 400);
  EXPECT_NEAR(helmetScene, 7000, 60);
  EXPECT_EQ(Runner::var("game_progress"), 30);
  Runner::notify("02_30_base", 101);
  Runner::frames(2);
  EXPECT_EQ(poseOf("04_dad"), "sleep_stop");
  EXPECT_EQ(heard("00_game_interface", 101, "02_30_base"), 1);
}

TEST_F(Loc2Rooms, CraneLiftsTheDoubleAndReportsAfter5600Ms) {
  OptionServices::setVarI("game_progress", 25);
  Runner::notify("02_31_base", 151);
  Runner::frames(2);
  EXPECT_EQ(Runner::var("game_progress"), 26);
  EXPECT_EQ(linkedAnim("02_31_cranearm01"), "01");
  EXPECT_EQ(poseOf("01_guy1"), "crane");
  const int ms = tb::msUntil([] { return heard("00_game_interface", 151, "02_31_base") == 1; }, 400);
  EXPECT_NEAR(40 + ms, 5600, 60);
  EXPECT_EQ(tb::occurrences(Runner::log(), "Exception in script"), 0);
}

// Last: it moves through the rooms with more than one camera.
TEST_F(Loc2Rooms, TurningToAnotherCameraOfARoomKeepsTheRoomOnScreen) { tb::expectTurnsKeepTheirRoom(2, {26, 27, 28}); }

}  // namespace
