// The hero's walks on the data kit's walk meshes: the way points, the walk step, arrival,
// turns, stops and the notifies to the requester.
#include "HeroFixture.h"

#include "base/RandomStreams.h"
#include "objects/MessageQueue.h"
#include "objects/WayPoints.h"
#include "services/ObjectServices.h"

#include <OgreAnimationState.h>
#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <sstream>

namespace {

using ht::HeroTest;
constexpr float kFrame = 1.0f / 60.0f;
const Ogre::Vector3 kNoTurn = Ogre::Vector3::ZERO;

std::string describe(const std::vector<Ogre::Vector3>& path) {
  std::ostringstream out;
  for (const Ogre::Vector3& p : path) out << "(" << p.x << ", " << p.y << ", " << p.z << ") ";
  return out.str();
}

Ogre::Vector3 facing(CHero* hero) { return hero->node->getOrientation() * Ogre::Vector3::UNIT_X; }

// The height of the large mesh's waves.
float wave(float x, float y) { return 5.0f * std::sin(x / 150.0f) * std::cos(y / 150.0f); }

class HeroWalk : public HeroTest {
 protected:
  // Frames until the requester has a notify in the queue; the game seconds it took.
  float untilNotified(CGameObject* requester, float limit = 40.0f, float step = kFrame) {
    return framesUntil([&] { return !notifiesFor(requester).empty(); }, step, limit);
  }
  void expectOneNotifyFromHero(CGameObject* requester, CHero* hero) {
    const std::vector<CMessage> n = notifiesFor(requester);
    ASSERT_EQ(n.size(), 1u);
    EXPECT_EQ(n[0].param, hero->handle);
    EXPECT_EQ(n[0].sender.get(), nullptr);
  }
};

TEST_F(HeroWalk, AStraightWalkOverFlatFloorHasAWayPointEvery112AndAHalfUnits) {
  makeWalk("00_wp_flat", 2.0f);  // floor from -1000 to 1000
  CGameObject* walk = g_objects.at(0);
  CHero* hero = makeHero(Ogre::Vector3(-500, 0, 0));
  CGameObject* zone = makeObject("zone");
  hero->goTo(Ogre::Vector3(500, 0, 0), walk, kNoTurn, 0, false, zone, true);

  std::vector<float> expected = {-500};
  for (float d = 125; d <= 800.1f; d += 112.5f) expected.push_back(-500 + d);
  expected.push_back(500);
  ASSERT_EQ(hero->path.size(), expected.size()) << describe(hero->path);
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(hero->path[i].x, expected[i], 1e-3) << i;
    EXPECT_NEAR(hero->path[i].y, 0, 1e-3);
    EXPECT_NEAR(hero->path[i].z, 0, 1e-3);
  }
  EXPECT_FLOAT_EQ(hero->fadeSpeed[1], 5.0f) << "blends into walk";

  // 975 units to the arrival radius at 130 per second, the first 0.4 s slower.
  const float t = untilNotified(zone);
  EXPECT_GT(t, 7.5f);
  EXPECT_LT(t, 8.0f);
  expectOneNotifyFromHero(zone, hero);
  EXPECT_EQ(logged("MSG!!!!!!"), 1);
  EXPECT_TRUE(hero->path.empty());
  EXPECT_FLOAT_EQ(hero->fadeSpeed[0], 0.5f) << "blends into idle over 2 s";

  // The arrival correction puts the hero on the target; idle takes over; nothing more is sent.
  frame(3.0f);
  for (int i = 0; i < 60; ++i) frame(kFrame);
  EXPECT_FALSE(hero->settling);
  EXPECT_TRUE(hero->node->getPosition().positionEquals(Ogre::Vector3(500, 0, 0), 1e-3));
  EXPECT_FLOAT_EQ(hero->blendState[0]->getWeight(), 1.0f);
  EXPECT_EQ(hero->blendState[1]->getWeight(), 0.0f);
  EXPECT_EQ(notifiesFor(zone).size(), 1u);
}

// Every walk ends on the floor with one notify: at the target when there is floor under it,
// otherwise at the floor point nearest to it that the search met.
TEST_F(HeroWalk, WalksOverTheKitsFloorsEndOnTheFloorAndNotify) {
  struct Case {
    const char* name;
    const char* mesh;
    float scale;
    Ogre::Vector3 start, target;
    const char* logLine;  // expected in the log, or null
    bool endsAtTarget;
  };
  const Case cases[] = {
      {"flat, diagonal", "00_wp_flat", 1, {-400, -300, 0}, {350, 300, 0}, nullptr, true},
      {"across the gap", "00_wp_gap", 1, {-400, 0, 0}, {400, 0, 0}, "d > max_side_step! Can't find waypoints!", true},
      {"up the steps", "00_wp_steps", 1, {-450, 0, 0}, {450, 100, 80}, nullptr, true},
      {"down the steps", "00_wp_steps", 1, {450, -100, 80}, {-450, 0, 0}, nullptr, true},
      {"past the hole", "00_wp_hole", 1, {-400, 10, 0}, {400, 0, 0}, nullptr, true},
      {"into the hole", "00_wp_hole", 1, {-400, -50, 0}, {0, 0, 0}, "no floor under the target", false},
      // Side steps of up to 250 reach out of a hole 400 across but never near its centre: the
      // search point would circle it for ever.
      {"well inside a hole", "00_wp_hole", 2, {-800, 0, 0}, {0, 0, 0}, "no way found to the target", false},
      {"in a hole wider than the side steps", "00_wp_hole", 3, {-1200, 0, 0}, {0, 0, 0},
       "d > max_side_step! Can't find waypoints!", false},
      {"large waves", "00_wp_large", 1, {-500, -500, wave(-500, -500)}, {500, 500, wave(500, 500)}, nullptr, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CGameObject* walk = makeWalk(c.mesh, c.scale);
    CHero* hero = makeHero(c.start);
    CGameObject* zone = makeObject("zone");
    seedRandomStreams(3);
    hero->goTo(c.target, walk, kNoTurn, 0, false, zone, true);
    const std::vector<Ogre::Vector3> planned = hero->path;
    ASSERT_GE(planned.size(), 2u);
    if (c.logLine) {
      EXPECT_GE(logged(c.logLine), 1) << describe(planned);
    }
    EXPECT_EQ(planned.back().positionEquals(c.target), c.endsAtTarget) << describe(planned);

    untilNotified(zone, 60.0f);
    expectOneNotifyFromHero(zone, hero);
    for (int i = 0; i < 120; ++i) frame(kFrame);
    const Ogre::Vector3 end = hero->node->getPosition();
    EXPECT_TRUE(end.positionEquals(planned.back(), 1e-2)) << describe(planned);
    waypoints::GatheredFloor floor(walk);
    Ogre::Vector3 under;
    ASSERT_TRUE(floor.castDown(end, under)) << "the hero left the floor at " << end;
    EXPECT_NEAR(under.z, end.z, 0.5f);

    if (std::string(c.mesh) == "00_wp_gap") {
      for (size_t i = 1; i + 1 < planned.size(); ++i) EXPECT_GE(std::fabs(planned[i].x), 50.0f) << describe(planned);
    }
    if (std::string(c.mesh) == "00_wp_steps") {
      for (float z : {20.0f, 40.0f, 60.0f}) {
        bool found = false;
        for (const Ogre::Vector3& p : planned) found = found || std::fabs(p.z - z) < 1e-3;
        EXPECT_TRUE(found) << "no way point on the tread at " << z << ": " << describe(planned);
      }
    }
    sceneMgr->clearScene();
    g_frame.messages.clear();
    log->clear();
  }
}

TEST_F(HeroWalk, TheSearchFindsTheSameWayPointsWhetherTheMeshIsCopiedPerRayOrGatheredOnce) {
  struct Case {
    const char* mesh;
    float scale;
    Ogre::Vector3 start, target;
  };
  const Case cases[] = {
      {"00_wp_large", 1, {-500, 0, wave(-500, 0)}, {500, 0, wave(500, 0)}},
      {"00_wp_large", 1, {-600, -300, wave(-600, -300)}, {100, 450, wave(100, 450)}},
      {"00_wp_gap", 1, {-300, -300, 0}, {300, 350, 0}},
      {"00_wp_steps", 1, {-450, 0, 0}, {450, 0, 80}},
      {"00_wp_hole", 1, {-400, -380, 0}, {350, 400, 0}},
      {"00_wp_hole", 2, {-800, 0, 0}, {0, 0, 0}},
      {"00_wp_hole", 2, {-700, -650, 0}, {20, 10, 0}},
  };
  // One floor gathered again for every walk, as the hero keeps it.
  waypoints::GatheredFloor kept;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mesh) + " x" + std::to_string(c.scale));
    CGameObject* walk = makeWalk(c.mesh, c.scale);
    // Off the origin and turned, so that both floors move the mesh into the world alike.
    walk->node->setPosition(15, -7, 3);
    walk->node->setOrientation(Ogre::Quaternion(Ogre::Degree(20), Ogre::Vector3::UNIT_Z));
    std::vector<Ogre::Vector3> copied, gathered;
    waypoints::MeshCopyFloor copyFloor(walk);
    seedRandomStreams(11);
    waypoints::planPath(c.start, c.target, copyFloor, copied);
    waypoints::GatheredFloor gatheredFloor(walk);
    seedRandomStreams(11);
    waypoints::planPath(c.start, c.target, gatheredFloor, gathered);
    EXPECT_GT(copied.size(), 2u);
    EXPECT_EQ(copied, gathered) << describe(copied) << "\n" << describe(gathered);
    std::vector<Ogre::Vector3> again;
    kept.gather(walk);
    seedRandomStreams(11);
    waypoints::planPath(c.start, c.target, kept, again);
    EXPECT_EQ(copied, again);
    sceneMgr->clearScene();
  }
}

// A search round a hole draws its side steps from the hero's path stream: the same seed
// gives the same way, and neither rand() nor the play stream is drawn from.
TEST_F(HeroWalk, SideStepsDrawFromTheHerosPathStreamAlone) {
  CGameObject* walk = makeWalk("00_wp_hole", 2);
  waypoints::GatheredFloor floor(walk);
  const Ogre::Vector3 start(-700, -650, 0), target(20, 10, 0);
  auto plan = [&] {
    std::vector<Ogre::Vector3> path;
    waypoints::planPath(start, target, floor, path);
    return path;
  };
  seedRandomStreams(5);
  const int firstSideStep = drawRandom(RandomStream::HeroPath);
  const int firstPlay = drawRandom(RandomStream::Play);
  seedRandomStreams(5);
  std::srand(9);
  const std::vector<Ogre::Vector3> planned = plan();
  const int nextRand = std::rand();
  EXPECT_NE(drawRandom(RandomStream::HeroPath), firstSideStep) << "the search took no side step";
  EXPECT_EQ(drawRandom(RandomStream::Play), firstPlay);
  std::srand(9);
  EXPECT_EQ(nextRand, std::rand()) << "the search drew from rand()";
  seedRandomStreams(5);
  EXPECT_EQ(plan(), planned) << describe(planned);
}

TEST_F(HeroWalk, AlreadyInPositionTheHeroNotifiesAtOnceOrTurnsFirst) {
  CGameObject* walk = makeWalk("00_wp_flat");
  CHero* hero = makeHero(Ogre::Vector3(0, 0, 0));
  CGameObject* zone = makeObject("zone");

  // Without a final turn: the notify is in the queue before any frame, whatever `notify` says.
  hero->goTo(Ogre::Vector3(20, 0, 0), walk, kNoTurn, 0, false, zone, false);
  expectOneNotifyFromHero(zone, hero);
  EXPECT_EQ(logged("HERO: I'm in position!"), 1);
  EXPECT_TRUE(hero->path.empty());
  EXPECT_EQ(hero->requester.get(), nullptr);
  frame(kFrame);
  EXPECT_FLOAT_EQ(hero->fadeSpeed[0], CHero::kIdleFade);
  g_frame.messages.clear();

  // With a final turn to Z = 90: it turns in place to face +Y and notifies in the next frame.
  hero->goTo(Ogre::Vector3(0, 20, 0), walk, Ogre::Vector3(0, 0, 90), 0, true, zone, false);
  EXPECT_EQ(logged("HERO: I'm in position but need a rot!"), 1);
  EXPECT_TRUE(notifiesFor(zone).empty());
  frame(kFrame);
  expectOneNotifyFromHero(zone, hero);
  for (int i = 0; i < 30; ++i) frame(kFrame);
  EXPECT_TRUE(facing(hero).positionEquals(Ogre::Vector3::UNIT_Y, 1e-3)) << facing(hero);
  EXPECT_TRUE(hero->node->getPosition().positionEquals(Ogre::Vector3::ZERO, 1e-3));
  EXPECT_EQ(notifiesFor(zone).size(), 1u);
}

TEST_F(HeroWalk, WithoutNotifyOnArrivalTheRequesterHearsOnceIdleIsFull) {
  CGameObject* walk = makeWalk("00_wp_flat");
  CHero* hero = makeHero(Ogre::Vector3(-200, 0, 0));
  CGameObject* zone = makeObject("zone");
  hero->goTo(Ogre::Vector3(200, 0, 0), walk, kNoTurn, 0, false, zone, false);
  const float arrival = framesUntil([&] { return hero->path.empty(); }, kFrame, 20.0f);
  EXPECT_TRUE(notifiesFor(zone).empty());
  EXPECT_EQ(logged("MSG!!!!!!"), 0);
  const float idle = untilNotified(zone, 10.0f);
  EXPECT_NEAR(idle, 2.0f, 0.05f) << "idle reaches full weight 2 s after arrival (walked " << arrival << " s)";
  expectOneNotifyFromHero(zone, hero);
  EXPECT_EQ(logged(" sending message"), 1);
}

TEST_F(HeroWalk, ASecondClickReplacesTheWalkAndItsRequester) {
  CGameObject* walk = makeWalk("00_wp_flat");
  CHero* hero = makeHero(Ogre::Vector3(0, 0, 0));
  CGameObject* first = makeObject("first");
  CGameObject* second = makeObject("second");
  hero->goTo(Ogre::Vector3(400, 0, 0), walk, kNoTurn, 0, false, first, true);
  for (int i = 0; i < 30; ++i) frame(kFrame);
  hero->goTo(Ogre::Vector3(0, 400, 0), walk, kNoTurn, 0, false, second, true);
  EXPECT_TRUE(hero->path.back().positionEquals(Ogre::Vector3(0, 400, 0)));
  untilNotified(second);
  expectOneNotifyFromHero(second, hero);
  EXPECT_TRUE(notifiesFor(first).empty());
  EXPECT_LT(hero->node->getPosition().distance(Ogre::Vector3(0, 400, 0)), 25.0f);
}

TEST_F(HeroWalk, StopEndsTheWalkWhereTheHeroStands) {
  CGameObject* walk = makeWalk("00_wp_flat");
  CHero* hero = makeHero(Ogre::Vector3(-400, 0, 0));
  CGameObject* zone = makeObject("zone");

  // Standing: only the idle clock and the requester change.
  hero->requester = zone;
  g_frame.gameClock = 1234;
  hero->stop();
  EXPECT_EQ(hero->idleClock, 1234);
  EXPECT_EQ(hero->requester.get(), nullptr);
  EXPECT_TRUE(hero->path.empty());
  EXPECT_EQ(hero->fadeSpeed[1], 0.0f);

  hero->goTo(Ogre::Vector3(400, 0, 0), walk, kNoTurn, 0, true, zone, true);
  for (int i = 0; i < 120; ++i) frame(kFrame);
  const Ogre::Vector3 there = hero->node->getPosition();
  EXPECT_GT(there.x, -300.0f);
  hero->stop();
  ASSERT_EQ(hero->path.size(), 2u);
  EXPECT_FALSE(hero->finalTurn);
  for (int i = 0; i < 180; ++i) frame(kFrame);
  EXPECT_TRUE(hero->path.empty());
  EXPECT_LT(hero->node->getPosition().distance(there), 3.0f);
  EXPECT_TRUE(notifiesFor(zone).empty()) << "the stopped walk's requester is not told";
  EXPECT_FLOAT_EQ(hero->blendState[0]->getWeight(), 1.0f);
}

TEST_F(HeroWalk, TurnToFacesThePointAndNotifiesInTheNextFrame) {
  CHero* hero = makeHero(Ogre::Vector3(10, 10, 0));
  CGameObject* zone = makeObject("zone");
  hero->turnTo(Ogre::Vector3(10, 200, 300), zone);
  EXPECT_TRUE(notifiesFor(zone).empty());
  frame(kFrame);
  expectOneNotifyFromHero(zone, hero);
  EXPECT_EQ(logged("MSG!!!!!!"), 1);
  EXPECT_TRUE(hero->turning);
  for (int i = 0; i < 25; ++i) frame(kFrame);
  EXPECT_FALSE(hero->turning);
  EXPECT_TRUE(facing(hero).positionEquals(Ogre::Vector3::UNIT_Y, 1e-3)) << facing(hero);
  EXPECT_TRUE(hero->node->getPosition().positionEquals(Ogre::Vector3(10, 10, 0), 1e-3));
}

TEST_F(HeroWalk, TurnHeroToFacesTheTargetOrTheCamera) {
  CHero* hero = makeHero(Ogre::Vector3(0, 0, 0));
  CGameObject* zone = makeObject("zone");
  Ogre::Camera* camera = sceneMgr->createCamera("cam");
  Ogre::SceneNode* camNode = sceneMgr->getRootSceneNode()->createChildSceneNode("cam", Ogre::Vector3(0, -300, 150));
  camNode->attachObject(camera);
  g_app.camera = camera;
  CGameObject* box = makeObject("box");
  box->node->setPosition(-200, 0, 40);
  // A target under a moved parent is met where it is in the world.
  CGameObject* parent = makeObject("shelf");
  parent->node->setPosition(0, 500, 0);
  auto* child = new CGameObject();
  child->setNode(parent->node->createChildSceneNode("book", Ogre::Vector3(0, 0, 0)));

  struct Case {
    const char* name;
    OBJECT_HANDLE target;
    Ogre::Vector3 faces;
  };
  const Case cases[] = {{"the camera", 0, Ogre::Vector3::NEGATIVE_UNIT_Y},
                        {"an object", box->handle, Ogre::Vector3::NEGATIVE_UNIT_X},
                        {"an object on a parent", child->handle, Ogre::Vector3::UNIT_Y},
                        {"an empty slot: the camera", 3000, Ogre::Vector3::NEGATIVE_UNIT_Y}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g_frame.messages.clear();
    hero->place(Ogre::Vector3::ZERO, Ogre::Vector3(0, 0, 45));
    ObjectServices::turnHeroTo(0, c.target, zone->handle);
    for (int i = 0; i < 30; ++i) frame(kFrame);
    EXPECT_TRUE(facing(hero).positionEquals(c.faces, 1e-3)) << facing(hero);
    expectOneNotifyFromHero(zone, hero);
  }
  // A character that is not the hero: nothing.
  hero->place(Ogre::Vector3::ZERO, Ogre::Vector3::ZERO);
  ObjectServices::turnHeroTo(box->handle, 0, zone->handle);
  EXPECT_FALSE(hero->turning);
  EXPECT_EQ(logged("turnHeroTo: box is not the hero"), 1);
}

// A frame longer than the way to the next point would carry the hero past it; it stops on it.
TEST_F(HeroWalk, LongFramesDoNotCarryTheHeroPastThePoint) {
  CGameObject* walk = makeWalk("00_wp_flat");
  CHero* hero = makeHero(Ogre::Vector3(0, 0, 0));
  CGameObject* zone = makeObject("zone");
  hero->goTo(Ogre::Vector3(160, 0, 0), walk, kNoTurn, 0, false, zone, true);
  ASSERT_EQ(hero->path.size(), 2u) << describe(hero->path);
  const float t = untilNotified(zone, 20.0f, 1.0f);
  EXPECT_LE(t, 4.0f);
  expectOneNotifyFromHero(zone, hero);
}

TEST_F(HeroWalk, TheWalkSpeedOptionSetsTheSpeed) {
  CGameObject* walk = makeWalk("00_wp_flat");
  float times[2];
  const char* speeds[2] = {"130", "260.0"};
  for (int i = 0; i < 2; ++i) {
    g_app.options["walk_speed"].text = speeds[i];
    CHero* hero = makeHero(Ogre::Vector3(-400, 0, 0));
    CGameObject* zone = makeObject(std::string("zone") + speeds[i]);
    hero->goTo(Ogre::Vector3(400, 0, 0), walk, kNoTurn, 0, false, zone, true);
    times[i] = untilNotified(zone);
    hero->node->getParentSceneNode()->removeAndDestroyChild(hero->node);
    sceneMgr->destroyEntity("01_guy");
  }
  g_app.options["walk_speed"].text = "130";
  EXPECT_NEAR(times[0], (775.0f + 26.0f) / 130.0f, 0.1f);
  EXPECT_NEAR(times[1], (775.0f + 52.0f) / 260.0f, 0.1f);
}

TEST_F(HeroWalk, WithoutAWalkObjectNothingHappens) {
  CHero* hero = makeHero(Ogre::Vector3(0, 0, 0));
  CGameObject* zone = makeObject("zone");
  g_frame.gameClock = 77;
  hero->idleClock = 5;
  hero->goTo(Ogre::Vector3(400, 0, 0), nullptr, kNoTurn, 0, false, zone, true);
  hero->goTo(Ogre::Vector3(10, 0, 0), nullptr, kNoTurn, 0, false, zone, true);
  EXPECT_TRUE(hero->path.empty());
  EXPECT_EQ(hero->idleClock, 5);
  EXPECT_EQ(hero->requester.get(), nullptr);
  frame(kFrame);
  EXPECT_EQ(notifyCount(), 0);
}

}  // namespace

namespace {

// The floor the hero keeps between walks (gathered at the room's entry) is used again only
// while it holds the walk plane as it stands: moved, turned, scaled or replaced by another
// plane, it is gathered again. Each probe lies on the plane as it is now and off it as it was.
TEST_F(HeroWalk, AKeptFloorIsGatheredAgainWhenItsPlaneMovedOrAnotherTakesItsPlace) {
  CGameObject* plane = makeWalk("00_wp_flat", 1);
  CGameObject* steps = makeWalk("00_wp_steps", 1);
  struct Case {
    const char* what;
    std::function<CGameObject*()> change;  // the plane of the next walk
    bool kept;
    Ogre::Vector3 probe;  // on the floor there
  };
  const Case cases[] = {
      {"unchanged", [&] { return plane; }, true, {0, 0, 0}},
      {"moved",
       [&] {
         plane->node->setPosition(1500, 0, 30);
         return plane;
       },
       false,
       {1500, 0, 30}},
      {"unchanged again", [&] { return plane; }, true, {1500, 0, 30}},
      {"turned",
       [&] {
         plane->node->roll(Ogre::Degree(45));
         return plane;
       },
       false,
       {2150, 0, 30}},
      {"scaled",
       [&] {
         plane->node->setScale(2, 2, 2);
         return plane;
       },
       false,
       {2800, 0, 30}},
      {"another plane", [&] { return steps; }, false, {0, 0, 40}},
      {"back to the first", [&] { return plane; }, false, {2800, 0, 30}},
  };
  CHero* hero = makeHero();
  waypoints::GatheredFloor floor;
  floor.update(plane);
  hero->prepareFloor(plane);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CGameObject* walk = c.change();
    EXPECT_EQ(floor.holds(walk), c.kept);
    floor.update(walk);
    EXPECT_TRUE(floor.holds(walk));
    Ogre::Vector3 hit;
    ASSERT_TRUE(floor.castDown(c.probe, hit));
    EXPECT_NEAR(hit.z, c.probe.z, 1e-3);
    // The hero's walk on its kept floor ends at the probe: the floor is there.
    hero->place(c.probe - Ogre::Vector3(50, 0, 0), kNoTurn);
    hero->goTo(c.probe, walk, kNoTurn, 0, false, nullptr, false);
    ASSERT_FALSE(hero->path.empty());
    EXPECT_TRUE(hero->path.back().positionEquals(c.probe, 1e-3)) << describe(hero->path);
  }
}

}  // namespace
