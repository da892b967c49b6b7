// Location 2's second chapter as a replay, written into the game folder as
// "loc2_chapter2.game.env": from the start of the chapter (story step 80, room 01, with what
// the first chapter left) through the gate to the father, who takes the sleeping draught
// (item 159) and sleeps (room 30); the seals of rooms 07, 08 and 10 (three of them under the
// can, the scroll and the parcel); the seals to the bride's door, the sorting board of room
// 14 solved slide by slide, the door opened, the bride's words (room 26) and the second ride
// of room 29 to location 4.
#include <deque>
#include <string>
#include <vector>

#include "Kit.h"
#include "LocRows.h"
#include "Replays.h"
#include "sc-hdr/tables/Sorting.h"

namespace kit {
namespace loc {
namespace {

using replay::Act;
using replay::Step;

// To the father and his scene, then the seals and the door, which takes the view to the
// sorting board.
const std::vector<Step> kToTheSorting = {
    // The loader fades into the location and its loading window waits for a click.
    {1000, Act::Click, nullptr},
    {3000, Act::Click, "02_01_az_to05"},
    {6000, Act::Click, "02_05_az_to06"},
    {5000, Act::Click, nullptr, replay::readyItemX(0, 1), replay::kReadyItemY},
    {500, Act::Click, "02_06_az_dad"},
    {25000, Act::Click, "02_06_way_07"},
    {5000, Act::Click, "02_07_az_seal_01"},
    {500, Act::Click, "02_07_az_seal_02"},
    {1000, Act::Click, "02_07_exit_06"},
    {4000, Act::Click, "02_06_way_08"},
    {5000, Act::Click, "02_08_az_seal_03"},
    {500, Act::Click, "02_08_az_seal_04"},
    {1000, Act::Click, "02_08_exit_06"},
    {4000, Act::Click, "02_06_exit_05"},
    {4000, Act::Click, "02_05_az_to09"},
    {5000, Act::Click, "02_09_az_to10"},
    {6000, Act::Click, "02_10_az_can"},
    {1500, Act::Click, "02_10_az_seal_05"},
    {500, Act::Click, "02_10_az_scroll"},
    {1500, Act::Click, "02_10_az_seal_06"},
    {500, Act::Click, "02_10_az_parcel"},
    {1500, Act::Click, "02_10_az_seal_07"},
    {1000, Act::Click, "02_10_exit_09"},
    {4000, Act::Click, nullptr, replay::readyItemX(0, 1), replay::kReadyItemY},
    {500, Act::Click, "02_09_az_door1"},
};

// A slide of the sorting board: the piece on `from` to the free place `to` along its row or
// column.
struct Slide {
  int from, to;
};
// A way to move every group one corner on, clockwise, found by a search over the board's
// slides from its fixed start.
const Slide kSortingSlides[] = {
    {6, 7},   {16, 6},  {18, 16}, {19, 17}, {8, 18},  {3, 13},  {7, 8},   {6, 11},  {5, 7},   {11, 6},  {6, 5},
    {16, 6},  {21, 11}, {17, 16}, {18, 19}, {23, 18}, {24, 23}, {18, 17}, {13, 18}, {8, 3},   {9, 8},   {8, 13},
    {7, 9},   {6, 7},   {1, 6},   {0, 1},   {7, 8},   {6, 7},   {11, 6},  {16, 21}, {15, 16}, {20, 15}, {16, 11},
    {17, 16}, {19, 24}, {18, 19}, {23, 18}, {18, 17}, {13, 23}, {8, 18},  {9, 8},   {4, 9},   {3, 4},   {8, 3},
    {9, 8},   {8, 13},  {7, 9},   {5, 0},   {6, 5},   {1, 6},   {6, 8},   {11, 6},  {21, 20}, {16, 21}, {15, 16},
    {16, 11}, {17, 16}, {18, 17}, {13, 18}, {16, 15}, {17, 16}, {6, 1},   {11, 6}};

// Each slide: a click on the piece's place selects it, a click on the free place slides it
// there (a tenth of a second).
void addSorting(std::vector<Step>& steps) {
  static std::deque<std::string> names;  // the steps keep pointers into these
  int wait = 8000;                       // the door's walk and the fade into room 14
  for (const Slide& s : kSortingSlides) {
    for (int p : {s.from, s.to}) {
      names.push_back("02_14_az_place" + twoDigits(p + 1));
      float x = 0, y = 0;
      boardView(pixelBoardPose(14), 14, kSortColumnX[p % kSortColumns], kSortRowZ[p / kSortColumns], x, y);
      steps.push_back({wait, Act::Click, names.back().c_str(), x, y, true});
      wait = 300;
    }
    wait = 400;
  }
}

// The rest plays itself: the board's end, the door that opens, the bride's words and the ride.
std::vector<Step> chapter2Steps() {
  std::vector<Step> steps = kToTheSorting;
  addSorting(steps);
  return steps;
}

Part chapter2() {
  Part p;
  p.files = [](const std::string& folder) {
    writeReplay(folder, 2, "loc2_chapter2.game.env", chapter2Steps());
    // The same after the main menu's Continue with the profile of the chapter's first save
    // (its third task, which runs before any step of the player).
    writeReplay(folder, 2, "loc2_chapter2_continue.game.env", replay::afterContinue(chapter2Steps()));
  };
  return p;
}

const RegisterPart kChapter2Part(2, 901, &chapter2);

}  // namespace
}  // namespace loc
}  // namespace kit
