// Location 5's zones and persons: the passages of room 01 with the box and its relay, the
// counter, book and advertisement of room 02 with the coins' flight, the psychologist, the
// table and the first engine of room 04, the engines of rooms 05 and 06, the mother, the
// computer and the grating of room 08, and the grating machine of room 10.
#include <string>

#include "Kit.h"
#include "Loc45Looks.h"
#include "LocRows.h"
#include "loc5/Layout.h"

namespace kit {
namespace loc {
namespace {

using namespace loc45;

constexpr int kLoc = 5;

Row relay(const char* name, int room) { return {name, In::Dyn, room, "", nullptr, nullptr, keep(std::string(name) + ".sc"), "", kAt0}; }

void writeFiles(const std::string& folder) {
  writeText(folder + "/05_grating.material", "// Location 5's finished grating.\n\n" +
                                                 loc45::pictureMaterial("05_10_grating_go", "05_10_grating_go.jpg"));
  loc45::flatPicture(folder + "/05_10_grating_go.jpg", loc45::kLit);
  loc45::writePersonsSkeleton(folder);
  // The coins: one bone, and their flight lent by a file of the same bone.
  writeBoneRig(folder, "05_02_coinsfly", {"05_02_coinsfly_bone"}, {}, true);
  writeBoneRig(folder, "05_02_coinsfly_01", {"05_02_coinsfly_bone"}, {{"01", 1.0f}}, false);
}

std::vector<Row> rows() {
  std::vector<Row> r = {
      heroDouble(),
      person("07_psych"),
      person("03_mom"),

      // Room 01: the three passages and the box's relay.
      wideWalk("05_01_wp_01", 1),
      zone("05_01_az_to03", 1, -200, "05_01_az_to03.sc"),
      zone("05_01_az_to04", 1, -100, "05_01_az_to04.sc"),
      zone("05_01_az_to08", 1, 0, "05_01_az_to08.sc"),
      relay("05_showkey", 1),

      // Room 02: the advertisement, the counter and the book; the coins and their relay.
      loc5::inRoom02(zone("05_02_az_adv", 2, -100, "05_02_az_adv.sc")),
      loc5::inRoom02(zone("05_02_az_prilavok", 2, 0, "05_02_az_prilavok.sc")),
      loc5::inRoom02(zone("05_02_az_psybook", 2, 100, "05_02_az_psybook.sc")),
      {"05_02_coinsfly", In::Dyn, 2, "", "05_02_coinsfly.mesh", nullptr, nullptr, "",
       at(loc5::kRoom02X + 50, 200, 40, 0.2f)},
      relay("05_showcoins", 2),

      // Room 04: the psychologist, the table, the way back, the first engine and the pills'
      // relay.
      wideWalk("05_04_wp_01", 4),
      zone("05_04_az_psych", 4, -200, "05_04_az_psych.sc"),
      zone("05_04_az_table", 4, -140, "05_04_az_table.sc"),
      zone("05_04_az_to01", 4, -80, "00_exit.sc", "to_room=1;to_cam=1;from_room=4"),
      zone("05_04_az_engine_01", 4, 0, "05_az_engine.sc", "engine_index=1"),
      thing("05_04_engine_01", 4, 0),
      thing("05_04_engine_a_01", 4, 40),
      thing("05_04_engine_n_01", 4, 80),
      relay("05_04_tabletki", 4),

      // Rooms 05 and 06: the other engines.
      zone("05_05_az_engine_01", 5, -200, "05_az_engine.sc", "engine_index=2"),
      zone("05_05_az_engine_02", 5, -100, "05_az_engine.sc", "engine_index=3"),
      zone("05_05_az_engine_03", 5, 0, "05_az_engine.sc", "engine_index=4"),
      zone("05_06_az_engine_01", 6, 0, "05_az_engine.sc", "engine_index=5"),
      thing("05_05_engine_a_01", 5, -200),
      thing("05_05_engine_n_01", 5, -170),
      thing("05_05_engine_a_02", 5, -100),
      thing("05_05_engine_n_02", 5, -70),
      thing("05_05_engine_a_03", 5, 0),
      thing("05_05_engine_n_03", 5, 30),
      thing("05_06_engine_a_01", 6, 0),
      thing("05_06_engine_n_01", 6, 30),

      // Room 08: the mother, the computer, the grating and the parts of the machine seen
      // from there.
      wideWalk("05_08_wp_01", 8),
      zone("05_08_az_mom", 8, -200, "05_08_az_mom.sc"),
      zone("05_08_az_comp", 8, -100, "05_08_az_comp.sc"),
      zone("05_08_az_grating", 8, 0, "05_08_az_grating.sc"),
      thing("05_08_fans", 8, 100),
      thing("05_08_gratingset", 8, 150),

      // Room 10: the grating machine.
      zone("05_10_az_grating", 10, 0, "05_10_az_grating.sc"),
      thing("05_10_fans", 10, -200),
      thing("05_10_grating", 10, -150),
      thing("05_10_screw1", 10, -100),
      thing("05_10_screw2", 10, -80),
      thing("05_10_screw3", 10, -60),
      thing("05_10_screw4", 10, -40),
      thing("05_10_grating_go", 10, 100, "05_10_grating_go"),
  };
  for (int room : {1, 2, 4, 5, 6, 8, 10})
    for (const Row& b : loc5::basics(room)) r.push_back(b);
  return r;
}

Part loc5Zones() { return Part{rows(), {}, writeFiles}; }

const RegisterPart reg(kLoc, 100, &loc5Zones);

}  // namespace
}  // namespace loc
}  // namespace kit
