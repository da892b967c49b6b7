// Location 4's third chapter as a replay, written into the game folder as
// "loc4_chapter3.game.env": from story step 82 in room 02 (where location 2's last ride leaves
// the story) to the director, whose talk (room 27) asks for the bulbs; the way up from room 03,
// refused with empty hands, which asks for the ladder; the bulbs and the ladder's parts of rooms
// 05 to 07, the ladder put up and the lamps of room 08 lit with the bulbs; the director again,
// the toys of room 03, the director, the boxes of rooms 04 to 07, the director once more; the
// rest plays itself: the director's scene (rooms 27 and 28), the finale of room 25 with its
// credits, and the menus' return to the menu scene. Each step waits long enough for the walk,
// dialog or fade before it; a step names the object it clicks, which the location's placer
// finds where its room's camera shows it.
#include <string>
#include <vector>

#include "LocRows.h"
#include "Replays.h"

namespace kit {
namespace loc {
namespace {

using replay::Act;
using replay::Step;

constexpr int kLoc = 4;

// The way back from room 03 to room 02, beyond the world's ways.
std::vector<Row> chapter3Rows() { return {roomExit("04_03_exit_02", 3, 2)}; }

// The panel's ready items: the one of one, and the second of two.
const float kOnly = replay::readyItemX(0, 1), kSecondOfTwo = replay::readyItemX(1, 2);
constexpr float kPanelY = replay::kReadyItemY;

std::vector<Step> chapter3Steps() {
  return {
      // The loader fades into the location and its loading window waits for a click.
      {1000, Act::Click, nullptr},
      // The director: his talk (room 27, dialog 4024) asks for the bulbs.
      {3000, Act::Click, "04_02_az_director"},
      // Room 03: the way up refused with empty hands (comment 4025), which asks for the ladder.
      {20000, Act::Click, "04_02_az_to03"},
      {6000, Act::Click, "04_03_az_to08"},
      // Room 07: two parts of the ladder and four bulbs, two of them under the grave and the
      // film.
      {8000, Act::Click, "04_03_way_07"},
      {6000, Act::Click, "04_07_az_ladder_02"},
      {500, Act::Click, "04_07_az_ladder_03"},
      {500, Act::Click, "04_07_az_lamp_03"},
      {500, Act::Click, "04_07_az_grave"},
      {1500, Act::Click, "04_07_az_lamp_04"},
      {500, Act::Click, "04_07_az_film2"},
      {1500, Act::Click, "04_07_az_lamp_05"},
      {500, Act::Click, "04_07_az_lamp_06"},
      {1000, Act::Click, "04_07_exit_03"},
      {4000, Act::Click, "04_03_exit_02"},
      // Room 06: the ladder's last part and a bulb; room 05: the last bulb.
      {4000, Act::Click, "04_02_way_06"},
      {6000, Act::Click, "04_06_az_ladder_01"},
      {500, Act::Click, "04_06_az_lamp_02"},
      {1000, Act::Click, "04_06_exit_02"},
      {4000, Act::Click, "04_02_way_05"},
      {6000, Act::Click, "04_05_az_lamp_01"},
      {1000, Act::Click, "04_05_exit_02"},
      // The ladder (the second of the two ready items, after the bulbs) up from room 03 to
      // room 08, and the bulbs (the one ready item left) into its lamps.
      {4000, Act::Click, "04_02_az_to03"},
      {6000, Act::Click, nullptr, kSecondOfTwo, kPanelY},
      {500, Act::Click, "04_03_az_to08"},
      {8000, Act::Click, nullptr, kOnly, kPanelY},
      {500, Act::Click, "04_08_az_lamps"},
      // Back to the director: his talk (dialog 4026) asks for the toys of room 03.
      {3000, Act::Click, "04_08_exit_03"},
      {4000, Act::Click, "04_03_exit_02"},
      {4000, Act::Click, "04_02_az_director"},
      {20000, Act::Click, "04_02_az_to03"},
      {6000, Act::Click, "04_03_az_toy_01"},
      {500, Act::Click, "04_03_az_toy_02"},
      {500, Act::Click, "04_03_az_toy_03"},
      {500, Act::Click, "04_03_az_toy_04"},
      {500, Act::Click, "04_03_az_toy_05"},
      {500, Act::Click, "04_03_az_toy_06"},
      {500, Act::Click, "04_03_az_toy_07"},
      {500, Act::Click, "04_03_az_toy_08"},
      {500, Act::Click, "04_03_az_toy_09"},
      {1000, Act::Click, "04_03_exit_02"},
      // The toys found, the director's talk (dialog 4042) asks for the boxes of rooms 04 to 07.
      {4000, Act::Click, "04_02_az_director"},
      {20000, Act::Click, "04_02_way_04"},
      {6000, Act::Click, "04_04_az_cb_01"},
      {500, Act::Click, "04_04_az_cb_02"},
      {500, Act::Click, "04_04_az_cb_03"},
      {1000, Act::Click, "04_04_exit_02"},
      {4000, Act::Click, "04_02_way_05"},
      {6000, Act::Click, "04_05_az_cb_04"},
      {1000, Act::Click, "04_05_exit_02"},
      {4000, Act::Click, "04_02_way_06"},
      {6000, Act::Click, "04_06_az_cb_05"},
      {500, Act::Click, "04_06_az_cb_06"},
      {500, Act::Click, "04_06_az_cb_07"},
      {1000, Act::Click, "04_06_exit_02"},
      {4000, Act::Click, "04_02_az_to03"},
      {6000, Act::Click, "04_03_way_07"},
      {6000, Act::Click, "04_07_az_film1"},
      {1500, Act::Click, "04_07_az_cb_08"},
      {500, Act::Click, "04_07_az_cb_09"},
      {500, Act::Click, "04_07_az_cb_10"},
      {1000, Act::Click, "04_07_exit_03"},
      {4000, Act::Click, "04_03_exit_02"},
      // The boxes (the one ready item) to the director: the rest plays itself.
      {4000, Act::Click, nullptr, kOnly, kPanelY},
      {500, Act::Click, "04_02_az_director"},
  };
}

Part chapter3() {
  Part p;
  p.rows = chapter3Rows();
  p.files = [](const std::string& folder) {
    writeReplay(folder, kLoc, "loc4_chapter3.game.env", chapter3Steps());
    // The same after the main menu's Continue with the profile of the chapter's first save
    // (its first task, which runs before any step of the player).
    writeReplay(folder, kLoc, "loc4_chapter3_continue.game.env", replay::afterContinue(chapter3Steps()));
  };
  return p;
}

const RegisterPart kChapter3Part(kLoc, 900, &chapter3);

}  // namespace
}  // namespace loc
}  // namespace kit
