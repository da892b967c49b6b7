// Where a replay's pointer goes for an object of a location's rows: on its node, placed by
// the nodes it lies in, as its room's first camera shows it.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "Kit.h"
#include "LocRows.h"
#include "Replays.h"

namespace kit {
namespace loc {

namespace {

// Where a node of pose `child` lies within a node of pose `parent`: scaled, turned about X,
// moved (the child's own turn is kept as it is; no row turns inside a turned parent).
Pose placedIn(const Pose& parent, const Pose& child) {
  const float y = parent.sy * child.y, z = parent.sz * child.z;
  const float c = std::cos(parent.turnX), s = std::sin(parent.turnX);
  Pose p{parent.x + parent.sx * child.x, parent.y + y * c - z * s, parent.z + y * s + z * c,
         parent.sx * child.sx,           parent.sy * child.sy,     parent.sz * child.sz};
  p.turnX = parent.turnX + child.turnX;
  return p;
}

const Row* rowNamed(const std::vector<Row>& rows, const std::string& name) {
  for (const Row& r : rows)
    if (name == r.object) return &r;
  return nullptr;
}

// Where a row stands in the world: a row inside a parent's node is placed, scaled and
// turned by the parent's pose (only about X: a board facing its camera).
Pose worldPose(const std::vector<Row>& rows, const Row& r) {
  Pose p = r.pose;
  for (const Row* up = r.parent ? rowNamed(rows, r.parent) : nullptr; up;
       up = up->parent ? rowNamed(rows, up->parent) : nullptr)
    p = placedIn(up->pose, p);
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

void writeReplay(const std::string& folder, int location, const std::string& file,
                 const std::vector<replay::Step>& steps) {
  const std::vector<Row> rows = rowsOf(registeredParts(location));
  writeText(folder + "/" + file, replay::gameEnv(steps, roomPlacer(location, rows)));
}

bool boardView(int room, float bx, float bz, float& x, float& y) {
  return boardView(boardPose(room), room, bx, bz, x, y);
}

bool boardView(const Pose& b, int room, float bx, float bz, float& x, float& y) {
  const Pose p = placedIn(b, box(bx, 0, bz, 1, 1, 1));
  return replay::roomView(roomX(room), p.x, p.y, p.z, x, y);
}

Pose boardAtPointer(int room, float pixels, float x, float z) {
  const Pose b = boardPose(room);
  const float cx = roomX(room);
  // The height on boardPose's plane that shows at the middle of the view: the view's y
  // falls as the height grows, so halve the way there from two heights either side.
  float low = b.z - 2000, high = b.z + 2000, vx = 0, vy = 0;
  for (int k = 0; k < 60; ++k) {
    const float mid = (low + high) / 2;
    replay::roomView(cx, cx, b.y, mid, vx, vy);
    (vy > 0.5f ? low : high) = mid;
  }
  const float middle = (low + high) / 2;
  // The window's pixels that a world unit across shows as there; a board facing the camera
  // shows a unit up as many.
  constexpr float kStep = 4;
  float left = 0, right = 0, unused = 0;
  replay::roomView(cx, cx - kStep, b.y, middle, left, unused);
  replay::roomView(cx, cx + kStep, b.y, middle, right, unused);
  const float s = pixels / ((right - left) * 1024 / (2 * kStep));
  Pose p = box(0, 0, 0, s, s, s);
  p.turnX = replay::roomCameraTurn() - 1.5707963f;
  // The origin so that the point (x, z) of the turned board lies there.
  const Pose point = placedIn(p, box(x, 0, z, 1, 1, 1));
  p.x = cx - point.x;
  p.y = b.y - point.y;
  p.z = middle - point.z;
  return p;
}

}  // namespace loc
}  // namespace kit
