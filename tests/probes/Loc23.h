// Read-outs of the inner state of location 2's and location 3's scripts, for the tests where
// what the game shows (variables, overlays, material passes, the log) does not tell it. Each
// looks the scene object up by name and answers none (or the stated value) when the object
// is missing or runs another script. No script class is declared here: tests include this
// header in place of the scripts' own.
#pragma once

#include "services/ScriptTypes.h"

#include <optional>
#include <string>
#include <vector>

namespace readout {

// A turning effect (family/RoomEffects.h: 03_01_light2, 03_02_wings, ...): its Euler angles
// in degrees, never wrapped; none without the script.
std::optional<vec3> turningAngles(const std::string& object);
// The speed (0 to 1) of the wings of room 03_02; NaN without the script.
float wingsSpeed(const std::string& object = "03_02_wings");

// The apparition of room 03_02 (03_02_nina): its step, the id of its frame timer (0 none) and
// the phase of each of its two bolts; none without the script.
enum class ApparitionStep {
  kIdle,
  kWaiting,
  kBrideClears,
  kBrideShown,
  kDadComes,
  kDadShown,
  kDadFades,
  kDone,
  kOther
};
enum class BoltPhase { kOff, kWait, kFlash, kHold, kFade };
struct Apparition {
  ApparitionStep step = ApparitionStep::kOther;
  int timer = 0;
  BoltPhase bolt1 = BoltPhase::kOff, bolt2 = BoltPhase::kOff;
};
std::optional<Apparition> apparition(const std::string& object = "03_02_nina");

// The cracking mirror of room 03_08 (03_08_base): its step and the id of its timer (0 none);
// none without the script.
enum class CrackStep { kIdle, kPause, kGlow, kCrack, kChains, kCameraPath, kFade, kOther };
struct MirrorCrack {
  CrackStep step = CrackStep::kOther;
  int timer = 0;
};
std::optional<MirrorCrack> mirrorCrack(const std::string& object = "03_08_base");

// The magic mirror of room 03_01 (03_01_wp_mirror): its step, its light's level (0 to 1) and
// whether its frame timer runs; none without the script.
enum class MagicMirrorStep { kIdle, kPause, kLightUp, kWalking, kLightDown, kOther };
struct MagicMirror {
  MagicMirrorStep step = MagicMirrorStep::kOther;
  float level = 0;
  bool timerRunning = false;
};
std::optional<MagicMirror> magicMirror(const std::string& object = "03_01_wp_mirror");

// A board piece as a board script keeps it (board units).
struct BoardPiece {
  vec3 pos{0, 0, 0}, start{0, 0, 0};
  int placed = 0;
};

// The mirror board of room 03_07 (03_07_base): its shards, the shard in hand (-1 none),
// whether the whole mirror fades in and its alpha; none without the script.
struct MirrorBoard {
  std::vector<BoardPiece> shards;
  int held = -1;
  int fading = 0;
  float alpha = 0;
};
std::optional<MirrorBoard> mirrorBoard(const std::string& object = "03_07_base");

// The gears board of room 02_11 (02_11_base on "02_11_rectbk"): each gear (where it is,
// the peg it is on, -1 none, its size, its fall and its turn in degrees), each peg (where it
// is and the gear on it, -1 none), the gear in hand (-1 none) and whether the board is
// solved; none without the script.
struct BoardGear {
  vec3 pos{0, 0, 0};
  int peg = -1;
  float radius = 0;
  int falling = 0;
  float fallSpeed = 0;
  float angle = 0;
};
struct BoardPeg {
  vec3 pos{0, 0, 0};
  int gear = -1;
};
struct GearsBoard {
  std::vector<BoardGear> gears;
  std::vector<BoardPeg> pegs;
  int held = -1;
  int solved = 0;
};
std::optional<GearsBoard> gearsBoard(const std::string& object = "02_11_rectbk");

// The assembly board of room 03_06 (03_06_base): each part (its start and its place, where
// it is, how far the pointer has dragged it from there, whether it is in its place and where
// it glides), the part in hand (-1 none), the pointer's pixel when it was taken, and the
// mechanism's swing (on, and its share gone 0 to 1); none without the script.
enum class PartMove { kAtRest, kToTarget, kToStart };
struct AssemblyPart {
  vec3 start{0, 0, 0}, target{0, 0, 0}, pos{0, 0, 0}, offset{0, 0, 0};
  int placed = 0;
  PartMove move = PartMove::kAtRest;
};
struct AssemblyBoard {
  std::vector<AssemblyPart> parts;
  int held = -1;
  vec3 takenAt{0, 0, 0};
  int swinging = 0;
  float swingProgress = 0;
};
std::optional<AssemblyBoard> assemblyBoard(const std::string& object = "03_06_base");

// The sorting board of room 02_14 (02_14_base): the piece on each place (-2 a blocked
// place, -1 free), each piece's place, the place it slides to (-1 at rest) and its
// highlight's alpha, the place under the pointer and the selected one (-1 none), and the
// ending's flag and progress (0 to 1); none without the script.
struct SortPiece {
  int place = -1;
  int to = -1;
  float alpha = 0;
};
struct SortingBoard {
  std::vector<int> onPlace;
  std::vector<SortPiece> pieces;
  bool gliding = false;
  int hovered = -1, selected = -1;
  int exitFlag = 0;
  float exitProgress = 0;
};
std::optional<SortingBoard> sortingBoard(const std::string& object = "02_14_base");
// Whether the board's rules let the piece on place a slide to place b; false without it.
bool sortingSlideAllowed(int a, int b, const std::string& object = "02_14_base");

// The jigsaw of room 02_13 (02_13_base): each part (its side place, where it glides to,
// where it is, whether it glides and the cell it is sent to or lies in, -1 none), each
// cell, and the part in hand (-1 none); none without the script.
struct JigsawPart {
  vec3 side{0, 0, 0}, target{0, 0, 0}, pos{0, 0, 0};
  int moving = 0;
  int cell = -1;
};
struct JigsawBoard {
  std::vector<JigsawPart> parts;
  std::vector<vec3> cells;
  int held = -1;
};
std::optional<JigsawBoard> jigsawBoard(const std::string& object = "02_13_base");

// The crane of room 02_01 (02_01_az_crane): whether a plain click's swing runs and blocks
// the clicks, whether an arm swing runs at all, and whether the scenario's 154 waits for the
// next swing; none without the script.
struct CraneArm {
  int busy = 0;
  bool swinging = false;
  int scenarioWaits = 0;
};
std::optional<CraneArm> craneArm(const std::string& object = "02_01_az_crane");

// The raven of room 02_01 (02_01_az_raven): whether its idle, its flight and its gear's fall
// run, and whether the last idle it began was the fidget; none without the script.
struct RavenAnims {
  bool idle = false, flying = false, gearFalling = false;
  bool lastWasFidget = false;
};
std::optional<RavenAnims> ravenAnims(const std::string& object = "02_01_az_raven");

// The pegs board of room 02_12 (02_12_base on "02_12_rectbk"): where each peg stands on its
// track (0 to 1) and on the board, the rope's length and the length laced, the pegs laced in
// order, the peg the rope in hand starts from (-1 nothing in hand), the peg under the
// pointer and the one the light stands on (-1 none), the light's alpha, the final swing (on,
// its seconds gone) and which rope is the one in hand (its 0-based number); none without
// the script.
struct RopePeg {
  float t = 0;
  vec3 pos{0, 0, 0};
};
struct PegsBoard {
  std::vector<RopePeg> pegs;
  float limit = 0, laced = 0;
  std::vector<int> line;
  int ropeFrom = -1, hovered = -1, lightPeg = -1;
  float lightAlpha = 0;
  int finished = 0;
  float swingTime = 0;
  int heldRope = -1;
};
std::optional<PegsBoard> pegsBoard(const std::string& object = "02_12_rectbk");

}  // namespace readout
