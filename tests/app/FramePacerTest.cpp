// The frame loop's pacer on a clock of its own: frames counted over one second of that clock.
#include "app/FramePacer.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// A loop of frames that take `workUs` of their own; where `swapWaits`, each frame's swap
// returns only at the display's next refresh (every `refreshUs`).
struct Loop {
  std::int64_t now = 0;
  std::int64_t rested = 0;
  int frames = 0;
  CFramePacer pacer;

  Loop(bool enabled, int hz)
      : pacer(
            enabled, hz, [this] { return now; },
            [this](std::int64_t us) {
              now += us;
              rested += us;
            }) {}

  // Runs frames until the clock has passed `untilUs`.
  void run(std::int64_t untilUs, std::int64_t workUs, bool swapWaits, std::int64_t refreshUs) {
    while (now < untilUs) {
      pacer.beforeFrame();
      now += workUs;
      if (swapWaits) now = (now / refreshUs + 1) * refreshUs;
      ++frames;
      pacer.afterFrame();
    }
  }
};

TEST(FramePacer, RestsOutTheIntervalWhereTheSwapDoesNotWait) {
  struct Case {
    int hz;
    std::int64_t workUs;
    int fewest, most;  // frames in the second after the first one
  } cases[] = {{60, 1000, 59, 60}, {60, 7000, 59, 60}, {60, 14000, 59, 60},
               {0, 500, 59, 60},   {75, 2000, 74, 75}, {144, 300, 143, 144}};
  for (const Case& c : cases) {
    SCOPED_TRACE("hz " + std::to_string(c.hz) + ", work " + std::to_string(c.workUs) + " us");
    Loop loop(true, c.hz);
    loop.run(1000000, c.workUs, false, 0);
    EXPECT_TRUE(loop.pacer.resting());
    const int before = loop.frames;
    loop.run(2000000, c.workUs, false, 0);
    EXPECT_GE(loop.frames - before, c.fewest);
    EXPECT_LE(loop.frames - before, c.most);
  }
}

TEST(FramePacer, OnlyWatchesWhereTheSwapWaits) {
  for (const int hz : {60, 75}) {
    SCOPED_TRACE("hz " + std::to_string(hz));
    Loop loop(true, hz);
    const std::int64_t refresh = 1000000 / hz;
    loop.run(1000000, 1500, true, refresh);
    EXPECT_FALSE(loop.pacer.resting());
    const int before = loop.frames;
    loop.run(2000000, 1500, true, refresh);
    EXPECT_NEAR(loop.frames - before, hz, 1);
    EXPECT_EQ(loop.rested, 0);
  }
  // A display of 75 Hz that the pacer takes for 60 Hz (its rate not told): the frames of the
  // waiting swap come faster than the interval taken, so the loop rests to 60 Hz, no slower.
  Loop untold(true, 0);
  untold.run(1000000, 1500, true, 1000000 / 75);
  EXPECT_TRUE(untold.pacer.resting());
  const int before = untold.frames;
  untold.run(2000000, 1500, true, 1000000 / 75);
  EXPECT_GE(untold.frames - before, 59);
  EXPECT_LE(untold.frames - before, 61);
}

// Frames that take most of an interval of their own (a loaded machine, a heavy room) run at
// their own pace, never much above the display's rate.
TEST(FramePacer, FramesOfMostOfAnIntervalRunAtTheirOwnPace) {
  Loop loop(true, 60);
  loop.run(1000000, 15500, false, 0);
  EXPECT_FALSE(loop.pacer.resting());
  EXPECT_EQ(loop.rested, 0);
  EXPECT_EQ(loop.frames, 65);
}

TEST(FramePacer, RunsFreeWhenNotEnabled) {
  Loop loop(false, 60);
  loop.run(1000000, 1000, false, 0);
  EXPECT_EQ(loop.frames, 1000);
  EXPECT_EQ(loop.rested, 0);
  EXPECT_FALSE(loop.pacer.resting());
}

// A frame that takes longer than the interval (a scene load) rests not at all, and the frames
// after it rest again.
TEST(FramePacer, ALongFrameIsNotMadeUpFor) {
  Loop loop(true, 60);
  loop.run(500000, 1000, false, 0);
  ASSERT_TRUE(loop.pacer.resting());
  loop.pacer.beforeFrame();
  const std::int64_t began = loop.now;
  loop.now += 200000;
  loop.pacer.afterFrame();
  const std::int64_t rested = loop.rested;
  loop.pacer.beforeFrame();
  EXPECT_EQ(loop.rested, rested) << "the frame after a long one begins at once";
  EXPECT_GT(loop.now, began);
  loop.now += 1000;
  loop.pacer.afterFrame();
  const int before = loop.frames;
  const std::int64_t from = loop.now;
  loop.run(from + 1000000, 1000, false, 0);
  EXPECT_GE(loop.frames - before, 59);
  EXPECT_LE(loop.frames - before, 61);
}

TEST(FramePacer, PacesOnlyWithVSyncAndNeitherFixedFramesNorAReplay) {
  struct Case {
    bool vsync;
    float fixedFrameSeconds;
    int recordPlayMode;
    bool wanted;
  } cases[] = {{true, 0.0f, -1, true},    {true, 0.0f, 0, true},    {false, 0.0f, -1, false},
               {true, 0.016f, -1, false}, {true, 0.016f, 1, false}, {true, 0.0f, 1, false}};
  for (const Case& c : cases)
    EXPECT_EQ(CFramePacer::wanted(c.vsync, c.fixedFrameSeconds, c.recordPlayMode), c.wanted)
        << c.vsync << " " << c.fixedFrameSeconds << " " << c.recordPlayMode;
}

}  // namespace
