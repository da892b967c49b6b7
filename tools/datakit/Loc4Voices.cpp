// Location 4's fixture: the voices and texts of its dialogs and comments (short generated
// tones, a text line each), and the location sounds "04_NN" of rooms 01 to 10 that the kit's
// location sounds leave out.
#include <string>
#include <vector>

#include "Kit.h"
#include "LocRows.h"
#include "sc-hdr/tables/Dialogs.h"

namespace kit {
namespace loc {
namespace {

constexpr int kLoc = 4;
// The hero's comments that every location plays come with location 1's voices.
constexpr int kSharedCommentsLast = 10004;
// The location sounds that the kit's own set has (LocationSounds.cpp).
constexpr int kKitSounds[] = {1, 2, 7};

const char* const kLines[] = {"It is dark in here.",     "Someone has cut the power.",   "The watchman knows more.",
                              "These wires are a mess.", "Keep the camera on the mask.", "I should look around."};

bool ownVoice(int id) { return id > kSharedCommentsLast; }

bool kitSound(int n) {
  for (int k : kKitSounds)
    if (k == n) return true;
  return false;
}

Part voices() {
  Part p;
  size_t n = 0;
  for (const VoiceRange& r : dialogVoices(kLoc))
    for (int id = r.first; id <= r.last; ++id)
      if (ownVoice(id)) p.strings.push_back({id, kLines[n++ % (sizeof kLines / sizeof *kLines)]});
  p.files = [](const std::string& folder) {
    for (const VoiceRange& r : dialogVoices(kLoc))
      for (int id = r.first; id <= r.last; ++id)
        if (ownVoice(id)) writeVoiceWithLevels(folder + "/" + std::to_string(id) + ".ogg", 0.2, 330, 0.0);
    for (int s = 1; s <= 10; ++s)
      if (!kitSound(s)) writeToneOgg(folder + "/04_" + twoDigits(s) + ".ogg", 1.0, 220.0 + 20.0 * s, 0.3f);
  };
  return p;
}

const RegisterPart kVoices(kLoc, 190, &voices);

}  // namespace
}  // namespace loc
}  // namespace kit
