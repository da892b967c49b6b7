// The tables of location 1's room effects: the lamp's flicker phases and the beginner
// sparkles' candidates.
#pragma once

#include <cstddef>

// One phase of the lamp: how long it lasts and the brightness drawn in it, base − r / divisor
// with r = cosmeticRandomValue() modulo 100.
struct LampPhase {
  float seconds;
  float base;
  float divisor;
};

extern const LampPhase kLampPhases[];
extern const std::size_t kLampPhaseCount;

// One sparkle candidate: it counts while either object is shown (a reveal zone and the
// piece it hides share one sparkle); `also` may be null.
struct SparkleCandidate {
  const char* object;
  const char* also;
};

// The candidates of a room at a story step, in order; candidate i lights the material
// `format` with i + `offset` filled in.
struct SparkleRoom {
  int room;
  int progress;
  SparkleCandidate candidates[4];  // a null object ends the list
  const char* format;
  int offset;
};

extern const SparkleRoom kSparkleRooms[];
extern const std::size_t kSparkleRoomCount;

// Every sparkle material; all of them are dark when the hint starts.
extern const char* const kSparkleMaterials[];
extern const std::size_t kSparkleMaterialCount;

// A turning part of the scenery: the script, its object, the axis ('x', 'y' or 'z') and the
// turn at full speed.
struct TurningRow {
  const char* script;
  const char* object;
  char axis;
  float degreesPerSecond;
};

extern const TurningRow kTurningEffects[];
extern const std::size_t kTurningEffectCount;

// The row of a turning script's file; throws std::out_of_range for any other name.
const TurningRow& turningRow(const char* script);
