// Location 4's fixture: the voices and texts of its dialogs and comments (short generated
// tones, a text line each), and the location sounds "04_NN" of rooms 01 to 10 that the kit's
// location sounds leave out.
#include <string>
#include <vector>

#include "Kit.h"
#include "LocRows.h"
#include "loc4/Lines.h"

namespace kit {
namespace loc {
namespace {

constexpr int kLoc = 4;

// The location sounds that the kit's own set has (LocationSounds.cpp).
bool kitSound(int n) { return n == 1 || n == 2 || n == 7; }

Part voices() {
  // The lines of the filming puzzle and of the scenes have their own texts and voices.
  std::vector<int> others;
  for (const auto* lines : {&filmingLines(), &sceneLines()})
    for (const Line& l : *lines) others.push_back(l.first);
  Part p = dialogVoicesPart(kLoc,
                            {"It is dark in here.", "Someone has cut the power.", "The watchman knows more.",
                             "These wires are a mess.", "Keep the camera on the mask.", "I should look around."},
                            others);
  p.files = [voices = p.files](const std::string& folder) {
    voices(folder);
    for (int s = 1; s <= 10; ++s)
      if (!kitSound(s)) writeToneOgg(folder + "/04_" + twoDigits(s) + ".ogg", 1.0, 220.0 + 20.0 * s, 0.3f);
  };
  return p;
}

const RegisterPart kVoices(kLoc, 190, &voices);

}  // namespace
}  // namespace loc
}  // namespace kit
