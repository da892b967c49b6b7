// Location 2's fixture: room 01 with the crane (its hand and arm, each a box on a bone that
// the crane's skeleton files swing), the leg, the device and the raven with the gear on its
// head, and the cut-in room 28 where the raven flies off and the gear falls. Every animated
// object is a plain object with a skeleton of its own; the linked files lend it the
// animations. The walk planes reach every point that the room's zones walk the hero to.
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
Row prop(const char* name, int room, const char* mesh, Pose pose) {
  return {name, In::Dyn, room, "", mesh, nullptr, nullptr, "", pose};
}
// A walk plane of room 01, 4000 units square: it reaches the place where a started game
// puts the hero, (285, -1400).
Row wideWalk(const char* name) {
  return {name, In::Static, 1, "", "00_wp_flat.mesh", nullptr, nullptr, "", box(0, 0, 0, 4, 4, 1)};
}

const std::vector<std::string> kRavenBones = {"voron_Bip01", "voron_Bip01_Head"};

void files(const std::string& folder) {
  const std::vector<std::string> hand = {"02_01_cranehnd01_bone"};
  writeBoneRig(folder, "02_01_cranehnd01", hand, {}, true);
  writeBoneRig(folder, "02_01_cranehnd01_01", hand, {{"01", 1.0f}}, false);
  writeBoneRig(folder, "02_01_cranehnd01_02", hand, {{"02", 1.0f}}, false);
  const std::vector<std::string> arm = {"02_01_cranearm01_bone"};
  writeBoneRig(folder, "02_01_cranearm01", arm, {}, true);
  writeBoneRig(folder, "02_01_cranearm01_01", arm, {{"01", 1.5f}}, false);
  // The raven: waking, the short idle and fidget (many ends in a test), the flight.
  writeBoneRig(folder, "02_01_raven", kRavenBones, {}, true);
  writeBoneRig(folder, "02_01_raven_01", kRavenBones, {{"01", 1.0f}}, false);
  writeBoneRig(folder, "02_01_raven_02", kRavenBones, {{"02", 0.2f}}, false);
  writeBoneRig(folder, "02_01_raven_03", kRavenBones, {{"03", 1.0f}}, false);
  writeBoneRig(folder, "02_01_raven_04", kRavenBones, {{"04", 0.2f}}, false);
  const std::vector<std::string> busi = {"02_28_busi_bone"};
  writeBoneRig(folder, "02_28_busi", busi, {}, true);
  writeBoneRig(folder, "02_28_busi_03", busi, {{"03", 1.0f}}, false);
  const std::vector<std::string> gear = {"02_28_rgear_anim_bone"};
  writeBoneRig(folder, "02_28_rgear_anim", gear, {}, true);
  writeBoneRig(folder, "02_28_rgear_anim_01", gear, {{"01", 0.5f}}, false);
}

Part room01() {
  const float x28 = roomX(28);
  Part p;
  p.rows = {
      wideWalk("02_01_wp_01"),
      wideWalk("02_01_wp_02"),
      prop("02_01_cranehnd01", 1, "02_01_cranehnd01.mesh", at(-200, 200, 80)),
      prop("02_01_cranearm01", 1, "02_01_cranearm01.mesh", at(-200, 200, 140)),
      prop("02_01_leg1", 1, "00_box.mesh", box(-200, 200, 20, 0.1f, 0.1f, 0.4f)),
      zone("02_01_az_crane", "02_01_az_crane.sc", 1, zoneAt(-200)),
      zone("02_01_az_dev1", "02_01_az_dev1.sc", 1, zoneAt(-100)),
      zone("02_01_az_raven", "02_01_az_raven.sc", 1, zoneAt(100)),
      // The ways on to rooms 02 and 04, which the crane hides in its close-up.
      wayOn("02_01_az_to02", 1, 2, 150),
      wayOn("02_01_az_to04", 1, 4, -150),
      prop("02_01_raven", 1, "02_01_raven.mesh", at(100, 200, 120)),
      // The gear is its own relay: the landing hands it to the inventory through it.
      {"02_01_rgear", In::Dyn, 1, "", "00_box.mesh", nullptr, "02_01_rgear.sc", "",
       box(100, 200, 140, 0.1f, 0.1f, 0.1f)},
      // Room 28: the raven's flight seen from below and the falling gear.
      prop("02_28_busi", 28, "02_28_busi.mesh", at(x28, 200, 100)),
      prop("02_28_rgear_anim", 28, "02_28_rgear_anim.mesh", at(x28 + 50, 200, 100)),
      {"02_28_bk", In::Static, 28, "", "00_plane.mesh", nullptr, nullptr, "", box(x28, 400, 100, 3, 1, 2)},
      {"02_28_bk_svet", In::Static, 28, "", "00_plane.mesh", nullptr, nullptr, "", box(x28, 390, 100, 1, 1, 1)},
  };
  for (int room : {1, 28})
    for (const Row& r : roomBasics(2, room)) p.rows.push_back(r);
  p.files = files;
  return p;
}

const RegisterPart kRoom01(2, 100, &room01);

}  // namespace
}  // namespace loc
}  // namespace kit
