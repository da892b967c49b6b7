// Where a replay's pointer goes for an object of a location's rows: on its node, placed by
// the nodes it lies in, as its room's first camera shows it.
#include <cstdio>
#include <string>
#include <vector>

#include "Kit.h"
#include "LocRows.h"
#include "Replays.h"

namespace kit {
namespace loc {

namespace {

const Row* rowNamed(const std::vector<Row>& rows, const std::string& name) {
  for (const Row& r : rows)
    if (name == r.object) return &r;
  return nullptr;
}

// Where a row stands in the world: a row inside a parent's node is placed, scaled, by the
// parent's pose (the fixture's parents are not turned).
Pose worldPose(const std::vector<Row>& rows, const Row& r) {
  Pose p = r.pose;
  for (const Row* up = r.parent ? rowNamed(rows, r.parent) : nullptr; up;
       up = up->parent ? rowNamed(rows, up->parent) : nullptr) {
    p = Pose{up->pose.x + up->pose.sx * p.x,
             up->pose.y + up->pose.sy * p.y,
             up->pose.z + up->pose.sz * p.z,
             up->pose.sx * p.sx,
             up->pose.sy * p.sy,
             up->pose.sz * p.sz};
  }
  return p;
}

}  // namespace

std::vector<Row> rowsOf(const std::vector<Part>& parts, const std::vector<Row>& own) {
  std::vector<Row> rows;
  for (const Part& p : parts) rows.insert(rows.end(), p.rows.begin(), p.rows.end());
  rows.insert(rows.end(), own.begin(), own.end());
  return rows;
}

std::function<bool(const std::string&, float&, float&)> roomPlacer(int location, const std::vector<Row>& rows) {
  return [location, &rows](const std::string& object, float& x, float& y) {
    const Row* r = rowNamed(rows, object);
    if (!r) return false;
    char camera[32];
    std::snprintf(camera, sizeof camera, "%02d_%02d_Camera01", location, r->room);
    // A room whose camera is no row (it comes with other nodes) has it where it stands.
    const Row* cam = rowNamed(rows, camera);
    const Pose p = worldPose(rows, *r);
    return replay::roomViewFrom(cam ? cam->pose.x : roomX(r->room), kRoomCameraY + (cam ? cam->pose.y : 0), p.x, p.y,
                                p.z, x, y);
  };
}

bool boardView(int room, float bx, float bz, float& x, float& y) {
  const Pose b = boardPose(room);
  return replay::roomView(roomX(room), b.x + b.sx * bx, b.y, b.z + b.sz * bz, x, y);
}

}  // namespace loc
}  // namespace kit
