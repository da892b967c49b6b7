// Location 4's light switch with a gap, in the fixture folder: the background of room 02
// with every material and object that the light table names but one material and one
// object, which the folder lacks (it holds none of location 4's own looks), and the lamps
// of room 08 without their materials. The table comes from the game's own source, so the
// scene follows it.
#include <string>
#include <vector>

#include "Kit.h"
#include "Loc45Looks.h"
#include "SceneXml.h"
#include "sc-hdr/tables/Lights.h"

namespace kit {

namespace {

constexpr const char* kDarkPicture = "04_gap_dark.png";
// What the folder lacks: room 05's background material and its rug.
constexpr const char* kMissingMaterial = "04_05_bkd";
constexpr const char* kMissingObject = "04_05_rug";

bool leftOut(const char* name) { return std::string(name) == kMissingMaterial || std::string(name) == kMissingObject; }

}  // namespace

void writeLoc4LightsGap(const std::string& folder) {
  std::string materials = "// Location 4's lit looks but one, on one dark picture.\n\n";
  sx::Scene scene(
      "The background of location 4's room 02 with one material and one object of its light missing, and the lamps of "
      "room 08 without their materials.");
  scene.node("04_02_rectbk", "04_02_bk.sc").position(0, 4000, 0).entity("04_02_rectbk", "00_box.mesh", "04_02_bkd");
  for (std::size_t i = 0; i < kLoc4LightOnCount; ++i) {
    const LightStep& s = kLoc4LightOn[i];
    if (leftOut(s.name)) continue;
    if (s.what == LightStep::Do::Texture) {
      materials += loc45::pictureMaterial(s.name, kDarkPicture);
      loc45::flatPicture(folder + "/" + s.texture, loc45::kLit);
    } else {
      scene.node(s.name).position(0, 4000, 0).entity(s.name, "00_box.mesh");
    }
  }
  // The lamps of room 08 with what they show and hide, but neither room 03's background nor
  // room 08's lit picture.
  scene.node("04_08_az_lamps", "04_08_az_lamps.sc").position(0, 4000, 0).entity("04_08_az_lamps", "00_box.mesh");
  std::vector<std::string> lampObjects = {"04_03_svet_d", "04_03_svet_l", "04_03_rectstairs", "04_08_rectbkl"};
  for (int i = 1; i <= 9; ++i) lampObjects.push_back("04_03_toy_0" + std::to_string(i));
  for (const std::string& n : lampObjects) scene.node(n).position(0, 4000, 0).entity(n, "00_box.mesh");
  loc45::flatPicture(folder + "/" + kDarkPicture, loc45::kDark);
  writeText(folder + "/04_lights_gap.material", materials);
  writeText(folder + "/04_lights_gap.scene", scene.text());
}

}  // namespace kit
