// Location 2's first chapter as a replay, written into the game folder as
// "loc2_chapter1.game.env": from the start where location 1 leaves the story (step 25, room
// 01) on through the crane, the raven and the search for the gears and the beads in rooms 02
// to 04. Each step waits long enough for the dialog, scene or fade before it to be over; a
// step names the object it clicks, which the location's placer finds where its room's camera
// shows it.
#include <algorithm>
#include <cmath>
#include <deque>
#include <string>
#include <vector>

#include "Kit.h"
#include "LocRows.h"
#include "Replays.h"
#include "sc-hdr/tables/Gears.h"
#include "sc-hdr/tables/Jigsaw.h"
#include "sc-hdr/tables/PegTracks.h"

namespace kit {
namespace loc {
namespace {

using replay::Act;
using replay::Step;

// Up to the gears board.
const std::vector<Step> kToTheGears = {
    // The loader fades into the location and its loading window waits for a click.
    {1000, Act::Click, nullptr},
    // The crane, and the hero's words on it.
    {3000, Act::Click, "02_01_az_crane"},
    // The raven: it wakes in room 28 and settles; the hero's words on it.
    {12000, Act::Click, "02_01_az_raven"},
    // Room 02: two gears and four beads.
    {20000, Act::Click, "02_01_az_to02"},
    {5000, Act::Click, "02_02_az_gear_01"},
    {500, Act::Click, "02_02_az_gear_02"},
    {500, Act::Click, "02_02_az_leaf"},
    {1500, Act::Click, "02_02_az_busina_01"},
    {500, Act::Click, "02_02_az_busina_02"},
    {500, Act::Click, "02_02_az_busina_03"},
    {500, Act::Click, "02_02_az_busina_04"},
    {1000, Act::Click, "02_02_exit_01"},
    // Room 04: two gears, three beads and the cutter.
    {4000, Act::Click, "02_01_az_to04"},
    {5000, Act::Click, "02_04_az_gear_05"},
    {500, Act::Click, "02_04_az_gear_06"},
    {500, Act::Click, "02_04_az_busina_08"},
    {500, Act::Click, "02_04_az_leaf"},
    {1500, Act::Click, "02_04_az_busina_09"},
    {500, Act::Click, "02_04_az_busina_10"},
    {500, Act::Click, "02_04_az_cutter"},
    {1000, Act::Click, "02_04_exit_01"},
    // The cutter (the only ready item: the tasks of the gears and the beads wait above) on
    // the thorns, and through them into room 03: two gears and three beads.
    {4000, Act::Click, nullptr, replay::readyItemX(0, 1), replay::kReadyItemY},
    {500, Act::Click, "02_01_az_to03"},
    {6000, Act::Click, "02_03_az_gear_03"},
    {500, Act::Click, "02_03_az_gear_04"},
    {500, Act::Click, "02_03_az_burr"},
    {1500, Act::Click, "02_03_az_busina_05"},
    {500, Act::Click, "02_03_az_busina_06"},
    {500, Act::Click, "02_03_az_busina_07"},
    {1000, Act::Click, "02_03_exit_01"},
    // The beads (ready now) to the raven: it flies off in room 28 and the gear
    // falls into room 01.
    {4000, Act::Click, nullptr, replay::readyItemX(0, 1), replay::kReadyItemY},
    {500, Act::Click, "02_01_az_raven"},
    // The gears, ready with the one that fell, to the crane, which takes the view to the
    // gears board of room 11.
    {20000, Act::Click, nullptr, replay::readyItemX(0, 1), replay::kReadyItemY},
    {500, Act::Click, "02_01_az_crane"},
};

// Back from the gears board: the can, emptied into the barrel, and the can from the barrel
// to the crane, which takes the view to the jigsaw of room 13.
const std::vector<Step> kToTheJigsaw = {
    {9000, Act::Click, "02_01_az_can"},   {2000, Act::Click, nullptr, replay::readyItemX(0, 1), replay::kReadyItemY},
    {500, Act::Click, "02_01_az_barrel"}, {2000, Act::Click, nullptr, replay::readyItemX(0, 1), replay::kReadyItemY},
    {500, Act::Click, "02_01_az_crane"},
};

using replay::addDrag;
using replay::Place;
using replay::rounded;

// The gears board: each gear onto its own peg, the front gears first (each one's middle
// lies on the gears behind it).
void addGears(std::vector<Step>& steps, const replay::Placer& place) {
  static std::deque<std::string> names;  // the steps keep pointers into these
  int wait = 8000;                       // the crane's walk and the fade into room 11
  for (int k = kGearCount - 1; k >= 0; --k) {
    names.push_back("02_11_gear" + twoDigits(k + 1));
    float x = 0, y = 0;
    place(names.back(), x, y);
    addDrag(steps, wait, names.back().c_str(), rounded(x, y), kGears[k].x, kGears[k].z, kGearPegs[k].x, kGearPegs[k].z);
    wait = 600;
  }
}

// The jigsaw's deal in this replay: the side place (kJigsawSidePlaces' order) of each part,
// part 1 first. The location's creation shuffles the places with the play stream's first
// numbers, the same at any frame length.
constexpr int kDealtJigsaw[kJigsawParts] = {1, 3, 7, 4, 0, 8, 2, 6, 5};

// Where room `room`'s camera shows the point (bx, bz) of the room's board, on the grid of
// hundredths.
Place onBoard(int room, float bx, float bz) {
  float x = 0, y = 0;
  boardView(pixelBoardPose(room), room, bx, bz, x, y);
  return rounded(x, y);
}

// The jigsaw: each part from its dealt side place into its own cell, once the fade into
// room 13 is over.
void addJigsaw(std::vector<Step>& steps) {
  static std::deque<std::string> names;  // the steps keep pointers into these
  int wait = 8000;
  for (int k = 0; k < kJigsawParts; ++k) {
    names.push_back("02_13_part_" + twoDigits(k + 1));
    const JigsawPlaceRow& side = kJigsawSidePlaces[kDealtJigsaw[k]];
    addDrag(steps, wait, names.back().c_str(), onBoard(13, side.x, side.z), side.x, side.z, kJigsawCellX[k % 3],
            kJigsawCellZ[k / 3]);
    wait = 800;  // the glide into the cell
  }
}

// After the jigsaw the crane lifts its arm and the hero speaks; then the leg from room 01 on
// the crane, and the gate, which the working crane opens: the crane's close-up (room 31).
// Back in room 01 the device, the hero's words on it and his walk to the rope board of room
// 12.
const std::vector<Step> kToThePegs = {
    {12000, Act::Click, "02_01_az_leg"},  {2000, Act::Click, nullptr, replay::readyItemX(0, 1), replay::kReadyItemY},
    {500, Act::Click, "02_01_az_crane"},  {3000, Act::Click, "02_01_az_to05"},
    {14000, Act::Click, "02_01_az_dev1"},
};

// The pegs board's deal in this replay: each peg's place on its track in hundredths, peg 1
// first, drawn by the location's creation after the jigsaw's.
constexpr int kDealtPegs[kPegCount] = {92, 80, 44, 83, 83, 14, 40, 87};

struct PegPoint {
  float x, z;
};
PegPoint pegAt(int j) {
  const PegTrackRow& t = kPegTracks[j];
  const float f = static_cast<float>(kDealtPegs[j]) / 100;
  return {t.x1 + f * (t.x2 - t.x1), t.z1 + f * (t.z2 - t.z1)};
}
float pegDistance(int a, int b) {
  const PegPoint p = pegAt(a), q = pegAt(b);
  return std::hypot(p.x - q.x, p.z - q.z);
}

// The shortest lacing that the board measures (it starts on one of the first five pegs and
// is not the pegs' own order), which its rope reaches.
std::vector<int> shortestLacing() {
  std::vector<int> order = {0, 1, 2, 3, 4, 5, 6, 7}, best;
  float shortest = 1e9f;
  while (std::next_permutation(order.begin(), order.end())) {
    if (order[0] > 4) continue;
    float length = 0;
    for (int i = 0; i + 1 < kPegCount; ++i) length += pegDistance(order[i], order[i + 1]);
    if (length < shortest) shortest = length, best = order;
  }
  return best;
}

// The rope laced peg after peg: pressed on a peg, carried onto the next (the pointer rests on
// it so that it has told the board it is under the pointer) and let go there.
void addPegs(std::vector<Step>& steps) {
  static std::deque<std::string> names;  // the steps keep pointers into these
  const std::vector<int> lacing = shortestLacing();
  int wait = 10000;  // the device's words, the walk and the fade into room 12
  for (int i = 0; i + 1 < kPegCount; ++i) {
    const int from = lacing[i], to = lacing[i + 1];
    names.push_back("02_12_pipka_" + twoDigits(from + 1));
    const char* a = names.back().c_str();
    names.push_back("02_12_pipka_" + twoDigits(to + 1));
    const char* b = names.back().c_str();
    const Place pa = onBoard(12, pegAt(from).x, pegAt(from).z), pb = onBoard(12, pegAt(to).x, pegAt(to).z);
    steps.push_back({wait, Act::Move, a, pa.x, pa.y, true});
    steps.push_back({300, Act::Press, a, pa.x, pa.y, true});
    steps.push_back({300, Act::Move, b, pb.x, pb.y, true});
    steps.push_back({300, Act::Release, b, pb.x, pb.y, true});
    wait = 300;
  }
}

// The pegs swing, the view goes back to room 01 and the gate opens. Through it to room 05,
// on to room 09 and the bride behind her door, whose talk is a dialog of room 26; then room
// 06 and the father, whose talk (room 27) shows the potion's ingredients. Room 08 first: the
// crowbar, a wing, two flowers, two roots, the bottle under the book, the bottle by the
// clip and, the clip slid aside, the flower behind it; the crowbar on the chest of room 09,
// and room 10 above it; room 07 last: the helmet, three flowers, a bottle, two roots and two
// wings.
const std::vector<Step> kTheIngredients = {
    {12000, Act::Click, "02_01_az_to05"},
    {4000, Act::Click, "02_05_az_to09"},
    {5000, Act::Click, "02_09_az_door1"},
    {16000, Act::Click, "02_09_exit_05"},
    {4000, Act::Click, "02_05_az_to06"},
    {5000, Act::Click, "02_06_az_dad"},
    {14000, Act::Click, "02_06_way_08"},
    {5000, Act::Click, "02_08_az_crownbar"},
    {500, Act::Click, "02_08_az_wing_03"},
    {500, Act::Click, "02_08_az_flower_04"},
    {500, Act::Click, "02_08_az_root_03"},
    {500, Act::Click, "02_08_az_root_04"},
    {500, Act::Click, "02_08_az_book"},
    {1500, Act::Click, "02_08_az_bottle_02"},
    {500, Act::Click, "02_08_az_bottle_03"},
    {500, Act::Click, "02_08_az_clip"},
    {1500, Act::Click, "02_08_az_flower_05"},
    {1000, Act::Click, "02_08_exit_06"},
    {4000, Act::Click, "02_06_exit_05"},
    {4000, Act::Click, "02_05_az_to09"},
    {5000, Act::Click, nullptr, replay::readyItemX(0, 1), replay::kReadyItemY},
    {500, Act::Click, "02_09_az_to10"},
    {6000, Act::Click, "02_10_az_bottle_04"},
    {500, Act::Click, "02_10_az_flower_06"},
    {500, Act::Click, "02_10_az_root_05"},
    {500, Act::Click, "02_10_az_root_06"},
    {500, Act::Click, "02_10_az_wing_04"},
    {500, Act::Click, "02_10_az_wing_05"},
    {1000, Act::Click, "02_10_exit_09"},
    {4000, Act::Click, "02_09_exit_05"},
    {4000, Act::Click, "02_05_az_to06"},
    {5000, Act::Click, "02_06_way_07"},
    {5000, Act::Click, "02_07_az_helm"},
    {500, Act::Click, "02_07_az_flower_01"},
    {500, Act::Click, "02_07_az_flower_02"},
    {500, Act::Click, "02_07_az_flower_03"},
    {500, Act::Click, "02_07_az_bottle_01"},
    {500, Act::Click, "02_07_az_root_01"},
    {500, Act::Click, "02_07_az_root_02"},
    {500, Act::Click, "02_07_az_wing_01"},
    {500, Act::Click, "02_07_az_wing_02"},
    {1000, Act::Click, "02_07_exit_06"},
};

// The potion: the helmet (the last of the five ready items, after the four ingredients) over
// the fire, then the ingredients one by one (each time the first of those left); the brew
// hands out the potion, which goes to the father. His scenes (rooms 27 and 30) end at story
// step 30; room 05's words on the way move it to 31, and the way back to room 01 leads to
// the car of room 29 instead, whose ride loads location 4.
const std::vector<Step> kThePotion = {
    {4000, Act::Click, nullptr, replay::readyItemX(4, 5), replay::kReadyItemY},
    {500, Act::Click, "02_06_az_kamin"},
    {2000, Act::Click, nullptr, replay::readyItemX(0, 4), replay::kReadyItemY},
    {500, Act::Click, "02_06_az_kamin"},
    {1500, Act::Click, nullptr, replay::readyItemX(0, 3), replay::kReadyItemY},
    {500, Act::Click, "02_06_az_kamin"},
    {1500, Act::Click, nullptr, replay::readyItemX(0, 2), replay::kReadyItemY},
    {500, Act::Click, "02_06_az_kamin"},
    {1500, Act::Click, nullptr, replay::readyItemX(0, 1), replay::kReadyItemY},
    {500, Act::Click, "02_06_az_kamin"},
    {8000, Act::Click, nullptr, replay::readyItemX(0, 1), replay::kReadyItemY},
    {500, Act::Click, "02_06_az_dad"},
    {30000, Act::Click, "02_06_exit_05"},
    {8000, Act::Click, "02_05_az_to01"},
};

std::vector<Step> chapter1Steps(const replay::Placer& place) {
  std::vector<Step> steps = kToTheGears;
  addGears(steps, place);
  steps.insert(steps.end(), kToTheJigsaw.begin(), kToTheJigsaw.end());
  addJigsaw(steps);
  steps.insert(steps.end(), kToThePegs.begin(), kToThePegs.end());
  addPegs(steps);
  steps.insert(steps.end(), kTheIngredients.begin(), kTheIngredients.end());
  steps.insert(steps.end(), kThePotion.begin(), kThePotion.end());
  return steps;
}

// The deals the replay was written for, a board a line: its object, then the layout.
std::string deals() {
  std::string s = "02_13_base";
  for (int d : kDealtJigsaw) s += " " + std::to_string(d);
  s += "\n02_12_rectbk";
  for (int d : kDealtPegs) s += " " + std::to_string(d);
  return s + "\n";
}

Part chapter1() {
  Part p;
  p.files = [](const std::string& folder) {
    const std::vector<Row> rows = rowsOf(registeredParts(2));
    const replay::Placer place = roomPlacer(2, rows);
    writeText(folder + "/loc2_chapter1.game.env", replay::gameEnv(chapter1Steps(place), place));
    // The same after the main menu's Continue with the profile of the chapter's first save
    // (its first task, which runs before any step of the player).
    writeText(folder + "/loc2_chapter1_continue.game.env",
              replay::gameEnv(replay::afterContinue(chapter1Steps(place)), place));
    writeText(folder + "/loc2_chapter1.deals", deals());
  };
  return p;
}

const RegisterPart kChapter1Part(2, 900, &chapter1);

}  // namespace
}  // namespace loc
}  // namespace kit
