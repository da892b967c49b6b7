/*
 * Pulses one material at a time as a hint, using a state machine that the frame timer steps. While
 * waiting it asks GetSparkle for a choice, which fills materialName and peak; light then uses them
 * through the fades. progress runs from 0 to 1 within a state and returns to 0 at each change.
 */
#include "sc-hdr/01_02_sparkle.h"

#include "objects/GameObject.h"
#include "sc-hdr/family/SparkleChoice.h"
#include "sc-hdr/tables/RoomEffects.h"

#include <cstdio>

namespace {

constexpr float kWaitRate = 0.2f;  // 5 s between two sparkles

bool shown(const char* name) {
  // Looked up without the lookup warning: the table names pieces a room may lack.
  CGameObject* o = findObjectByName(name);
  // A piece that does not exist counts as not shown.
  return o && ObjectServices::isObjVisible(o->handle) != 0;
}

}  // namespace

Script_01_02_sparkle::Script_01_02_sparkle() = default;

Script_01_02_sparkle::~Script_01_02_sparkle() = default;

void Script_01_02_sparkle::ON_CREATE() {
  KRO_TRACE(" Script_01_02_sparkle::ON_CREATE");
  // Done before the progress test, so the materials are black even when the hint never runs.
  for (std::size_t i = 0; i < kSparkleMaterialCount; ++i) materialSetColour(kSparkleMaterials[i], 1, 0, 0, 0);
  if (getVarI("game_progress") <= kLastStep) {
    timer.start(owner);
    hintState = kWaiting;
    progress = 0;
  }
}

void Script_01_02_sparkle::light(float b) { materialSetColour(materialName, 1, b, b, b); }

void Script_01_02_sparkle::ON_TIME(int id) {
  KRO_TRACE(" Script_01_02_sparkle::ON_TIME");
  if (!timer.is(id)) return;
  const float dt = zone::FrameTimer::step();
  switch (hintState) {
    case kWaiting: {
      progress += dt * kWaitRate;
      if (progress < 1) return;
      // Reset before choosing, so a choice of 0 waits another full 5 s.
      progress = 0;
      const int choice = GetSparkle();
      if (choice > 0) {
        hintState = kFadeIn;
      } else if (choice < 0) {
        // A negative choice ends the hint: without the timer nothing here leaves kOff again.
        timer.stop(owner);
        hintState = kOff;
      }
      return;
    }
    case kFadeIn:
      progress += dt;
      if (progress >= 1) {
        // Sets the exact peak, since the last step can overshoot 1.
        light(peak);
        hintState = kHold;
        progress = 0;
      } else {
        // Linear: with a peak of 0.5, progress 0.5 gives 0.25.
        light(progress * peak);
      }
      return;
    case kHold:
      progress += dt;
      if (progress >= 1) {
        hintState = kFadeOut;
        progress = 0;
      }
      return;
    case kFadeOut:
      progress += dt;
      if (progress >= 1) {
        light(0);
        hintState = kWaiting;
        progress = 0;
      } else {
        light((1 - progress) * peak);
      }
      return;
    default:
      return;
  }
}

int Script_01_02_sparkle::GetSparkle() {
  KRO_TRACE(" Script_01_02_sparkle::GetSparkle");
  const sparkle::ChoiceInputs in{[](const char* name) { return getVarI(name); }, shown,
                                 [] { return cosmeticRandomValue(); }};
  // Passes the size of the array itself, which bounds what may be written into materialName.
  return sparkle::choose(in, materialName, sizeof materialName, peak);
}
