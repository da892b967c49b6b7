/*
 * Reads the help button's state and charge from the game interface script on an object, nullopt
 * without that script.
 */
#include "sc-hdr/readout/HintSearch.h"

#include "sc-hdr/00_ginterface.h"
#include "sc-hdr/readout/Lookup.h"

namespace readout {

std::optional<HintPressState> hintPressState(const std::string& object) {
  const Script_00_ginterface* s = scriptOn<Script_00_ginterface>(object);
  if (!s) return std::nullopt;
  return HintPressState{s->helpState, s->helpCharge};
}

}  // namespace readout
