// A location's fixture folder files, written from its parts' rows (LocRows.h): the start
// scene "LL_location_start.scene" with the objects every location scene carries and the
// includes of the others, the characters' file "LL_cast.scene" that every room draws, and
// "LL_RR.scene" with "LL_RR_dyn.scene" for every room the rows name; the location's look.
// Also the registry of the parts of locations that register themselves.
#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Kit.h"
#include "LocRows.h"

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

std::string num(float v) {
  char b[32];
  std::snprintf(b, sizeof b, "%g", v);
  return b;
}

std::string paramsXml(const std::string& params) {
  if (params.empty()) return "";
  std::string s = "      <params>\n";
  size_t at = 0;
  while (at < params.size()) {
    size_t end = params.find(';', at);
    if (end == std::string::npos) end = params.size();
    const std::string kv = params.substr(at, end - at);
    const size_t eq = kv.find('=');
    s += "        <param name=\"" + kv.substr(0, eq) + "\" value=\"" + kv.substr(eq + 1) + "\"/>\n";
    at = end + 1;
  }
  return s + "      </params>\n";
}

const char* kDialogAnimations =
    "      <animations>\n"
    "        <animation skeleton=\"00_dlg_body.skeleton\" anim_name=\"static\" layer=\"0\"/>\n"
    "        <animation skeleton=\"00_dlg_body.skeleton\" anim_name=\"dlg\" layer=\"0\"/>\n"
    "        <animation skeleton=\"00_dlg_body.skeleton\" anim_name=\"dlgw\" layer=\"0\"/>\n"
    "        <animation skeleton=\"00_dlg_lip.skeleton\" anim_name=\"rotc\" layer=\"1\"/>\n"
    "      </animations>\n";

// The materials of location 1's look that take the place of a row's mesh's own (see
// writeLooks), by object.
std::map<std::string, std::string> g_looks;

std::string nodeXml(const Row& r) {
  const std::string type = r.type;
  if (type == "camera") {
    std::string s = roomCameraNode(r.object, r.pose.x, 45);
    // A mesh name on a camera row is the name of its camera (a view a script renders).
    if (r.mesh) {
      const std::string own = "camera name=\"" + std::string(r.object) + "_cam\"";
      s.replace(s.find(own), own.size(), "camera name=\"" + std::string(r.mesh) + "\"");
    }
    return s;
  }
  // A camera that a render target looks through, named as `mesh` names it, on the row's
  // node placed by the pose.
  if (type == "rtt_camera")
    return "    <node name=\"" + std::string(r.object) + "\">\n      <position x=\"" + num(r.pose.x) + "\" y=\"" +
           num(r.pose.y) + "\" z=\"" + num(r.pose.z) + "\"/>\n      <camera name=\"" + r.mesh +
           "\" fov=\"45\" aspectRatio=\"1\" projectionType=\"perspective\">\n        <clipping near=\"5\" "
           "far=\"10000\"/>\n"
           "      </camera>\n    </node>\n";
  if (type == "particles")
    return "    <node name=\"" + std::string(r.object) + "\">\n      <position x=\"" + num(r.pose.x) + "\" y=\"" +
           num(r.pose.y) + "\" z=\"" + num(r.pose.z) + "\"/>\n      <particleSystem name=\"" + r.object +
           "\" templateName=\"" + r.mesh + "\" template=\"" + r.mesh + "\"/>\n    </node>\n";
  std::string s = "    <node name=\"" + std::string(r.object) + "\"";
  if (!type.empty()) s += " type=\"" + type + "\"";
  if (r.script) s += " script=\"" + std::string(r.script) + "\"";
  s += ">\n";
  const Pose& p = r.pose;
  s += "      <position x=\"" + num(p.x) + "\" y=\"" + num(p.y) + "\" z=\"" + num(p.z) + "\"/>\n";
  if (p.sx != 1 || p.sy != 1 || p.sz != 1)
    s += "      <scale x=\"" + num(p.sx) + "\" y=\"" + num(p.sy) + "\" z=\"" + num(p.sz) + "\"/>\n";
  if (r.mesh) {
    s += "      <entity name=\"" + std::string(r.object) + "\" meshFile=\"" + r.mesh + "\"";
    const auto look = g_looks.find(r.object);
    if (r.material)
      s += " material=\"" + std::string(r.material) + "\"";
    else if (look != g_looks.end())
      s += " material=\"" + look->second + "\"";
    // A scripted object with a mesh is a zone: the pointer picks it.
    if (r.script) s += " selectable=\"true\"";
    s += "/>\n";
  }
  if (type == "T_ANIM_OBJ") {
    std::string list = kDialogAnimations;
    // The row's own animations join the dialog ones: "skeleton:anim,skeleton:anim" (layer 0,
    // or 1 with "/1" at the end).
    for (size_t at = 0; r.animations && r.animations[at];) {
      const std::string rest = r.animations + at;
      const size_t comma = rest.find(',');
      std::string one = rest.substr(0, comma);
      // A trailing "/1" puts the animation on layer 1.
      std::string layer = "0";
      if (one.size() > 2 && one.compare(one.size() - 2, 2, "/1") == 0) {
        layer = "1";
        one.resize(one.size() - 2);
      }
      const size_t colon = one.find(':');
      // "skeleton:anim:move:turn" gives a walking animation its speed in units a second and
      // its turn rate (turns a second).
      const size_t speedAt = one.find(':', colon + 1);
      const size_t turnAt = speedAt == std::string::npos ? speedAt : one.find(':', speedAt + 1);
      const std::string speed =
          speedAt == std::string::npos
              ? ""
              : "\" move_speed=\"" + one.substr(speedAt + 1, turnAt - speedAt - 1) +
                    (turnAt == std::string::npos ? "" : "\" rot_speed=\"" + one.substr(turnAt + 1));
      list.insert(list.rfind("      </animations>"),
                  "        <animation skeleton=\"" + one.substr(0, colon) + "\" anim_name=\"" +
                      one.substr(colon + 1, speedAt - colon - 1) + speed + "\" layer=\"" + layer + "\"/>\n");
      at += comma == std::string::npos ? rest.size() : comma + 1;
    }
    s += list;
  }
  s += paramsXml(r.params);
  return s + "    </node>\n";
}

std::string stringXmlOf(int id, const std::string& text) {
  char b[16];
  std::snprintf(b, sizeof b, "%05d", id);
  return std::string("    <str id=\"") + b + "\"><en data=\"" + text + "\"/></str>\n";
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
                     const std::string& nodes, const char* environment = "") {
  std::string s = roomSceneOpen(comment) + environment;
  if (!strings.empty()) s += "  <strings_table lang=\"en\">\n" + strings + "  </strings_table>\n";
  if (!includes.empty()) {
    s += "  <includes>\n";
    for (const std::string& i : includes) s += "    <include name=\"" + i + "\"/>\n";
    s += "  </includes>\n";
  }
  return s + "  <nodes>\n" + nodes + "  </nodes>\n</scene>\n";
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
  std::stable_sort(mine.begin(), mine.end(),
                   [](const Registered& a, const Registered& b) { return a.order < b.order; });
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
  std::map<std::string, std::string> nodes;  // file: its nodes, in row order
  std::set<int> rooms;
  // A row with a parent is written inside its parent's node.
  std::map<std::string, std::vector<const Row*>> children;
  for (const Row* r : rows)
    if (r->parent) children[r->parent].push_back(r);
  std::function<std::string(const Row&)> withChildren = [&](const Row& r) {
    std::string s = nodeXml(r);
    const auto found = children.find(r.object);
    if (found == children.end()) return s;
    std::string inner;
    for (const Row* child : found->second) inner += withChildren(*child);
    return s.insert(s.rfind("    </node>\n"), inner);
  };
  for (const Row* r : rows) {
    if (!r->parent) nodes[fileOf(location, *r)] += withChildren(*r);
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
  writeText(folder + "/" + start,
            sceneXml(where + ": the objects every location carries, its characters and rooms.", strings, includes,
                     f.startNodes + nodes[start] + f.afterNodes, f.environment));
}

}  // namespace loc
}  // namespace kit
