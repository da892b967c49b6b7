// The ScriptProbe of each script class or family base that more than one probe source reads
// (the game interface's and the loader's are in probes/InterfaceProbe.h): the state the
// read-outs read.
#pragma once

#include "sc-hdr/00_billbord_depth_glow.h"
#include "sc-hdr/01_02_sparkle.h"
#include "sc-hdr/01_17_base.h"
#include "sc-hdr/01_18_base.h"
#include "sc-hdr/01_19_base.h"
#include "sc-hdr/01_21_base.h"
#include "sc-hdr/02_12_base.h"
#include "sc-hdr/02_13_base.h"
#include "sc-hdr/ProbeAccess.h"
#include "sc-hdr/family/DialogEngine.h"
#include "sc-hdr/family/Minigame.h"
#include "sc-hdr/family/SceneSteps.h"

// A scene played as rows of steps (01_20_bk, 03_01_wp_mirror, 03_08_base, ...): the step
// its rows set (-1 and up, as the scene's rows number them), the location a ride is headed
// for (0 none yet), the frame timer and the light level.
template <>
struct ScriptProbe<SceneSteps> {
  using S = SceneSteps;
  // Each accessor returns a reference to the script's own field, so a read sees the value of that
  // moment, and an array field keeps its array type for indexing. The reference is good no longer
  // than the script lives: copy what must outlast it. A bit-field could not be handed out this
  // way, as the reference would bind to a temporary.
  static const auto& step(const S& s) { return s.step; }
  static const auto& nextLoc(const S& s) { return s.nextLoc; }
  static const auto& frames(const S& s) { return s.frames; }
  static const auto& level(const S& s) { return s.level; }
};

// A source that includes this header must not specialize ScriptProbe for the same class again,
// since a second definition in one source does not compile. Add a further accessor here instead.
template <>
struct ScriptProbe<Script_00_billbord_depth_glow> {
  using S = Script_00_billbord_depth_glow;
  static const auto& glow(const S& s) { return s.glow; }
  // A stage number that the read-out in Scenes.cpp maps to GlowStage: 0 hidden, 1 fading in, 2
  // shown, 3 fading out, anything else kOther.
  static const auto& glowState(const S& s) { return s.glowState; }
  static const auto& disabled(const S& s) { return s.disabled; }
  static const auto& showSpeed(const S& s) { return s.showSpeed; }
  static const auto& flickerA(const S& s) { return s.flickerA; }
};

template <>
struct ScriptProbe<Script_01_02_sparkle> {
  using S = Script_01_02_sparkle;
  static const auto& materialName(const S& s) { return s.materialName; }
  static const auto& hintState(const S& s) { return s.hintState; }
  static const auto& timer(const S& s) { return s.timer; }
};

template <>
struct ScriptProbe<Script_01_17_base> {
  using S = Script_01_17_base;
  // ropesBoard takes the value 1 alone as the solved board showing itself; with 0 or 2 its
  // showingSolved is false.
  static const auto& exitState(const S& s) { return s.exitState; }
  // Indexed by left pin, from 0 to kRopes - 1, whereas `lights` and `pinPos` cover both sides, up
  // to kPins - 1. The accessors check no index, so the caller's loop must keep to the right bound.
  static const auto& ropes(const S& s) { return s.ropes; }
  static const auto& layout(const S& s) { return s.layout; }
  // Becomes RopesBoard::hovered. Like takeStart and hangingPin it is a pin number with -1 for
  // none, so test it before using it as an index.
  static const auto& nPinIndex(const S& s) { return s.nPinIndex; }
  static const auto& takeStart(const S& s) { return s.takeStart; }
  static const auto& hangingPin(const S& s) { return s.hangingPin; }
  static const auto& lights(const S& s) { return s.lights; }
  static const auto& pinPos(const S& s) { return s.pinPos; }
};

template <>
struct ScriptProbe<Script_01_18_base> {
  using S = Script_01_18_base;
  // The board's own field, distinct from the `ended` that ScriptProbe<Minigame> reads.
  static const auto& finished(const S& s) { return s.finished; }
  static const auto& slideProgress(const S& s) { return s.slideProgress; }
  static const auto& strips(const S& s) { return s.strips; }
  static const auto& incoming(const S& s) { return s.incoming; }
  static const auto& sliding(const S& s) { return s.sliding; }
  static const auto& hovered(const S& s) { return s.hovered; }
  static const auto& glows(const S& s) { return s.glows; }
  static const auto& images(const S& s) { return s.images; }
};

// To reach this script, look up the object 01_19_rectbk, the default of mapPiecesPlaced, and not
// one named after the class.
template <>
struct ScriptProbe<Script_01_19_base> {
  using S = Script_01_19_base;
  static const auto& trans(const S& s) { return s.trans; }
  static const auto& transProgress(const S& s) { return s.transProgress; }
  static const auto& focused(const S& s) { return s.focused; }
  static const auto& dragged(const S& s) { return s.dragged; }
  static const auto& pieces(const S& s) { return s.pieces; }
};

template <>
struct ScriptProbe<Script_01_21_base> {
  using S = Script_01_21_base;
  static const auto& items(const S& s) { return s.items; }
  static const auto& hand(const S& s) { return s.hand; }
};

// Here too the object's name differs from the script's: pegPositions looks for 02_12_rectbk.
template <>
struct ScriptProbe<Script_02_12_base> {
  using S = Script_02_12_base;
  static const auto& finished(const S& s) { return s.finished; }
  static const auto& limit(const S& s) { return s.limit; }
  static const auto& laced(const S& s) { return s.laced; }
  static const auto& lightAlpha(const S& s) { return s.lightAlpha; }
  static const auto& swingTime(const S& s) { return s.swingTime; }
  static const auto& pegs(const S& s) { return s.pegs; }
  static const auto& hovered(const S& s) { return s.hovered; }
  static const auto& lightPeg(const S& s) { return s.lightPeg; }
  static const auto& lineCount(const S& s) { return s.lineCount; }
  static const auto& ropeFrom(const S& s) { return s.ropeFrom; }
  static const auto& line(const S& s) { return s.line; }
};

template <>
struct ScriptProbe<Script_02_13_base> {
  using S = Script_02_13_base;
  static const auto& parts(const S& s) { return s.parts; }
  static const auto& cells(const S& s) { return s.cells; }
  static const auto& hand(const S& s) { return s.hand; }
};

// A specialization for a base class is not picked up for the classes derived from it. ropesBoard
// therefore names ScriptProbe<Minigame> itself and passes its Script_01_17_base, which converts to
// a const Minigame&; ScriptProbe<Script_01_17_base> has no `ended`.
template <>
struct ScriptProbe<Minigame> {
  using S = Minigame;
  static const auto& timerId(const S& s) { return s.timerId; }
  static const auto& ended(const S& s) { return s.ended; }
};

// Keyed to the engine class in the same way, so code holding a script derived from DialogEngine
// must name this probe and let the script convert to its base.
template <>
struct ScriptProbe<DialogEngine> {
  using S = DialogEngine;
  static const auto& steps(const S& s) { return s.steps; }
  static const auto& curStep(const S& s) { return s.curStep; }
  static const auto& stepCount(const S& s) { return s.stepCount; }
  static const auto& dialogId(const S& s) { return s.dialogId; }
  static const auto& hasCamera(const S& s) { return s.hasCamera; }
  static const auto& afterCam(const S& s) { return s.afterCam; }
  static const auto& stepTimer(const S& s) { return s.stepTimer; }
};
