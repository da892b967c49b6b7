/*
 * Times each frame from the end of beforeFrame's rest to afterFrame, and lets the median of the
 * last eight times decide whether later frames rest.
 */
#include "app/FramePacer.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace {

std::int64_t monotonicUs() {
  using namespace std::chrono;
  return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

void restUs(std::int64_t us) { std::this_thread::sleep_for(std::chrono::microseconds(us)); }

}  // namespace

CFramePacer::CFramePacer(bool enabled, int refreshHz, Clock clock, Rest rest)
    : m_enabled(enabled),
      m_intervalUs(1000000 / (refreshHz >= 20 && refreshHz <= 1000 ? refreshHz : 60)),
      m_clock(clock ? std::move(clock) : Clock(monotonicUs)),
      m_rest(rest ? std::move(rest) : Rest(restUs)) {}

bool CFramePacer::wanted(bool vsync, float fixedFrameSeconds, int recordPlayMode) {
  return vsync && fixedFrameSeconds <= 0 && recordPlayMode != 1;
}

void CFramePacer::beforeFrame() {
  if (!m_enabled) return;
  std::int64_t now = m_clock();
  if (m_resting && m_started) {
    const std::int64_t due = m_frameBegan + m_intervalUs;
    if (now < due) {
      m_rest(due - now);
      // A sleep can overrun, so the clock is read again; the rest then stays out of the frame's
      // own time.
      now = m_clock();
    }
  }
  m_frameBegan = now;
  m_started = true;
}

void CFramePacer::afterFrame() {
  if (!m_enabled || !m_started) return;
  m_own[m_count++ % kWatched] = m_clock() - m_frameBegan;
  if (m_count >= 2 * kWatched) m_count = kWatched;  // the index keeps its place in the ring
  if (m_count < kWatched) return;
  // nth_element reorders what it is given, so it works on a copy and the ring keeps its order of
  // age.
  std::int64_t sorted[kWatched];
  std::copy(m_own, m_own + kWatched, sorted);
  std::nth_element(sorted, sorted + kWatched / 2, sorted + kWatched);
  // Index 4 of 8 is the fifth smallest: at 60 Hz, five frames under 14999.4 us (0.9 * 16666) turn
  // resting on.
  m_resting = static_cast<double>(sorted[kWatched / 2]) < kFreeShare * static_cast<double>(m_intervalUs);
}
