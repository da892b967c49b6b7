// A puzzle room's board dealt afresh as the game deals it: the world deleted and the test's
// start scene loaded again, as the loader loads a location, so that every object of the
// scene (the board among them) is created anew from the scene file, with its stand-ins.
#pragma once

#include "GameRunner.h"
#include "PuzzleSupport.h"
#include "app/GameApp.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace tb {

// The start scene loaded again and the room's first camera made the view once the loader's
// fade is over. What the stand-ins heard before stays in the log.
inline void reloadPuzzleRoom(int location, int room) {
  const char* const loaded = "Scene start.scene loaded";
  const int before = occurrences(GameRunner::log(), loaded);
  requestSceneDelete();
  requestSceneLoad("start.scene");
  ASSERT_TRUE(GameRunner::framesUntil([&] { return occurrences(GameRunner::log(), loaded) > before; }, 50))
      << "the start scene was not loaded again";
  ASSERT_TRUE(loaderFadeOver());
  char camera[32];
  std::snprintf(camera, sizeof camera, "%02d_%02d_Camera01_cam", location, room);
  enterPuzzleRoom(camera);
}

}  // namespace tb
