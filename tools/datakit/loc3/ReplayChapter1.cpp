// Location 3 as a replay, written into the game folder as "loc3.game.env": from the start
// where location 1's first chapter leaves the story (the hero walks out of the mirror of room
// 01) through the clock of room 02, the steps, hands and numbers found in rooms 03 to 05, the
// assembly board of room 06 solved by drags, the apparition of room 02 and the mirror scene
// of room 08, the shards and keys, the keys and the shards on the mirror, the mirror board of
// room 07 solved by drags, and the walk into the mirror that loads location 1. Each step
// waits long enough for the dialog, scene or fade before it to be over; a step names the
// object it clicks, which the location's placer finds where its room's camera shows it.
#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "Kit.h"
#include "LocRows.h"
#include "Replays.h"
#include "sc-hdr/tables/Assembly.h"
#include "sc-hdr/tables/Mirror.h"

namespace kit {
namespace loc {
namespace {

using replay::Act;
using replay::Step;

constexpr int kLoc = 3;

// A ready item of the panel, the k-th of `ready`.
Step item(int wait, int k, int ready) {
  return {wait, Act::Click, nullptr, replay::readyItemX(k, ready), replay::kReadyItemY};
}

// Out of the mirror, to the clock; the steps, the hands and the numbers; the hands and the
// numbers on the clock, which takes the view to the assembly board.
std::vector<Step> toTheAssembly() {
  return {
      // The loader fades into the location and its loading window waits for a click; the
      // hero walks out of the mirror and the first save is written.
      {1000, Act::Click, nullptr},
      // Room 02: the hero goes to the clock by himself and speaks; the clock without its
      // hands and numbers, and his words on it show them in rooms 03 to 05.
      {8000, Act::Click, "03_01_exit_02"},
      {12000, Act::Click, "03_02_az_watches"},
      // The passage up to room 03 without its steps: his words show them in rooms 04 and 05.
      {6000, Act::Click, "03_02_exit_01"},
      {4000, Act::Click, "03_01_az_to03"},
      // Room 04: two steps and five numbers, one under the flail.
      {6000, Act::Click, "03_01_exit_02"},
      {4000, Act::Click, "03_02_exit_04"},
      {5000, Act::Click, "03_04_az_ladder_01"},
      {500, Act::Click, "03_04_az_ladder_02"},
      {500, Act::Click, "03_04_az_wnum_01"},
      {500, Act::Click, "03_04_az_flail"},
      {1500, Act::Click, "03_04_az_wnum_02"},
      {500, Act::Click, "03_04_az_wnum_03"},
      {500, Act::Click, "03_04_az_wnum_10"},
      {500, Act::Click, "03_04_az_wnum_13"},
      {1000, Act::Click, "03_04_exit_02"},
      // Room 05: three steps, four numbers (one under the ball) and a hand.
      {4000, Act::Click, "03_02_exit_05"},
      {5000, Act::Click, "03_05_az_ladder_03"},
      {500, Act::Click, "03_05_az_ladder_04"},
      {500, Act::Click, "03_05_az_ladder_05"},
      {500, Act::Click, "03_05_az_wnum_06"},
      {500, Act::Click, "03_05_az_wnum_07"},
      {500, Act::Click, "03_05_az_wnum_09"},
      {500, Act::Click, "03_05_az_ball"},
      {1500, Act::Click, "03_05_az_wnum_12"},
      {500, Act::Click, "03_05_az_arrow_02"},
      {1000, Act::Click, "03_05_exit_02"},
      // The steps (the only ready item) on the passage, and up into room 03: four numbers and
      // the other hand.
      {4000, Act::Click, "03_02_exit_01"},
      item(4000, 0, 1),
      {500, Act::Click, "03_01_az_to03"},
      {6000, Act::Click, "03_03_az_wnum_04"},
      {500, Act::Click, "03_03_az_wnum_05"},
      {500, Act::Click, "03_03_az_wnum_08"},
      {500, Act::Click, "03_03_az_wnum_11"},
      {500, Act::Click, "03_03_az_arrow_01"},
      {1000, Act::Click, "03_03_exit_01"},
      // The hands (ready before the numbers) on the clock, then the numbers: the hero goes to
      // the assembly board.
      {4000, Act::Click, "03_01_exit_02"},
      item(4000, 0, 2),
      {500, Act::Click, "03_02_az_watches"},
      item(2000, 0, 1),
      {500, Act::Click, "03_02_az_watches"},
  };
}

// The board's row of a piece: its place in the board's units.
const Row& rowOf(const std::vector<Row>& rows, const std::string& name) {
  for (const Row& r : rows)
    if (name == r.object) return r;
  throw std::runtime_error("no row " + name);
}

// A board's pieces, each carried from where its row puts it onto its place.
struct Carry {
  std::string piece;
  float tx, tz;
};
void addCarries(std::vector<Step>& steps, const std::vector<Carry>& carries, const std::vector<Row>& rows,
                const replay::Placer& place, float pixelsPerUnit) {
  static std::deque<std::string> names;  // the steps keep pointers into these
  int wait = 8000;                       // the walk and the fade into the board's room
  for (const Carry& c : carries) {
    names.push_back(c.piece);
    const Row& r = rowOf(rows, c.piece);
    float x = 0, y = 0;
    place(c.piece, x, y);
    replay::addDrag(steps, wait, names.back().c_str(), replay::rounded(x, y), r.pose.x, r.pose.z, c.tx, c.tz,
                    pixelsPerUnit);
    wait = 800;  // the glide into the place
  }
}

// The assembly: every part but the hidden one onto its place, each before the part that
// lies on top of it.
void addAssembly(std::vector<Step>& steps, const std::vector<Row>& rows, const replay::Placer& place) {
  std::vector<Carry> carries;
  std::vector<bool> done(kAssemblyPartCount, false);
  done[kAssemblyHiddenPart] = true;
  for (size_t n = 0; n + 1 < kAssemblyPartCount; ++n)
    for (int k = 0; k < kAssemblyPartCount; ++k) {
      if (done[k]) continue;
      bool covers = false;  // a part not in yet must lie under this one
      for (int j = 0; j < kAssemblyPartCount; ++j) covers = covers || (!done[j] && kAssemblyParts[j].coveredBy == k);
      if (covers) continue;
      carries.push_back({"03_06_part" + twoDigits(k + 1), kAssemblyParts[k].targetX, kAssemblyParts[k].targetZ});
      done[k] = true;
      break;
    }
  addCarries(steps, carries, rows, place, kAssemblyPixelsPerUnit);
}

// After the board the mechanism swings and the view goes back to room 02: the apparition,
// the mirror scene of room 08 and back, the hero's words; the clock shows the shards and the
// keys in rooms 03 to 05. Room 04: four shards (two under the poster and the picture) and two
// keys; room 05: five shards (one under the plank) and a key; room 03 up the steps: a shard
// and two keys (one under the scroll). Back in room 01 the keys (the second of the two ready
// items) on the mirror, then the shards: the hero goes to the mirror board.
std::vector<Step> toTheMirror() {
  return {
      {60000, Act::Click, "03_02_exit_04"},
      {5000, Act::Click, "03_04_az_mirr_03"},
      {500, Act::Click, "03_04_az_mirr_05"},
      {500, Act::Click, "03_04_az_mkey_03"},
      {500, Act::Click, "03_04_az_mkey_04"},
      {500, Act::Click, "03_04_az_poster"},
      {1500, Act::Click, "03_04_az_mirr_02"},
      {500, Act::Click, "03_04_az_picture"},
      {1500, Act::Click, "03_04_az_mirr_04"},
      {1000, Act::Click, "03_04_exit_02"},
      {4000, Act::Click, "03_02_exit_05"},
      {5000, Act::Click, "03_05_az_mirr_06"},
      {500, Act::Click, "03_05_az_mirr_07"},
      {500, Act::Click, "03_05_az_mirr_08"},
      {500, Act::Click, "03_05_az_mirr_10"},
      {500, Act::Click, "03_05_az_mkey_05"},
      {500, Act::Click, "03_05_az_plank"},
      {1500, Act::Click, "03_05_az_mirr_09"},
      {1000, Act::Click, "03_05_exit_02"},
      {4000, Act::Click, "03_02_exit_01"},
      {4000, Act::Click, "03_01_az_to03"},
      {6000, Act::Click, "03_03_az_mirr_01"},
      {500, Act::Click, "03_03_az_mkey_02"},
      {500, Act::Click, "03_03_az_scroll"},
      {1500, Act::Click, "03_03_az_mkey_01"},
      {1000, Act::Click, "03_03_exit_01"},
      item(4000, 1, 2),
      {500, Act::Click, "03_01_az_mirror"},
      item(2000, 0, 1),
      {500, Act::Click, "03_01_az_mirror"},
  };
}

// The mirror board: every shard onto the mirror's place. Then the mirror fades in, the view
// goes back to room 01 and the hero walks into the mirror.
void addMirror(std::vector<Step>& steps, const std::vector<Row>& rows, const replay::Placer& place) {
  std::vector<Carry> carries;
  for (int k = 0; k < kMirrorShardCount; ++k)
    carries.push_back({"03_07_mirror_p" + twoDigits(k + 1), kMirrorTargetX, kMirrorTargetZ});
  addCarries(steps, carries, rows, place, 1);
}

std::vector<Step> locationSteps(const std::vector<Row>& rows, const replay::Placer& place) {
  std::vector<Step> steps = toTheAssembly();
  addAssembly(steps, rows, place);
  const std::vector<Step> mirror = toTheMirror();
  steps.insert(steps.end(), mirror.begin(), mirror.end());
  addMirror(steps, rows, place);
  return steps;
}

Part replayPart() {
  Part p;
  p.files = [](const std::string& folder) {
    const std::vector<Row> rows = rowsOf(registeredParts(kLoc));
    const replay::Placer place = roomPlacer(kLoc, rows);
    const std::vector<Step> steps = locationSteps(rows, place);
    writeText(folder + "/loc3.game.env", replay::gameEnv(steps, place));
    // The same after the main menu's Continue with the profile of the location's first save
    // (its fourth task, after the walk out of the mirror, before any step of the player).
    writeText(folder + "/loc3_continue.game.env", replay::gameEnv(replay::afterContinue(steps), place));
  };
  return p;
}

const RegisterPart kReplayPart(kLoc, 900, &replayPart);

}  // namespace
}  // namespace loc
}  // namespace kit
