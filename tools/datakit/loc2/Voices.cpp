// Location 2's fixture: the voices and texts of its dialogs and comments (short generated
// tones, a text line each), and its effect sounds "02_NN" (the ones the kit's location
// sounds leave out).
#include <string>
#include <vector>

#include "LocRows.h"

namespace kit {
namespace loc {
namespace {

constexpr int kLoc = 2;
Part voices() {
  return dialogVoicesPart(kLoc,
                          {"A crane, and no one to work it.", "That bird is watching me.", "The thorns are too thick.",
                           "This gate will not move.", "Something glints over there.", "I should look around."});
}

const RegisterPart kVoices(kLoc, 120, &voices);

}  // namespace
}  // namespace loc
}  // namespace kit
