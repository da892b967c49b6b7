// The rows of what a location's story finds and where it talks, the same for every location:
// pieces with their pick zones, covers over pieces, room lights, dialog rooms and room
// basics, and the voices of its dialogs (LocRows.h).
#include <algorithm>
#include <string>
#include <vector>

#include "Kit.h"
#include "LocRows.h"
#include "sc-hdr/tables/Dialogs.h"

namespace kit {
namespace loc {
namespace {

std::string prefixOf(int location, int room) { return twoDigits(location) + "_" + twoDigits(room) + "_"; }

}  // namespace

void addPiece(std::vector<Row>& rows, int location, int room, const std::string& name, float x, float z) {
  const std::string p = prefixOf(location, room);
  rows.push_back(
      {keep(p + name), In::Dyn, room, "", "00_box.mesh", nullptr, nullptr, "", box(x, 250, z, 0.2f, 0.2f, 0.2f)});
  Pose at = zoneAt(x);
  at.z = z;
  rows.push_back({keep(p + "az_" + name), In::Dyn, room, "", "00_box.mesh", nullptr, "00_click_task.sc", "", at});
}

void addPieces(std::vector<Row>& rows, int location, int room, float middle, const std::vector<std::string>& names,
               float z) {
  const float step = 480.0f / static_cast<float>(names.size());
  float x = -240 + step / 2;
  for (const std::string& n : names) {
    addPiece(rows, location, room, n, middle + x, z);
    x += step;
  }
}

void addCover(std::vector<Row>& rows, int location, int room, const std::string& name,
              const std::vector<std::string>& pieces) {
  const std::string p = prefixOf(location, room);
  const std::string under = p + "az_" + pieces.front();
  float x = roomX(room), z = 40;
  for (const Row& r : rows)
    if (under == r.object) x = r.pose.x, z = r.pose.z;
  rows.push_back(
      {keep(p + name), In::Dyn, room, "", "00_box.mesh", nullptr, nullptr, "", box(x, 150, z, 0.3f, 0.1f, 0.3f)});
  std::string params = "cur_cam=1;no_hide=0;time=1";
  for (size_t i = 0; i < pieces.size(); ++i)
    params += ";open_obj_" + twoDigits(static_cast<int>(i)) + "_name=" + p + "az_" + pieces[i];
  params += ";move_parts_num=1;move_obj_00=" + p + name + ";move_obj_00_x=60;start_obj_00=0;end_obj_00=1";
  rows.push_back({keep(p + "az_" + name), In::Dyn, room, "", "00_box.mesh", nullptr, "00_move_side_zone.sc",
                  keep(params), box(x, -60, z, 0.45f, 0.45f, 0.45f)});
}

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

Part dialogVoicesPart(int location, const std::vector<const char*>& lines) {
  // The hero's comments that every location plays come with location 1's voices.
  constexpr int kSharedCommentsLast = 10004;
  Part p;
  size_t n = 0;
  for (const VoiceRange& r : dialogVoices(location))
    for (int id = std::max(r.first, kSharedCommentsLast + 1); id <= r.last; ++id)
      p.strings.push_back({id, lines[n++ % lines.size()]});
  p.files = [location](const std::string& folder) {
    for (const VoiceRange& r : dialogVoices(location))
      for (int id = std::max(r.first, kSharedCommentsLast + 1); id <= r.last; ++id)
        writeVoiceWithLevels(folder + "/" + std::to_string(id) + ".ogg", 0.2, 330, 0.0);
  };
  return p;
}

}  // namespace loc
}  // namespace kit
