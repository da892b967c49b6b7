// The compiled script "03_08_base.sc": the mirror of room 08. On 151, after a short pause,
// the mirror glows up, cracks, drops its chains and lock, the camera flies its path and the
// mirror's copy fades out; then the scene reports back. Each step waits for the end of the
// animation before it.
#pragma once

#include "scripts/CodeScript.h"

#include <cstdint>

class Script_03_08_base : public virtual CodeScript {
 public:
  KRO_SCRIPT_HANDLERS;

  static constexpr const char* kTraceHeader = "source/sc-hdr/03_08_base.h";

  Script_03_08_base();
  ~Script_03_08_base() override;

  void ON_CREATE() override;
  void ON_NOTIFY(int param, OBJECT_HANDLE who) override;
  void ON_TIME(int id) override;

  float level = 0;     // brightness of the mirror materials
  float dt = 0;        // seconds of the last frame
  float progress = 0;  // 0 to 1 within a timed phase
  std::int32_t animEnd = 0;
  // -1 idle, 0 pause, 1 glow, 2 crack, 3 chains, 4 camera path, 5 fade
  int state = -1;
  int timer = 0;

 private:
  void crackEnded();
  void chainEnded();
  void pathEnded();
};
