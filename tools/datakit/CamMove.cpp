// The camera manager's and the loader's fixture: the loader's overlays, materials and
// loading pictures in the kit, and room scenes (a coloured box each) with their cameras
// for the game interface's fixture folder. The names are the ones the scripts use.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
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
    // The caption strip: a soft-edged band the loader darkens, one caption centred in it
    // (its second text element is the caption's shadow, drawn just below and right of it),
    // and the loading bar along its foot. The captions are in the game's font: the hint fades
    // its own font with its tooltip.
    "    overlay_element LoadingTimeFrame2 Panel\n"
    "    {\n"
    "        metrics_mode relative\n"
    "        left 0.3\n        top 0.8\n        width 0.4\n        height 0.08\n"
    "        material loading/light\n"
    "        overlay_element LoadingText2 TextArea\n"
    "        {\n"
    "            metrics_mode relative\n"
    "            left 0.2025\n            top 0.0235\n            width 0.4\n            height 0.04\n"
    "            font_name 00_font_01\n            char_height 0.035\n"
    "            space_width 0.0117\n            alignment center\n"
    "            colour 0 0 0\n"
    "        }\n"
    "        overlay_element LoadingText TextArea\n"
    "        {\n"
    "            metrics_mode relative\n"
    "            left 0.2\n            top 0.02\n            width 0.4\n            height 0.04\n"
    "            font_name 00_font_01\n            char_height 0.035\n"
    "            space_width 0.0117\n            alignment center\n"
    "            colour 1 0.9 0.6\n"
    "        }\n"
    "        overlay_element LoadingTimeLine Panel\n"
    "        {\n"
    "            metrics_mode relative\n"
    "            left 0.02\n            top 0.07\n            width 0.36\n            height 0.005\n"
    "            material loading/bar\n"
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

std::uint8_t mix(int a, int b, float t) { return static_cast<std::uint8_t>(a + (b - a) * t); }

// Location `loc`'s loading picture: a dusk sky over a dark hill line, a lit window in a
// house, and a frame; each location has its own sky colour.
void writeLoadingPicture(const std::string& path, int loc) {
  const int w = 128, h = 96;
  const Rgba skies[] = {
      {40, 60, 110, 255}, {90, 60, 120, 255}, {40, 100, 110, 255}, {110, 70, 50, 255}, {60, 90, 60, 255}};
  const Rgba sky = skies[loc % 5];
  saveTga(path, w, h, [&](int x, int y) -> Rgba {
    if (x < 3 || y < 3 || x >= w - 3 || y >= h - 3) return {200, 160, 80, 255};
    const float t = static_cast<float>(y) / h;
    const float hill = 62 + 8 * std::sin(x * 0.07f) + 4 * std::sin(x * 0.19f + loc);
    if (y > hill) return {mix(25, 10, t), mix(30, 12, t), mix(35, 20, t), 255};
    // The house stands on the hill where it is at x 88.
    const float ground = 62 + 8 * std::sin(88 * 0.07f) + 4 * std::sin(88 * 0.19f + loc);
    const bool house = x >= 78 && x < 98 && y >= ground - 18;
    const float roofTop = ground - 30;
    const bool roof = y >= roofTop && y < ground - 18 && std::abs(x - 88) <= (y - roofTop) * 1.2f;
    if (house) {
      const bool window = x >= 84 && x < 92 && y >= ground - 13 && y < ground - 6;
      return window ? Rgba{250, 210, 110, 255} : Rgba{30, 25, 35, 255};
    }
    if (roof) return {70, 35, 40, 255};
    const int dx = x - 30, dy = y - 22;
    if (dx * dx + dy * dy < 64) return {240, 235, 200, 255};  // the moon
    return {mix(sky.r, 230, t * 0.6f), mix(sky.g, 170, t * 0.6f), mix(sky.b, 120, t * 0.6f), 255};
  });
}

// The caption strip's band: opaque in its middle, fading out at every edge.
void writeLoadingStrip(const std::string& path) {
  const int w = 64, h = 16;
  saveTga(path, w, h, [&](int x, int y) -> Rgba {
    const float ex = std::min(std::min(x, w - 1 - x) / 10.f, 1.f);
    const float ey = std::min(std::min(y, h - 1 - y) / 4.f, 1.f);
    return {255, 255, 255, static_cast<std::uint8_t>(200 * ex * ey)};
  });
}

// The continue button: a rounded box with an arrow pointing on.
void writeLoadingButton(const std::string& path) {
  const int w = 64, h = 32;
  saveTga(path, w, h, [&](int x, int y) -> Rgba {
    const int cx = std::max(std::max(6 - x, x - (w - 7)), 0), cy = std::max(std::max(6 - y, y - (h - 7)), 0);
    if (cx * cx + cy * cy > 36) return {0, 0, 0, 0};
    const bool arrow = x >= 24 && x < 42 && std::abs(y - 16) <= (42 - x) / 2;
    const bool rim = cx * cx + cy * cy > 12 || x < 2 || y < 2 || x > w - 3 || y > h - 3;
    if (arrow) return {40, 30, 20, 255};
    return rim ? Rgba{120, 90, 40, 255} : Rgba{230, 190, 110, 255};
  });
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
  m += flatMaterial("loading/light", "00_loading_strip.tga");
  m += flatMaterial("loading/button", "00_loading_button.tga");
  m += flatMaterial("loading/bar", "00_loading_bar.tga");
  for (const RoomBox& r : kRooms) m += flatMaterial(std::string("cm/") + r.file, "00_white.png", r.colour);
  writeText(data + "/materials/00_loader.material", m);
  writeTga(data + "/textures/00_loader_black.tga", 4, 4, 0, 0, 0);
  for (int i = 0; i <= 4; ++i)
    writeLoadingPicture(data + "/textures/00_menu_loading_window_0" + std::to_string(i) + ".tga", i);
  writeLoadingStrip(data + "/textures/00_loading_strip.tga");
  writeLoadingButton(data + "/textures/00_loading_button.tga");
  writeTga(data + "/textures/00_loading_bar.tga", 4, 4, 230, 180, 90);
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
