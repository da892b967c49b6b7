// What the room effects share: the check that a material they colour exists, and the
// turning parts of the scenery.
#pragma once

#include "sc-hdr/tables/RoomEffects.h"
#include "scripts/CodeScript.h"

namespace effects {

// True when the material is known; otherwise a warning names it and the effect that
// wanted it, and false (the effect then leaves it alone).
bool materialFound(const char* material, const char* effect);

}  // namespace effects

// A part of the scenery that turns about one of its axes by a growing angle, one step a
// frame: the angle grows by the row's degrees per second times the speed that `speedNow`
// gives (1 unless an effect ramps it). Each turning script is this class with its row of
// the turning table.
class TurningEffect : public virtual CodeScript {
 public:
  void ON_CREATE() override;
  void ON_TIME(int id) override;

  OBJECT_HANDLE object = 0;
  int timer = 0;
  vec3 rotation{0, 0, 0};  // Euler degrees; the angle is not wrapped
  const TurningRow& row;

 protected:
  explicit TurningEffect(const char* script) : row(turningRow(script)) {}
  // The speed (0 to 1) of this frame of `dt` seconds.
  virtual float speedNow(float dt) {
    (void)dt;
    return 1;
  }
};
