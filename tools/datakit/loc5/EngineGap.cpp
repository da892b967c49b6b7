// Location 5's engine zones that name no engine, for the engine zone's own tests only: a zone
// of room 05 on the engines' script with an index past the engines, and one without the
// parameter "engine_index". They live in the fixture folder, not in the location a player
// plays, where a box that does nothing would only puzzle him.
#include <string>

#include "Kit.h"
#include "LocRows.h"
#include "SceneXml.h"

namespace kit {

void writeLoc5EngineGap(const std::string& folder) {
  sx::Scene scene("Location 5's engine zones of room 05 that name no engine, for the engine zone's tests.");
  const float x = loc::roomX(5);
  scene.node("05_05_az_engine_x", "05_az_engine.sc")
      .position(x + 100, 0, 40)
      .scale(0.4f, 0.4f, 0.4f)
      .entity("05_05_az_engine_x", "00_box.mesh")
      .param("engine_index", "7");
  scene.node("05_05_az_engine_none", "05_az_engine.sc")
      .position(x + 200, 0, 40)
      .scale(0.4f, 0.4f, 0.4f)
      .entity("05_05_az_engine_none", "00_box.mesh");
  writeText(folder + "/05_engine_gap.scene", scene.text());
}

}  // namespace kit
