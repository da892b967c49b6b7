// The beginner's sparkle's choice of what to light (01_02_sparkle's GetSparkle), from what
// it reads: the story's step and the room (game variables), the candidates of
// kSparkleRooms that are shown, and a cosmetic random draw. It declares no script class:
// the sparkle script hands it its own look-ups.
#pragma once

#include <cstddef>
#include <functional>

namespace sparkle {

// The last story step at which the sparkles run.
constexpr int kLastStep = 4;

// What the choice reads: a game variable by name, whether a scene object is shown (never
// called with null) and a draw of the cosmetic random sequence.
struct ChoiceInputs {
  std::function<int(const char*)> var;
  std::function<bool(const char*)> shown;
  std::function<int()> draw;
};

// Writes `material` (`size` characters at most) and, in room 02, `peak` for the sparkle to
// light: its number (1 and up), 0 for none this time, -1 once the hint is over. Nothing is
// written when it answers 0 or -1.
int choose(const ChoiceInputs& in, char* material, std::size_t size, float& peak);

}  // namespace sparkle
