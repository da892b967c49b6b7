// The rows of where a location's story talks and what lights its rooms, the same for every
// location: room lights, dialog rooms and room basics (LocRows.h).
#include <string>
#include <vector>

#include "Kit.h"
#include "LocRows.h"

namespace kit {
namespace loc {
namespace {

std::string prefixOf(int location, int room) { return twoDigits(location) + "_" + twoDigits(room) + "_"; }

}  // namespace

void addRoomLights(std::vector<Row>& rows,
                   const std::vector<std::pair<const char*, std::vector<const char*>>>& groups) {
  for (const auto& g : groups)
    for (const char* l : g.second)
      rows.push_back({keep(std::string(g.first) + l), In::Start, 0, "", nullptr, nullptr, nullptr, "", kAt0});
}

void addDialogRoom(std::vector<Row>& rows, int location, int room, int cameras, const std::vector<const char*>& cards) {
  const std::string p = prefixOf(location, room);
  for (int cam = 2; cam <= cameras; ++cam) {
    Row c = roomCamera(keep(p + "Camera0" + std::to_string(cam)), room);
    c.pose.x += 40.0f * static_cast<float>(cam - 1);
    rows.push_back(c);
  }
  float x = -20.0f * static_cast<float>(cards.size() - 1);
  for (const char* card : cards) {
    rows.push_back(dialogCard(keep(p + card), room, x));
    x += 40;
  }
}

void addRoomBasics(std::vector<Row>& rows, int location, int from, int to) {
  for (int room = from; room <= to; ++room)
    for (const Row& r : roomBasics(location, room)) rows.push_back(r);
}

}  // namespace loc
}  // namespace kit
