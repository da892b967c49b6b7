/*
 * Takes snapshots of location 2's and location 3's scripts for the tests: boards, mirrors, the
 * apparition, the crane, the raven and turning effects. A read-out gets its script from scriptOn,
 * gives nullopt, NaN or false when there is none, and otherwise copies fields through ScriptProbe
 * into the plain structs of the header. Where a script keeps its step as a bare number, a switch
 * or a table turns it into an enum, so the tests do not depend on the numbering. The copies do not
 * follow the script, so a test reads again after the scene has moved on.
 */
#include "probes/Loc23.h"

#include "objects/GameObject.h"
#include "probes/Lookup.h"
#include "probes/SharedProbes.h"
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
#include "sc-hdr/ProbeAccess.h"
#include "sc-hdr/family/RoomEffects.h"

#include <limits>

// The state of this source's scripts that its read-outs read.
template <>
struct ScriptProbe<Script_02_01_az_crane> {
  using S = Script_02_01_az_crane;
  // Returns a reference into the script, with auto taking the member's own type, so a change of
  // that type shows up where the read-out copies the value and not here.
  static const auto& armBusy(const S& s) { return s.armBusy; }
  static const auto& scenarioRun(const S& s) { return s.scenarioRun; }
  static const auto& armAnim(const S& s) { return s.armAnim; }
};

template <>
struct ScriptProbe<Script_02_01_az_raven> {
  using S = Script_02_01_az_raven;
  static const auto& gearAnim(const S& s) { return s.gearAnim; }
  static const auto& flyAnim(const S& s) { return s.flyAnim; }
  static const auto& idleAnim(const S& s) { return s.idleAnim; }
  static const auto& lastWasFidget(const S& s) { return s.lastWasFidget; }
};

// The board read-outs whose probes are not specialised in this source, pegsBoard and jigsawBoard,
// use those from the included headers. A second specialisation for the same script would be a
// redefinition.
template <>
struct ScriptProbe<Script_02_11_base> {
  using S = Script_02_11_base;
  static const auto& gears(const S& s) { return s.gears; }
  static const auto& pegs(const S& s) { return s.pegs; }
  static const auto& solved(const S& s) { return s.solved; }
  static const auto& hand(const S& s) { return s.hand; }
};

template <>
struct ScriptProbe<Script_02_14_base> {
  using S = Script_02_14_base;
  static const auto& pieces(const S& s) { return s.pieces; }
  static const auto& exitFlag(const S& s) { return s.exitFlag; }
  static const auto& exitProgress(const S& s) { return s.exitProgress; }
  static const auto& hovered(const S& s) { return s.hovered; }
  static const auto& selected(const S& s) { return s.selected; }
};

template <>
struct ScriptProbe<Script_03_02_nina> {
  using S = Script_03_02_nina;
  static const auto& state(const S& s) { return s.state; }
  static const auto& bolt1State(const S& s) { return s.bolt1State; }
  static const auto& bolt2State(const S& s) { return s.bolt2State; }
  static const auto& timer(const S& s) { return s.timer; }
};

template <>
struct ScriptProbe<Script_03_02_wings> {
  using S = Script_03_02_wings;
  static const auto& speed(const S& s) { return s.speed; }
};

template <>
struct ScriptProbe<Script_03_06_base> {
  using S = Script_03_06_base;
  static const auto& parts(const S& s) { return s.parts; }
  static const auto& held(const S& s) { return s.held; }
  static const auto& takenAt(const S& s) { return s.takenAt; }
  static const auto& swinging(const S& s) { return s.swinging; }
  static const auto& swingProgress(const S& s) { return s.swingProgress; }
};

template <>
struct ScriptProbe<Script_03_07_base> {
  using S = Script_03_07_base;
  static const auto& shards(const S& s) { return s.shards; }
  static const auto& hand(const S& s) { return s.hand; }
  static const auto& fading(const S& s) { return s.fading; }
  static const auto& alpha(const S& s) { return s.alpha; }
};

// Stands for the whole family of turning effects, which is why turningAngles takes any object name
// and has no default.
template <>
struct ScriptProbe<TurningEffect> {
  using S = TurningEffect;
  static const auto& rotation(const S& s) { return s.rotation; }
};

namespace readout {
namespace {

// The apparition's and the bolts' numbers as 03_02_nina.cpp gives them.
ApparitionStep apparitionStep(int state) {
  // The numbers cannot simply be cast: the enum starts with kIdle and then kWaiting, while the
  // script has 0 for idle and -1 for waiting. State 1 is kBrideClears, but a cast would give
  // kWaiting.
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

// Phase 0 is already the wait before the flash, so "off" is whatever lies outside 0 to 3. A cast
// would be one out, turning 0 into kOff.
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
  // Copies the angles into the optional, so the result stays valid after the script is gone.
  return ScriptProbe<TurningEffect>::rotation(*s);
}

float wingsSpeed(const std::string& object) {
  const auto* s = scriptOn<Script_03_02_wings>(object);
  // Zero is a real speed for wings at rest, so absence is told by NaN, which has to be tested with
  // std::isnan.
  return s ? ScriptProbe<Script_03_02_wings>::speed(*s) : std::numeric_limits<float>::quiet_NaN();
}

std::optional<Apparition> apparition(const std::string& object) {
  using Probe = ScriptProbe<Script_03_02_nina>;
  const auto* s = scriptOn<Script_03_02_nina>(object);
  if (!s) return std::nullopt;
  // The timer is passed on as it is, with no .id as in mirrorCrack, because this script's member
  // already converts to the number. The two bolts share a type, so their order here decides which
  // is which.
  return Apparition{apparitionStep(Probe::state(*s)), Probe::timer(*s), boltPhase(Probe::bolt1State(*s)),
                    boltPhase(Probe::bolt2State(*s))};
}

std::optional<MirrorCrack> mirrorCrack(const std::string& object) {
  const auto* s = scriptOn<Script_03_08_base>(object);
  if (!s) return std::nullopt;
  // The steps as the mirror's rows in tables/SceneSteps.cpp number them, from -1 (idle).
  static constexpr CrackStep kSteps[] = {CrackStep::kIdle,  CrackStep::kPause,  CrackStep::kGlow,
                                         CrackStep::kCrack, CrackStep::kChains, CrackStep::kCameraPath,
                                         CrackStep::kFade};
  // Shifts the step so that -1 lands on the table's first entry: -1 gives index 0, kIdle, and 5
  // gives index 6, kFade. The steps are kept by SceneSteps, whose probe serves both mirrors.
  const int i = ScriptProbe<SceneSteps>::step(*s) + 1;
  // The range is tested before the table is read, so step 6, which gives index 7 in a table of
  // seven, comes out as kOther. A step added to the mirror's rows needs its entry at the matching
  // position.
  return MirrorCrack{i >= 0 && i < static_cast<int>(std::size(kSteps)) ? kSteps[i] : CrackStep::kOther,
                     ScriptProbe<SceneSteps>::frames(*s).id};
}

std::optional<MagicMirror> magicMirror(const std::string& object) {
  const auto* s = scriptOn<Script_03_01_wp_mirror>(object);
  if (!s) return std::nullopt;
  // The steps as the magic mirror's rows in tables/SceneSteps.cpp number them, from -1 (idle).
  static constexpr MagicMirrorStep kSteps[] = {MagicMirrorStep::kIdle, MagicMirrorStep::kPause,
                                               MagicMirrorStep::kLightUp, MagicMirrorStep::kWalking,
                                               MagicMirrorStep::kLightDown};
  // The same shift as in mirrorCrack, with a shorter table: step 3 gives index 4, kLightDown, and
  // step 4 falls through to kOther.
  const int i = ScriptProbe<SceneSteps>::step(*s) + 1;
  return MagicMirror{i >= 0 && i < static_cast<int>(std::size(kSteps)) ? kSteps[i] : MagicMirrorStep::kOther,
                     ScriptProbe<SceneSteps>::level(*s), ScriptProbe<SceneSteps>::frames(*s).running()};
}

std::optional<MirrorBoard> mirrorBoard(const std::string& object) {
  using Probe = ScriptProbe<Script_03_07_base>;
  const auto* s = scriptOn<Script_03_07_base>(object);
  if (!s) return std::nullopt;
  MirrorBoard b;
  // Keeps the script's order, so held, once it is not -1, is an index into b.shards.
  for (const auto& shard : Probe::shards(*s)) b.shards.push_back(BoardPiece{shard.pos, shard.start, shard.placed});
  b.held = Probe::hand(*s).held;
  b.fading = Probe::fading(*s);
  b.alpha = Probe::alpha(*s);
  return b;
}

std::optional<GearsBoard> gearsBoard(const std::string& object) {
  using Probe = ScriptProbe<Script_02_11_base>;
  const auto* s = scriptOn<Script_02_11_base>(object);
  if (!s) return std::nullopt;
  GearsBoard b;
  // A gear names its peg and a peg names its gear. Both sides are copied as the script holds them
  // and not reconciled, so a test can check that they agree.
  for (const auto& g : Probe::gears(*s))
    b.gears.push_back(BoardGear{g.pos, g.peg, g.radius, g.falling, g.fallSpeed, g.angle});
  for (const auto& p : Probe::pegs(*s)) b.pegs.push_back(BoardPeg{p.pos, p.gear});
  b.held = Probe::hand(*s).held;
  b.solved = Probe::solved(*s);
  return b;
}

std::optional<AssemblyBoard> assemblyBoard(const std::string& object) {
  using Probe = ScriptProbe<Script_03_06_base>;
  const auto* s = scriptOn<Script_03_06_base>(object);
  if (!s) return std::nullopt;
  AssemblyBoard b;
  for (const auto& p : Probe::parts(*s)) {
    // Any value other than the two glides counts as at rest.
    const PartMove move = p.move == Script_03_06_base::kToTarget  ? PartMove::kToTarget
                          : p.move == Script_03_06_base::kToStart ? PartMove::kToStart
                                                                  : PartMove::kAtRest;
    // The drag offset is handed over apart from pos and not added to it. The four vectors go in by
    // position, so their order has to match AssemblyPart.
    b.parts.push_back(AssemblyPart{p.start, p.target, p.pos, p.offset, p.placed, move});
  }
  b.held = Probe::held(*s);
  b.takenAt = Probe::takenAt(*s);
  b.swinging = Probe::swinging(*s);
  b.swingProgress = Probe::swingProgress(*s);
  return b;
}

std::optional<SortingBoard> sortingBoard(const std::string& object) {
  using Probe = ScriptProbe<Script_02_14_base>;
  const auto* s = scriptOn<Script_02_14_base>(object);
  if (!s) return std::nullopt;
  SortingBoard b;
  // Asks the script place by place, so the index in onPlace is the place's number. The pieces
  // below give the same layout from the other side, where the index is the piece's.
  for (int p = 0; p < kSortPlaces; ++p) b.onPlace.push_back(s->GetItemFromPlace(p));
  for (const auto& piece : Probe::pieces(*s)) b.pieces.push_back(SortPiece{piece.place, piece.to, piece.alpha});
  b.gliding = s->AnyGliding();
  b.hovered = Probe::hovered(*s);
  b.selected = Probe::selected(*s);
  b.exitFlag = Probe::exitFlag(*s);
  b.exitProgress = Probe::exitProgress(*s);
  return b;
}

bool sortingSlideAllowed(int a, int b, const std::string& object) {
  const auto* s = scriptOn<Script_02_14_base>(object);
  // A missing board answers false just as a forbidden slide does, so a test that expects a refusal
  // should first see that sortingBoard finds the board.
  return s && s->ItemsIsNear(a, b);
}

std::optional<PegsBoard> pegsBoard(const std::string& object) {
  using Probe = ScriptProbe<Script_02_12_base>;
  const auto* s = scriptOn<Script_02_12_base>(object);
  if (!s) return std::nullopt;
  PegsBoard b;
  for (const auto& peg : Probe::pegs(*s)) b.pegs.push_back(RopePeg{peg.t, peg.pos});
  b.limit = Probe::limit(*s);
  b.laced = Probe::laced(*s);
  // Copies only the entries in use: with a lineCount of 3, line[0] to line[2], and with 0 an empty
  // vector. What the array holds beyond the count is not part of the lacing and must not reach the
  // test.
  b.line.assign(Probe::line(*s), Probe::line(*s) + Probe::lineCount(*s));
  b.ropeFrom = Probe::ropeFrom(*s);
  b.hovered = Probe::hovered(*s);
  b.lightPeg = Probe::lightPeg(*s);
  b.lightAlpha = Probe::lightAlpha(*s);
  b.finished = Probe::finished(*s);
  b.swingTime = Probe::swingTime(*s);
  // A constant of the class, the same whether or not a rope is in hand; ropeFrom tells that.
  b.heldRope = Script_02_12_base::kHeldRope;
  return b;
}

std::optional<CraneArm> craneArm(const std::string& object) {
  using Probe = ScriptProbe<Script_02_01_az_crane>;
  const auto* s = scriptOn<Script_02_01_az_crane>(object);
  if (!s) return std::nullopt;
  // The animation is reduced to whether one is set. It is reported beside armBusy because an arm
  // swing need not be one that blocks the clicks.
  return CraneArm{Probe::armBusy(*s), Probe::armAnim(*s) != 0, Probe::scenarioRun(*s)};
}

std::optional<RavenAnims> ravenAnims(const std::string& object) {
  using Probe = ScriptProbe<Script_02_01_az_raven>;
  const auto* s = scriptOn<Script_02_01_az_raven>(object);
  if (!s) return std::nullopt;
  // Four flags in a row are filled by position: idle, flight, gear, fidget. The probe above lists
  // the gear first, so copying its order would swap them without an error.
  return RavenAnims{Probe::idleAnim(*s) != 0, Probe::flyAnim(*s) != 0, Probe::gearAnim(*s) != 0,
                    Probe::lastWasFidget(*s) != 0};
}

std::optional<JigsawBoard> jigsawBoard(const std::string& object) {
  using Probe = ScriptProbe<Script_02_13_base>;
  const auto* s = scriptOn<Script_02_13_base>(object);
  if (!s) return std::nullopt;
  JigsawBoard b;
  for (const auto& p : Probe::parts(*s)) b.parts.push_back(JigsawPart{p.side, p.target, p.pos, p.moving, p.cell});
  // Copies the cells whole, in the script's order, so a part's cell number, when not -1, is an
  // index into b.cells.
  b.cells.assign(std::begin(Probe::cells(*s)), std::end(Probe::cells(*s)));
  b.held = Probe::hand(*s).held;
  return b;
}

}  // namespace readout
