// Read-outs of the inner state of location 1's boards and take zones, for the tests where
// what the game shows (positions, materials, what the stand-ins heard) does not tell it:
// each a copy of the script's state as it is now, by object name, none when the object is
// missing or runs another script. No script class is declared here.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace readout {

// A point on a board (board units: x to the right, z up the screen).
struct BoardPoint {
  float x = 0, y = 0, z = 0;
};

// The faces board (01_18_base): the strip that slides (-1 none) and how far its slide is,
// the arrow button under the pointer (0-11, -1 none), each button's glow alpha, the image
// each strip shows (1-6), whether the completed portrait's fade runs (1) and whether the
// board has ended.
struct FacesBoard {
  int sliding = -1;
  float slideProgress = 0;
  int hovered = -1;
  std::vector<float> glows;
  std::vector<int> images;
  int finished = 0;
  bool ended = false;
};
std::optional<FacesBoard> facesBoard(const std::string& object = "01_18_base");

// The silhouettes board (01_21_base), an entry an object: what it does, where it is, its
// home and the end of its glide, the silhouette it glides to (-1 none), whether it is
// settled on one, and its own silhouette's place and the object sent to or settled on it
// (-1 none); the object in hand (-1 none) and whether the board has ended.
enum class SilhouetteMove { kAtRest, kGoingHome, kToMiddle, kOntoSilhouette };
struct SilhouetteItem {
  SilhouetteMove move = SilhouetteMove::kAtRest;
  BoardPoint pos, home, target;
  int targetSilhouette = -1;
  int placed = 0;
  BoardPoint silhouettePos;
  int occupant = -1;
};
struct SilhouettesBoard {
  std::vector<SilhouetteItem> items;
  int held = -1;
  bool ended = false;
};
std::optional<SilhouettesBoard> silhouettesBoard(const std::string& object = "01_21_base");

// The map board (01_19_base on "01_19_rectbk"), an entry a piece: where it is and its
// place, whether it is in it, its quarter turns (0-3) and its turn under way (0 none, 1 up,
// 2 down) with its progress; the piece with the focus and the piece dragged (-1 none),
// whether the finished map fades in (1) and how far, and the board's frame timer (0 none).
struct MapPiece {
  BoardPoint pos, target;
  int placed = 0;
  int rotation = 0;
  int rotationDir = 0;
  float rotationProgress = 0;
};
struct MapBoard {
  std::vector<MapPiece> pieces;
  int focused = -1;
  int dragged = -1;
  int trans = 0;
  float transProgress = 0;
  int timer = 0;
};
std::optional<MapBoard> mapBoard(const std::string& object = "01_19_rectbk");

// The ropes board (01_17_base): the pin the rope in hand hangs from (-1 nothing in hand; -2
// without the board).
int ropeInHandPin(const std::string& object = "01_17_base");

// Location 1's take zones, by the zone's object; none without the script. A zone that slides
// its object aside (family RevealZone: 01_03_az_plate, 01_05_az_papers): its frame timer
// (0 when it does not run), the slide's progress 0..1 and its rate (progress a second).
struct RevealSlide {
  int timer = 0;
  float progress = 0;
  float rate = 0;
};
std::optional<RevealSlide> revealSlide(const std::string& object);
// The plan of room 06 (01_06_az_plan): its rise's timer (0 none) and where the plan is.
struct PlanRise {
  int timer = 0;
  BoardPoint pos;
};
std::optional<PlanRise> planRise(const std::string& object = "01_06_az_plan");
// The machine of room 12 (01_12_az_gm): whether the story has enabled it (the story's 151),
// its cut scene's step (0 idle, 1 asked for, 2 hero placed, 3 turning, 4 reported) and the
// disks' turn about y.
struct MachineScene {
  int active = 0;
  int sceneState = 0;
  float diskTurn = 0;
};
std::optional<MachineScene> machineScene(const std::string& object = "01_12_az_gm");
// The cylinder of room 16 (01_16_az_cylinder): its state (0 closed, 1 opening second half,
// 2 open, 3 closing second half), its motion's timer (0 none) and its two rest points.
struct CylinderSwing {
  int state = 0;
  int timer = 0;
  BoardPoint closed, open;
};
std::optional<CylinderSwing> cylinderSwing(const std::string& object = "01_16_az_cylinder");

// Location 1's room effects. The lamp of room 01 (01_01_lights1): the phase of its round
// (0-17), -1 without it.
int lampPhase(const std::string& object = "01_01_lights1");
// The beginner's sparkle (01_02_sparkle): its step (0 off, 1 waiting, 2 fading in, 3 held,
// 4 fading out) and its frame timer (0 none); none without it.
struct SparkleHint {
  int state = 0;
  int timer = 0;
};
std::optional<SparkleHint> sparkleHint(const std::string& object = "01_02_sparkle");
// The ghost of room 03 (01_03_death): how far along its path it has drifted (0..1) and its
// frame timer (0 none); none without it. ghostWave is the wave its bobbing follows.
struct GhostDrift {
  float progress = 0;
  int timer = 0;
};
std::optional<GhostDrift> ghostDrift(const std::string& object = "01_03_death");
float ghostWave(float x);

}  // namespace readout
