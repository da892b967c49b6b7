// What the room effects share: the check that a material they colour exists, the switch of
// a room to its lit look, the one-second fade-in of a material on the script's own timer, and
// the turning parts of the scenery.
#pragma once

#include "sc-hdr/ProbeAccess.h"
#include "sc-hdr/family/Zone.h"
#include "sc-hdr/tables/Lights.h"
#include "sc-hdr/tables/RoomEffects.h"
#include "scripts/CodeScript.h"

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

  // Alpha 0 and the timer started; a missing material gets the warning of materialFound,
  // naming `effect`, once.
  void start(OBJECT_HANDLE owner, const char* material, const char* effect);
  // On the script's ON_TIME: one frame's step while this fade's timer runs.
  void tick(OBJECT_HANDLE owner, int timerId, const char* material);
  bool fading() const { return timer.running(); }
};

}  // namespace effects

// A part of the scenery that turns about one of its axes by a growing angle, one step a
// frame: the angle grows by the row's degrees per second times the speed that `speedNow`
// gives (1 unless an effect ramps it). Each turning script is this class with its row of
// the turning table.
class TurningEffect : public virtual CodeScript {
 public:
  void ON_CREATE() override;
  void ON_TIME(int id) override;

 protected:
  explicit TurningEffect(const char* script) : row(turningRow(script)) {}
  // The speed (0 to 1) of this frame of `dt` seconds.
  virtual float speedNow(float dt) {
    (void)dt;
    return 1;
  }

  template <class>
  friend struct ScriptProbe;

  OBJECT_HANDLE object = 0;
  int timer = 0;
  vec3 rotation{0, 0, 0};  // Euler degrees; the angle is not wrapped
  const TurningRow& row;
};
