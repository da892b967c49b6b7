// Location 1's fixture: the take, look and reveal zones, the disk machine and the cylinder,
// and the stub start scene of location 3 that the machine's 153 has the loader open.
#include <string>

#include "Kit.h"
#include "loc1/Parts.h"

namespace kit {
namespace loc1 {
namespace {

// A clickable zone of a room, x from the room's middle.
Row zone(const char* name, int room, float x, const char* script, const char* params = "") {
  return {name, In::Dyn, room, "", "00_box.mesh", nullptr, script, params, zoneAt(roomX(room) + x)};
}

// A plain object of a room (a highlight, a turning part, a revealed zone).
Row thing(const char* name, int room, float x) {
  return {
      name, In::Dyn, room, "", "00_box.mesh", nullptr, nullptr, "", box(roomX(room) + x, 200, 40, 0.2f, 0.2f, 0.2f)};
}

std::vector<Row> takeRows() {
  return {
      // Cameras of the rooms that had none (room 05's comes with the room-entry nodes, room
      // 09's with the room effects).
      roomCamera("01_13_Camera01", 13),
      roomCamera("01_14_Camera01", 14),
      roomCamera("01_16_Camera01", 16),

      // Room 03: the plate slides off the ticket (the zone is in the base part).
      {"01_03_plate", In::Dyn, 3, "", "00_box.mesh", nullptr, nullptr, "", at(410, -0.474f, -40, 0.2f)},
      zone("01_03_az_ticketroom_04", 3, -200, "01_az_ticketroom.sc"),
      // Room 05: the papers over the other ticket (the zone is in the base part).
      {"01_05_papers", In::Dyn, 5, "", "00_box.mesh", nullptr, nullptr, "", at(424.802f, -0.776f, -521.096f, 0.2f)},
      zone("01_05_az_ticketroom_01", 5, -200, "01_az_ticketroom.sc"),

      // Room 06: the picture and the plan that lies on it.
      zone("01_06_az_picture_01", 6, -150, "01_06_az_picture_01.sc"),
      zone("01_06_az_plan", 6, 0, "01_06_az_plan.sc"),
      {"01_06_plan", In::Dyn, 6, "", "00_box.mesh", nullptr, nullptr, "", at(107.942f, 184.652f, 160.056f, 0.2f)},

      // Rooms 09 and 13.
      zone("01_09_az_map_01", 9, 0, "01_09_az_map_01.sc"),
      zone("01_13_az_cloak", 13, 0, "01_13_az_cloak.sc"),

      // Room 14: the crystal and the highlights of it and of the second amulet (whose
      // zone is in the base part).
      zone("01_14_az_crystal_01", 14, -120, "01_14_az_crystal_01.sc"),
      thing("01_14_amulet_02l", 14, 180),
      thing("01_14_crystal_01l", 14, -120),

      // Room 12: the disk machine, its turning disks, its light and the two relays.
      zone("01_12_az_gm", 12, 0, "01_12_az_gm.sc"),
      thing("01_12_diskrot", 12, -100),
      thing("01_12_gmlight", 12, 100),
      {"01_12_deldisks", In::Dyn, 12, "", nullptr, nullptr, "01_delitem.sc", "", kAt0},
      {"01_12_delcrystals", In::Dyn, 12, "", nullptr, nullptr, "01_delitem.sc", "", kAt0},

      // Room 16: the cylinder, its zone, the disks on it (one without "num"), the close-up into it.
      zone("01_16_az_cylinder", 16, 200, "01_16_az_cylinder.sc"),
      {"01_16_cylinder", In::Dyn, 16, "", "00_box.mesh", nullptr, nullptr, "", at(630.8f, -1.5f, -389.7f, 0.2f)},
      zone("01_16_az_disk_02", 16, -240, "01_16_az_disk.sc", "num=2"),
      zone("01_16_az_disk_03", 16, -180, "01_16_az_disk.sc", "num=3"),
      zone("01_16_az_disk_x", 16, -120, "01_16_az_disk.sc"),
      // A close-up into the cylinder, where the third disk lies.
      closeUpZone("01_16_az_cylinder_in", 16, 100, "01_16_az_disk_03"),
  };
}

}  // namespace

Part partTakes() { return Part{takeRows(), {}, {}}; }

}  // namespace loc1
}  // namespace kit
