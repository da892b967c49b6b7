// Location 2's fixture: room 06 with the fireplace (the helmet and the green smoke, a
// particle system of a template that draws no random numbers) and the father, room 09 with
// the bride behind the door, the door seen from the cut-in room 26, the father's pose
// controller (a plain object: its timer ticks) and the hero's double "01_guy1". The persons
// are animatable objects on rigs of body bones and a mouth ("rot") bone; their poses come
// from a skeleton file of each one's own. The walk planes reach the talk places.
#include "Kit.h"
#include "LocRows.h"

#include <string>
#include <vector>

namespace kit {
namespace loc {
namespace {

Row zone(const char* name, const char* script, int room, Pose pose) {
  return {name, In::Dyn, room, "", "00_box.mesh", nullptr, script, "", pose};
}
Row wideWalk(const char* name, int room) {
  return {name, In::Static, room, "", "00_wp_flat.mesh", nullptr, nullptr, "", box(0, 0, 0, 3, 3, 1)};
}

void files(const std::string& folder) {
  // The father, one person of the location: his poses of room 06 and his scenes of room 30
  // (the helmet in his right hand) on the same bones.
  const std::vector<std::string> dad = {"04_dad_Bip01", "04_dad_Bip01_Head", "04_dad_rot_01", "04_dad_Bip01_R_Hand"};
  writeBoneRig(folder, "04_dad", dad, {}, true);
  writeBoneRig(folder, "04_dad_poses", dad,
               {{"sstatic", 2.0f}, {"sleep_stop", 2.0f}, {"sevil", 1.5f}, {"sevil_rot", 1.0f}}, false);
  writeBoneRig(folder, "04_dad_scenes", dad,
               {{"hlem", 3.0f}, {"hlem_rot", 1.0f}, {"sleep", 2.0f}, {"sleep_rot", 1.0f}}, false);
  writeBoneRig(folder, "02_bride", {"02_bride_Bip01", "02_bride_Bip01_Head", "02_bride_rot_01"}, {}, true);
  const std::vector<std::string> door = {"02_09_door1_bone"};
  writeBoneRig(folder, "02_09_door1", door, {}, true);
  writeBoneRig(folder, "02_09_door1_01", door, {{"01", 1.0f}}, false);
}

Part rooms06And09() {
  const float x6 = roomX(6), x9 = roomX(9);
  Part p;
  p.rows = {
      wideWalk("02_06_wp_01", 6),
      wideWalk("02_09_wp_01", 9),
      zone("02_06_az_kamin", "02_06_az_kamin.sc", 6, zoneAt(x6 - 150)),
      {"02_06_helm1", In::Dyn, 6, "", "00_box.mesh", nullptr, nullptr, "", box(x6 - 150, 200, 90, 0.2f, 0.2f, 0.1f)},
      {"02_06_green_smoke", In::Dyn, 6, "particles", "00_gi_pick", nullptr, nullptr, "", at(x6 - 150, 200, 120)},
      {"04_dad", In::Cast, 0, "T_ANIM_OBJ", "04_dad.mesh", nullptr, nullptr, "", at(x6 + 100, 250, 0),
       "04_dad_poses.skeleton:sstatic,04_dad_poses.skeleton:sleep_stop,04_dad_poses.skeleton:sevil,"
       "04_dad_poses.skeleton:sevil_rot/1,04_dad_scenes.skeleton:hlem,04_dad_scenes.skeleton:hlem_rot/1,"
       "04_dad_scenes.skeleton:sleep,04_dad_scenes.skeleton:sleep_rot/1"},
      zone("02_06_az_dad", "02_06_az_dad.sc", 6, zoneAt(x6 + 100)),
      {"02_dad_sevil", In::Dyn, 6, "", nullptr, nullptr, "02_dad_sevil.sc", "", kAt0},
      {"02_bride", In::Cast, 0, "T_ANIM_OBJ", "02_bride.mesh", nullptr, nullptr, "", at(x9 + 100, 300, 0)},
      {"02_09_door1", In::Dyn, 9, "", "02_09_door1.mesh", nullptr, nullptr, "", at(x9 + 100, 250, 60)},
      zone("02_09_az_door1", "02_09_az_door1.sc", 9, zoneAt(x9 + 100)),
      {"02_26_door1", In::Dyn, 26, "", "00_box.mesh", nullptr, nullptr, "", box(roomX(26), 250, 60, 0.4f, 0.05f, 1)},
      // The hero's double, as location 1's, with the crane's pose of room 31 on the same rig.
      {"01_guy1", In::Cast, 0, "T_ANIM_OBJ", "01_guy1.mesh", nullptr, nullptr, "", at(-400, 300, 0),
       "01_guy1_kol.skeleton:kol,01_guy1_crane.skeleton:crane"},
  };
  for (int room : {6, 9, 26})
    for (const Row& r : roomBasics(2, room)) p.rows.push_back(r);
  p.files = files;
  return p;
}

const RegisterPart kRooms(2, 101, &rooms06And09);

}  // namespace
}  // namespace loc
}  // namespace kit
