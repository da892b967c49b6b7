// Location 2's fixture: the cut-in rooms and the room effects. Room 29 with the car ride's
// objects on the car rig of location 1's ride and the ride's drives; room 30 with the father
// (his right hand's bone, the helmet and sleep animations) and the helmet; room 31 with the
// crane arm and the hero's double; the depth switch of room 01, the falling leaf of room 03
// and the delayed comment of room 05.
#include "Kit.h"
#include "LocRows.h"

namespace kit {
namespace loc {
namespace {

constexpr int kLoc = 2;

// A plain object on the car rig of location 1's ride (its one bone takes the drives).
Row carPart(const char* name, float x, float y) {
  return {name, In::Dyn, 29, "", "01_20_moveobj1.mesh", nullptr, nullptr, "", at(roomX(29) + x, y, 0)};
}

void writeFiles(const std::string& folder) {
  // The drives lent to the car rig: its bone, a second or three each.
  const std::vector<std::string> car = {"01_20_moveobj1_bone"};
  writeBoneRig(folder, "01_20_moveobj1_02_1", car, {{"02_1", 1.5f}}, false);
  writeBoneRig(folder, "01_20_moveobj1_02_2", car, {{"02_2", 1.0f}}, false);
  writeBoneRig(folder, "01_20_moveobj1_02_3", car, {{"02_3", 1.5f}}, false);
  writeBoneRig(folder, "01_20_moveobj1_07", car, {{"07", 4.0f}}, false);
  writeBoneRig(folder, "01_20_car_end_07", car, {{"07", 4.0f}}, false);
  writeBoneRig(folder, "01_20_moveobj4_07", car, {{"07", 4.0f}}, false);
  // The father of room 30 is the location's one father, with his rig and animations
  // (loc2/Room06.cpp).
  // The crane arm that the double hangs on.
  writeBoneRig(folder, "02_31_cranearm01", {"02_31_cranearm01_bone"}, {}, true);
  writeBoneRig(folder, "02_31_cranearm01_01", {"02_31_cranearm01_bone"}, {{"01", 2.0f}}, false);
  // The double's crane pose, on the bones of his rig "01_guy1" (location 1's, which the
  // location's one double "01_guy1" wears, loc2/Room06.cpp).
  const std::vector<std::string> guy1 = {"01_guy_Bip01", "01_guy_Bip01_Spine", "01_guy_rot_01", "01_guy_Bip01_R_Hand"};
  writeBoneRig(folder, "01_guy1_crane", guy1, {{"crane", 2.0f}}, false);
  // The leaf of room 03.
  writeBoneRig(folder, "02_03_fleaf", {"02_03_fleaf_bone"}, {}, true);
  writeBoneRig(folder, "02_03_fleaf_go", {"02_03_fleaf_bone"}, {{"1", 1.0f}}, false);
}

Part rooms() {
  Part p;
  for (int room : {1, 3, 5, 29, 30, 31})
    for (const Row& r : roomBasics(kLoc, room)) p.rows.push_back(r);
  const float x30 = roomX(30), x31 = roomX(31);
  const std::vector<Row> own = {
      // Room 29: the ride.
      {"02_29_bk", In::Dyn, 29, "", nullptr, nullptr, "02_29_bk.sc", "", kAt0},
      carPart("02_29_moveobj1", -60, 250),
      carPart("02_29_moveobj4", 0, 300),
      carPart("02_29_car_end", 60, 250),
      {"02_29_moveobj3", In::Dyn, 29, "", "00_box.mesh", nullptr, nullptr, "",
       box(roomX(29), 350, 20, 0.5f, 0.3f, 0.2f)},
      // Room 30: the father and the helmet.
      {"02_30_base", In::Dyn, 30, "", nullptr, nullptr, "02_30_base.sc", "", kAt0},
      {"02_30_hlem", In::Dyn, 30, "", "00_box.mesh", nullptr, nullptr, "", box(x30 + 80, 250, 20, 0.1f, 0.1f, 0.1f)},
      // Room 31: the crane.
      {"02_31_base", In::Dyn, 31, "", nullptr, nullptr, "02_31_base.sc", "", kAt0},
      {"02_31_cranearm01", In::Dyn, 31, "", "02_31_cranearm01.mesh", nullptr, nullptr, "", at(x31, 300, 0)},
      // Room 01's depth switch, room 03's leaf, room 05's comment.
      {"02_01_middle1", In::Dyn, 1, "", "00_box.mesh", nullptr, "02_01_middle1.sc", "",
       box(-200, 100, 40, 0.3f, 0.1f, 0.8f)},
      {"02_03_fleaf", In::Dyn, 3, "", "02_03_fleaf.mesh", nullptr, "02_03_fleaf.sc", "", at(roomX(3) + 100, 200, 120)},
      {"02_05_ipkiscmt", In::Dyn, 5, "", nullptr, nullptr, "02_05_ipkiscmt.sc", "", kAt0},
  };
  p.rows.insert(p.rows.end(), own.begin(), own.end());
  p.files = writeFiles;
  return p;
}

const RegisterPart kRooms(kLoc, 121, &rooms);

}  // namespace
}  // namespace loc
}  // namespace kit
