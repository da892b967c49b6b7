// Rests the frame loop where the swap does not wait for the display: with "VSync" on, a
// software renderer, a virtual machine or a driver told to ignore it returns from the swap
// at once, and nothing else would hold the loop to the display's rate.
//
// It watches the frames' own time (the work and the swap, its rest aside) over the last few
// frames: where their median stays under half a refresh interval, the swap does not wait,
// and each frame begins no earlier than one interval after the one before. Where the swap
// does wait, the frames already take about an interval and the pacer only watches.
#pragma once

#include <cstdint>
#include <functional>

class CFramePacer {
 public:
  // Microseconds of a monotonic clock; a rest of so many microseconds.
  using Clock = std::function<std::int64_t()>;
  using Rest = std::function<void(std::int64_t)>;

  // The frames watched before the pacer decides, and again for every decision after.
  static constexpr int kWatched = 8;
  // The swap waits where the frames' median takes at least this share of an interval. Half:
  // a display faster than the interval taken for it (its rate not told) still reads as waiting,
  // and where the frames take longer of their own, a rest would be short anyway.
  static constexpr double kWaitingShare = 0.5;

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
  std::int64_t m_own[kWatched] = {};
  int m_count = 0;
};
