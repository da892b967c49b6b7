// Location 4's first chapter as a replay, written into the game folder as
// "loc4_chapter1.game.env": from where location 2's first ride leaves the story (step 40,
// room 01) the loading window's click and one on the watchman; the rest plays itself (the
// talk, the dialog of room 30, the watchman's walk, the hero's words and the ride of room 31
// back to location 1).
#include <string>
#include <vector>

#include "LocRows.h"
#include "Replays.h"

namespace kit {
namespace loc {
namespace {

using replay::Act;
using replay::Step;

const std::vector<Step> kChapter1 = {
    // The loader fades into the location and its loading window waits for a click.
    {1000, Act::Click, nullptr},
    {3000, Act::Click, "04_01_az_watchman"},
};

Part chapter1() {
  Part p;
  p.files = [](const std::string& folder) {
    writeReplay(folder, 4, "loc4_chapter1.game.env", kChapter1);
    // The same after the main menu's Continue with the profile of the chapter's first save
    // (its first task, which runs before any step of the player).
    writeReplay(folder, 4, "loc4_chapter1_continue.game.env", replay::afterContinue(kChapter1));
  };
  return p;
}

const RegisterPart kChapter1Part(4, 195, &chapter1);

}  // namespace
}  // namespace loc
}  // namespace kit
