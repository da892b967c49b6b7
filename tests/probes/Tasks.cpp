/*
 * Reads timers and waiting flags of the game interface and the loader, and gives tests the
 * interface's play threads.
 */
#include "probes/Tasks.h"

#include "objects/GameObject.h"
#include "probes/InterfaceProbe.h"
#include "probes/Lookup.h"
#include "sc-hdr/00_ginterface.h"
#include "sc-hdr/00_loader.h"

namespace readout {
// Returns the interface itself seen as PlayThreads, not a copy, so calls through it act on the
// running game.
PlayThreads& threadsOf(Script_00_ginterface& gameInterface) { return gameInterface; }

int gameInterfaceTickTimer(const std::string& object) {
  const auto* s = scriptOn<Script_00_ginterface>(object);
  return s ? ScriptProbe<Script_00_ginterface>::tickTimer(*s) : -1;
}

int hintNeverObject(const std::string& object) {
  const auto* s = scriptOn<Script_00_ginterface>(object);
  return s ? static_cast<int>(ScriptProbe<Script_00_ginterface>::helpNeverObject(*s)) : -1;
}

bool loaderWaitsForClick(const std::string& object) {
  using Probe = ScriptProbe<Script_00_loader>;
  const auto* s = scriptOn<Script_00_loader>(object);
  // Both flags must be 1: a loader set to wait but not yet ready answers false, as does a missing
  // one.
  return s && Probe::waitClick(*s) == 1 && Probe::ready(*s) == 1;
}

}  // namespace readout
