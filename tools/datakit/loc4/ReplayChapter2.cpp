// Location 4's second chapter as a replay, written into the game folder as
// "loc4_chapter2.game.env" with its deal in "loc4_chapter2.deals": from where location 1's
// third chapter leaves the story (step 45, room 01, the cinema ticket of item 141 in hand)
// the ticket to the watchman, his dialog, the rival in room 02 and the generator's parts
// picked in the dark rooms 04 to 06 (five under the script, the helmet and the rug), the
// parts to the generator, the wires board of room 09 turned tile by tile as it was dealt,
// the rival again, the bats that the light shows in rooms 04 to 06, the bats to the rival,
// the filming of room 10 kept on the speaker from the screen's edges, the rival's last talk
// and the way from room 02 to the car of room 31, whose ride loads location 5. Each step
// waits long enough for the dialog, walk or fade before it to be over.
#include <deque>
#include <string>
#include <vector>

#include "Kit.h"
#include "LocRows.h"
#include "Replays.h"
#include "loc4/Filming.h"

namespace kit {
namespace loc {
namespace {

using replay::Act;
using replay::Step;

constexpr int kWireTiles = 57;

// The wires board's deal in this replay: each tile's quarter turns, tile 01 first, drawn by
// the board when the scenario opens it, from the play stream after everything the chapter
// drew before.
constexpr int kDealtWires[kWireTiles] = {0, 0, 0, 3, 3, 2, 0, 3, 2, 1, 3, 0, 2, 2, 0, 2, 1, 3, 1,
                                         0, 1, 2, 1, 2, 2, 1, 0, 1, 0, 0, 0, 1, 0, 1, 3, 3, 1, 1,
                                         1, 1, 2, 2, 1, 0, 1, 1, 3, 2, 3, 1, 3, 0, 0, 3, 0, 3, 3};

Step click(int wait, const char* object) { return {wait, Act::Click, object}; }
Step clickReady(int wait, int k, int ready) {
  return {wait, Act::Click, nullptr, replay::readyItemX(k, ready), replay::kReadyItemY};
}

// The ticket to the watchman, his dialog of room 30 and the hero's way to room 02; the
// rival's talk (room 29), after which the generator's parts are sought.
const std::vector<Step> kToTheParts = {
    // The loader fades into the location and its loading window waits for a click.
    click(1000, nullptr),
    clickReady(3000, 0, 1),
    click(500, "04_01_az_watchman"),
    click(30000, "04_02_az_rival"),
};

// The parts: rooms 04, 05 and 06 by the ways of room 02, each left by its exit; the covers
// slid aside before the parts under them.
const std::vector<Step> kTheParts = {
    click(25000, "04_02_way_04"),
    click(5000, "04_04_az_cond_01"),
    click(500, "04_04_az_cond_02"),
    click(500, "04_04_az_chip_01"),
    click(500, "04_04_az_scenario"),
    click(1500, "04_04_az_cond_03"),
    click(1000, "04_04_exit_02"),
    click(4000, "04_02_way_05"),
    click(5000, "04_05_az_cond_05"),
    click(500, "04_05_az_cond_06"),
    click(500, "04_05_az_helmet"),
    click(1500, "04_05_az_cond_04"),
    click(500, "04_05_az_rug"),
    click(1500, "04_05_az_chip_02"),
    click(500, "04_05_az_chip_03"),
    click(1000, "04_05_exit_02"),
    click(4000, "04_02_way_06"),
    click(5000, "04_06_az_cond_07"),
    click(500, "04_06_az_cond_08"),
    click(500, "04_06_az_chip_04"),
    click(500, "04_06_az_scenario"),
    click(1500, "04_06_az_chip_05"),
    click(1000, "04_06_exit_02"),
    // A part (the first of the two ready items) to the generator, which takes the view to
    // the wires board of room 09.
    clickReady(4000, 0, 2),
    click(500, "04_02_az_generator"),
};

// The wires board: every tile turned on to its home position, a quarter turn a click, each
// click once the turn before it is over.
void addWires(std::vector<Step>& steps) {
  static std::deque<std::string> names;  // the steps keep pointers into these
  int wait = 10000;                      // the walk to the generator and the fade into room 09
  for (int n = 0; n < kWireTiles; ++n) {
    names.push_back("04_09_wire_" + twoDigits(n + 1));
    for (int turns = (4 - kDealtWires[n]) % 4; turns > 0; --turns) {
      steps.push_back(click(wait, names.back().c_str()));
      wait = 350;
    }
  }
}

// The light is on: back in room 02 the rival's second talk (room 29) asks for the bats,
// which the light has shown in rooms 04 to 06; the bats (the one ready item) to the rival,
// his dialog and his walk, and the view goes to the filming of room 10.
const std::vector<Step> kTheBats = {
    click(8000, "04_02_az_rival"), click(25000, "04_02_way_04"),  click(5000, "04_04_az_bat_01"),
    click(500, "04_04_az_bat_02"), click(500, "04_04_az_bat_03"), click(500, "04_04_az_bat_04"),
    click(1000, "04_04_exit_02"),  click(4000, "04_02_way_05"),   click(5000, "04_05_az_bat_05"),
    click(1000, "04_05_exit_02"),  click(4000, "04_02_way_06"),   click(5000, "04_06_az_bat_06"),
    click(500, "04_06_az_bat_07"), click(500, "04_06_az_bat_08"), click(500, "04_06_az_bat_09"),
    click(1000, "04_06_exit_02"),  clickReady(4000, 0, 1),        click(500, "04_02_az_rival"),
};

// After the filming the view comes back to room 02 and the rival speaks (4009); his last
// talk (room 29), and the way to room 01 leads to the car of room 31 instead.
const std::vector<Step> kToTheRide = {
    click(15000, "04_02_az_rival"),
    click(25000, "04_02_az_to01"),
};

std::vector<Step> chapter2Steps() {
  std::vector<Step> steps = kToTheParts;
  steps.insert(steps.end(), kTheParts.begin(), kTheParts.end());
  addWires(steps);
  steps.insert(steps.end(), kTheBats.begin(), kTheBats.end());
  // The rival's dialog and walk, the fade into room 10 and the tip.
  const std::vector<Step> filming = filmingSteps(30000);
  steps.insert(steps.end(), filming.begin(), filming.end());
  steps.insert(steps.end(), kToTheRide.begin(), kToTheRide.end());
  return steps;
}

// The deal the replay was written for: the board's object, then its layout.
std::string deals() {
  std::string s = "04_09_base";
  for (int d : kDealtWires) s += " " + std::to_string(d);
  return s + "\n";
}

Part chapter2() {
  Part p;
  p.files = [](const std::string& folder) {
    writeReplay(folder, 4, "loc4_chapter2.game.env", chapter2Steps());
    // The same after the main menu's Continue with the profile of the chapter's first save
    // (its first task, which runs before any step of the player).
    writeReplay(folder, 4, "loc4_chapter2_continue.game.env", replay::afterContinue(chapter2Steps()));
    writeText(folder + "/loc4_chapter2.deals", deals());
  };
  return p;
}

const RegisterPart kChapter2Part(4, 196, &chapter2);

}  // namespace
}  // namespace loc
}  // namespace kit
