/*
 * Looks an object up for one script class, then reads that script's fields through its
 * ScriptProbe. The probes of four close-up and side zone scripts, the fader and the magic effect
 * stand at the top; the glow's comes from SharedProbes.h. Stage numbers pass through stageOf,
 * which turns them into the enums of Scenes.h. Results are returned by value, so a test must ask
 * again once the game has moved on. moveZoneSliceProgress and glowScreenWeight need no scene
 * object: they hand their numbers to static functions of the scripts.
 */
#include "probes/Scenes.h"

#include "objects/GameObject.h"
#include "probes/Lookup.h"
#include "probes/SharedProbes.h"
#include "sc-hdr/00_billbord_depth_glow.h"
#include "sc-hdr/00_fader.h"
#include "sc-hdr/00_move_side_zone.h"
#include "sc-hdr/00_near_open_zone.h"
#include "sc-hdr/00_near_plane_mini.h"
#include "sc-hdr/00_near_plane_zone.h"
#include "sc-hdr/00_super_effect.h"
#include "sc-hdr/ProbeAccess.h"

// The state of this source's scripts that its read-outs read.
template <>
struct ScriptProbe<Script_00_fader> {
  using S = Script_00_fader;
  static const auto& fadeStage(const S& s) { return s.fadeStage; }
};

template <>
struct ScriptProbe<Script_00_move_side_zone> {
  using S = Script_00_move_side_zone;
  static const auto& movePartsNum(const S& s) { return s.movePartsNum; }
  static const auto& time(const S& s) { return s.time; }
  static const auto& progress(const S& s) { return s.progress; }
  // Shares its name with the close-up zones' field but counts other stages: 0 to 3 here are
  // closed, opening, open and closing, so moveZone maps it to MoveZoneStage and not to
  // CloseUpStage.
  static const auto& zoneState(const S& s) { return s.zoneState; }
  static const auto& moveTimer(const S& s) { return s.moveTimer; }
  static const auto& parts(const S& s) { return s.parts; }
};

template <>
struct ScriptProbe<Script_00_near_open_zone> {
  using S = Script_00_near_open_zone;
  static const auto& zoneState(const S& s) { return s.zoneState; }
  static const auto& releaseTimer(const S& s) { return s.releaseTimer; }
};

template <>
struct ScriptProbe<Script_00_near_plane_mini> {
  using S = Script_00_near_plane_mini;
  static const auto& zoneState(const S& s) { return s.zoneState; }
  static const auto& minigameDone(const S& s) { return s.minigameDone; }
};

template <>
struct ScriptProbe<Script_00_near_plane_zone> {
  using S = Script_00_near_plane_zone;
  static const auto& zoneState(const S& s) { return s.zoneState; }
};

template <>
struct ScriptProbe<Script_00_super_effect> {
  using S = Script_00_super_effect;
  static const auto& fallTimer(const S& s) { return s.fallTimer; }
};

namespace readout {
namespace {

// A script's stage number (0, 1, 2, ...) as the enum of that order; `other` past its end.
template <class E>
E stageOf(int stage, E other) {
  // The cast relies on `other` being the enum's last value and on the values before it standing in
  // the script's order. With CloseUpStage::kNone, which is 4, stage 2 gives kInside, while -1 and
  // 4 both give kNone.
  return stage >= 0 && stage < static_cast<int>(other) ? static_cast<E>(stage) : other;
}

}  // namespace

CloseUpStage closeUpStage(const std::string& object) {
  // The three zone scripts are tried in turn, and the first one found on the object answers.
  if (const auto* s = scriptOn<Script_00_near_plane_zone>(object))
    return stageOf(ScriptProbe<Script_00_near_plane_zone>::zoneState(*s), CloseUpStage::kNone);
  if (const auto* s = scriptOn<Script_00_near_open_zone>(object))
    return stageOf(ScriptProbe<Script_00_near_open_zone>::zoneState(*s), CloseUpStage::kNone);
  if (const auto* s = scriptOn<Script_00_near_plane_mini>(object))
    return stageOf(ScriptProbe<Script_00_near_plane_mini>::zoneState(*s), CloseUpStage::kNone);
  return CloseUpStage::kNone;
}

int openZoneReleaseTimer(const std::string& object) {
  const auto* s = scriptOn<Script_00_near_open_zone>(object);
  return s ? ScriptProbe<Script_00_near_open_zone>::releaseTimer(*s) : -1;
}

int minigameZoneSolved(const std::string& object) {
  const auto* s = scriptOn<Script_00_near_plane_mini>(object);
  return s ? ScriptProbe<Script_00_near_plane_mini>::minigameDone(*s) : -1;
}

FaderStage faderStage(const std::string& object) {
  const auto* s = scriptOn<Script_00_fader>(object);
  // kNone has two causes here: no fader script on the object, or a stage number outside 0 to 2.
  return s ? stageOf(ScriptProbe<Script_00_fader>::fadeStage(*s), FaderStage::kNone) : FaderStage::kNone;
}

std::optional<MoveZoneState> moveZone(const std::string& object) {
  using Probe = ScriptProbe<Script_00_move_side_zone>;
  const auto* s = scriptOn<Script_00_move_side_zone>(object);
  if (!s) return std::nullopt;
  MoveZoneState state;
  state.stage = stageOf(Probe::zoneState(*s), MoveZoneStage::kOther);
  state.progress = Probe::progress(*s);
  state.seconds = Probe::time(*s);
  state.moveTimer = Probe::moveTimer(*s);
  // The count comes from the script, so kMaxParts is a second bound that keeps the index inside
  // the parts. A count of 0 leaves partsClosed empty.
  for (int i = 0; i < Probe::movePartsNum(*s) && i < Script_00_move_side_zone::kMaxParts; ++i)
    state.partsClosed.push_back(
        {Probe::parts(*s)[i].begin.x, Probe::parts(*s)[i].begin.y, Probe::parts(*s)[i].begin.z});
  return state;
}

float moveZoneSliceProgress(float sliceStart, float sliceEnd, float progress) {
  Script_00_move_side_zone::MOVE_ANIM part;
  part.sliceStart = sliceStart;
  part.sliceEnd = sliceEnd;
  // The length is filled in by hand because this part never went through a zone's setup. A slice
  // from 0.25 to 0.75 gets the length 0.5.
  part.sliceLength = sliceEnd - sliceStart;
  return Script_00_move_side_zone::sliceProgress(part, progress);
}

std::optional<GlowState> glowState(const std::string& object) {
  using Probe = ScriptProbe<Script_00_billbord_depth_glow>;
  const auto* s = scriptOn<Script_00_billbord_depth_glow>(object);
  if (!s) return std::nullopt;
  // The values fill GlowState by position, so their order must follow its fields: stage, disabled,
  // weight, showSpeed.
  return GlowState{stageOf(Probe::glowState(*s), GlowStage::kOther), Probe::disabled(*s), Probe::glow(*s),
                   Probe::showSpeed(*s)};
}

float glowScreenWeight(float x, float y) { return Script_00_billbord_depth_glow::screenWeight(x, y); }

int magicFallTimer(const std::string& object) {
  const auto* s = scriptOn<Script_00_super_effect>(object);
  return s ? ScriptProbe<Script_00_super_effect>::fallTimer(*s) : -1;
}

}  // namespace readout
