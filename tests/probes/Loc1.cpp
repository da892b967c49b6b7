/*
 * Takes snapshots of location 1's boards, take zones and room effects for the tests. A read-out
 * finds the script through scriptOn, answers nullopt or a stated number when that gives null, and
 * otherwise copies fields through ScriptProbe into a plain struct. Some probes are specialised at
 * the top; those of the boards, the sparkle and the shared Minigame come from the included
 * headers. Script types stop here: vectors become BoardPoint and the silhouettes' states an enum,
 * so the tests need none of the script headers.
 */
#include "probes/Loc1.h"

#include "objects/GameObject.h"
#include "probes/Lookup.h"
#include "probes/SharedProbes.h"
#include "sc-hdr/01_01_lights1.h"
#include "sc-hdr/01_02_sparkle.h"
#include "sc-hdr/01_03_death.h"
#include "sc-hdr/01_06_az_plan.h"
#include "sc-hdr/01_12_az_gm.h"
#include "sc-hdr/family/Easing.h"
#include "sc-hdr/01_16_az_cylinder.h"
#include "sc-hdr/01_17_base.h"
#include "sc-hdr/01_18_base.h"
#include "sc-hdr/01_19_base.h"
#include "sc-hdr/01_21_base.h"
#include "sc-hdr/ProbeAccess.h"
#include "sc-hdr/family/RevealZone.h"

// The state of this source's scripts that its read-outs read.
template <>
struct ScriptProbe<Script_01_01_lights1> {
  using S = Script_01_01_lights1;
  // Hands out a reference to the script's own member, valid only as long as the script lives, so
  // the read-outs copy the value before they return. A specialisation like this has to stand ahead
  // of the first code that uses it, since C++ allows none after an implicit instantiation.
  static const auto& phase(const S& s) { return s.phase; }
};

template <>
struct ScriptProbe<Script_01_03_death> {
  using S = Script_01_03_death;
  static const auto& progress(const S& s) { return s.progress; }
  static const auto& timer(const S& s) { return s.timer; }
};

template <>
struct ScriptProbe<Script_01_06_az_plan> {
  using S = Script_01_06_az_plan;
  static const auto& timer(const S& s) { return s.timer; }
  static const auto& planPos(const S& s) { return s.planPos; }
};

template <>
struct ScriptProbe<Script_01_12_az_gm> {
  using S = Script_01_12_az_gm;
  static const auto& activeFlag(const S& s) { return s.activeFlag; }
  static const auto& sceneState(const S& s) { return s.sceneState; }
  static const auto& diskRot(const S& s) { return s.diskRot; }
};

template <>
struct ScriptProbe<Script_01_16_az_cylinder> {
  using S = Script_01_16_az_cylinder;
  static const auto& cylState(const S& s) { return s.cylState; }
  static const auto& timer(const S& s) { return s.timer; }
  static const auto& closedPos(const S& s) { return s.closedPos; }
  static const auto& openPos(const S& s) { return s.openPos; }
};

// Specialised for the family class and not for one zone, so a single probe serves revealSlide
// whichever zone it is asked about.
template <>
struct ScriptProbe<RevealZone> {
  using S = RevealZone;
  static const auto& progress(const S& s) { return s.progress; }
  static const auto& timer(const S& s) { return s.timer; }
};

namespace readout {
namespace {

// Converts at the boundary, which keeps vec3 out of the header.
BoardPoint pointOf(const vec3& v) { return BoardPoint{v.x, v.y, v.z}; }

// Any state without a case of its own reads as kAtRest, so a new kind of move in the script needs
// a case here or the tests will see the object as still.
SilhouetteMove moveOf(int state) {
  switch (state) {
    case Script_01_21_base::kGoingHome:
      return SilhouetteMove::kGoingHome;
    case Script_01_21_base::kToMiddle:
      return SilhouetteMove::kToMiddle;
    case Script_01_21_base::kOntoSilhouette:
      return SilhouetteMove::kOntoSilhouette;
    default:
      return SilhouetteMove::kAtRest;
  }
}

}  // namespace

std::optional<FacesBoard> facesBoard(const std::string& object) {
  using Probe = ScriptProbe<Script_01_18_base>;
  const auto* s = scriptOn<Script_01_18_base>(object);
  if (!s) return std::nullopt;
  FacesBoard b;
  b.sliding = Probe::sliding(*s);
  b.slideProgress = Probe::slideProgress(*s);
  b.hovered = Probe::hovered(*s);
  for (const auto& g : Probe::glows(*s)) b.glows.push_back(g.alpha);
  // Takes its length from the script's own array, so a different number of strips needs no change
  // here.
  b.images.assign(std::begin(Probe::images(*s)), std::end(Probe::images(*s)));
  b.finished = Probe::finished(*s);
  // The ending is kept by Minigame, not by the single board, so it is read through that class's
  // probe, as silhouettesBoard does too.
  b.ended = ScriptProbe<Minigame>::ended(*s);
  return b;
}

std::optional<SilhouettesBoard> silhouettesBoard(const std::string& object) {
  using Probe = ScriptProbe<Script_01_21_base>;
  const auto* s = scriptOn<Script_01_21_base>(object);
  if (!s) return std::nullopt;
  SilhouettesBoard b;
  // The fields are filled by position. Since pos, home and target share one type, a swapped pair
  // would still compile and report the wrong place.
  for (const auto& it : Probe::items(*s))
    b.items.push_back(SilhouetteItem{moveOf(it.state), pointOf(it.pos), pointOf(it.home), pointOf(it.target),
                                     it.targetSilhouette, it.placed, pointOf(it.silhouettePos), it.occupant});
  b.held = Probe::hand(*s).held;
  b.ended = ScriptProbe<Minigame>::ended(*s);
  return b;
}

std::optional<MapBoard> mapBoard(const std::string& object) {
  using Probe = ScriptProbe<Script_01_19_base>;
  const auto* s = scriptOn<Script_01_19_base>(object);
  if (!s) return std::nullopt;
  MapBoard b;
  // Entries keep the script's order, so focused and dragged below index straight into b.pieces
  // once they are not -1.
  for (const auto& p : Probe::pieces(*s))
    b.pieces.push_back(
        MapPiece{pointOf(p.pos), pointOf(p.target), p.placed, p.rotation, p.rotationDir, p.rotationProgress});
  b.focused = Probe::focused(*s);
  b.dragged = Probe::dragged(*s);
  b.trans = Probe::trans(*s);
  b.transProgress = Probe::transProgress(*s);
  b.timer = ScriptProbe<Minigame>::timerId(*s);
  return b;
}

int ropeInHandPin(const std::string& object) {
  const auto* s = scriptOn<Script_01_17_base>(object);
  // The pin itself can be -1 for an empty hand, so a missing board needs a different number.
  return s ? ScriptProbe<Script_01_17_base>::hangingPin(*s) : -2;
}

std::optional<RevealSlide> revealSlide(const std::string& object) {
  using Probe = ScriptProbe<RevealZone>;
  const auto* s = scriptOn<RevealZone>(object);
  if (!s) return std::nullopt;
  // The rate is a constant of the class, not state of this zone. With it a test can work out the
  // time left: at progress 0.25 and a rate of 0.5, (1 - 0.25) / 0.5 gives 1.5 seconds.
  return RevealSlide{Probe::timer(*s).id, Probe::progress(*s), RevealZone::kRate};
}

std::optional<PlanRise> planRise(const std::string& object) {
  using Probe = ScriptProbe<Script_01_06_az_plan>;
  const auto* s = scriptOn<Script_01_06_az_plan>(object);
  if (!s) return std::nullopt;
  return PlanRise{Probe::timer(*s).id, pointOf(Probe::planPos(*s))};
}

std::optional<MachineScene> machineScene(const std::string& object) {
  using Probe = ScriptProbe<Script_01_12_az_gm>;
  const auto* s = scriptOn<Script_01_12_az_gm>(object);
  if (!s) return std::nullopt;
  // Only the y part of the rotation is passed on; a turn about x or z would not show here.
  return MachineScene{Probe::activeFlag(*s), Probe::sceneState(*s), Probe::diskRot(*s).y};
}

std::optional<CylinderSwing> cylinderSwing(const std::string& object) {
  using Probe = ScriptProbe<Script_01_16_az_cylinder>;
  const auto* s = scriptOn<Script_01_16_az_cylinder>(object);
  if (!s) return std::nullopt;
  return CylinderSwing{Probe::cylState(*s), Probe::timer(*s).id, pointOf(Probe::closedPos(*s)),
                       pointOf(Probe::openPos(*s))};
}

int lampPhase(const std::string& object) {
  const auto* s = scriptOn<Script_01_01_lights1>(object);
  // The phases start at 0, so -1 cannot be mistaken for one.
  return s ? ScriptProbe<Script_01_01_lights1>::phase(*s) : -1;
}

std::optional<SparkleHint> sparkleHint(const std::string& object) {
  using Probe = ScriptProbe<Script_01_02_sparkle>;
  const auto* s = scriptOn<Script_01_02_sparkle>(object);
  if (!s) return std::nullopt;
  return SparkleHint{Probe::hintState(*s), Probe::timer(*s).id};
}

std::optional<GhostDrift> ghostDrift(const std::string& object) {
  using Probe = ScriptProbe<Script_01_03_death>;
  const auto* s = scriptOn<Script_01_03_death>(object);
  if (!s) return std::nullopt;
  return GhostDrift{Probe::progress(*s), Probe::timer(*s).id};
}

// Forwards to the shared easing function and needs no scene object, so a test can work out an
// expected height from the same curve.
float ghostWave(float x) { return ease::cosFunc(x); }

}  // namespace readout
