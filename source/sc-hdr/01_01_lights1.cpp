/*
 * Makes a material flicker in grey, following a table of timed phases. ON_CREATE starts the frame
 * timer only if the material was found; ON_TIME then steps the phase and redraws the brightness.
 */
#include "sc-hdr/01_01_lights1.h"

#include "sc-hdr/family/RoomEffects.h"
#include "sc-hdr/tables/RoomEffects.h"

Script_01_01_lights1::Script_01_01_lights1() = default;

Script_01_01_lights1::~Script_01_01_lights1() = default;

float Script_01_01_lights1::brightness(int p, int r) {
  const LampPhase& l = kLampPhases[p];
  // The random part is subtracted from the base: r = 50 with a divisor of 200 takes off 0.25.
  return l.base - static_cast<float>(r) / l.divisor;
}

void Script_01_01_lights1::ON_CREATE() {
  KRO_TRACE(" Script_01_01_lights1::ON_CREATE");
  materialThere = effects::materialFound(kMaterial, "01_01_lights1");
  if (materialThere) timer.start(owner);
}

void Script_01_01_lights1::ON_TIME(int id) {
  KRO_TRACE(" Script_01_01_lights1::ON_TIME");
  if (!timer.is(id)) return;
  const float dt = zone::FrameTimer::step();
  phaseTime += dt;
  if (phaseTime >= kLampPhases[phase].seconds) {
    phase = (phase + 1) % static_cast<int>(kLampPhaseCount);
    // Forces a redraw in this same tick, so the new phase shows at once.
    changeCountdown = -1;
    phaseTime = 0;
  }
  changeCountdown -= dt;
  if (changeCountdown > 0) return;
  changeCountdown = kRedraw;
  const float b = brightness(phase, cosmeticRandomValue() % 100);
  materialSetColour(kMaterial, 1, b, b, b);
}
