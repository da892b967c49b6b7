// Location 3's fixture: the room effects, the mirror, the clock and the apparition. Room 01
// with the depth-switched column, the turning light, the butterfly, the mirror zone, its
// lock and mirror, the magic light and the walk surface in front of the mirror; room 02 with
// the clock, the two images and the two bolts (each with a material of its name), the smoke
// and the wings; rooms 03 to 05 with what the clock's search shows; rooms 30 and 31, whose
// cameras the images show, with the father and the bride; room 08 with the cracking mirror,
// its chains, its lock and the camera's path.
#include "Kit.h"
#include "LocRows.h"
#include "sc-hdr/tables/ClockReveal.h"

#include <iterator>

namespace kit {
namespace loc {
namespace {

constexpr int kLoc = 3;

// What falls off the mirror of room 08, each a plain object on a rig of its own.
const char* const kFalling[] = {"03_08_mirror_crack", "03_08_chain_01", "03_08_chain_02", "03_08_chain_03",
                                "03_08_chain_04",     "03_08_chain_05", "03_08_zamok"};

std::string pass() {
  return "        pass\n        {\n            lighting off\n            scene_blend alpha_blend\n"
         "            texture_unit\n            {\n                texture 00_white.png\n            }\n"
         "        }\n";
}
// A material of one pass, or of two (the second is the one the scenes modulate).
std::string material(const std::string& name, int passes) {
  std::string m = "material " + name + "\n{\n    technique\n    {\n";
  for (int i = 0; i < passes; ++i) m += pass();
  return m + "    }\n}\n\n";
}

void writeFiles(const std::string& folder) {
  for (const char* name : kFalling) {
    const std::string bone = std::string(name) + "_bone";
    writeBoneRig(folder, name, {bone}, {}, true);
    writeBoneRig(folder, std::string(name) + "_go", {bone}, {{"go", 1.0f}}, false);
  }
  writeCamRigPath(folder, "03_08_anim_cam_go.skeleton", "go", 2.0f);
  writeBoneRig(folder, "03_01_batterfly", {"03_01_batterfly_bone"}, {}, true);
  writeBoneRig(folder, "03_01_batterfly_sit", {"03_01_batterfly_bone"}, {{"sit", 1.0f}}, false);
  writeBoneRig(folder, "03_01_batterfly_go", {"03_01_batterfly_bone"}, {{"go", 1.5f}}, false);
  std::string m;
  for (const char* two : {"03_08_mirror_01", "03_08_mirror_01c", "03_01_mirror_magic_01"}) m += material(two, 2);
  for (const char* one : {"03_02_nina", "03_02_dad", "03_02_molnia_01", "03_02_molnia_02"}) m += material(one, 1);
  writeText(folder + "/03_rooms.material", m);
}

Row thing(const char* name, int room, float x, float y, const char* material = nullptr, const char* script = nullptr) {
  return {name, In::Dyn, room, "", "00_box.mesh", material, script, "", box(roomX(room) + x, y, 40, 0.2f, 0.2f, 0.2f)};
}

Part rooms() {
  Part p;
  const std::vector<Row> own = {
      // Room 01 (it shares its ground with room 02: its objects stand left of the middle).
      thing("03_01_rectcolumn", 1, -260, 150, nullptr, "03_01_rectcolumn.sc"),
      thing("03_01_light2", 1, -240, 300, nullptr, "03_01_light2.sc"),
      {"03_01_batterfly", In::Dyn, 1, "", "03_01_batterfly.mesh", nullptr, nullptr, "", at(-220, 200, 60)},
      thing("03_01_az_batterfly", 1, -220, 150, nullptr, "03_01_az_batterfly.sc"),
      thing("03_01_az_mirror", 1, -130, 150, nullptr, "03_01_az_mirror.sc"),
      thing("03_01_lock", 1, -130, 180),
      thing("03_01_mirror", 1, -100, 200),
      thing("03_01_mirror_magic", 1, -100, 210, "03_01_mirror_magic_01"),
      // The walk surface in front of the mirror, where the mirror's walks lead.
      {"03_01_wp_mirror", In::Dyn, 1, "", "00_wp_flat.mesh", nullptr, "03_01_wp_mirror.sc", "",
       box(-120, 3646, -196, 0.4f, 0.4f, 1)},
      // Room 02 (right of the middle).
      thing("03_02_az_watches", 2, 120, 150, nullptr, "03_02_az_watches.sc"),
      thing("03_02_watches", 2, 120, 180),
      thing("03_02_watches_arrows", 2, 120, 175),
      thing("03_02_wings", 2, 250, 300, nullptr, "03_02_wings.sc"),
      {"03_02_nina", In::Dyn, 2, "", "00_plane.mesh", "03_02_nina", "03_02_nina.sc", "",
       box(180, 400, 120, 0.5f, 1, 1)},
      {"03_02_dad", In::Dyn, 2, "", "00_plane.mesh", "03_02_dad", nullptr, "", box(240, 400, 120, 0.5f, 1, 1)},
      thing("03_02_molnia_01", 2, 160, 380, "03_02_molnia_01"),
      thing("03_02_molnia_02", 2, 260, 380, "03_02_molnia_02"),
      {"03_02_nina_smoke_white", In::Dyn, 2, "particles", "00_gi_pick", nullptr, nullptr, "", at(180, 390, 60)},
      {"03_02_dad_smoke_black", In::Dyn, 2, "particles", "00_gi_pick", nullptr, nullptr, "", at(240, 390, 60)},
      // Rooms 30 and 31: who the images show, and the cameras the images look through.
      {"03_30_rtt", In::Static, 30, "rtt_camera", "03_30_Camera01", nullptr, nullptr, "", at(roomX(30), -300, 120)},
      {"03_31_rtt", In::Static, 31, "rtt_camera", "03_31_Camera01", nullptr, nullptr, "", at(roomX(31), -300, 120)},
      {"04_dad", In::Dyn, 30, "T_ANIM_OBJ", "00_chest.mesh", nullptr, nullptr, "", at(roomX(30), 250, 0)},
      {"02_bride", In::Dyn, 31, "T_ANIM_OBJ", "00_chest.mesh", nullptr, nullptr, "", at(roomX(31), 250, 0)},
      // Room 08: the cracking mirror.
      {"03_08_base", In::Dyn, 8, "", nullptr, nullptr, "03_08_base.sc", "", kAt0},
      thing("03_08_mirror_01", 8, 0, 300, "03_08_mirror_01"),
      thing("03_08_mirror_01c", 8, 0, 290, "03_08_mirror_01c"),
  };
  for (int room : {1, 2, 3, 4, 5, 8, 30, 31})
    for (const Row& r : roomBasics(kLoc, room)) p.rows.push_back(r);
  p.rows.insert(p.rows.end(), own.begin(), own.end());
  float x = -150;
  for (const char* name : kFalling) {
    p.rows.push_back(
        {name, In::Dyn, 8, "", keep(std::string(name) + ".mesh"), nullptr, nullptr, "", at(roomX(8) + x, 280, 60)});
    x += 50;
  }
  // What the clock's search shows in rooms 03 to 05 (the clock zone's own table).
  for (size_t i = 0; i < kClockRevealCount; ++i) {
    const int room = kClockReveal[i][4] - '0';
    p.rows.push_back(thing(kClockReveal[i], room, -250 + 40.0f * static_cast<float>(i % 13), 200));
  }
  p.files = writeFiles;
  return p;
}

const RegisterPart kRooms(kLoc, 120, &rooms);

}  // namespace
}  // namespace loc
}  // namespace kit
