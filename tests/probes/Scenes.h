// Read-outs of the inner state of the scripts every location shares (the close-up zones,
// the snapshot fader, the side zones that open by moving parts, the glows and the magic
// effect), for the tests where what the game shows does not tell it. Each looks the scene
// object up by name and answers the stated value when the object is missing or runs
// another script. No script class is declared here: tests include this header in place of
// the scripts' own.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace readout {

// Where a close-up zone (00_near_plane_zone, 00_near_open_zone, 00_near_plane_mini) is on
// its road: idle, flying in, inside the close-up (or the minigame), flying out; kNone
// without one of those scripts.
enum class CloseUpStage { kIdle, kFlyingIn, kInside, kFlyingOut, kNone };
CloseUpStage closeUpStage(const std::string& object);
// The release watch of an open zone (00_near_open_zone): its timer, 0 or less when it does
// not run (the script's own "none" is -1); -1 without the script.
int openZoneReleaseTimer(const std::string& object);
// Whether a minigame zone (00_near_plane_mini) has heard its minigame solved (1) or not
// (0); -1 without the script.
int minigameZoneSolved(const std::string& object);

// The snapshot fader (00_fader): covering, dissolving, finished; kNone without it.
enum class FaderStage { kCovering, kDissolving, kFinished, kNone };
FaderStage faderStage(const std::string& object = "00_fader");

// A side zone that opens by moving its parts (00_move_side_zone): its stage, its progress
// 0..1, the seconds its motion takes, its motion's timer (0 when none) and where each of
// its moving parts stands closed; none without the script.
enum class MoveZoneStage { kClosed, kOpening, kOpen, kClosing, kOther };
struct MoveZoneState {
  MoveZoneStage stage = MoveZoneStage::kOther;
  float progress = 0;
  float seconds = 0;
  int moveTimer = 0;
  std::vector<std::array<float, 3>> partsClosed;
};
std::optional<MoveZoneState> moveZone(const std::string& object);
// How far a moving part of a side zone is along its own motion at the zone's overall
// `progress`, for a part whose slice of the progress runs from `sliceStart` to `sliceEnd`.
float moveZoneSliceProgress(float sliceStart, float sliceEnd, float progress);

// A glow (00_billbord_depth_glow): its stage, whether it is switched off (1) or not, its
// weight 0..1 and its fade-in speed per second; none without the script.
enum class GlowStage { kHidden, kFadingIn, kShown, kFadingOut, kOther };
struct GlowState {
  GlowStage stage = GlowStage::kOther;
  int disabled = 0;
  float weight = 0;
  float showSpeed = 0;
};
std::optional<GlowState> glowState(const std::string& object);
// The weight a glow is drawn at on that point of the view (window fractions).
float glowScreenWeight(float x, float y);

// The magic effect (00_super_effect): the timer of its fall, above 0 while the fall runs;
// -1 without the script.
int magicFallTimer(const std::string& object = "00_super_effect");

}  // namespace readout
