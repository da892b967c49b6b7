// A suite of zone tests on the fixture location, room 1's first camera, with the real
// camera manager and loader and stand-ins: the game started once for the suite, every test
// started at rest on that camera, and the pointer and waits the zone tests share.
#pragma once

#include "GameRunner.h"
#include "TestSupport.h"
#include "app/GameApp.h"
#include "services/ScreenServices.h"

#include <OgreEntity.h>
#include <OgreSceneManager.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tb {

class ZoneSuite : public ::testing::Test {
 protected:
  // Starts the game once for the process with these nodes and the room scenes of location 1
  // with `scene`, and waits until the loader has faded in.
  static void startOnce(const std::string& dirName, const std::string& nodes, const std::string& scene) {
    static kt::TempDir* dir = nullptr;
    if (dir) return;
    dir = &kt::programDir(dirName);
    GameRunner::start(dir->path(), {{"opt.game_state", "0"}, {"var.cur_loc", "1"}, {"var.game_progress", "5"}}, nodes,
                      {"01_rooms.scene", scene});
    GameRunner::frames(3);
    GameRunner::framesUntil(loaderFaded, 200);
    // The game interface turns the pointer on once a location has started; here nobody does.
    ScreenServices::setMouseCursor(0);
    GameRunner::frames(2);
  }
  void SetUp() override {
    // Every test starts on room 1's first camera with the pointer free.
    ASSERT_EQ(GameRunner::var("cur_room"), 1);
    ASSERT_EQ(GameRunner::var("cur_cam"), 1);
    ASSERT_EQ(GameRunner::var("is_camera_moving"), 0);
  }

  static bool visible(const std::string& entity) { return g_app.sceneMgr->getEntity(entity)->getVisible(); }
  // The pointer onto an empty part of the view, away from every zone.
  static void pointerAway() {
    ASSERT_TRUE(GameRunner::pointerTo(0.9f, 0.1f));
    GameRunner::frames(2);
  }
  // Until the camera manager and the loader are at rest again.
  static void settle() {
    ASSERT_TRUE(
        GameRunner::framesUntil([] { return GameRunner::var("is_camera_moving") == 0 && tb::loaderFaded(); }, 600));
    GameRunner::frames(3);
  }
};

}  // namespace tb
