// Location 3's passage up the steps of room 01, the steps and their shadow, and the relay
// objects that the location's zones notify when an item was used or a comment is due.
#include <vector>

#include "ZoneRows.h"

namespace kit {
namespace loc {
namespace {

constexpr int kLoc = 3;

Part zones() {
  Part part = {roomBasics(kLoc, 1), {}, {}};
  for (const Row& r : roomBasics(kLoc, 2)) part.rows.push_back(r);
  const std::vector<Row> rows = {
      frontZone("03_01_az_to03", 1, -200, "03_01_az_to03.sc"), backPiece("03_01_step", 1, -200),
      backPiece("03_01_stepshadow", 1, -200, 0, 0.05f),        relayObject("03_delsteps", 1, "03_delitem.sc"),
      relayObject("03_delmkeys", 1, "03_delitem.sc"),          relayObject("03_delmirr", 1, "03_delitem.sc"),
      relayObject("03_delarrows", 1, "03_delitem.sc"),         relayObject("03_delnumbers", 1, "03_delitem.sc"),
      relayObject("03_01_mirrorcmt", 1, "03_cmt.sc"),          relayObject("03_02_watchescmt", 2, "03_cmt.sc"),
  };
  part.rows.insert(part.rows.end(), rows.begin(), rows.end());
  return part;
}

const RegisterPart kZones(kLoc, 100, &zones);

}  // namespace
}  // namespace loc
}  // namespace kit
