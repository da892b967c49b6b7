// Location 2's passages, take zones and relays: the zones of rooms 01, 05, 08 and 09 with
// what they show and hide (the thorns, the can, the leg, the gate, the chest, the clip), the
// relay objects that zones and scenes of the location notify, and the rooms' basics.
#include <string>
#include <vector>

#include "Kit.h"
#include "ZoneRows.h"

namespace kit {
namespace loc {
namespace {

constexpr int kLoc = 2;

Part zones() {
  Part part;
  for (int room : {1, 5, 6, 8, 9})
    for (const Row& r : roomBasics(kLoc, room)) part.rows.push_back(r);
  const std::vector<Row> rows = {
      // Room 01: the passages through the thorns and the gate, the can, the leg, the barrel.
      frontZone("02_01_az_to03", 1, -200, "02_01_az_to03.sc"),
      frontZone("02_01_az_to05", 1, -100, "02_01_az_to05.sc"),
      frontZone("02_01_az_can", 1, 0, "02_01_az_can.sc"),
      frontZone("02_01_az_leg", 1, 100, "02_01_az_leg.sc"),
      frontZone("02_01_az_barrel", 1, 200, "02_01_az_barrel.sc"),
      backPiece("02_01_thorns", 1, -200),
      backPiece("02_01_can", 1, 0),
      backPiece("02_01_leg", 1, 100),
      // The gate: a plain object on a skeleton of its own, opened by the linked animations of
      // "02_01_gate_01.skeleton" and "02_01_gate_02.skeleton".
      {"02_01_gate", In::Dyn, 1, "", "02_01_gate.mesh", nullptr, nullptr, "", at(-100, 250, 0)},
      relayObject("02_01_can1", 1, "02_01_can1.sc"),
      relayObject("02_01_can2", 1, "02_01_can2.sc"),
      relayObject("02_01_leg2", 1, "02_01_leg2.sc"),
      relayObject("02_01_rgear", 1, "02_01_rgear.sc"),
      relayObject("02_01_delnoga", 1, "02_delitem.sc"),
      relayObject("02_01_delbusi", 1, "02_delitem.sc"),

      // Room 05: the ways back to room 01 and on to rooms 06 and 09.
      frontZone("02_05_az_to01", 5, 150, "02_05_az_to01.sc"),
      frontZone("02_05_az_to06", 5, 0, "02_05_az_to06.sc"),
      frontZone("02_05_az_to09", 5, -150, "02_05_az_to09.sc"),

      // Room 06: the relays of the fireplace, of the father and of the items used there.
      relayObject("02_06_zelje", 6, "02_06_zelje.sc"),
      relayObject("02_showingredients", 6, "02_showingredients.sc"),
      relayObject("02_06_delhelm", 6, "02_delitem.sc"),
      relayObject("02_06_delwing", 6, "02_delitem.sc"),
      relayObject("02_06_delroot", 6, "02_delitem.sc"),
      relayObject("02_06_delbottle", 6, "02_delitem.sc"),
      relayObject("02_06_delflower", 6, "02_delitem.sc"),

      // Room 08: the clip, which stands at its first place, and the two take zones it decides.
      frontZone("02_08_az_clip", 8, 0, "02_08_az_clip.sc"),
      frontZone("02_08_az_bottle_03", 8, -150, "02_08_az_bottle_03.sc"),
      frontZone("02_08_az_flower_05", 8, 150, "02_08_az_flower_05.sc"),
      {"02_08_clip", In::Dyn, 8, "", "00_box.mesh", nullptr, nullptr, "", box(564, 0, -221, 0.2f, 0.2f, 0.2f)},

      // Room 09: the way up to room 10 and the chest that item 125 puts below it.
      frontZone("02_09_az_to10", 9, 0, "02_09_az_to10.sc"),
      backPiece("02_09_chest", 9, 0),
  };
  part.rows.insert(part.rows.end(), rows.begin(), rows.end());
  part.files = [](const std::string& folder) {
    const std::vector<std::string> gate = {"02_01_gate_bone"};
    writeBoneRig(folder, "02_01_gate", gate, {}, true);
    writeBoneRig(folder, "02_01_gate_01", gate, {{"01", 1.0f}}, false);
    writeBoneRig(folder, "02_01_gate_02", gate, {{"02", 1.0f}}, false);
  };
  return part;
}

const RegisterPart kZones(kLoc, 102, &zones);

}  // namespace
}  // namespace loc
}  // namespace kit
