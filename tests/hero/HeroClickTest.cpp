// A click on the walk mesh in a real window walks the hero there: the pointer is moved and
// clicked with xdotool, picking sends the button message to the walk object's script, the
// script sends the hero, and the hero's notify reaches the script through the message queue.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "TestSupport.h"
#include "app/GameApp.h"
#include "input/InputManager.h"
#include "objects/Hero.h"
#include "scripts/CodeScript.h"

#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreFrameListener.h>
#include <OgreResourceGroupManager.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

using namespace std::chrono_literals;

namespace {

// The walk zone's script: a click sends the hero to the point, and the zone waits for it.
class WalkZoneScript : public CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;
  CHero* hero = nullptr;
  CGameObject* zone = nullptr;
  Ogre::Vector3 clicked = Ogre::Vector3::ZERO;
  size_t plannedPoints = 0;
  std::vector<std::pair<int, OBJECT_HANDLE>> notifies;

  void ON_LBUTTONDOWN(vec3 pos) override {
    clicked = Ogre::Vector3(pos.x, pos.y, pos.z);
    hero->goTo(clicked, zone, Ogre::Vector3::ZERO, 0, false, zone, true);
    plannedPoints = hero->path.size();
  }
  void ON_NOTIFY(int param, OBJECT_HANDLE who) override { notifies.emplace_back(param, who); }
};

// The window pixel at which a world point is seen.
void pixelOf(const Ogre::Vector3& p, int& x, int& y) {
  const Ogre::Vector3 q = g_app.camera->getProjectionMatrix() * (g_app.camera->getViewMatrix() * p);
  x = static_cast<int>((q.x * 0.5f + 0.5f) * et::kWidth);
  y = static_cast<int>((1.0f - (q.y * 0.5f + 0.5f)) * et::kHeight);
}

// One game frame: the engine's frame (input, messages, picking, drawing), then the objects'
// update with a fixed step on the game clock.
void gameFrame() {
  et::frame();
  constexpr float kStep = 1.0f / 30.0f;
  g_frame.gameClock += 33;
  Ogre::FrameEvent evt{};
  evt.timeSinceLastFrame = kStep;
  evt.timeSinceLastEvent = kStep;
  updateObjects(evt);
}

bool gameFramesUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
  const auto end = std::chrono::steady_clock::now() + timeout;
  while (std::chrono::steady_clock::now() < end) {
    gameFrame();
    if (done()) return true;
  }
  return done();
}

TEST(HeroClick, AClickOnTheWalkMeshWalksTheHeroThereAndTellsTheZone) {
  kt::TempDir dir("hero-click");
  et::startEngine(dir.path());
  auto& rgm = Ogre::ResourceGroupManager::getSingleton();
  for (const char* folder : {"/meshes", "/skeletons", "/materials", "/textures"})
    rgm.addResourceLocation(std::string(KRO_DATA_DIR) + folder, "FileSystem", "Kit");
  rgm.initialiseResourceGroup("Kit");
  // Straight above the floor, looking down with +Y up on the screen.
  g_app.camera->getParentSceneNode()->setPosition(0, 0, 1500);
  g_app.input = new CInputManager(-1, "game.env");
  g_app.input->pointerActive = 1;
  g_app.pickingOff = 0;
  g_app.queryMask = 1;

  // The floor: a clickable walk object with the zone's script.
  CGameObject* zone = et::makeObject("00_wp_flat", "00_wp_flat.mesh", Ogre::Vector3::ZERO);
  auto* script = new WalkZoneScript();
  script->init("walk_zone.sc", "Kit");
  script->setOwner(zone->handle);
  zone->script = script;
  script->zone = zone;

  // The hero, bound as the loader binds it.
  auto* hero = new CHero();
  Ogre::SceneNode* heroNode = g_app.sceneMgr->getRootSceneNode()->createChildSceneNode("01_guy", Ogre::Vector3(-300, -200, 0));
  hero->setNode(heroNode);
  Ogre::Entity* guy = g_app.sceneMgr->createEntity("01_guy", "01_guy.mesh", "Kit");
  heroNode->attachObject(guy);
  bindMovable(guy, hero);
  hero->entity = guy;
  hero->initAnimations();
  script->hero = hero;
  ASSERT_NE(hero->blendState[0], nullptr);

  const Ogre::Vector3 aim(250, 150, 0);
  int x = 0, y = 0;
  pixelOf(aim, x, y);
  ASSERT_TRUE(et::movePointer(x, y));
  ASSERT_TRUE(gameFramesUntil([&] { return g_app.hovered == zone; }, 5s)) << "the floor is not under the pointer";
  ASSERT_TRUE(et::xdo({"click", "1"}));
  ASSERT_TRUE(gameFramesUntil([&] { return script->plannedPoints > 0; }, 5s)) << "no button message";
  EXPECT_NEAR(script->clicked.x, aim.x, 3.0f);
  EXPECT_NEAR(script->clicked.y, aim.y, 3.0f);
  EXPECT_NEAR(script->clicked.z, 0.0f, 1e-3);
  // About 640 units: the hero's place, five way points and the target.
  EXPECT_EQ(script->plannedPoints, 7u);

  // The hero walks there (about 5 s of game time) and the zone hears it once.
  ASSERT_TRUE(gameFramesUntil([&] { return !script->notifies.empty(); }, 60s)) << "no notify from the hero";
  EXPECT_EQ(script->notifies[0].first, hero->handle);
  EXPECT_EQ(script->notifies[0].second, 0) << "the hero's notify has no sender";
  EXPECT_LT(heroNode->getPosition().distance(script->clicked), 25.0f);
  const Ogre::Vector3 facing = heroNode->getOrientation() * Ogre::Vector3::UNIT_X;
  const Ogre::Vector3 way = (script->clicked - Ogre::Vector3(-300, -200, 0)).normalisedCopy();
  EXPECT_GT(facing.dotProduct(way), 0.99f) << "the hero faces the way it walked";
  for (int i = 0; i < 70; ++i) gameFrame();  // idle is full 2 s after arrival
  EXPECT_TRUE(heroNode->getPosition().positionEquals(script->clicked, 1e-2)) << heroNode->getPosition();
  EXPECT_EQ(script->notifies.size(), 1u);
  EXPECT_FLOAT_EQ(hero->blendState[0]->getWeight(), 1.0f);

  et::clearObjects();
  delete g_app.input;
  g_app.input = nullptr;
}

}  // namespace
