// Location 2's fixture: the voices and texts of its dialogs and comments (short generated
// tones, a text line each), and its effect sounds "02_NN" (the ones the kit's location
// sounds leave out).
#include <cstdio>
#include <string>
#include <vector>

#include "Kit.h"
#include "LocRows.h"
#include "sc-hdr/tables/Dialogs.h"

namespace kit {
namespace loc {
namespace {

constexpr int kLoc = 2;
// The hero's comments that every location plays come with location 1's voices.
constexpr int kSharedCommentsLast = 10004;

const char* const kLines[] = {"A crane, and no one to work it.", "That bird is watching me.",
                              "The thorns are too thick.",       "This gate will not move.",
                              "Something glints over there.",    "I should look around."};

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
        if (ownVoice(id)) writeVoiceWithLevels(folder + "/" + std::to_string(id) + ".ogg", 0.2, 330, 0.0);
  };
  return p;
}

const RegisterPart kVoices(kLoc, 120, &voices);

}  // namespace
}  // namespace loc
}  // namespace kit
