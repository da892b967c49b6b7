// The filming scene of location 4 played by the data kit's replay ("04_filming.game.env")
// under -play in the test process, through the real input manager at 50 frames a second of
// game clock (or at the frame length KRO_REPLAY_FRAME_MS gives), the voices on OpenAL Soft's
// loopback device: the scene opened, its tip closed by a click, the real dialog player
// saying the short lines while the pointer held at
// the edges keeps the camera off the ends of its track, and the story at step 51 at the end.
// Real Ogre with the GL render system in a real X window.
#include "GameRunner.h"
#include "LocStart.h"
#include "TestSupport.h"
#include "app/GameApp.h"
#include "input/InputManager.h"
#include "objects/FrameState.h"
#include "platform/Audio.h"
#include "probes/Loc45.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string>

namespace {

using Runner = tb::GameRunner;

TEST(FilmingReplay, ThePointerAtTheEdgesFilmsEveryLineAndTheStoryMovesOn) {
  if (const char* ms = std::getenv("KRO_REPLAY_FRAME_MS")) Runner::setFrameSeconds(std::strtof(ms, nullptr) / 1000);
  kt::TempDir dir("loc4_filming_replay");
  auto vars = tb::locStartVars(4, 10, 50);
  vars["send"] = "04_10_base 151";
  // The lines' short voices play on OpenAL Soft's loopback device, each as long as it is.
  audio::useLoopbackDevice(true);
  Runner::startPlaying("loc1", "04_filming.game.env", dir.path(), vars);
  ASSERT_NE(g_app.input->player, nullptr);
  float least = 0, most = -1000;
  int pushesAt = -1, failures = 0;
  ASSERT_TRUE(Runner::framesUntil(
      [&] {
        const readout::Filming base = readout::filming().value();
        if (base.filming && base.startDelay < 0 && pushesAt < 0) pushesAt = g_frame.gameClock;
        if (base.filming) {
          least = std::min(least, base.camX);
          most = std::max(most, base.camX);
        }
        failures += base.failed;
        return base.ended;
      },
      4000))
      << "x from " << least << " to " << most << ", failed in " << failures << " frames";
  std::cout << "the camera moves from " << pushesAt << " ms; x from " << least << " to " << most << "\n";
  EXPECT_EQ(failures, 0);
  EXPECT_EQ(Runner::var("game_progress"), 51);
  EXPECT_EQ(tb::occurrences(Runner::log(), "Message 7 (4023) in script 04_10_base.sc"), 0);
  EXPECT_EQ(tb::occurrences(Runner::log(), "Message 7 (4021) in script 04_10_base.sc"), 1);
}

}  // namespace
