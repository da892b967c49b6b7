#include "probes/Tasks.h"

#include "objects/GameObject.h"
#include "probes/Lookup.h"
#include "sc-hdr/00_ginterface.h"
#include "sc-hdr/00_loader.h"

namespace readout {
PlayThreads& threadsOf(Script_00_ginterface& gameInterface) { return gameInterface; }

int gameInterfaceTickTimer(const std::string& object) {
  const auto* s = scriptOn<Script_00_ginterface>(object);
  return s ? s->tickTimer : -1;
}

int hintNeverObject(const std::string& object) {
  const auto* s = scriptOn<Script_00_ginterface>(object);
  return s ? static_cast<int>(s->helpNeverObject) : -1;
}

bool loaderWaitsForClick(const std::string& object) {
  const auto* s = scriptOn<Script_00_loader>(object);
  return s && s->waitClick == 1 && s->ready == 1;
}

}  // namespace readout
