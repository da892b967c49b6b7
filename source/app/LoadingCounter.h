// The loading bar: counts a load's progress steps and draws a frame about once a
// second from inside the load.
#pragma once

#include "dsi/dotSceneLoader.h"
#include "services/ScreenServices.h"  // setLoadingProgress

#include <cstdint>
#include <string>

class CLoadingCounter : public dsi::progressListener {
 public:
  using Clock = std::uint32_t (*)();

  // Counts one step; draws the bar when more than a second has passed since the last one.
  void notifyProgress(const std::string& text) override;

  std::int32_t steps = 0;
  std::uint32_t lastUpdate = 0;  // milliseconds of `clock`; 0 before the first step
  std::int32_t expectedTotal = 0;
  // The millisecond clock. For tests: a clock of their own here, or in
  // `clockForNewCounters` for the counters that the scene loading creates.
  Clock clock = clockForNewCounters;
  // Frames drawn from inside the load so far.
  int framesDrawn = 0;

  static std::uint32_t defaultClock();
  static Clock clockForNewCounters;
};

// Steps that a full load of the location's start scene takes ("cur_loc" 0 to 6);
// 0 for any other location.
std::int32_t expectedLoadingTotal(int currentLocation);

// Hides every overlay; without `all`, the loading overlays stay as they are.
void hideOverlaysForLoading(bool all);

// Loads a scene file with the loading bar (none for "start.scene").
void loadScene(const std::string& sceneFile, const std::string& groupName);
