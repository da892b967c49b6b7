// Location 5's fixture: the voices and texts of its dialogs and comments (short generated
// tones, a text line each), and its effect sounds "05_01" to "05_16" that the sound player
// plays for the numbers 5001 to 5016.
#include <string>
#include <vector>

#include "Kit.h"
#include "LocRows.h"
#include "sc-hdr/tables/Dialogs.h"

namespace kit {
namespace loc {
namespace {

constexpr int kLoc = 5;
// The hero's comments that every location plays come with location 1's voices.
constexpr int kSharedCommentsLast = 10004;

const char* const kLines[] = {"The door phone again.", "Whose engine is that?", "Tea, and more tea.",
                              "The box is locked.",    "Mother will know.",     "I should look around."};

bool ownVoice(int id) { return id > kSharedCommentsLast; }

Part voices() {
  Part p;
  size_t n = 0;
  for (const VoiceRange& r : dialogVoices(kLoc))
    for (int id = r.first; id <= r.last; ++id)
      if (ownVoice(id)) p.strings.push_back({id, kLines[n++ % (sizeof kLines / sizeof *kLines)]});
  p.files = [](const std::string& folder) {
    for (const VoiceRange& r : dialogVoices(kLoc))
      for (int id = r.first; id <= r.last; ++id)
        if (ownVoice(id)) writeVoiceWithLevels(folder + "/" + std::to_string(id) + ".ogg", 0.2, 360, 0.0);
    for (int n = 1; n <= 16; ++n) writeToneOgg(folder + "/05_" + twoDigits(n) + ".ogg", 0.5, 520.0 + 15.0 * n, 0.3f);
  };
  return p;
}

const RegisterPart kVoices(kLoc, 140, &voices);

}  // namespace
}  // namespace loc
}  // namespace kit
