#include "probes/Scenes.h"

#include "objects/GameObject.h"
#include "probes/Lookup.h"
#include "sc-hdr/00_billbord_depth_glow.h"
#include "sc-hdr/00_fader.h"
#include "sc-hdr/00_move_side_zone.h"
#include "sc-hdr/00_near_open_zone.h"
#include "sc-hdr/00_near_plane_mini.h"
#include "sc-hdr/00_near_plane_zone.h"
#include "sc-hdr/00_super_effect.h"

namespace readout {
namespace {

// A script's stage number (0, 1, 2, ...) as the enum of that order; `other` past its end.
template <class E>
E stageOf(int stage, E other) {
  return stage >= 0 && stage < static_cast<int>(other) ? static_cast<E>(stage) : other;
}

}  // namespace

CloseUpStage closeUpStage(const std::string& object) {
  if (const auto* s = scriptOn<Script_00_near_plane_zone>(object)) return stageOf(s->zoneState, CloseUpStage::kNone);
  if (const auto* s = scriptOn<Script_00_near_open_zone>(object)) return stageOf(s->zoneState, CloseUpStage::kNone);
  if (const auto* s = scriptOn<Script_00_near_plane_mini>(object)) return stageOf(s->zoneState, CloseUpStage::kNone);
  return CloseUpStage::kNone;
}

int openZoneReleaseTimer(const std::string& object) {
  const auto* s = scriptOn<Script_00_near_open_zone>(object);
  return s ? s->releaseTimer : -1;
}

int minigameZoneSolved(const std::string& object) {
  const auto* s = scriptOn<Script_00_near_plane_mini>(object);
  return s ? s->minigameDone : -1;
}

FaderStage faderStage(const std::string& object) {
  const auto* s = scriptOn<Script_00_fader>(object);
  return s ? stageOf(s->fadeStage, FaderStage::kNone) : FaderStage::kNone;
}

std::optional<MoveZoneState> moveZone(const std::string& object) {
  const auto* s = scriptOn<Script_00_move_side_zone>(object);
  if (!s) return std::nullopt;
  MoveZoneState state;
  state.stage = stageOf(s->zoneState, MoveZoneStage::kOther);
  state.progress = s->progress;
  state.seconds = s->time;
  state.moveTimer = s->moveTimer;
  for (int i = 0; i < s->movePartsNum && i < Script_00_move_side_zone::kMaxParts; ++i)
    state.partsClosed.push_back({s->parts[i].begin.x, s->parts[i].begin.y, s->parts[i].begin.z});
  return state;
}

float moveZoneSliceProgress(float sliceStart, float sliceEnd, float progress) {
  Script_00_move_side_zone::MOVE_ANIM part;
  part.sliceStart = sliceStart;
  part.sliceEnd = sliceEnd;
  part.sliceLength = sliceEnd - sliceStart;
  return Script_00_move_side_zone::sliceProgress(part, progress);
}

std::optional<GlowState> glowState(const std::string& object) {
  const auto* s = scriptOn<Script_00_billbord_depth_glow>(object);
  if (!s) return std::nullopt;
  return GlowState{stageOf(s->glowState, GlowStage::kOther), s->disabled, s->glow, s->showSpeed};
}

float glowScreenWeight(float x, float y) { return Script_00_billbord_depth_glow::screenWeight(x, y); }

int magicFallTimer(const std::string& object) {
  const auto* s = scriptOn<Script_00_super_effect>(object);
  return s ? s->fallTimer : -1;
}

}  // namespace readout
