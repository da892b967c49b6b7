// Location 1's fixture: the room effects. The lamp of room 01, the sparkles of rooms 02, 03
// and 05 with their materials, the photo of room 02, the ghost of room 03, the idle
// character of room 08, two flickering lights and the depth switch of room 09, the shadow
// of room 10; cameras for rooms 08, 09 and 10. The shadow walks on the camera rig's mesh,
// its walk "go" a copy of the kit's rig path of that name.
#include "Kit.h"
#include "loc1/Parts.h"

namespace kit {
namespace loc1 {

namespace {

// The materials the effects colour: plain white, their colour modulated by the scripts.
const char* const kMaterials[] = {
    "01_01_lights1",     "01_09_vlight1",     "01_09_vlight2",     "01_02_sparkle1",    "01_02_sparkle2",
    "01_05_sparkle_t01", "01_05_sparkle_t02", "01_05_sparkle_t03", "01_03_sparkle_t04", "01_03_sparkle_t05",
    "01_03_sparkle_t06", "01_03_sparkle_t07", "01_05_sparkle_k01", "01_05_sparkle_k02", "01_05_sparkle_k03",
    "01_05_sparkle_k04", "01_03_sparkle_k05", "01_03_sparkle_k06", "01_03_sparkle_k07",
};

void writeEffectFiles(const std::string& folder) {
  std::string m = "// Location 1's room effects: lamps, lights and sparkles.\n\n";
  for (const char* name : kMaterials)
    m += std::string("material ") + name +
         "\n{\n    technique\n    {\n        pass\n        {\n            lighting off\n"
         "            texture_unit\n            {\n                texture 00_white.png\n            }\n"
         "        }\n    }\n}\n\n";
  writeText(folder + "/01_effects.material", m);
  copyFile(folder + "/../data/skeletons/01_01_anim_cam_go.skeleton", folder + "/01_10_shadow_go.skeleton");
}

}  // namespace

Part partEffects() {
  Part p;
  p.rows = {
      roomCamera("01_08_Camera01", 8),
      roomCamera("01_09_Camera01", 9),
      roomCamera("01_10_Camera01", 10),
      {"01_01_lights1", In::Dyn, 1, "", nullptr, nullptr, "01_01_lights1.sc", "", kAt0},
      {"01_02_sparkle", In::Dyn, 2, "", nullptr, nullptr, "01_02_sparkle.sc", "", kAt0},
      {"01_02_photo", In::Dyn, 2, "", "00_box.mesh", nullptr, "01_02_photo.sc", "", box(-230, -100, 40, 0.4f, 0.4f, 0.4f)},
      // The ghost drifts where its path puts it, hidden until its time.
      {"01_03_death", In::Dyn, 3, "", "00_box.mesh", nullptr, "01_03_death.sc", "", at(106, 0, -141, 0.2f)},
      {"01_29_guy", In::Dyn, 8, "T_ANIM_OBJ", "00_chest.mesh", nullptr, nullptr, "", at(roomX(8) + 200, 300, 0)},
      {"01_08_cup1", In::Dyn, 8, "", nullptr, nullptr, "01_08_cup1.sc", "", kAt0},
      {"01_09_Omni_v1", In::Dyn, 9, "", nullptr, nullptr, "01_09_vlight.sc",
       "material=01_09_vlight1;rgb_speed=0.2;min_a=0.5", kAt0},
      // No rate factor nor lowest brightness: a steady light.
      {"01_09_Omni_v2", In::Dyn, 9, "", nullptr, nullptr, "01_09_vlight.sc", "material=01_09_vlight2", kAt0},
      {"01_09_middle", In::Dyn, 9, "", "00_box.mesh", nullptr, "01_09_middle.sc", "",
       box(roomX(9) + 250, 300, 0, 0.4f, 0.4f, 0.4f)},
      {"01_10_shadow", In::Dyn, 10, "", "00_cam_rig.mesh", nullptr, "01_10_shadow.sc", "", at(roomX(10), 200, 0)},
  };
  p.files = writeEffectFiles;
  return p;
}

}  // namespace loc1
}  // namespace kit
