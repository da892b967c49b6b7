// What the room effects share: the check that a material they colour exists, the switch of
// a room to its lit look, and the one-second fade-in of a material on the script's own timer.
#pragma once

#include "sc-hdr/family/Zone.h"
#include "sc-hdr/tables/Lights.h"

#include <cstddef>

namespace effects {

// True when the material is known; otherwise a warning names it and the effect that
// wanted it, and false (the effect then leaves it alone).
bool materialFound(const char* material, const char* effect);

// A material's texture (pass 0, unit 0), left alone with a warning when it is missing.
void setTexture(const char* material, const char* texture, const char* effect);
// The steps in order: textures, objects hidden and shown (a missing object is looked up,
// warned about and left).
void apply(const LightStep* steps, std::size_t count, const char* effect);

// A material's alpha from 0 to 1 over one second of frames, on a frame timer of the
// script's own object that goes once the fade is done.
struct FadeIn {
  zone::FrameTimer timer;
  float fade = 0;

  // Alpha 0 and the timer started.
  void start(OBJECT_HANDLE owner, const char* material);
  // On the script's ON_TIME: one frame's step while this fade's timer runs.
  void tick(OBJECT_HANDLE owner, int timerId, const char* material);
  bool fading() const { return timer.running(); }
};

}  // namespace effects
