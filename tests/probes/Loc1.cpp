#include "probes/Loc1.h"

#include "objects/GameObject.h"
#include "probes/Lookup.h"
#include "sc-hdr/01_01_lights1.h"
#include "sc-hdr/01_02_sparkle.h"
#include "sc-hdr/01_03_death.h"
#include "sc-hdr/01_06_az_plan.h"
#include "sc-hdr/01_12_az_gm.h"
#include "sc-hdr/01_16_az_cylinder.h"
#include "sc-hdr/01_17_base.h"
#include "sc-hdr/01_18_base.h"
#include "sc-hdr/01_19_base.h"
#include "sc-hdr/01_21_base.h"
#include "sc-hdr/family/RevealZone.h"

namespace readout {
namespace {

BoardPoint pointOf(const vec3& v) { return BoardPoint{v.x, v.y, v.z}; }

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
  const auto* s = scriptOn<Script_01_18_base>(object);
  if (!s) return std::nullopt;
  FacesBoard b;
  b.sliding = s->sliding;
  b.slideProgress = s->slideProgress;
  b.hovered = s->hovered;
  for (const auto& g : s->glows) b.glows.push_back(g.alpha);
  b.images.assign(std::begin(s->images), std::end(s->images));
  b.finished = s->finished;
  b.ended = s->ended;
  return b;
}

std::optional<SilhouettesBoard> silhouettesBoard(const std::string& object) {
  const auto* s = scriptOn<Script_01_21_base>(object);
  if (!s) return std::nullopt;
  SilhouettesBoard b;
  for (const auto& it : s->items)
    b.items.push_back(SilhouetteItem{moveOf(it.state), pointOf(it.pos), pointOf(it.home), pointOf(it.target),
                                     it.targetSilhouette, it.placed, pointOf(it.silhouettePos), it.occupant});
  b.held = s->hand.held;
  b.ended = s->ended;
  return b;
}

std::optional<MapBoard> mapBoard(const std::string& object) {
  const auto* s = scriptOn<Script_01_19_base>(object);
  if (!s) return std::nullopt;
  MapBoard b;
  for (const auto& p : s->pieces)
    b.pieces.push_back(
        MapPiece{pointOf(p.pos), pointOf(p.target), p.placed, p.rotation, p.rotationDir, p.rotationProgress});
  b.focused = s->focused;
  b.dragged = s->dragged;
  b.trans = s->trans;
  b.transProgress = s->transProgress;
  b.timer = s->timerId;
  return b;
}

int ropeInHandPin(const std::string& object) {
  const auto* s = scriptOn<Script_01_17_base>(object);
  return s ? s->hangingPin : -2;
}

std::optional<RevealSlide> revealSlide(const std::string& object) {
  const auto* s = scriptOn<RevealZone>(object);
  if (!s) return std::nullopt;
  return RevealSlide{s->timer.id, s->progress, RevealZone::kRate};
}

std::optional<PlanRise> planRise(const std::string& object) {
  const auto* s = scriptOn<Script_01_06_az_plan>(object);
  if (!s) return std::nullopt;
  return PlanRise{s->timer.id, pointOf(s->planPos)};
}

std::optional<MachineScene> machineScene(const std::string& object) {
  const auto* s = scriptOn<Script_01_12_az_gm>(object);
  if (!s) return std::nullopt;
  return MachineScene{s->activeFlag, s->sceneState, s->diskRot.y};
}

std::optional<CylinderSwing> cylinderSwing(const std::string& object) {
  const auto* s = scriptOn<Script_01_16_az_cylinder>(object);
  if (!s) return std::nullopt;
  return CylinderSwing{s->cylState, s->timer.id, pointOf(s->closedPos), pointOf(s->openPos)};
}

int lampPhase(const std::string& object) {
  const auto* s = scriptOn<Script_01_01_lights1>(object);
  return s ? s->phase : -1;
}

std::optional<SparkleHint> sparkleHint(const std::string& object) {
  const auto* s = scriptOn<Script_01_02_sparkle>(object);
  if (!s) return std::nullopt;
  return SparkleHint{s->hintState, s->timer.id};
}

std::optional<GhostDrift> ghostDrift(const std::string& object) {
  const auto* s = scriptOn<Script_01_03_death>(object);
  if (!s) return std::nullopt;
  return GhostDrift{s->progress, s->timer.id};
}

float ghostWave(float x) { return Script_01_03_death::CosFunc(x); }

}  // namespace readout
