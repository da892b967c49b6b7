// Location 1's first chapter played by a replay: from the main menu (a user is current) New
// game and Normal, the loading window clicked away, and on through the chapter's story to the
// ride that loads location 3. The waits outlast the scene, dialog or walk before each click.
#include <cstdio>
#include <deque>
#include <string>
#include <vector>

#include "Replays.h"
#include "loc1/Parts.h"
#include "sc-hdr/tables/Ropes.h"

namespace kit {
namespace replay {

// The main menu's New game and the difficulty menu's Normal as window fractions: a text
// item's centre is its border's place plus half the border's width plus the item's offset
// (the main menu's border 0.25 wide at (0.375, 0.265), the difficulty menu's 0.7 wide at
// (0.15, 0.2)), and half the item's height (0.04) below its top.
constexpr float kNewGameX = 0.375f + 0.125f, kNewGameY = 0.265f + 0.15f + 0.02f;
constexpr float kNormalX = 0.15f + 0.35f - 0.15f, kNormalY = 0.2f + 0.18f + 0.02f;
// The panel's back button in a puzzle room (its bar at 430, 746, 164 x 23 of 1024 x 768),
// and Yes of the question it asks (the front end's question box at (0.15, 0.4), 0.7 wide, its
// Yes 0.1 left of the middle below the one line of the question).
constexpr float kPuzzleBackX = (430 + 82) / 1024.0f, kPuzzleBackY = (746 + 11.5f) / 768.0f;
constexpr float kQuestionYesX = 0.15f + 0.35f - 0.1f, kQuestionYesY = 0.4f + 0.05f + 0.08f + 0.02f;

namespace {

// The chapter up to the ropes board of room 17, which the disks and the crystals in the
// machine open.
const std::vector<Step> kChapter1 = {
    // The menus slide in once the title card has shown itself.
    {4000, Act::Click, nullptr, kNewGameX, kNewGameY},
    {2000, Act::Click, nullptr, kNormalX, kNormalY},
    // The loader fades into the location and its loading window waits for a click.
    {4000, Act::Click, nullptr},
    // The director's scene, his dialog and the candles (01_25_base), the first room's
    // dialog and the tutorial's first step; then into the hall, to the administrator.
    {34500, Act::Click, "01_01_az_to02"},
    {5000, Act::Click, "01_02_az_admin"},
    // His dialog in the box office (room 30); then the tickets: four in room 03, one of
    // them under the plate, three in room 05, one under the papers.
    {22000, Act::Click, "01_02_az_to03"},
    {5000, Act::Click, "01_03_az_plate"},
    {1500, Act::Click, "01_03_az_ticketroom_04"},
    {500, Act::Click, "01_03_az_ticketroom_05"},
    {500, Act::Click, "01_03_az_ticketroom_06"},
    {500, Act::Click, "01_03_az_ticketroom_07"},
    {1000, Act::Click, "01_03_exit_02"},
    {4000, Act::Click, "01_02_az_to05"},
    {5000, Act::Click, "01_05_az_papers"},
    {1500, Act::Click, "01_05_az_ticketroom_01"},
    {500, Act::Click, "01_05_az_ticketroom_02"},
    {500, Act::Click, "01_05_az_ticketroom_03"},
    {1000, Act::Click, "01_05_exit_02"},
    // The tickets (the second ready item) taken from the panel to the administrator.
    {4000, Act::Click, nullptr, readyItemX(1, 2), kReadyItemY},
    {500, Act::Click, "01_02_az_admin"},
    // His dialog at the window (room 31); then the keys: three in room 03, four in room 05.
    {18000, Act::Click, "01_02_az_to03"},
    {5000, Act::Click, "01_03_az_keyroom_05"},
    {500, Act::Click, "01_03_az_keyroom_06"},
    {500, Act::Click, "01_03_az_keyroom_07"},
    {1000, Act::Click, "01_03_exit_02"},
    {4000, Act::Click, "01_02_az_to05"},
    // The first key lies behind the letter, which opens as a close-up; the room's exit
    // leaves it.
    {5000, Act::Click, "01_05_az_letter1"},
    {3000, Act::Click, "01_05_az_keyroom_01"},
    {500, Act::Click, "01_05_az_keyroom_02"},
    {500, Act::Click, "01_05_az_keyroom_03"},
    {500, Act::Click, "01_05_az_keyroom_04"},
    {1000, Act::Click, "01_05_exit_02"},
    // The keys taken to the administrator.
    {4000, Act::Click, nullptr, readyItemX(1, 2), kReadyItemY},
    {500, Act::Click, "01_02_az_admin"},
    // His dialog at the window again; then the first item (the only one on the panel now)
    // to him.
    {25000, Act::Click, nullptr, readyItemX(0, 1), kReadyItemY},
    {500, Act::Click, "01_02_az_admin"},
    // The photograph, the administrator's walk upstairs and his dialog by the machine
    // (room 12); then the store rooms 14 to 16 for the disks and the crystals.
    {25000, Act::Click, "01_12_wp_to14"},
    {5000, Act::Click, "01_14_az_disk_01"},
    {500, Act::Click, "01_14_az_crystal_01"},
    {1000, Act::Click, "01_14_wp_to15"},
    {5000, Act::Click, "01_15_az_disk_01"},
    {500, Act::Click, "01_15_az_crystal_01"},
    {1000, Act::Click, "01_15_wp_to16"},
    {5000, Act::Click, "01_16_az_disk_01"},
    {500, Act::Click, "01_16_az_disk_02"},
    {500, Act::Click, "01_16_az_crystal_01"},
    {500, Act::Click, "01_16_az_crystal_02"},
    {500, Act::Click, "01_16_az_crystal_03"},
    // The third disk lies in the cylinder, in a close-up that the way on to room 12 leaves.
    {500, Act::Click, "01_16_az_cylinder_in"},
    {3000, Act::Click, "01_16_az_disk_03"},
    {1000, Act::Click, "01_16_wp_to12"},
    // The disks and the crystals, each from the panel into the machine.
    {5000, Act::Click, nullptr, readyItemX(0, 2), kReadyItemY},
    {500, Act::Click, "01_12_az_gm"},
    {2000, Act::Click, nullptr, readyItemX(0, 1), kReadyItemY},
    {500, Act::Click, "01_12_az_gm"},
};

// The ropes board's layout in this replay: its new game draws the play stream's first number
// (nothing before it in the chapter draws from that stream; the flicker and the lights draw
// from a stream of their own), so it is the same at any frame length.
constexpr int kDealtRopes = 1;

std::string pinName(const char* side, int n) {
  char b[32];
  std::snprintf(b, sizeof b, "01_17_pin%s_%02d", side, n);
  return b;
}

}  // namespace

std::vector<Step> chapter1Steps() {
  std::vector<Step> steps = kChapter1;
  // The ropes board: each left pin joined to the right pin its layout asks for, a click on
  // either. The pointer rests on a pin before the press, so that the pin has told the board
  // it is under the pointer at any frame length.
  static std::deque<std::string> names;  // the steps keep pointers into these
  // First the machine takes the crystals, the view fades into room 17 and the board deals.
  int wait = 10000;
  for (int left = 1; left <= 10; ++left) {
    names.push_back(pinName("L", left));
    names.push_back(pinName("R", kRopeLayouts[kDealtRopes].solution[left - 1]));
    for (const std::string* pin : {&names[names.size() - 2], &names.back()}) {
      steps.push_back({wait, Act::Move, pin->c_str()});
      steps.push_back({300, Act::Press, pin->c_str()});
      steps.push_back({100, Act::Release, pin->c_str()});
      wait = 300;
    }
  }
  return steps;
}

std::vector<Step> chapter1SkipSteps() {
  std::vector<Step> steps = kChapter1;
  // The ropes board skipped as a player skips it, by the panel's back button (which takes a
  // press once its sweep of 30 s has run) and Yes to its question.
  steps.push_back({32000, Act::Click, nullptr, kPuzzleBackX, kPuzzleBackY});
  steps.push_back({2500, Act::Click, nullptr, kQuestionYesX, kQuestionYesY});
  return steps;
}

}  // namespace replay
}  // namespace kit
