// Location 4's fixture: the car ride of room 31, the car on the rig of location 1's ride,
// with its drive back to location 1 and its drive on to location 5, of different lengths.
#include "Kit.h"
#include "LocRows.h"

namespace kit {
namespace loc {
namespace {

constexpr int kLoc = 4;

void writeFiles(const std::string& folder) {
  const std::vector<std::string> rig = {"01_20_moveobj1_bone"};
  writeBoneRig(folder, "01_20_moveobj1_03", rig, {{"03", 2.0f}}, false);
  writeBoneRig(folder, "01_20_moveobj1_05", rig, {{"05", 2.5f}}, false);
}

Part rides() {
  Part p = {roomBasics(kLoc, 31), {}, writeFiles};
  p.rows.push_back({"04_31_bk", In::Dyn, 31, "", nullptr, nullptr, "04_31_bk.sc", "", kAt0});
  p.rows.push_back(
      {"04_31_moveobj1", In::Dyn, 31, "", "01_20_moveobj1.mesh", nullptr, nullptr, "", at(roomX(31), 250, 0)});
  return p;
}

const RegisterPart kRides(kLoc, 200, &rides);

}  // namespace
}  // namespace loc
}  // namespace kit
