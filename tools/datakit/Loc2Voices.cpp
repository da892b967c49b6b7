// Location 2's fixture: the voices and texts of its dialogs and comments (short generated
// tones, a text line each).
#include "LocRows.h"

namespace kit {
namespace loc {
namespace {

Part voices() {
  return dialogVoicesPart(2,
                          {"A crane, and no one to work it.", "That bird is watching me.", "The thorns are too thick.",
                           "This gate will not move.", "Something glints over there.", "I should look around."});
}

const RegisterPart kVoices(2, 120, &voices);

}  // namespace
}  // namespace loc
}  // namespace kit
