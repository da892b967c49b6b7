// Location 1's pickable things for the scenario: every object that the location's
// scenario hides, shows or lets the player pick, each a small box, with its active zone
// (the same name with "az_" after the room prefix) as a second box beside it. The scene
// "01_scenario_objects.scene" of the game interface's fixture folder holds them, one row
// of boxes per room; a test's start scene includes it.
#include <cstdio>
#include <string>
#include <vector>

#include "Kit.h"
#include "SceneXml.h"

namespace kit {
namespace {

struct RoomThings {
  const char* prefix;  // "01_RR"
  std::vector<const char*> things;
};

// The objects that come with their zones, room by room.
const RoomThings kWithZones[] = {
    {"01_03",
     {"keychest", "keyroom_05", "keyroom_06", "keyroom_07", "plate", "shtativ", "ticketroom_04", "ticketroom_05",
      "ticketroom_06", "ticketroom_07"}},
    {"01_04", {"film", "papka", "pcam"}},
    {"01_05",
     {"keyroom_01", "keyroom_02", "keyroom_03", "keyroom_04", "letter1", "papers", "ticketroom_01", "ticketroom_02",
      "ticketroom_03"}},
    {"01_06", {"picture_01", "plan"}},
    {"01_07", {"cover", "picture_02", "picture_03", "picture_04", "picture_05"}},
    {"01_08", {"picture_06", "picture_07", "picture_08", "picture_09", "picture_10"}},
    {"01_09", {"map_01"}},
    {"01_10", {"book", "fabric", "map_02", "map_03", "map_04"}},
    {"01_11", {"map_05", "map_06", "map_07"}},
    {"01_13", {"cloak"}},
    {"01_14",
     {"amulet_01", "amulet_02", "bottle_01", "crystal_01", "dagger_01", "dagger_02", "disk_01", "garlic_01",
      "garlic_02", "garlic_03", "kol_01"}},
    {"01_15",
     {"amulet_01", "amulet_02", "bottle_01", "crystal_01", "dagger_01", "disk_01", "garlic_01", "garlic_02", "glasses",
      "grim", "kol_01", "letter", "teeth", "zhilet"}},
    {"01_16",
     {"amulet_01", "bottle_01", "bottle_02", "bottle_03", "crystal_01", "crystal_02", "crystal_03", "cylinder",
      "dagger_01", "disk_01", "disk_02", "disk_03", "kol_01", "kol_02", "plakat"}},
};

// The objects that have no zone: the room-2 photo is picked through itself, and two
// looks of room 14 are shown and hidden on their own.
const char* const kAlone[] = {"01_02_photo", "01_14_amulet_02l", "01_14_crystal_01l"};

void addBox(sx::Scene& scene, const std::string& name, float x, float y, float z) {
  scene.node(name).position(x, y, z).scale(0.1f, 0.1f, 0.1f).entity(name, "00_box.mesh");
}

}  // namespace

void writeLoc1ScenarioScene(const std::string& folder) {
  sx::Scene s("Location 1's pickable objects and their zones, a box each, one row per room.");
  float z = 0;
  for (const RoomThings& r : kWithZones) {
    float x = -300;
    for (const char* thing : r.things) {
      addBox(s, std::string(r.prefix) + "_" + thing, x, 0, z);
      addBox(s, std::string(r.prefix) + "_az_" + thing, x, -15, z);
      x += 25;
    }
    z += 15;
  }
  float x = -300;
  for (const char* name : kAlone) {
    addBox(s, name, x, 0, z);
    x += 25;
  }
  writeText(folder + "/01_scenario_objects.scene", s.text());
}

}  // namespace kit
