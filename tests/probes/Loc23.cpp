#include "probes/Loc23.h"

#include "objects/GameObject.h"
#include "probes/Lookup.h"
#include "sc-hdr/02_01_az_crane.h"
#include "sc-hdr/02_01_az_raven.h"
#include "sc-hdr/02_11_base.h"
#include "sc-hdr/02_12_base.h"
#include "sc-hdr/02_13_base.h"
#include "sc-hdr/02_14_base.h"
#include "sc-hdr/03_01_wp_mirror.h"
#include "sc-hdr/03_02_nina.h"
#include "sc-hdr/03_02_wings.h"
#include "sc-hdr/03_06_base.h"
#include "sc-hdr/03_07_base.h"
#include "sc-hdr/03_08_base.h"
#include "sc-hdr/family/RoomEffects.h"

#include <limits>

namespace readout {
namespace {

// The apparition's and the bolts' numbers as 03_02_nina.cpp gives them.
ApparitionStep apparitionStep(int state) {
  switch (state) {
    case -1:
      return ApparitionStep::kWaiting;
    case 0:
      return ApparitionStep::kIdle;
    case 1:
      return ApparitionStep::kBrideClears;
    case 2:
      return ApparitionStep::kBrideShown;
    case 3:
      return ApparitionStep::kDadComes;
    case 4:
      return ApparitionStep::kDadShown;
    case 5:
      return ApparitionStep::kDadFades;
    case 6:
      return ApparitionStep::kDone;
    default:
      return ApparitionStep::kOther;
  }
}

BoltPhase boltPhase(int phase) {
  switch (phase) {
    case 0:
      return BoltPhase::kWait;
    case 1:
      return BoltPhase::kFlash;
    case 2:
      return BoltPhase::kHold;
    case 3:
      return BoltPhase::kFade;
    default:
      return BoltPhase::kOff;
  }
}

}  // namespace

std::optional<vec3> turningAngles(const std::string& object) {
  const auto* s = scriptOn<TurningEffect>(object);
  if (!s) return std::nullopt;
  return s->rotation;
}

float wingsSpeed(const std::string& object) {
  const auto* s = scriptOn<Script_03_02_wings>(object);
  return s ? s->speed : std::numeric_limits<float>::quiet_NaN();
}

std::optional<Apparition> apparition(const std::string& object) {
  const auto* s = scriptOn<Script_03_02_nina>(object);
  if (!s) return std::nullopt;
  return Apparition{apparitionStep(s->state), s->timer, boltPhase(s->bolt1State), boltPhase(s->bolt2State)};
}

std::optional<MirrorCrack> mirrorCrack(const std::string& object) {
  const auto* s = scriptOn<Script_03_08_base>(object);
  if (!s) return std::nullopt;
  // The steps as 03_08_base.cpp numbers them, from -1 (idle).
  static constexpr CrackStep kSteps[] = {CrackStep::kIdle,  CrackStep::kPause,  CrackStep::kGlow,
                                         CrackStep::kCrack, CrackStep::kChains, CrackStep::kCameraPath,
                                         CrackStep::kFade};
  const int i = s->state() + 1;
  return MirrorCrack{i >= 0 && i < static_cast<int>(std::size(kSteps)) ? kSteps[i] : CrackStep::kOther, s->timer()};
}

std::optional<MagicMirror> magicMirror(const std::string& object) {
  const auto* s = scriptOn<Script_03_01_wp_mirror>(object);
  if (!s) return std::nullopt;
  // The steps as 03_01_wp_mirror.cpp numbers them, from -1 (idle).
  static constexpr MagicMirrorStep kSteps[] = {MagicMirrorStep::kIdle, MagicMirrorStep::kPause,
                                               MagicMirrorStep::kLightUp, MagicMirrorStep::kWalking,
                                               MagicMirrorStep::kLightDown};
  const int i = s->state() + 1;
  return MagicMirror{i >= 0 && i < static_cast<int>(std::size(kSteps)) ? kSteps[i] : MagicMirrorStep::kOther, s->level,
                     s->timer().running()};
}

std::optional<MirrorBoard> mirrorBoard(const std::string& object) {
  const auto* s = scriptOn<Script_03_07_base>(object);
  if (!s) return std::nullopt;
  MirrorBoard b;
  for (const auto& shard : s->shards) b.shards.push_back(BoardPiece{shard.pos, shard.start, shard.placed});
  b.held = s->hand.held;
  b.fading = s->fading;
  b.alpha = s->alpha;
  return b;
}

std::optional<GearsBoard> gearsBoard(const std::string& object) {
  const auto* s = scriptOn<Script_02_11_base>(object);
  if (!s) return std::nullopt;
  GearsBoard b;
  for (const auto& g : s->gears) b.gears.push_back(BoardGear{g.pos, g.peg, g.radius, g.falling, g.fallSpeed, g.angle});
  for (const auto& p : s->pegs) b.pegs.push_back(BoardPeg{p.pos, p.gear});
  b.held = s->hand.held;
  b.solved = s->solved;
  return b;
}

std::optional<AssemblyBoard> assemblyBoard(const std::string& object) {
  const auto* s = scriptOn<Script_03_06_base>(object);
  if (!s) return std::nullopt;
  AssemblyBoard b;
  for (const auto& p : s->parts) {
    const PartMove move = p.move == Script_03_06_base::kToTarget  ? PartMove::kToTarget
                          : p.move == Script_03_06_base::kToStart ? PartMove::kToStart
                                                                  : PartMove::kAtRest;
    b.parts.push_back(AssemblyPart{p.start, p.target, p.pos, p.offset, p.placed, move});
  }
  b.held = s->held;
  b.takenAt = s->takenAt;
  b.swinging = s->swinging;
  b.swingProgress = s->swingProgress;
  return b;
}

std::optional<SortingBoard> sortingBoard(const std::string& object) {
  const auto* s = scriptOn<Script_02_14_base>(object);
  if (!s) return std::nullopt;
  SortingBoard b;
  for (int p = 0; p < kSortPlaces; ++p) b.onPlace.push_back(s->GetItemFromPlace(p));
  for (const auto& piece : s->pieces) b.pieces.push_back(SortPiece{piece.place, piece.to, piece.alpha});
  b.gliding = s->AnyGliding();
  b.hovered = s->hovered;
  b.selected = s->selected;
  b.exitFlag = s->exitFlag;
  b.exitProgress = s->exitProgress;
  return b;
}

bool sortingSlideAllowed(int a, int b, const std::string& object) {
  const auto* s = scriptOn<Script_02_14_base>(object);
  return s && s->ItemsIsNear(a, b);
}

std::optional<PegsBoard> pegsBoard(const std::string& object) {
  const auto* s = scriptOn<Script_02_12_base>(object);
  if (!s) return std::nullopt;
  PegsBoard b;
  for (const auto& peg : s->pegs) b.pegs.push_back(RopePeg{peg.t, peg.pos});
  b.limit = s->limit;
  b.laced = s->laced;
  b.line.assign(s->line, s->line + s->lineCount);
  b.ropeFrom = s->ropeFrom;
  b.hovered = s->hovered;
  b.lightPeg = s->lightPeg;
  b.lightAlpha = s->lightAlpha;
  b.finished = s->finished;
  b.swingTime = s->swingTime;
  b.heldRope = Script_02_12_base::kHeldRope;
  return b;
}

std::optional<CraneArm> craneArm(const std::string& object) {
  const auto* s = scriptOn<Script_02_01_az_crane>(object);
  if (!s) return std::nullopt;
  return CraneArm{s->armBusy, s->armAnim != 0, s->scenarioRun};
}

std::optional<RavenAnims> ravenAnims(const std::string& object) {
  const auto* s = scriptOn<Script_02_01_az_raven>(object);
  if (!s) return std::nullopt;
  return RavenAnims{s->idleAnim != 0, s->flyAnim != 0, s->gearAnim != 0, s->lastWasFidget != 0};
}

std::optional<JigsawBoard> jigsawBoard(const std::string& object) {
  const auto* s = scriptOn<Script_02_13_base>(object);
  if (!s) return std::nullopt;
  JigsawBoard b;
  for (const auto& p : s->parts) b.parts.push_back(JigsawPart{p.side, p.target, p.pos, p.moving, p.cell});
  b.cells.assign(std::begin(s->cells), std::end(s->cells));
  b.held = s->hand.held;
  return b;
}

}  // namespace readout
