// The sound core on a real playback device (OpenAL Soft's null output, which plays
// in real time): streams are refilled while no frame comes, and the whole output
// pauses.
#include "SoundFixture.h"

#include "platform/Audio.h"
#include "sound/SfxCore.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <chrono>
#include <thread>

namespace {

using namespace std::chrono_literals;
using st::CoreSession;

CoreSession::Config realDevice() {
  CoreSession::Config c;
  c.loopback = false;
  return c;
}

double position(int id) { return audio::channelGetPosition(soundSlots[id].channel); }
bool playing(int id) { return audio::channelIsActive(soundSlots[id].channel) == audio::kPlaying; }

std::size_t heapInUse() {
  const struct mallinfo2 m = mallinfo2();
  return m.uordblks + m.hblkhd;
}

// Streams and memory samples alike are decoded while they play, and keep playing while no
// frame comes; a memory sample holds its file, not its decoded sound.
TEST(SoundDevice, StreamsAndSamplesKeepPlayingThroughALongGapBetweenFrames) {
  for (const int memFlag : {0, 1}) {
    SCOPED_TRACE(memFlag ? "memory sample" : "stream");
    CoreSession s(realDevice());
    s.add("long.ogg", "fx_long.ogg");
    s.start();
    ASSERT_EQ(sfxCore.enabled, 1);
    const std::size_t before = heapInUse();
    const int id = sfxCore.loadSound("fx_long", memFlag);
    ASSERT_GE(id, 1);
    // 3 s of 16-bit sound would take well over 100 kB.
    if (memFlag) {
      EXPECT_LT(heapInUse() - before, 100000u);
    }
    const auto started = std::chrono::steady_clock::now();
    sfxCore.playSound(id, 1, 0, 0);
    // No frame for 2.3 s: longer than the queued buffers last.
    std::this_thread::sleep_for(2300ms);
    EXPECT_TRUE(playing(id));
    EXPECT_GT(position(id), 1.8);
    // It ends after its 3 s and then reports stopped.
    std::this_thread::sleep_until(started + 3800ms);
    EXPECT_TRUE(kt::waitUntil([&] { return !playing(id); }, 2s));
  }
}

TEST(SoundDevice, PausedOutputStandsStill) {
  CoreSession s(realDevice());
  s.add("long.ogg", "fx_long.ogg");
  s.start();
  const int id = sfxCore.loadSound("fx_long", 1);
  ASSERT_GE(id, 1);
  sfxCore.playSound(id, 1, 0, 0);
  std::this_thread::sleep_for(200ms);
  ASSERT_TRUE(audio::pause());
  std::this_thread::sleep_for(100ms);
  const double held = position(id);
  EXPECT_GT(held, 0.1);
  std::this_thread::sleep_for(400ms);
  EXPECT_NEAR(position(id), held, 0.02);
  EXPECT_TRUE(playing(id));
  ASSERT_TRUE(audio::start());
  std::this_thread::sleep_for(300ms);
  EXPECT_GT(position(id), held + 0.1);
}

}  // namespace
