// Location 1's fixture: rooms 03 to 11 as far as the other parts leave them open: the
// cameras of rooms 07 and 11, the pieces the scenario hides, shows and has the player find
// there, and the ways in and out: an exit back to room 02 from every room that a passage
// of room 02 leads to, and a row of exits from the office (06) on through the gallery
// rooms 07 to 11, which no passage of room 02 reaches (a room exit's number reaches rooms
// below 10 only, so walk zones lead on into rooms 10 and 11; room 10 is reached from room 08).
#include <string>
#include <vector>

#include "Kit.h"
#include "loc1/Parts.h"

namespace kit {
namespace loc1 {
namespace {

// A zone the player finds (a task of the scenario waits for its click), x from the room's
// middle.
Row findZone(const char* name, int room, float x) {
  return {name, In::Dyn, room, "", "00_box.mesh", nullptr, "00_click_task.sc", "", zoneAt(roomX(room) + x)};
}

// The piece the player sees, a small box behind its zone (x from the room's middle).
Row pieceBehind(const char* name, int room, float x) {
  return {
      name, In::Dyn, room, "", "00_box.mesh", nullptr, nullptr, "", box(roomX(room) + x, 250, 40, 0.2f, 0.2f, 0.2f)};
}

std::vector<Row> world1Rows() {
  return {
      // Room 03: the key chest, and the pieces of the tickets, keys and tripod the base
      // part gives zones to.
      findZone("01_03_az_keychest", 3, -250),
      pieceBehind("01_03_keychest", 3, -250),
      pieceBehind("01_03_ticketroom_04", 3, -200),
      pieceBehind("01_03_ticketroom_05", 3, -140),
      pieceBehind("01_03_ticketroom_06", 3, -80),
      pieceBehind("01_03_ticketroom_07", 3, -20),
      pieceBehind("01_03_keyroom_05", 3, 40),
      pieceBehind("01_03_keyroom_06", 3, 100),
      pieceBehind("01_03_keyroom_07", 3, 160),
      pieceBehind("01_03_shtativ", 3, 220),

      // Room 04: the camera on the shelf between the film and the folder.
      findZone("01_04_az_pcam", 4, 0),
      pieceBehind("01_04_film", 4, -100),
      pieceBehind("01_04_pcam", 4, 0),
      pieceBehind("01_04_papka", 4, 100),
      roomExit("01_04_exit_02", 4, 2),

      // Room 05: the first key, and the pieces of the tickets, keys and letter.
      findZone("01_05_az_keyroom_01", 5, -250),
      pieceBehind("01_05_keyroom_01", 5, -250),
      pieceBehind("01_05_ticketroom_01", 5, -200),
      pieceBehind("01_05_ticketroom_02", 5, -140),
      pieceBehind("01_05_ticketroom_03", 5, -80),
      pieceBehind("01_05_letter1", 5, -20),
      pieceBehind("01_05_keyroom_02", 5, 40),
      pieceBehind("01_05_keyroom_03", 5, 100),
      pieceBehind("01_05_keyroom_04", 5, 160),
      roomExit("01_05_exit_02", 5, 2),

      // Room 06: the first picture, and the way on into the gallery.
      pieceBehind("01_06_picture_01", 6, -150),
      roomExit("01_06_exit_07", 6, 7),

      // Room 07: its camera, the fifth picture and the pieces of all four and the cover.
      roomCamera("01_07_Camera01", 7),
      findZone("01_07_az_picture_05", 7, -250),
      pieceBehind("01_07_picture_02", 7, -150),
      pieceBehind("01_07_picture_03", 7, -50),
      pieceBehind("01_07_picture_04", 7, 50),
      pieceBehind("01_07_cover", 7, 150),
      pieceBehind("01_07_picture_05", 7, -250),
      roomExit("01_07_exit_02", 7, 2),
      roomExit("01_07_exit_08", 7, 8),

      // Room 08: the pieces of its five pictures.
      pieceBehind("01_08_picture_06", 8, -200),
      pieceBehind("01_08_picture_07", 8, -100),
      pieceBehind("01_08_picture_08", 8, 0),
      pieceBehind("01_08_picture_09", 8, 100),
      pieceBehind("01_08_picture_10", 8, 200),
      roomExit("01_08_exit_02", 8, 2),
      roomExit("01_08_exit_09", 8, 9),
      wayOn("01_08_wp_to10", 8, 10, -60),
      walkPlane("01_08_wp_01", 8),

      // Room 09: the piece of the first map part.
      pieceBehind("01_09_map_01", 9, 0),
      roomExit("01_09_exit_02", 9, 2),

      // Room 10: three map parts, two of them under the book and the fabric.
      findZone("01_10_az_map_02", 10, -230),
      findZone("01_10_az_map_03", 10, -80),
      findZone("01_10_az_map_04", 10, -20),
      closeUpZone("01_10_az_book", 10, 40, "01_10_az_map_02"),
      closeUpZone("01_10_az_fabric", 10, 100, "01_10_az_map_04"),
      pieceBehind("01_10_map_02", 10, -230),
      pieceBehind("01_10_map_03", 10, -80),
      pieceBehind("01_10_map_04", 10, -20),
      pieceBehind("01_10_book", 10, 40),
      pieceBehind("01_10_fabric", 10, 100),
      roomExit("01_10_exit_02", 10, 2),
      wayOn("01_10_wp_to11", 10, 11, -150),
      walkPlane("01_10_wp_01", 10),

      // Room 11: its camera and the last three map parts.
      roomCamera("01_11_Camera01", 11),
      findZone("01_11_az_map_05", 11, -150),
      findZone("01_11_az_map_06", 11, -50),
      findZone("01_11_az_map_07", 11, 50),
      pieceBehind("01_11_map_05", 11, -150),
      pieceBehind("01_11_map_06", 11, -50),
      pieceBehind("01_11_map_07", 11, 50),
      roomExit("01_11_exit_02", 11, 2),
  };
}

}  // namespace

Part partWorld1() { return Part{world1Rows(), {}, {}}; }

}  // namespace loc1
}  // namespace kit
