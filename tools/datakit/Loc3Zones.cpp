// Location 3's passage up the steps of room 01, the steps and their shadow, and the relay
// objects that the location's zones notify when an item was used or a comment is due.
#include <vector>

#include "LocRows.h"

namespace kit {
namespace loc {
namespace {

constexpr int kLoc = 3;

Row relay(const char* name, int room, const char* script) {
  return {name, In::Dyn, room, "", nullptr, nullptr, script, "", kAt0};
}

Part zones() {
  Part part = {roomBasics(kLoc, 1), {}, {}};
  for (const Row& r : roomBasics(kLoc, 2)) part.rows.push_back(r);
  const std::vector<Row> rows = {
      {"03_01_az_to03", In::Dyn, 1, "", "00_box.mesh", nullptr, "03_01_az_to03.sc", "",
       box(-200, -150, 40, 0.4f, 0.4f, 0.4f)},
      {"03_01_step", In::Dyn, 1, "", "00_box.mesh", nullptr, nullptr, "", box(-200, 200, 40, 0.2f, 0.2f, 0.2f)},
      {"03_01_stepshadow", In::Dyn, 1, "", "00_box.mesh", nullptr, nullptr, "", box(-200, 200, 0, 0.2f, 0.2f, 0.05f)},
      relay("03_delsteps", 1, "03_delitem.sc"),
      relay("03_delmkeys", 1, "03_delitem.sc"),
      relay("03_delmirr", 1, "03_delitem.sc"),
      relay("03_delarrows", 1, "03_delitem.sc"),
      relay("03_delnumbers", 1, "03_delitem.sc"),
      relay("03_01_mirrorcmt", 1, "03_cmt.sc"),
      relay("03_02_watchescmt", 2, "03_cmt.sc"),
  };
  part.rows.insert(part.rows.end(), rows.begin(), rows.end());
  return part;
}

const RegisterPart kZones(kLoc, 100, &zones);

}  // namespace
}  // namespace loc
}  // namespace kit
