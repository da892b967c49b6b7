// A location's fixture folder files, written from its parts' rows (LocRows.h): the start
// scene "LL_location_start.scene" with the objects every location scene carries and the
// includes of the others, the characters' file "LL_cast.scene" that every room draws, and
// "LL_RR.scene" with "LL_RR_dyn.scene" for every room the rows name; the location's look.
// Also the registry of the parts of locations that register themselves.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "Kit.h"
#include "LocRows.h"
#include "SceneXml.h"

namespace kit {
namespace loc {
namespace {

std::string fileOf(int location, const Row& r) {
  char b[32];
  switch (r.in) {
    case In::Start:
      std::snprintf(b, sizeof b, "%02d_location_start.scene", location);
      return b;
    case In::Cast:
      std::snprintf(b, sizeof b, "%02d_cast.scene", location);
      return b;
    case In::Static:
      std::snprintf(b, sizeof b, "%02d_%02d.scene", location, r.room);
      return b;
    case In::Dyn:
      std::snprintf(b, sizeof b, "%02d_%02d_dyn.scene", location, r.room);
      return b;
  }
  return "";
}

const char* const kDialogAnimations[][2] = {
    {"00_dlg_body.skeleton", "static"}, {"00_dlg_body.skeleton", "dlg"}, {"00_dlg_body.skeleton", "dlgw"}};

// The materials of location 1's look that take the place of a row's mesh's own (see
// writeLooks), by object.
std::map<std::string, std::string> g_looks;

// The row's animations beside the dialog ones: "skeleton:anim,skeleton:anim" (layer 0, or 1
// with "/1" at the end); "skeleton:anim:move:turn" gives a walking animation its speed in
// units a second and its turn rate (turns a second).
void addAnimations(sx::Node& n, const char* animations) {
  for (const auto& a : kDialogAnimations) n.animation(a[0], a[1], 0);
  n.animation("00_dlg_lip.skeleton", "rotc", 1);
  for (size_t at = 0; animations && animations[at];) {
    const std::string rest = animations + at;
    const size_t comma = rest.find(',');
    std::string one = rest.substr(0, comma);
    int layer = 0;
    if (one.size() > 2 && one.compare(one.size() - 2, 2, "/1") == 0) {
      layer = 1;
      one.resize(one.size() - 2);
    }
    const size_t colon = one.find(':');
    const size_t speedAt = one.find(':', colon + 1);
    const size_t turnAt = speedAt == std::string::npos ? speedAt : one.find(':', speedAt + 1);
    std::vector<std::pair<std::string, std::string>> more;
    if (speedAt != std::string::npos) {
      more.push_back({"move_speed", one.substr(speedAt + 1, turnAt - speedAt - 1)});
      if (turnAt != std::string::npos) more.push_back({"rot_speed", one.substr(turnAt + 1)});
    }
    n.animation(one.substr(0, colon), one.substr(colon + 1, speedAt - colon - 1), layer, more);
    at += comma == std::string::npos ? rest.size() : comma + 1;
  }
}

// The row's node at the end of `parent`.
pugi::xml_node addNode(pugi::xml_node parent, const Row& r) {
  const std::string type = r.type;
  if (type == "camera") {
    std::string s = roomCameraNode(r.object, r.pose.x, 45, kRoomCameraY + r.pose.y);
    // A mesh name on a camera row is the name of its camera (a view a script renders).
    if (r.mesh) {
      const std::string own = "camera name=\"" + std::string(r.object) + "_cam\"";
      s.replace(s.find(own), own.size(), "camera name=\"" + std::string(r.mesh) + "\"");
    }
    sx::appendXml(parent, s);
    return parent.last_child();
  }
  sx::Node n(parent.append_child("node"));
  n.attr("name", r.object);
  // A camera that a render target looks through, named as `mesh` names it, on the row's
  // node placed by the pose.
  if (type == "rtt_camera") {
    n.position(r.pose.x, r.pose.y, r.pose.z)
        .xml(std::string("<camera name=\"") + r.mesh +
             "\" fov=\"45\" aspectRatio=\"1\" projectionType=\"perspective\"><clipping near=\"5\" "
             "far=\"10000\"/></camera>");
    return n.element();
  }
  if (type == "particles") {
    n.position(r.pose.x, r.pose.y, r.pose.z).particles(r.object, r.mesh);
    return n.element();
  }
  n.type(type);
  if (r.script) n.attr("script", r.script);
  const Pose& p = r.pose;
  n.position(p.x, p.y, p.z).scale(p.sx, p.sy, p.sz);
  if (p.turnX != 0) n.rotation(std::sin(p.turnX / 2), 0, 0, std::cos(p.turnX / 2));
  if (r.mesh) {
    const auto look = g_looks.find(r.object);
    n.entity(r.object, r.mesh, r.material ? r.material : look != g_looks.end() ? look->second : "");
    // A scripted object with a mesh is a zone: the pointer picks it.
    if (r.script) n.selectable();
  }
  if (type == "T_ANIM_OBJ") addAnimations(n, r.animations);
  n.params(r.params);
  return n.element();
}

std::string stringXmlOf(int id, const std::string& text) {
  pugi::xml_document doc;
  char b[16];
  std::snprintf(b, sizeof b, "%05d", id);
  pugi::xml_node s = doc.append_child("str");
  s.append_attribute("id") = b;
  s.append_child("en").append_attribute("data") = text.c_str();
  return sx::elementText(s);
}

// The location's look, written into the folder as "LL_looks.material" with its pictures:
// every clickable box in a colour of its own with its name on it, every room's floor tiled
// in its own colour, the walk planes hidden. Only materials: no object moves or changes its
// size.
void writeLooks(int location, const std::vector<const Row*>& rows, bool hiddenWalk, const std::string& folder) {
  g_looks.clear();
  char prefix[8];
  std::snprintf(prefix, sizeof prefix, "%02d", location);
  std::string m = "// Location " + std::to_string(location) +
                  "'s look: labelled boxes, the rooms' floors, hidden walk planes.\n\n" +
                  (hiddenWalk ? hiddenWalkMaterial() : std::string());
  std::set<int> floors;
  int n = 0;
  for (const Row* row : rows) {
    const Row& r = *row;
    if (!r.mesh || r.material) continue;
    const std::string mesh = r.mesh, object = r.object;
    if (mesh == "00_box.mesh" && r.script && !g_looks.count(object)) {
      m += locationLook(location, object, n++, folder);
      g_looks[object] = std::string(prefix) + "_look_" + object;
    } else if (mesh == "00_plane.mesh" && !r.script && object.size() > 6 &&
               object.compare(object.size() - 6, 6, "_floor") == 0) {
      char name[32];
      std::snprintf(name, sizeof name, "%02d_floor_%02d", location, r.room);
      if (floors.insert(r.room).second) m += locationFloor(location, r.room, folder);
      g_looks[object] = name;
    } else if (mesh.rfind("00_wp_", 0) == 0 && !r.script) {
      g_looks[object] = "01_walk_hidden";
    }
  }
  writeText(folder + "/" + prefix + "_looks.material", m);
}

std::string sceneXml(const std::string& comment, const std::string& strings, const std::vector<std::string>& includes,
                     const pugi::xml_node nodes, const std::string& before = "", const std::string& after = "",
                     const char* environment = "") {
  sx::Scene scene(comment);
  if (*environment) scene.environmentXml(environment);
  if (!strings.empty()) scene.stringsXml(strings);
  for (const std::string& i : includes) scene.include(i);
  scene.nodesXml(before);
  for (pugi::xml_node n : nodes.children()) scene.nodes().append_copy(n);
  scene.nodesXml(after);
  return scene.text();
}

struct Registered {
  int location, order;
  Part (*make)();
};
std::vector<Registered>& registry() {
  static std::vector<Registered> r;
  return r;
}

}  // namespace

RegisterPart::RegisterPart(int location, int order, Part (*make)()) { registry().push_back({location, order, make}); }

std::vector<Part> registeredParts(int location) {
  std::vector<Registered> mine;
  for (const Registered& r : registry())
    if (r.location == location) mine.push_back(r);
  std::sort(mine.begin(), mine.end(), [](const Registered& a, const Registered& b) { return a.order < b.order; });
  // Two parts of one order would be written in the order the linker laid out their files, and
  // where both name an object the first one's row wins: the data would change with the build.
  for (std::size_t i = 1; i < mine.size(); ++i)
    if (mine[i].order == mine[i - 1].order)
      throw std::logic_error("location " + std::to_string(location) + ": two parts of order " +
                             std::to_string(mine[i].order));
  std::vector<Part> parts;
  for (const Registered& r : mine) parts.push_back(r.make());
  return parts;
}

std::string stringXml(int id, const std::string& text) { return stringXmlOf(id, text); }

const char* const kLitEnvironment =
    "  <environment>\n    <colourAmbient r=\"0.75\" g=\"0.72\" b=\"0.68\"/>\n"
    "    <colourBackground r=\"0.1\" g=\"0.11\" b=\"0.18\"/>\n  </environment>\n";

std::vector<Row> roomBasics(int location, int room) {
  char camera[32], walk[32], floor[32];
  std::snprintf(camera, sizeof camera, "%02d_%02d_Camera01", location, room);
  std::snprintf(walk, sizeof walk, "%02d_%02d_wp_01", location, room);
  std::snprintf(floor, sizeof floor, "%02d_%02d_floor", location, room);
  // The walk plane reaches 4000 units from the location's middle each way: the rooms' walk
  // points and entries lie anywhere within that, wherever their room's camera stands.
  Row plane = walkPlane(keep(walk), room);
  plane.pose = box(0, 0, 0, 8, 8, 1);
  return {roomCamera(keep(camera), room),
          plane,
          {keep(floor), In::Static, room, "", "00_plane.mesh", nullptr, nullptr, "", box(roomX(room), 0, -1, 5, 5, 1)}};
}

void writeLocationFixture(const LocationFixture& f, const std::string& folder) {
  const int location = f.location;
  // The rows of every part in their order, one row a name: the first of a name wins.
  std::vector<const Row*> rows;
  std::set<std::string> names;
  for (const Part& part : f.parts)
    for (const Row& r : part.rows)
      if (names.insert(r.object).second) rows.push_back(&r);
  writeLooks(location, rows, f.hiddenWalkMaterial, folder);
  char prefix[8];
  std::snprintf(prefix, sizeof prefix, "%02d", location);
  const std::string start = std::string(prefix) + "_location_start.scene";
  const std::string cast = std::string(prefix) + "_cast.scene";
  std::map<std::string, pugi::xml_document> nodes;  // file: its nodes, in row order
  std::set<int> rooms;
  // A row with a parent is written inside its parent's node.
  std::map<std::string, std::vector<const Row*>> children;
  for (const Row* r : rows)
    if (r->parent) children[r->parent].push_back(r);
  std::function<void(pugi::xml_node, const Row&)> withChildren = [&](pugi::xml_node parent, const Row& r) {
    const pugi::xml_node n = addNode(parent, r);
    const auto found = children.find(r.object);
    if (found == children.end()) return;
    for (const Row* child : found->second) withChildren(n, *child);
  };
  for (const Row* r : rows) {
    if (!r->parent) withChildren(nodes[fileOf(location, *r)], *r);
    if (r->in == In::Static || r->in == In::Dyn) rooms.insert(r->room);
  }
  std::string strings = f.strings;
  for (const Part& part : f.parts) {
    for (const auto& str : part.strings) strings += stringXmlOf(str.first, str.second);
    if (part.files) part.files(folder);
  }
  const std::string where = "Location " + std::to_string(location);
  std::vector<std::string> includes = {cast};
  for (int room : rooms) {
    char b[32];
    std::snprintf(b, sizeof b, "%s_%02d", prefix, room);
    for (const std::string& file : {std::string(b) + ".scene", std::string(b) + "_dyn.scene"}) {
      writeText(folder + "/" + file, sceneXml(where + ", room " + std::to_string(room) + ".", "", {}, nodes[file]));
      includes.push_back(file);
    }
  }
  writeText(folder + "/" + cast, sceneXml(where + "'s characters, drawn in every room.", "", {}, nodes[cast]));
  writeText(folder + "/" + start, sceneXml(where + ": the objects every location carries, its characters and rooms.",
                                           strings, includes, nodes[start], f.startNodes, f.afterNodes, f.environment));
}

}  // namespace loc
}  // namespace kit
