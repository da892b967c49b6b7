// Working through the points: walking and turning, play counting, the end of each point with
// its notify, and the Body crossfades whose weights always add up to 1.
#include "AnimFixture.h"

#include <OgreMath.h>

namespace {

using at::AnimTest;

class PointsTest : public AnimTest {
 protected:
  void SetUp() override {
    AnimTest::SetUp();
    listener = make<CGameObject>("listener");
    guy = character("guy", "01_guy.mesh");
    //                 name       file                      move  blend% speed layer
    ASSERT_GE(guy->addAnimation("idle", "01_guy_idle.skeleton", 0, 0, 2.0f, 0), 0);          // 2 s
    ASSERT_GE(guy->addAnimation("walk", "01_guy_walk.skeleton", 100, 0, 2.0f, 0), 0);        // 1 s
    ASSERT_GE(guy->addAnimation("rassugd", "01_guy_rassugd.skeleton", 0, 20, 2.0f, 0), 0);   // 2.5 s, blend 0.5 s
    guy->animations[guy->findAnimation("walk")].rotSpeed = 4.0f;
  }
  CAnimStateEntry& entry(const std::string& name) { return guy->animations[guy->findAnimation(name)]; }

  CGameObject* listener = nullptr;
  CAnimatableObject* guy = nullptr;
};

TEST_F(PointsTest, ACharacterWalksItsPointsWithANotifyAtEach) {
  const OBJECT_HANDLE target = listener->handle;
  const Ogre::Quaternion faceY(Ogre::Degree(90), Ogre::Vector3::UNIT_Z);
  guy->addPointAt({300, 0, 0}, Ogre::Quaternion::IDENTITY, "walk", 1, 0, target, 1);
  guy->addPointAt({300, 300, 0}, faceY, "walk", 1, 1, target, 2);
  guy->addPoint(-1, "idle", 1000, target, 3);
  guy->start();
  ASSERT_EQ(guy->running, 1);

  std::vector<Ogre::Vector3> at;
  std::vector<Ogre::Vector3> heading;  // facing while the second leg is walked
  size_t seen = 0;
  run(10.0f, 20, [&] {
    if (notifies.size() > seen) {
      seen = notifies.size();
      at.push_back(guy->node->getPosition());
    }
    if (guy->currentPoint == 1 && !guy->turning) heading.push_back(guy->node->getOrientation() * Ogre::Vector3::UNIT_X);
  });

  ASSERT_EQ(params(), (std::vector<int>{1, 2}));
  for (const at::Notify& n : notifies) {
    EXPECT_EQ(n.target, listener);
    EXPECT_EQ(n.sender, guy);
  }
  // Each arrival lies within two frames' walk of its point.
  EXPECT_LT(at[0].distance({300, 0, 0}), 4.0f);
  EXPECT_LT(at[1].distance({300, 300, 0}), 4.0f);
  // 300 units at 100 per second, slower while the quarter-second turn at the start runs.
  EXPECT_GT(notifies[0].time, 3.0f);
  EXPECT_LT(notifies[0].time, 3.3f);
  EXPECT_GT(notifies[1].time - notifies[0].time, 3.0f);
  EXPECT_LT(notifies[1].time - notifies[0].time, 3.4f);
  // The second leg is walked facing +Y, and at the end the object turns to the point's orientation.
  ASSERT_FALSE(heading.empty());
  EXPECT_LT(heading.back().distance(Ogre::Vector3::UNIT_Y), 0.01f);
  EXPECT_LT((guy->node->getOrientation() * Ogre::Vector3::UNIT_X).distance(faceY * Ogre::Vector3::UNIT_X), 0.01f);
  // The last point repeats its animation while the object stays where it arrived.
  EXPECT_EQ(guy->currentPoint, 2);
  EXPECT_EQ(guy->running, 1);
  EXPECT_LT(guy->node->getPosition().distance({300, 300, 0}), 4.0f);
  EXPECT_FLOAT_EQ(weight(guy, "idle"), 1.0f);
  EXPECT_FLOAT_EQ(bodySum(guy), 1.0f);
}

TEST_F(PointsTest, AMovingPointWhoseAnimationCannotTurnNeverMoves) {
  entry("walk").rotSpeed = 0.0f;
  guy->addPointAt({300, 0, 0}, Ogre::Quaternion::IDENTITY, "walk", 1, 0, listener->handle, 1);
  guy->start();
  run(2.0f, 20);
  EXPECT_TRUE(notifies.empty());
  EXPECT_EQ(guy->node->getPosition(), Ogre::Vector3::ZERO);
}

TEST_F(PointsTest, ACrossfadeBeginsAtTheBlendTimeAndTheBodyWeightsAlwaysAddUpToOne) {
  guy->addPoint(1, "rassugd", 1000, listener->handle, 10);  // 2.5 s, blend 0.5 s
  guy->addPoint(-1, "idle", 1000, listener->handle, 11);
  guy->start();
  float worst = 0;
  std::vector<std::pair<float, float>> fade;  // (clock, rassugd weight) after the notify
  run(3.0f, 20, [&] {
    worst = std::max(worst, std::fabs(bodySum(guy) - 1.0f));
    if (!notifies.empty() && entry("rassugd").active) fade.emplace_back(clock, weight(guy, "rassugd"));
  });
  EXPECT_LT(worst, 1e-5f);
  ASSERT_EQ(params(), std::vector<int>{10});
  EXPECT_NEAR(notifies[0].time, 2.0f, 0.021f);
  // The old animation falls from 1 to 0 over the last half second, the new one rises with it.
  ASSERT_GE(fade.size(), 20u);
  for (const auto& [t, w] : fade) EXPECT_NEAR(w, (2.5f - t) / 0.5f, 0.05f) << t;
  EXPECT_FALSE(entry("rassugd").active);
  EXPECT_EQ(weight(guy, "rassugd"), 0.0f);
  EXPECT_FLOAT_EQ(weight(guy, "idle"), 1.0f);
  EXPECT_EQ(guy->currentPoint, 1);
}

TEST_F(PointsTest, WithoutBlendTimeTheNextPointStartsAtTimeZeroWhenTheLastPlayEnds) {
  guy->addPoint(2, "walk", 1000, listener->handle, 20);  // two plays of 1 s
  guy->addPoint(-1, "idle", 1000, listener->handle, 21);
  guy->start();
  bool checked = false;
  run(2.5f, 20, [&] {
    if (!checked && !notifies.empty()) {
      checked = true;
      EXPECT_EQ(timeOf(guy, "idle"), 0.0f);
      EXPECT_FLOAT_EQ(weight(guy, "idle"), 1.0f);
      EXPECT_EQ(weight(guy, "walk"), 0.0f);
      EXPECT_FALSE(entry("walk").active);
    }
  });
  ASSERT_EQ(params(), std::vector<int>{20});
  EXPECT_NEAR(notifies[0].time, 2.0f, 0.021f);
  EXPECT_NEAR(timeOf(guy, "idle"), 0.5f, 0.021f);
}

// A frame longer than the one before can carry the last play past its end before the end was
// seen coming: the point must end all the same.
TEST_F(PointsTest, ALongFrameThatWrapsTheLastPlayStillEndsThePoint) {
  guy->addPoint(1, "walk", 1000, listener->handle, 30);
  guy->addPoint(-1, "idle", 1000, listener->handle, 31);
  guy->start();
  run(0.95f, 10);  // t = 0.95: the next 10 ms frame would not reach the end
  EXPECT_TRUE(notifies.empty());
  run(0.1f, 100);  // one frame of 100 ms wraps the animation
  EXPECT_EQ(params(), std::vector<int>{30});
  EXPECT_EQ(guy->currentPoint, 1);
}

TEST_F(PointsTest, ThePointAfterOneWithTheSameAnimationLetsItsTimeRunOn) {
  guy->addPoint(1, "rassugd", 1000, listener->handle, 40);  // 2.5 s, blend 0.5 s
  guy->addPoint(2, "rassugd", 1000, listener->handle, 41);
  guy->addPoint(-1, "idle", 1000, listener->handle, 42);
  guy->start();
  float lastTime = 0;
  bool jumped = false;
  run(4.4f, 20, [&] {
    const float t = timeOf(guy, "rassugd");
    if (clock > 1.9f && clock < 2.4f) jumped = jumped || t < lastTime;  // around the change
    lastTime = t;
    EXPECT_FLOAT_EQ(weight(guy, "rassugd"), 1.0f) << clock;
    EXPECT_EQ(entry("rassugd").fadeMode, 0) << clock;
  });
  ASSERT_EQ(params(), std::vector<int>{40});
  EXPECT_NEAR(notifies[0].time, 2.0f, 0.021f);
  EXPECT_FALSE(jumped);
  EXPECT_EQ(guy->currentPoint, 1);
  // The second point began inside the blend window of the animation's play: its count runs
  // from the wrap, and it ends at the blend window of the next play.
  run(0.2f, 20);
  ASSERT_EQ(params(), (std::vector<int>{40, 41}));
  EXPECT_NEAR(notifies[1].time, 4.5f, 0.021f);
  EXPECT_EQ(entry("rassugd").fadeMode, 1);
}

TEST_F(PointsTest, AtTheEndOfAListWithoutLoopTheObjectStandsOnTheFirstFrame) {
  guy->addPoint(1, "walk", 1000, listener->handle, 50);
  guy->start();
  run(1.5f, 20);
  ASSERT_EQ(params(), std::vector<int>{50});
  EXPECT_EQ(guy->running, 0);
  EXPECT_EQ(timeOf(guy, "walk"), 0.0f);
  EXPECT_FLOAT_EQ(weight(guy, "walk"), 1.0f);
}

TEST_F(PointsTest, TheLastPointWithBlendTimeNotifiesOnceAfterItsPlaysAndGoesOnPlaying) {
  guy->addPoint(2, "rassugd", 1000, listener->handle, 60);  // 2 × 2.5 s
  guy->start();
  run(7.2f, 20);
  ASSERT_EQ(params(), std::vector<int>{60});
  EXPECT_NEAR(notifies[0].time, 5.0f, 0.021f);
  EXPECT_EQ(guy->running, 1);
  EXPECT_TRUE(entry("rassugd").active);
  EXPECT_NEAR(timeOf(guy, "rassugd"), 2.2f, 0.03f);  // into the third play
}

TEST_F(PointsTest, LoopingListsStartAgainAndNextPointEndsAPointThatWouldNotEnd) {
  guy->addPoint(1, "walk", 1000, listener->handle, 70);
  guy->addPoint(-1, "idle", 1000, listener->handle, 71);
  guy->mLoop = 1;
  guy->start();
  run(3.0f, 20);
  ASSERT_EQ(params(), std::vector<int>{70});  // idle repeats and never ends by itself
  guy->nextPoint(false);
  EXPECT_EQ(guy->currentPoint, 0);
  EXPECT_EQ(entry("idle").fadeMode, 2);  // fades out into the walk
  run(1.5f, 20);
  EXPECT_EQ(params(), (std::vector<int>{70, 71, 70}));
  EXPECT_EQ(guy->currentPoint, 1);
}

TEST_F(PointsTest, StartWithoutPointsAndResetLeaveTheObjectIdle) {
  guy->start();
  EXPECT_EQ(guy->running, 0);
  EXPECT_EQ(log.count("Error: CAnimatableObject::start(): mPointList is empty! anim obj: guy"), 1);

  guy->addPoint(-1, "idle", 1000, 0, 0);
  guy->start();
  run(0.5f, 20);
  guy->reset();
  EXPECT_EQ(guy->running, 0);
  EXPECT_TRUE(guy->mPointList.empty());
  for (const CAnimStateEntry& a : guy->animations) {
    EXPECT_EQ(a.active, 0);
    EXPECT_EQ(a.state->getWeight(), 0.0f);
    EXPECT_EQ(a.state->getTimePosition(), 0.0f);
  }
}

TEST_F(PointsTest, TimersOfAnAnimatableObjectNeverFire) {
  ASSERT_NE(createTimer(guy, 100, 1, nullptr), 0);
  guy->addPoint(-1, "idle", 1000, 0, 0);
  guy->start();
  for (int i = 0; i < 50; ++i) {
    frame(20);
    for (const CMessage& m : g_frame.messages) EXPECT_NE(m.type, MSG_TIME);
  }
}

}  // namespace
