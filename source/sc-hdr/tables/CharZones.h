// The character zones: for each zone's script, its person, the walk mesh of
// its room, the talk point and heading, where the hero's dialog double "01_guy1" stands
// for the scene, and the click table: by the story step ("game_progress") and by what
// hangs on the pointer, what the click answers.
#pragma once

#include "sc-hdr/tables/Relays.h"

#include <climits>
#include <vector>

// What a click on a character zone does.
enum class CharAnswer {
  Nothing,
  Talk,     // the hero walks up to the person and the scene starts
  Comment,  // the hero comments (the row's comment number)
  Random,   // one of the four comments on an item that does not fit
  Turn,     // the hero turns on the spot toward the zone and it acts (zones over things)
  Walk,     // the hero walks up to the person, and no scene starts
};

// What else a row asks of the collected-item flags ("item<N>", 0 when missing).
struct FlagTest {
  enum class Op {
    Always,
    SumBelow,  // the flags of `items` add up to less than `value`
    SumIs,     // they add up to exactly `value`
    AllOne,    // every one of them is 1
    NotZero,   // they add up to anything but 0
  };
  Op op = Op::Always;
  std::vector<int> items;
  int value = 0;
};

// One row of a click table: the first row whose progress range, hand and test fit gives the
// answer. An empty hand that no row fits does nothing; an item that no row fits gives a
// random comment.
struct CharClickRow {
  int low, high;          // the progress range
  bool item;              // false: empty hands; true: an item in hand
  int itemLow, itemHigh;  // with an item: the items the row is for (0, 0: any)
  FlagTest test;
  CharAnswer answer;
  int comment;  // the comment number of a Comment answer
  std::vector<VarIs> vars = {};  // and each of these variables holds its value (0 when missing)
};

// One point of an idle cycle: an animation played `plays` times (−1: endlessly).
struct IdlePoint {
  const char* anim;
  int plays;
};

struct Place {
  float x, y, z;
  float turn;  // degrees about z
};

// What the arrival of a talk does at one story step: the new "game_progress" (0: it stays),
// written before the answer to "00_game_interface" is sent.
struct CharArrival {
  int progress;
  int next;
  int answer;
};

struct CharZoneRow {
  const char* script;    // the zone's script file
  const char* person;    // the person's animatable object, or null: the zone has none
  const char* walkMesh;  // the walk-mesh object of the zone's room, or null: the zone never walks the hero
  Place talk;            // where the hero walks to talk, and his heading there
  Place double_;         // where "01_guy1" stands for the scene
  std::vector<CharClickRow> clicks;
  // The arrival by story step (CharZone::arrive); a step without a row only places the double.
  std::vector<CharArrival> arrivals = {};
  // The person's idle cycle, started at creation (none: the script starts its own).
  std::vector<IdlePoint> idle = {};
  bool idleRepeat = false;  // the cycle's repeat flag
};

constexpr int kAnyLow = INT_MIN;
constexpr int kAnyHigh = INT_MAX;

extern const std::vector<CharZoneRow> kCharZones;

// The click tables of the zones of room 02_01 that answer by a story variable of their own
// in place of "game_progress": the crane by "02_01_crane" (Turn and Talk: the hero turns to
// it or walks up to it, and the crane acts), the raven by "02_01_raven".
extern const std::vector<CharClickRow> kCraneClicks;
extern const std::vector<CharClickRow> kRavenClicks;

// The row of a character zone's script file; throws std::out_of_range for any other name.
const CharZoneRow& charZoneRow(const char* script);

// The idle cycles: the administrator's at progress 6 (repeated), the directors' (repeated).
extern const std::vector<IdlePoint> kAdminIdleAtSix;
extern const std::vector<IdlePoint> kDirectorIdle;
