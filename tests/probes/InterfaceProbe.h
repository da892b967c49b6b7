// The ScriptProbe of the game interface and the loader, which many probe sources read:
// their state that the read-outs and the unreached calls reach, and nothing more.
#pragma once

#include "sc-hdr/00_ginterface.h"
#include "sc-hdr/00_loader.h"
#include "sc-hdr/ProbeAccess.h"

// Each function returns a reference to the script's own member and not a copy, so it is valid only
// as long as the script lives and shows later changes. The deduced return types follow the
// script's header, so a field can change its type without an edit here, though callers may then
// need one. Most fields are read-only; those with a second overload can also be written.
template <>
struct ScriptProbe<Script_00_ginterface> {
  using S = Script_00_ginterface;
  static const auto& menus(const S& s) { return s.menus; }
  static const auto& lastShownMenu(const S& s) { return s.lastShownMenu; }
  static const auto& backPulsePhase(const S& s) { return s.backPulsePhase; }
  static const auto& backPulseEnd(const S& s) { return s.backPulseEnd; }
  static const auto& backSweepTime(const S& s) { return s.backSweepTime; }
  static const auto& counters(const S& s) { return s.counters; }
  static const auto& helpEndTime(const S& s) { return s.helpEndTime; }
  static const auto& helpStartTime(const S& s) { return s.helpStartTime; }
  static const auto& helpTarget(const S& s) { return s.helpTarget; }
  static const auto& helpRate(const S& s) { return s.helpRate; }
  static const auto& helpLight(const S& s) { return s.helpLight; }
  static const auto& helpIcon(const S& s) { return s.helpIcon; }
  static const auto& items(const S& s) { return s.items; }
  static const auto& topAlign(const S& s) { return s.topAlign; }
  static const auto& previewCount(const S& s) { return s.previewCount; }
  // The constness of the script picks the overload: a const script gives a read-only reference,
  // any other a writable one. A write goes straight into the member, and none of the script's own
  // code runs.
  static auto& previewCount(S& s) { return s.previewCount; }
  static const auto& previews(const S& s) { return s.previews; }
  static auto& previews(S& s) { return s.previews; }
  static const auto& pickers(const S& s) { return s.pickers; }
  static const auto& started(const S& s) { return s.started; }
  static const auto& interfaceHidden(const S& s) { return s.interfaceHidden; }
  static const auto& panelActive(const S& s) { return s.panelActive; }
  // Writable in the same way as previewCount and previews.
  static auto& panelActive(S& s) { return s.panelActive; }
  static const auto& awaitedObject(const S& s) { return s.awaitedObject; }
  static const auto& awaitedValue(const S& s) { return s.awaitedValue; }
  static const auto& answerCount(const S& s) { return s.answerCount; }
  static const auto& closeUpObject(const S& s) { return s.closeUpObject; }
  static const auto& prevCloseUpObject(const S& s) { return s.prevCloseUpObject; }
  static const auto& captionTimer(const S& s) { return s.captionTimer; }
  static const auto& newLocGlow(const S& s) { return s.newLocGlow; }
  static const auto& f3State(const S& s) { return s.f3State; }
  static const auto& mousePos(const S& s) { return s.mousePos; }
  static const auto& pressGrace(const S& s) { return s.pressGrace; }
  static const auto& pointerItem(const S& s) { return s.pointerItem; }
  static const auto& lastItem(const S& s) { return s.lastItem; }
  static const auto& dragState(const S& s) { return s.dragState; }
  // hintPressState puts this and helpCharge into an int and a float inside braces, which rejects
  // narrowing, so a wider type for either field would stop that code from compiling.
  static const auto& helpState(const S& s) { return s.helpState; }
  static const auto& helpCharge(const S& s) { return s.helpCharge; }
  static const auto& helpNeverObject(const S& s) { return s.helpNeverObject; }
  static const auto& tickTimer(const S& s) { return s.tickTimer; }
};

// The loader can only be read: there is no writable overload, so even a script that is not const
// gives const references.
template <>
struct ScriptProbe<Script_00_loader> {
  using S = Script_00_loader;
  static const auto& alpha(const S& s) { return s.alpha; }
  static const auto& fadeState(const S& s) { return s.fadeState; }
  static const auto& fadeTimer(const S& s) { return s.fadeTimer; }
  static const auto& accel(const S& s) { return s.accel; }
  static const auto& waitClick(const S& s) { return s.waitClick; }
  static const auto& ready(const S& s) { return s.ready; }
  static const auto& button(const S& s) { return s.button; }
};
