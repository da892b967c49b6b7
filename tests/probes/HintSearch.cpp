/*
 * Finds the game interface script on a named object and copies its press state and charge out
 * through ScriptProbe, leaving the script unchanged.
 */
#include "probes/HintSearch.h"

#include "probes/InterfaceProbe.h"
#include "probes/Lookup.h"
#include "sc-hdr/00_ginterface.h"

namespace readout {

std::optional<HintPressState> hintPressState(const std::string& object) {
  using Probe = ScriptProbe<Script_00_ginterface>;
  const Script_00_ginterface* s = scriptOn<Script_00_ginterface>(object);
  if (!s) return std::nullopt;
  return HintPressState{Probe::helpState(*s), Probe::helpCharge(*s)};
}

}  // namespace readout
