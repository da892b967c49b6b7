// Location 5's fixture: the rooms that play by themselves. Room 01 with the traffic light
// (five lamps, the signal) and a second light of the inverse polarity that names only four
// lamps; the depth switches of rooms 04 and 08 with their middle ground; the intercom of
// room 15 and its light; the engine room 31; room 20 with the three cars of the ride on the
// car rig of location 1's ride and the ride's drives, each of its own length.
#include "Kit.h"
#include "LocRows.h"

namespace kit {
namespace loc {
namespace {

constexpr int kLoc = 5;

Row car(const char* name, float x) {
  return {name, In::Dyn, 20, "", "01_20_moveobj1.mesh", nullptr, nullptr, "", at(roomX(20) + x, 250, 0)};
}
Row lamp(const char* name, float x, float z) {
  return {name, In::Dyn, 1, "", "00_box.mesh", nullptr, nullptr, "", box(x, 350, z, 0.1f, 0.1f, 0.1f)};
}

void writeFiles(const std::string& folder) {
  const std::vector<std::string> rig = {"01_20_moveobj1_bone"};
  writeBoneRig(folder, "01_20_moveobj1_06_1", rig, {{"06_1", 2.0f}}, false);
  writeBoneRig(folder, "01_20_moveobj2_06_1", rig, {{"06_1", 1.0f}}, false);
  writeBoneRig(folder, "01_20_moveobj3_06_1", rig, {{"06_1", 1.5f}}, false);
  writeBoneRig(folder, "01_20_moveobj3_06_2", rig, {{"06_2", 2.5f}}, false);
  writeBoneRig(folder, "01_20_moveobj1_06_2", rig, {{"06_2", 3.0f}}, false);
}

Part rooms() {
  Part p;
  for (int room : {1, 4, 8, 15, 20, 31})
    for (const Row& r : roomBasics(kLoc, room)) p.rows.push_back(r);
  const std::vector<Row> own = {
      // Room 01: the traffic lights.
      {"05_01_cp1", In::Dyn, 1, "", nullptr, nullptr, "05_01_cp1.sc",
       "node1=05_01_lamp1;node2=05_01_lamp2;node3=05_01_lamp3;node4=05_01_lamp4;node5=05_01_lamp5;turn_on=1", kAt0},
      {"05_01_cp2", In::Dyn, 1, "", nullptr, nullptr, "05_01_cp1.sc",
       "node1=05_01_lampb1;node2=05_01_lampb2;node4=05_01_lampb4;node5=05_01_lampb5;turn_on=0", kAt0},
      lamp("05_01_lamp1", -100, 200),
      lamp("05_01_lamp2", -100, 180),
      lamp("05_01_lamp3", -100, 160),
      lamp("05_01_lamp4", -100, 140),
      lamp("05_01_lamp5", -100, 120),
      lamp("05_01_lampb1", 100, 200),
      lamp("05_01_lampb2", 100, 180),
      lamp("05_01_lampb3", 100, 160),
      lamp("05_01_lampb4", 100, 140),
      lamp("05_01_lampb5", 100, 120),
      lamp("05_01_svetofor1", 0, 220),
      // Rooms 04 and 08: the middle ground of the depth switches.
      {"05_04_middle", In::Dyn, 4, "", "00_box.mesh", nullptr, "05_04_middle.sc", "",
       box(roomX(4) + 90, 100, 40, 0.3f, 0.1f, 0.8f)},
      {"05_08_middle", In::Dyn, 8, "", nullptr, nullptr, "05_08_middle.sc", "", kAt0},
      {"05_08_middle1", In::Dyn, 8, "", "00_box.mesh", nullptr, nullptr, "",
       box(roomX(8) + 55, 100, 40, 0.2f, 0.1f, 0.8f)},
      {"05_08_middle2", In::Dyn, 8, "", "00_box.mesh", nullptr, nullptr, "",
       box(roomX(8) + 70, 120, 40, 0.2f, 0.1f, 0.8f)},
      // Room 15: the intercom.
      {"05_15_domofon", In::Dyn, 15, "", nullptr, nullptr, "05_15_domofon.sc", "", kAt0},
      {"05_15_domofon_l", In::Dyn, 15, "", "00_box.mesh", nullptr, nullptr, "",
       box(roomX(15), 300, 120, 0.05f, 0.05f, 0.05f)},
      // Room 31: the engine room.
      {"05_31_base", In::Dyn, 31, "", nullptr, nullptr, "05_31_base.sc", "", kAt0},
      // Room 20: the ride.
      {"05_20_bk", In::Dyn, 20, "", nullptr, nullptr, "05_20_bk.sc", "", kAt0},
      car("05_20_moveobj1", -60),
      car("05_20_moveobj2", 0),
      car("05_20_moveobj3", 60),
  };
  p.rows.insert(p.rows.end(), own.begin(), own.end());
  p.files = writeFiles;
  return p;
}

const RegisterPart kRooms(kLoc, 200, &rooms);

}  // namespace
}  // namespace loc
}  // namespace kit
