// The runner's undrawn frames: the click task's zone of the fixture location hung under a
// node of its own, which the test moves away from the pointer and back while no frame is
// drawn. Picking reads the zone's place in the world, which the engine derives from its
// parents' only when it updates the scene graph: the hover must follow the moves as it does
// with every frame drawn. Pointer through the X server (xdotool).
#include "GameRunner.h"
#include "ZoneSuite.h"
#include "app/GameApp.h"
#include "objects/GameObject.h"

#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <gtest/gtest.h>

namespace {

using Runner = tb::GameRunner;

class RunnerFrames : public tb::ZoneSuite {
 protected:
  static void SetUpTestSuite() {
    startOnce("runnerframes", tb::managerAndStandIns({"00_game_interface", "00_hint", "00_movies"}), "cu_zones.scene");
  }
};

TEST_F(RunnerFrames, TheHoverFollowsAZoneWhoseParentMovesInFramesThatAreNotDrawn) {
  CGameObject* zone = Runner::object("cu_click_task");
  ASSERT_NE(zone, nullptr);
  Ogre::SceneNode* holder = g_app.sceneMgr->getRootSceneNode()->createChildSceneNode("runner_frames_holder");
  zone->node->getParentSceneNode()->removeChild(zone->node);
  holder->addChild(zone->node);
  for (int drawEvery : {1, 1000000}) {
    SCOPED_TRACE(drawEvery);
    Runner::drawEvery(drawEvery);
    ASSERT_TRUE(Runner::pointerOnto("cu_click_task"));
    holder->setPosition(2000, 0, 0);
    EXPECT_TRUE(Runner::framesUntil([&] { return g_app.hovered != zone; }, 10)) << "the hover stays on the moved zone";
    holder->setPosition(0, 0, 0);
    EXPECT_TRUE(Runner::framesUntil([&] { return g_app.hovered == zone; }, 10)) << "the zone back under the pointer";
    pointerAway();
  }
  Runner::drawEvery(tb::kDrawEvery);
}

}  // namespace
