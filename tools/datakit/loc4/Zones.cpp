// Location 4's zones, persons and lights: the passages and character zones of rooms 01 to
// 03, the ladder and the toys of room 03, the lamps of room 08, and rooms 02 to 06 with
// their dark and lit pictures, light and dark-only objects (the finds that appear with the
// light are the world's, loc4/World.cpp). Walk meshes are wide enough for every walk and talk point of the location.
#include <string>

#include "Kit.h"
#include "Loc45Looks.h"
#include "LocRows.h"
#include "Replays.h"

namespace kit {
namespace loc {
namespace {

using namespace loc45;

constexpr int kLoc = 4;
constexpr float kLadderZoneX = -240;  // the way up from room 03, from the room's middle

// A room's picture: a wall facing the room's camera.
Row picture(const char* name, int room, const char* material, float y = 300) {
  return {name, In::Static, room, "", "00_box.mesh", material, nullptr, "", box(roomX(room), y, 100, 9, 0.05f, 6)};
}

// The materials switched by the light: their dark picture first.
const std::pair<const char*, const char*> kDarkLooks[] = {
    {"04_02_bkd", "04_02_bkd.jpg"},         {"04_02_frontd1", "04_02_frontd1.tga"},
    {"04_02_frontd2", "04_02_frontd2.tga"}, {"04_03_bkd", "04_03_bkd.jpg"},
    {"04_04_bkd", "04_04_bkd.jpg"},         {"04_05_bkd", "04_05_bkd.jpg"},
    {"04_06_bkd", "04_06_bkd.jpg"},
};
const char* const kLitPictures[] = {"04_02_bkl.jpg", "04_02_frontl1.tga", "04_02_frontl2.tga", "04_03_bkl.jpg",
                                    "04_04_bkl.jpg", "04_05_bkl.jpg",     "04_06_bkl.jpg",     "04_08_bkl.jpg"};

void writeFiles(const std::string& folder) {
  std::string m = "// Location 4's dark and lit pictures.\n\n";
  for (const auto& [material, texture] : kDarkLooks) {
    m += loc45::pictureMaterial(material, texture);
    loc45::flatPicture(folder + "/" + texture, loc45::kDark);
  }
  m += loc45::pictureMaterial("04_08_bkl", "04_08_bkl.jpg");
  for (const char* t : kLitPictures) loc45::flatPicture(folder + "/" + t, loc45::kLit);
  writeText(folder + "/04_lights.material", m);
  loc45::writePersonsSkeleton(folder);
}

std::vector<Row> rows() {
  std::vector<Row> r = {
      // The hero's dialog double, the persons and the ladder's relay.
      heroDouble(),
      {"04_showladder", In::Dyn, 3, "", nullptr, nullptr, "04_showladder.sc", "", kAt0},
      person("08_watchman"),
      person("06_rival"),
      person("02_bride"),

      // Room 01: the watchman and the way to room 02.
      wideWalk("04_01_wp_01", 1),
      zone("04_01_az_to02", 1, -200, "04_01_az_to02.sc"),
      zone("04_01_az_watchman", 1, -100, "04_01_az_watchman.sc"),

      // Room 02: the passages, the rival, the generator, the bride; the background that
      // lights rooms 02 to 06, its lights and the mask.
      wideWalk("04_02_wp_01", 2),
      zone("04_02_az_to01", 2, 0, "04_02_az_to01.sc"),
      zone("04_02_az_to03", 2, 60, "04_02_az_to03.sc"),
      zone("04_02_az_rival", 2, 120, "04_02_az_rival.sc"),
      zone("04_02_az_generator", 2, 180, "04_02_az_generator.sc"),
      zone("04_02_az_nina", 2, 240, "04_02_az_nina.sc"),
      {"04_02_rectbk", In::Static, 2, "", "00_box.mesh", "04_02_bkd", "04_02_bk.sc", "", box(0, 300, 100, 9, 0.05f, 6)},
      thing("04_02_front1", 2, -100, "04_02_frontd1"),
      thing("04_02_front2", 2, 100, "04_02_frontd2"),
      thing("04_02_svet_d", 2, -250),
      thing("04_02_svet_l", 2, -200),
      thing("04_02_mask1", 2, -150),

      // Room 03: the way up to room 08, its ladder and relay, the nine toys and their zones,
      // the picture of the room and its lights.
      wideWalk("04_03_wp_01", 3),
      zone("04_03_az_to08", 3, kLadderZoneX, "04_03_az_to08.sc"),
      thing("04_03_rectstairs", 3, -240),
      picture("04_03_rectbk", 3, "04_03_bkd"),
      thing("04_03_svet_d", 3, 200),
      thing("04_03_svet_l", 3, 250),

      // Rooms 04 to 06: their pictures, lights and what is only there in the dark.
      picture("04_04_rectbk", 4, "04_04_bkd"),
      picture("04_05_rectbk", 5, "04_05_bkd"),
      picture("04_06_rectbk", 6, "04_06_bkd"),
      thing("04_04_svet", 4, -250),
      thing("04_06_svet", 6, -250),
      thing("04_04_frontd1", 4, -200),
      thing("04_05_frontd1", 5, -250),

      // Room 08: the lamps and the lit picture they fade in.
      zone("04_08_az_lamps", 8, 0, "04_08_az_lamps.sc"),
      {"04_08_rectbkl", In::Static, 8, "", "00_box.mesh", "04_08_bkl", nullptr, "",
       box(roomX(8), 300, 100, 9, 0.05f, 6)},
  };
  for (int i = 1; i <= 9; ++i) {
    const std::string n = twoDigits(i);
    r.push_back(zone(keep("04_03_az_toy_" + n), 3, -200 + 40.0f * i, "04_03_az_toy.sc"));
    r.push_back(thing(keep("04_03_toy_" + n), 3, -200 + 40.0f * i));
  }
  // The finds of the light, the script, the helmet and the rug are pieces of the world
  // (loc4/World.cpp).
  for (int room : {1, 2, 3, 4, 5, 6, 8})
    for (const Row& b : roomBasics(kLoc, room)) r.push_back(b);
  return r;
}

Part loc4Zones() { return Part{rows(), {}, writeFiles}; }

const RegisterPart reg(kLoc, 100, &loc4Zones);

}  // namespace
}  // namespace loc
}  // namespace kit
