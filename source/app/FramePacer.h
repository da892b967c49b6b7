// Rests the frame loop where the swap does not wait for the display: with "VSync" on, a
// software renderer, a virtual machine or a driver told to ignore it returns from the swap
// at once, and nothing else would hold the loop to the display's rate.
//
// It times the frames' own work and swap (the rest aside) over the last few frames: where
// their median stays under most of a refresh interval, the swap did not wait, and each frame
// begins no earlier than one interval after the one before. Where the swap does wait, the
// frames take about an interval by themselves and the pacer only watches.
#pragma once

#include <cstdint>
#include <functional>

class CFramePacer {
 public:
  // Microseconds of a monotonic clock; a rest of so many microseconds.
  using Clock = std::function<std::int64_t()>;
  using Rest = std::function<void(std::int64_t)>;

  // The frames watched before each decision.
  static constexpr int kWatched = 8;
  // The swap did not wait where the frames' median own time is under this share of an
  // interval. Where the loop does not rest, a frame therefore takes at least this share.
  static constexpr double kFreeShare = 0.9;

  // `enabled` false: the loop runs free, as "VSync" off or a replay ask. `refreshHz` 0 or
  // out of reason: 60.
  CFramePacer(bool enabled, int refreshHz, Clock clock = {}, Rest rest = {});

  // Before each frame: rests out the interval since the last frame began, where resting.
  void beforeFrame();
  // After each frame: its own time joins the watched frames.
  void afterFrame();

  bool enabled() const { return m_enabled; }
  bool resting() const { return m_resting; }
  std::int64_t intervalUs() const { return m_intervalUs; }

  // Whether a loop paces at all: "VSync" on, and neither frames of a fixed length nor the
  // replay of a recording, which run as fast as they can.
  static bool wanted(bool vsync, float fixedFrameSeconds, int recordPlayMode);

 private:
  bool m_enabled;
  std::int64_t m_intervalUs;
  Clock m_clock;
  Rest m_rest;
  bool m_resting = false;
  bool m_started = false;
  std::int64_t m_frameBegan = 0;
  std::int64_t m_own[kWatched] = {};  // own time of the last frames
  int m_count = 0;                    // frames watched, up to 2 * kWatched
};
