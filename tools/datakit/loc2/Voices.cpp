// Location 2's fixture: the voices and texts of its dialogs and comments (short generated
// tones, a text line each), and its effect sounds "02_NN" (the ones the kit's location
// sounds leave out).
#include <string>
#include <vector>

#include "Kit.h"
#include "LocRows.h"

namespace kit {
namespace loc {
namespace {

constexpr int kLoc = 2;
// The location's effects, "02_01" to "02_33" (the sound player caches that many), and those
// of them that the kit's own set has (LocationSounds.cpp).
constexpr int kEffects = 33;
bool kitSound(int n) { return n == 5 || n == 12 || (n >= 17 && n <= 20) || n == 29; }

Part voices() {
  Part p = dialogVoicesPart(
      kLoc, {"A crane, and no one to work it.", "That bird is watching me.", "The thorns are too thick.",
             "This gate will not move.", "Something glints over there.", "I should look around."});
  p.files = [voices = p.files](const std::string& folder) {
    voices(folder);
    for (int s = 1; s <= kEffects; ++s)
      if (!kitSound(s)) writeToneOgg(folder + "/02_" + twoDigits(s) + ".ogg", 0.5, 300.0 + 10.0 * s, 0.3f);
  };
  return p;
}

const RegisterPart kVoices(kLoc, 120, &voices);

}  // namespace
}  // namespace loc
}  // namespace kit
