// The camera manager's and the loader's fixture: the loader's overlays, materials and
// loading pictures in the kit, and room scenes (a coloured box each) with their cameras
// for the game interface's fixture folder. The names are the ones the scripts use.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "Kit.h"
#include "SceneXml.h"

namespace kit {
namespace {

const char* kLoaderOverlays =
    "// The loader's black panel and its loading window with the continue button.\n"
    "overlay LoaderOverlay\n"
    "{\n"
    "    zorder 300\n"
    "    overlay_element LoaderBlack Panel\n"
    "    {\n"
    "        metrics_mode relative\n"
    "        left 0\n        top 0\n        width 1\n        height 1\n"
    "        material interf/00_black\n"
    "    }\n"
    "}\n\n"
    "overlay loadingWindow\n"
    "{\n"
    "    zorder 310\n"
    "    overlay_element LoadingPicture Panel\n"
    "    {\n"
    "        metrics_mode relative\n"
    "        left 0\n        top 0\n        width 1\n        height 1\n"
    "        material loading/empty\n"
    "    }\n"
    "    overlay_element LoadingTimeFrame2 Panel\n"
    "    {\n"
    "        metrics_mode relative\n"
    "        left 0.3\n        top 0.8\n        width 0.4\n        height 0.1\n"
    "        material loading/light\n"
    "        overlay_element LoadingText TextArea\n"
    "        {\n"
    "            metrics_mode relative\n"
    "            left 0.2\n            top 0.01\n            width 0.4\n            height 0.04\n"
    "            font_name 00_font_02\n            char_height 0.03\n            colour 1 1 1\n"
    "        }\n"
    "        overlay_element LoadingText2 TextArea\n"
    "        {\n"
    "            metrics_mode relative\n"
    "            left 0.2\n            top 0.05\n            width 0.4\n            height 0.04\n"
    "            font_name 00_font_02\n            char_height 0.03\n            colour 1 1 0.8\n"
    "        }\n"
    "        overlay_element LoadingTimeLine Panel\n"
    "        {\n"
    "            metrics_mode relative\n"
    "            left 0\n            top 0.09\n            width 0.4\n            height 0.01\n"
    "            material loading/light\n"
    "        }\n"
    "    }\n"
    "}\n\n"
    "overlay loadingWindow2\n"
    "{\n"
    "    zorder 320\n"
    "    overlay_element LoadingButton Panel\n"
    "    {\n"
    "        metrics_mode relative\n"
    "        left 0.45\n        top 0.9\n        width 0.1\n        height 0.06\n"
    "        material loading/button\n"
    "    }\n"
    "}\n\n"
    "overlay loadingWindow3\n"
    "{\n"
    "    zorder 330\n"
    "    overlay_element LoadingTip Panel\n"
    "    {\n"
    "        metrics_mode relative\n"
    "        left 0.3\n        top 0.05\n        width 0.4\n        height 0.05\n"
    "        material loading/light\n"
    "    }\n"
    "}\n";

std::string flatMaterial(const std::string& name, const std::string& texture, const std::string& colour = "") {
  std::string s = "material " + name + "\n{\n    technique\n    {\n        pass\n        {\n";
  if (!colour.empty()) s += "            ambient " + colour + "\n            diffuse " + colour + "\n";
  s += "            scene_blend alpha_blend\n";
  if (colour.empty()) s += "            lighting off\n            depth_check off\n            depth_write off\n";
  s += "            texture_unit\n            {\n                texture " + texture + "\n            }\n";
  s += "        }\n    }\n}\n\n";
  return s;
}

// The colour of each room's box, so that a picture shows which room is drawn.
struct RoomBox {
  const char* file;
  const char* colour;
};
const RoomBox kRooms[] = {
    {"01_01", "0.9 0.2 0.2"}, {"01_01_dyn", "0.9 0.6 0.2"}, {"01_02", "0.2 0.9 0.2"}, {"01_25", "0.2 0.2 0.9"}};

// A small uncompressed 32-bit TGA of one colour.
void writeTga(const std::string& path, int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  std::vector<std::uint8_t> d(18, 0);
  d[2] = 2;
  d[12] = static_cast<std::uint8_t>(w & 0xFF);
  d[13] = static_cast<std::uint8_t>(w >> 8);
  d[14] = static_cast<std::uint8_t>(h & 0xFF);
  d[15] = static_cast<std::uint8_t>(h >> 8);
  d[16] = 32;
  d[17] = 8;
  for (int i = 0; i < w * h; ++i) {
    d.push_back(b);
    d.push_back(g);
    d.push_back(r);
    d.push_back(255);
  }
  writeBytes(path, d.data(), d.size());
}

// The loader's two texts: while loading, and when the player may continue.
void addLoaderStrings(sx::Scene& scene) {
  scene.string(67, "Loading");
  scene.string(68, "Click to continue");
}

// A room camera "<name>_cam" on its node at (x, y), looking down on the room.
void addCamera(pugi::xml_node parent, const std::string& name, float x, float fov, float y = kRoomCameraY) {
  sx::Node n(parent.append_child("node"));
  n.attr("name", name).position(x, y, kRoomCameraZ).rotation(0.62932f, 0, 0, 0.777146f);
  pugi::xml_node cam = n.element().append_child("camera");
  cam.append_attribute("name") = (name + "_cam").c_str();
  cam.append_attribute("fov") = sx::num(fov).c_str();
  cam.append_attribute("aspectRatio") = "1.333333";
  cam.append_attribute("projectionType") = "perspective";
  pugi::xml_node clip = cam.append_child("clipping");
  clip.append_attribute("near") = "5";
  clip.append_attribute("far") = "10000";
}

}  // namespace

std::string sceneText(const std::string& comment, const std::string& nodes) {
  sx::Scene scene(comment);
  scene.nodesXml(nodes);
  return scene.text();
}

std::string roomCameraNode(const std::string& name, float x, float fov, float y) {
  pugi::xml_document doc;
  addCamera(doc, name, x, fov, y);
  return sx::elementText(doc.first_child());
}

void writeCamMove(const std::string& data) {
  writeText(data + "/overlays/00_loader.overlay", kLoaderOverlays);
  std::string m = "// The loader's black panel, loading picture, light and button; the rooms' boxes.\n\n";
  m += flatMaterial("interf/00_black", "00_loader_black.tga");
  m += flatMaterial("loading/empty", "00_menu_loading_window_00.tga");
  m += flatMaterial("loading/light", "00_white.png");
  m += flatMaterial("loading/button", "00_white.png");
  for (const RoomBox& r : kRooms) m += flatMaterial(std::string("cm/") + r.file, "00_white.png", r.colour);
  writeText(data + "/materials/00_loader.material", m);
  writeTga(data + "/textures/00_loader_black.tga", 4, 4, 0, 0, 0);
  for (int i = 0; i <= 4; ++i)
    writeTga(data + "/textures/00_menu_loading_window_0" + std::to_string(i) + ".tga", 8, 8,
             static_cast<std::uint8_t>(40 * i), 80, 120);
}

void writeCamMoveScenes(const std::string& folder) {
  int n = 0;
  for (const RoomBox& r : kRooms) {
    sx::Scene scene(std::string("Room scene ") + r.file + ": one coloured box.");
    const std::string box = std::string(r.file) + "_box";
    scene.node(box)
        .position(static_cast<float>(-150 + 100 * n), 0, 50)
        .entity(box, "00_box.mesh", std::string("cm/") + r.file);
    writeText(folder + "/" + r.file + ".scene", scene.text());
    ++n;
  }
  // The location's cameras, and its room files as includes.
  sx::Scene rooms("The camera manager's rooms and cameras of location 1.");
  addLoaderStrings(rooms);
  for (const RoomBox& r : kRooms) rooms.include(std::string(r.file) + ".scene");
  float x = -200;
  for (const char* c : {"01_01_Camera01", "01_01_Camera05", "01_02_Camera01", "01_25_Camera01"}) {
    addCamera(rooms.nodes(), c, x, 45);
    x += 130;
  }
  rooms.nodesXml(roomEntryNodesOfLocation1());
  writeText(folder + "/01_rooms.scene", rooms.text());
  // Stand-ins record what they hear and answer only long after a test has ended.
  sx::Scene loc2("Location 2: the loader and the stand-ins of the interface and the hint.");
  addLoaderStrings(loc2);
  loc2.node("00_loader", "00_loader.sc");
  for (const char* name : {"00_game_interface", "00_hint"})
    loc2.node(name, "test_echo.sc").param("echo_delay", "100000000");
  writeText(folder + "/02_location_start.scene", loc2.text());
  sx::Scene menu("The menu scene: bare.");
  menu.nodes();
  writeText(folder + "/00_interface_start.scene", menu.text());
}

}  // namespace kit
