// Location 5's chapter as a replay, written into the game folder as "loc5_chapter1.game.env":
// from the start where location 4's second ride leaves the story (step 60, room 01) through
// the story of "main" (the door phone, the shop of room 02 and room 03 behind the box, the
// psychologist of room 04 with the cards, the tea, the engines and the pills of rooms 05 to
// 07 and the boards of rooms 12 and 13) and then of "main_mom" (the mother of room 08 with the
// fans, the grating, the screws and the disks of rooms 09 to 11, the signs board of room 14
// and the coffee), to the ride of room 20. Each step waits long enough for the dialog, scene
// or fade before it to be over; a step names the object it clicks, which the location's
// placer finds where its room's camera shows it.
#include <algorithm>
#include <cmath>
#include <deque>
#include <string>
#include <vector>

#include "Kit.h"
#include "LocRows.h"
#include "Replays.h"
#include "loc5/Signs.h"
#include "loc5/SignsDeal.h"
#include "sc-hdr/tables/Pills.h"

namespace kit {
namespace loc {
namespace {

using replay::Act;
using replay::Step;

// A click on ready item `k` of `ready` on the panel.
Step item(int wait, int k, int ready) {
  return {wait, Act::Click, nullptr, replay::readyItemX(k, ready), replay::kReadyItemY};
}

// The door phone rings twice; the books of rooms 02 and 03, the key and the coins; the coins
// to the counter, the books to the door; the psychologist's first words and the cards of
// rooms 05 to 07, which go to her and open the memory board of room 12.
const std::vector<Step> kToTheMemory = {
    // The loader fades into the location and its loading window waits for a click.
    {1000, Act::Click, nullptr},
    // The door of room 01: the door phone of room 15 (its four seconds), its words, the walk
    // back and the hero's words.
    {3000, Act::Click, "05_01_az_to04"},
    // The box without the key (the comment that shows the key's task).
    {30000, Act::Click, "05_01_az_to03"},
    // The shop: the advertisement, its words and the books' task.
    {4000, Act::Click, "05_01_way_02"},
    {5000, Act::Click, "05_02_az_adv"},
    {8000, Act::Click, "05_02_az_key"},
    // The counter's book before the coins (the comment that shows the coins' task).
    {1000, Act::Click, "05_02_az_psybook"},
    {4000, Act::Click, "05_02_az_book1"},
    {1500, Act::Click, "05_02_az_psybook_01"},
    {500, Act::Click, "05_02_az_psybook_02"},
    {500, Act::Click, "05_02_az_book2"},
    {1500, Act::Click, "05_02_az_psybook_03"},
    {500, Act::Click, "05_02_az_psybook_04"},
    {1000, Act::Click, "05_02_exit_01"},
    // The key (the only ready item) on the box, and through it into room 03: two books (one
    // in the envelope) and the six coins.
    item(4000, 0, 1),
    {500, Act::Click, "05_01_az_to03"},
    {6000, Act::Click, "05_03_az_psybook_05"},
    {500, Act::Click, "05_03_az_envelope"},
    {1500, Act::Click, "05_03_az_psybook_06"},
    {500, Act::Click, "05_03_az_coin_01"},
    {500, Act::Click, "05_03_az_coin_02"},
    {500, Act::Click, "05_03_az_coin_03"},
    {500, Act::Click, "05_03_az_coin_04"},
    {500, Act::Click, "05_03_az_coin_05"},
    {500, Act::Click, "05_03_az_coin_06"},
    {1000, Act::Click, "05_03_exit_01"},
    // The coins (the second of the two ready items, the books' task shown first) to the
    // counter: they fly.
    {4000, Act::Click, "05_01_way_02"},
    item(5000, 1, 2),
    {500, Act::Click, "05_02_az_prilavok"},
    {4000, Act::Click, "05_02_exit_01"},
    // The books to the door: the door phone again, its words, and the way into room 04, where
    // the psychologist speaks.
    item(4000, 0, 1),
    {500, Act::Click, "05_01_az_to04"},
    // Rooms 05 to 07: the cards, two behind shelves.
    {40000, Act::Click, "05_04_way_05"},
    {5000, Act::Click, "05_05_az_card_01"},
    {500, Act::Click, "05_05_az_card_02"},
    {500, Act::Click, "05_05_az_shelf"},
    {1500, Act::Click, "05_05_az_card_03"},
    {500, Act::Click, "05_05_az_card_04"},
    {1000, Act::Click, "05_05_exit_04"},
    {4000, Act::Click, "05_04_way_06"},
    {5000, Act::Click, "05_06_az_card_05"},
    {500, Act::Click, "05_06_az_shelf"},
    {1500, Act::Click, "05_06_az_card_06"},
    {1000, Act::Click, "05_06_exit_04"},
    {4000, Act::Click, "05_04_way_07"},
    {5000, Act::Click, "05_07_az_card_07"},
    {500, Act::Click, "05_07_az_card_08"},
    {1000, Act::Click, "05_07_exit_04"},
    // The cards to the psychologist, who opens the memory board.
    item(4000, 0, 1),
    {500, Act::Click, "05_04_az_psych"},
};

// The memory board's large cards in this replay, a round a card (picture 0-8), drawn from
// the play stream as the board deals them; the tenth comes up as the board closes.
const std::vector<int> kDealtCards = {6, 8, 7, 3, 2, 8, 0, 2, 7, 0};

// The memory board: the large card sent away by a click, the small card of its picture
// clicked; nine rounds. The first round waits for the fade into room 12, the board's start
// and each introduction line to be over, so that each click is the player's.
void addMemory(std::vector<Step>& steps) {
  static std::deque<std::string> names;  // the steps keep pointers into these
  const int rounds = std::min<int>(9, static_cast<int>(kDealtCards.size()));
  if (rounds == 0) steps.push_back({20000, Act::Click, nullptr, 0.5f, 0.3f});
  for (int r = 0; r < rounds; ++r) {
    steps.push_back({r == 0 ? 12000 : 1500, Act::Click, nullptr, 0.5f, 0.3f});
    names.push_back("05_12_az_card" + std::to_string(kDealtCards[r] + 1) + "s");
    steps.push_back({r == 0 ? 6000 : 1500, Act::Click, names.back().c_str()});
  }
}

// After the board: the psychologist's words (room 16); the tea of rooms 05 to 07, a bag in
// the box and another in the tea box, to her; her words, the engine room 31 and her words
// again; the five engines of rooms 04 to 06 started, and her words; the table, which opens
// the pills board of room 13.
const std::vector<Step> kToThePills = {
    {16000, Act::Click, "05_04_way_05"},
    {5000, Act::Click, "05_05_az_tea_01"},
    {500, Act::Click, "05_05_az_box"},
    {1500, Act::Click, "05_05_az_tea_02"},
    {500, Act::Click, "05_05_az_tea_03"},
    {1000, Act::Click, "05_05_exit_04"},
    {4000, Act::Click, "05_04_way_06"},
    {5000, Act::Click, "05_06_az_tea_04"},
    {500, Act::Click, "05_06_az_tea_05"},
    {500, Act::Click, "05_06_az_tea_06"},
    {500, Act::Click, "05_06_az_teabox"},
    {1500, Act::Click, "05_06_az_tea_07"},
    {500, Act::Click, "05_06_az_tea_08"},
    {1000, Act::Click, "05_06_exit_04"},
    {4000, Act::Click, "05_04_way_07"},
    {5000, Act::Click, "05_07_az_tea_09"},
    {500, Act::Click, "05_07_az_tea_10"},
    {1000, Act::Click, "05_07_exit_04"},
    item(4000, 0, 1),
    {500, Act::Click, "05_04_az_psych"},
    // Her words, room 31, her words again; then the engines.
    {40000, Act::Click, "05_04_az_engine_01"},
    {2000, Act::Click, "05_04_way_05"},
    {5000, Act::Click, "05_05_az_engine_01"},
    {500, Act::Click, "05_05_az_engine_02"},
    {500, Act::Click, "05_05_az_engine_03"},
    {1000, Act::Click, "05_05_exit_04"},
    {4000, Act::Click, "05_04_way_06"},
    {5000, Act::Click, "05_06_az_engine_01"},
    {1000, Act::Click, "05_06_exit_04"},
    {4000, Act::Click, "05_04_az_psych"},
    {20000, Act::Click, "05_04_az_table"},
};

// The pills board's deal in this replay: each pill's place, pill 1 first; and the pill
// clicked for each cup (from 0), the first on the table of the kind the cup asks for.
const std::vector<int> kDealtPillPlaces = {6, 16, 13, 14, 4, 3, 12, 5, 0, 11, 8, 19, 7, 18, 9, 15, 1, 10, 2, 17};
const std::vector<int> kPillClicks = {0, 12, 4, 1, 13, 5, 16, 2, 17, 6, 7, 18, 8, 9, 3, 19, 10, 11, 14, 15};
// The kinds the cups ask for, one a pill.
const std::vector<int> kDealtPillKinds = {0, 3, 1, 0, 3, 1, 4, 0, 4, 1, 1, 4, 2, 2, 0, 4, 2, 2, 3, 3};

void addPills(std::vector<Step>& steps) {
  static std::deque<std::string> names;  // the steps keep pointers into these
  int wait = 8000;                       // the walk to the table, the fade into room 13 and the first cup
  for (size_t c = 0; c < kPillClicks.size() && !kDealtPillPlaces.empty(); ++c) {
    const int pill = kPillClicks[c];
    const PillPlace& at = kPillPlaces[kDealtPillPlaces[static_cast<size_t>(pill)]];
    names.push_back("05_13_pill_" + twoDigits(pill + 1));
    float x = 0, y = 0;
    boardView(13, at.x, at.z, x, y);
    steps.push_back(
        {wait, Act::Click, names.back().c_str(), std::round(x * 100) / 100, std::round(y * 100) / 100, true});
    wait = 1500;  // the pill's flight, the cup's sinking and the next cup's rise
  }
}

// After the pills: the pills to the psychologist (the only ready item) and her last words;
// the way back to room 01 and on to room 08, where the mother speaks. The grating of room 08,
// the fans, screws and screwdriver of rooms 09 to 11; at the grating machine of room 10 the
// fans, the grating and the screws (the four ready items shown in that order, the
// screwdriver kept); the mother's words; the disks of rooms 09 to 11 (three under the recipe,
// the cup and the frame) to the computer, which opens the signs board of room 14.
const std::vector<Step> kToTheSigns = {
    item(12000, 0, 1),
    {500, Act::Click, "05_04_az_psych"},
    {25000, Act::Click, "05_04_az_to01"},
    {5000, Act::Click, "05_01_az_to08"},
    {15000, Act::Click, "05_08_az_mom"},
    {25000, Act::Click, "05_08_az_grating"},
    {1500, Act::Click, "05_08_way_09"},
    {5000, Act::Click, "05_09_az_fan_01"},
    {500, Act::Click, "05_09_az_fan_02"},
    {500, Act::Click, "05_09_az_screw_01"},
    {500, Act::Click, "05_09_az_screw_02"},
    {1000, Act::Click, "05_09_exit_08"},
    {4000, Act::Click, "05_08_way_11"},
    {5000, Act::Click, "05_11_az_fan_03"},
    {500, Act::Click, "05_11_az_scrdr"},
    {500, Act::Click, "05_11_az_screw_03"},
    {500, Act::Click, "05_11_az_paper"},
    {1500, Act::Click, "05_11_az_screw_04"},
    {1000, Act::Click, "05_11_exit_08"},
    {4000, Act::Click, "05_08_way_10"},
    {5000, Act::Click, "05_10_az_fan_04"},
    {500, Act::Click, "05_10_az_fan_05"},
    {500, Act::Click, "05_10_az_fan_06"},
    // The fans fly into the panel first.
    item(5000, 0, 4),
    {500, Act::Click, "05_10_az_grating"},
    item(2000, 0, 3),
    {500, Act::Click, "05_10_az_grating"},
    item(2000, 1, 2),
    {500, Act::Click, "05_10_az_grating"},
    {3000, Act::Click, "05_10_exit_08"},
    {4000, Act::Click, "05_08_az_mom"},
    {25000, Act::Click, "05_08_way_09"},
    {5000, Act::Click, "05_09_az_reciepe"},
    {1500, Act::Click, "05_09_az_disk_01"},
    {500, Act::Click, "05_09_az_disk_02"},
    {500, Act::Click, "05_09_az_cup"},
    {1500, Act::Click, "05_09_az_disk_03"},
    {1000, Act::Click, "05_09_exit_08"},
    {4000, Act::Click, "05_08_way_11"},
    {5000, Act::Click, "05_11_az_disk_04"},
    {1000, Act::Click, "05_11_exit_08"},
    {4000, Act::Click, "05_08_way_10"},
    {5000, Act::Click, "05_10_az_frame"},
    {1500, Act::Click, "05_10_az_disk_05"},
    {500, Act::Click, "05_10_az_disk_06"},
    {500, Act::Click, "05_10_az_disk_07"},
    {1000, Act::Click, "05_10_exit_08"},
    item(4000, 0, 1),
    {500, Act::Click, "05_08_az_comp"},
};

// After the signs board: the mother's words; the coffee and the sugar of room 09 and the
// coffee pot of room 10 to her (the first of the three ready items); her last words, and the
// ride of room 20 plays itself.
const std::vector<Step> kToTheRide = {
    {25000, Act::Click, "05_08_way_09"}, {5000, Act::Click, "05_09_az_coffe"},
    {500, Act::Click, "05_09_az_sugar"}, {1000, Act::Click, "05_09_exit_08"},
    {4000, Act::Click, "05_08_way_10"},  {5000, Act::Click, "05_10_az_coffee"},
    {1000, Act::Click, "05_10_exit_08"}, item(4000, 0, 3),
    {500, Act::Click, "05_08_az_mom"},
};

// The chapter's steps. A board whose deal is not written yet ends them with a wait on it: the
// chapter's test run with KRO_LOC5_DISCOVER set then tells that board's deal, drawn from the
// play stream as the board would draw it, for the rows above.
std::vector<Step> chapterSteps() {
  std::vector<Step> steps = kToTheMemory;
  addMemory(steps);
  if (kDealtCards.empty()) return steps;
  steps.insert(steps.end(), kToThePills.begin(), kToThePills.end());
  addPills(steps);
  if (kPillClicks.empty()) {
    steps.push_back({20000, Act::Click, nullptr, 0.5f, 0.3f});
    return steps;
  }
  steps.insert(steps.end(), kToTheSigns.begin(), kToTheSigns.end());
  const std::vector<Step> signs = signsSteps(8000);  // the walk to the computer and the fade
  steps.insert(steps.end(), signs.begin(), signs.end());
  steps.insert(steps.end(), kToTheRide.begin(), kToTheRide.end());
  return steps;
}

// The deals the replay was written for, a board a line: its object, then the layout.
std::string deals() {
  std::string s = "05_14_base";
  for (const signs_deal::DealtStrip& d : signs_deal::kStrips)
    for (int v : {d.first, d.size, static_cast<int>(d.x), static_cast<int>(d.z)}) s += " " + std::to_string(v);
  auto line = [&s](const char* board, const std::vector<int>& deal) {
    if (deal.empty()) return;
    s += std::string("\n") + board;
    for (int v : deal) s += " " + std::to_string(v);
  };
  line("05_12_base", kDealtCards);
  line("05_13_base", kDealtPillPlaces);
  line("05_13_kinds", kDealtPillKinds);
  return s + "\n";
}

Part chapter() {
  Part p;
  p.files = [](const std::string& folder) {
    const std::vector<Row> rows = rowsOf(registeredParts(5));
    const replay::Placer place = roomPlacer(5, rows);
    writeText(folder + "/loc5_chapter1.game.env", replay::gameEnv(chapterSteps(), place));
    writeText(folder + "/loc5_chapter1.deals", deals());
    // The same after the main menu's Continue with the profile of the chapter's first save
    // (its first task, which runs before any step of the player).
    writeText(folder + "/loc5_continue.game.env", replay::gameEnv(replay::afterContinue(chapterSteps()), place));
  };
  return p;
}

const RegisterPart kChapterPart(5, 900, &chapter);

}  // namespace
}  // namespace loc
}  // namespace kit
