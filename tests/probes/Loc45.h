// Read-outs of the inner state of location 4's and location 5's boards and scenes, for the
// tests where what the game shows (variables, overlays, node places, the log) does not tell
// it. Each looks the scene object up by name and answers none when the object is missing or
// runs another script. No script class is declared here: tests include this header in place
// of the scripts' own.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace readout {

// Location 4's wires board (04_09_base): the tile whose quarter turn runs (-1 none), each
// tile's quarter turns (0 to 3) and the progress of its running turn (0 to 1), whether every
// tile is back at its home turn and whether the board has ended.
struct WireTile {
  int quarters = 0;
  float progress = 0;
};
struct WiresBoard {
  int turning = -1;
  bool solved = false;
  bool ended = false;
  std::vector<WireTile> tiles;
};
std::optional<WiresBoard> wiresBoard(const std::string& object = "04_09_base");

// The scene that the director's zone (04_02_az_director) plays: its step and the id of the
// picture's fade timer (0 when none runs).
enum class DirectorStep { kIdle, kWalkIn, kDialog, kFrights, kReport, kFade, kDone, kOther };
struct DirectorScene {
  DirectorStep step = DirectorStep::kOther;
  int fadeTimer = 0;
};
std::optional<DirectorScene> directorScene(const std::string& object = "04_02_az_director");

// The finale of room 25 (04_25_base): the sequence's stage and the progress of its pause,
// the credits (0 none, 1 the shadow fading in, 2 scrolling, 3 off) and the shadow's level, and
// the ending (0 idle, 1 the transformed hero shown, 2 the camera's path, 3 done).
struct Finale {
  int stage = 0;
  float stageT = 0;
  int creditsState = 0;
  float shadowLevel = 0;
  int finalState = 0;
};
std::optional<Finale> finale(const std::string& object = "04_25_base");

// The filming of room 10 (04_10_base): whether a take runs and has failed, the pointer's push
// (pushed, and its edge: 0 none, 1 left, 2 right), the recording light's blinking, the delay
// before the camera moves (below 0: over), the camera's place on its track and its speed, the
// bats' swing phases, the ending's run and whether the filming has ended.
struct Filming {
  int filming = 0;
  int failed = 0;
  int pushed = 0;
  int arrowZone = 0;
  int recBlinking = 0;
  float startDelay = 0;
  float camX = 0, camZ = 0;
  float speed = 0;
  std::array<float, 3> batPhase{};
  int ending = 0;
  bool ended = false;
};
std::optional<Filming> filming(const std::string& object = "04_10_base");
// The camera's track of the filming: its ends and the camera's start (x, and z there).
struct FilmingTrack {
  float leftEnd, rightEnd, startX, startZ;
};
FilmingTrack filmingTrack();

// Location 5's memory cards (05_12_base): the round's state, its animation's progress, the
// picture on the large card (-1 before the first), the score, the error card's blinks, the
// ninth point scored, an input that only acknowledges a line, whether the board has ended,
// and how many cards it deals from.
enum class MemoryState {
  kIdle,
  kBigComesUp,
  kBigStands,
  kBigLeaves,
  kSmallComeUp,
  kSmallStand,
  kSmallLeave,
  kWrongShown,
  kOther
};
struct MemoryBoard {
  MemoryState state = MemoryState::kOther;
  float t = 0;
  int bigPicture = -1;
  int score = 0;
  int blinks = 0;
  int complete = 0;
  int waitFlag = 0;
  bool ended = false;
  int cards = 0;
};
std::optional<MemoryBoard> memoryBoard(const std::string& object = "05_12_base");

// The pills table (05_13_base): the cup's move, the kind it asks for (-1 before the first
// cup), the pill that flies (-1 none), a wrong pill's line playing, whether the table has
// ended, each pill's place (an index of tables/Pills.h's kPillPlaces), kind and whether it is
// in the cup.
enum class CupState { kNeeded, kRising, kWaiting, kSinking, kOther };
struct Pill {
  int kind = 0;
  int taken = 0;
};
struct PillsTable {
  CupState cup = CupState::kOther;
  int askedKind = -1;
  int flying = -1;
  int wrong = 0;
  bool ended = false;
  std::vector<int> places;
  std::vector<Pill> pills;
};
std::optional<PillsTable> pillsTable(const std::string& object = "05_13_base");

// The signs board (05_14_base), board units: each strip (its first sign, size, move, the
// point it slides to, placed or not and its slot, -1 unless placed), the strip in hand (-1
// none), whether the board has ended, and a slot after another: where its sign lies now, the
// slot's resting place, its kind and whether a placed strip covers it.
enum class StripState { kResting, kSlidingBack, kSlidingOn, kOther };
struct SignsPoint {
  float x = 0, z = 0;
};
struct SignStrip {
  int first = 0;
  int size = 0;
  StripState state = StripState::kOther;
  SignsPoint target;
  int placed = 0;
  int slot = -1;
};
struct SignsBoard {
  std::vector<SignStrip> strips;
  int held = -1;
  bool ended = false;
  std::vector<SignsPoint> signPos, restPos;
  std::vector<int> slotKind;
  std::vector<bool> slotCovered;
};
std::optional<SignsBoard> signsBoard(const std::string& object = "05_14_base");

// A traffic light of location 5's street (05_01_cp1.sc): the handle of each of its lamps (0
// for a lamp no parameter names) and the step of its pattern.
struct TrafficLight {
  std::vector<int> lamps;
  int step = 0;
};
std::optional<TrafficLight> trafficLight(const std::string& object);

}  // namespace readout
