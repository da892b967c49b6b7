// Location 5's fixture: the voices and texts of its dialogs and comments (short generated
// tones, a text line each), and its effect sounds "05_01" to "05_16" that the sound player
// plays for the numbers 5001 to 5016.
#include <string>
#include <vector>

#include "Kit.h"
#include "LocRows.h"

namespace kit {
namespace loc {
namespace {

constexpr int kLoc = 5;

Part voices() {
  Part p = dialogVoicesPart(kLoc, {"The door phone again.", "Whose engine is that?", "Tea, and more tea.",
                                   "The box is locked.", "Mother will know.", "I should look around."});
  p.files = [voices = p.files](const std::string& folder) {
    voices(folder);
    for (int n = 1; n <= 16; ++n) writeToneOgg(folder + "/05_" + twoDigits(n) + ".ogg", 0.5, 520.0 + 15.0 * n, 0.3f);
  };
  return p;
}

const RegisterPart kVoices(kLoc, 140, &voices);

}  // namespace
}  // namespace loc
}  // namespace kit
