// Location 4's light switch with a gap, in the fixture folder: the background of room 02
// with every material and object that the light table names but one material and one
// object, which the folder lacks (it holds none of location 4's own looks). The tables come
// from the game's own source, so the scene follows them.
#include <string>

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
  sx::Scene scene("The background of location 4's room 02 with one material and one object of its light missing.");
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
  loc45::flatPicture(folder + "/" + kDarkPicture, loc45::kDark);
  writeText(folder + "/04_lights_gap.material", materials);
  writeText(folder + "/04_lights_gap.scene", scene.text());
}

}  // namespace kit
