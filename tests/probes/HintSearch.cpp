#include "probes/HintSearch.h"

#include "probes/Lookup.h"
#include "sc-hdr/00_ginterface.h"

namespace readout {

std::optional<HintPressState> hintPressState(const std::string& object) {
  const Script_00_ginterface* s = scriptOn<Script_00_ginterface>(object);
  if (!s) return std::nullopt;
  return HintPressState{s->helpState, s->helpCharge};
}

}  // namespace readout
