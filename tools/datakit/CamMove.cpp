// The camera manager's and the loader's fixture: the loader's overlays, materials and
// loading pictures in the kit, and room scenes (a coloured box each) with their cameras
// for the game interface's fixture folder. The names are the ones the scripts use.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "Kit.h"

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
const char* kLoaderStrings =
    "  <strings_table lang=\"en\">\n"
    "    <str id=\"00067\"><en data=\"Loading\"/></str>\n"
    "    <str id=\"00068\"><en data=\"Click to continue\"/></str>\n"
    "  </strings_table>\n";

std::string sceneOpen(const std::string& comment) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- " + comment + " -->\n<scene formatVersion=\"0.2.0\">\n";
}

std::string cameraNode(const std::string& name, float x) {
  char b[512];
  std::snprintf(b, sizeof b,
                "    <node name=\"%s\">\n"
                "      <position x=\"%g\" y=\"-700\" z=\"220\"/>\n"
                "      <rotation qx=\"0.62932\" qy=\"0\" qz=\"0\" qw=\"0.777146\"/>\n"
                "      <camera name=\"%s_cam\" fov=\"45\" aspectRatio=\"1.333333\" projectionType=\"perspective\">\n"
                "        <clipping near=\"5\" far=\"10000\"/>\n"
                "      </camera>\n"
                "    </node>\n",
                name.c_str(), x, name.c_str());
  return b;
}

}  // namespace

std::string roomSceneOpen(const std::string& comment) { return sceneOpen(comment); }

std::string roomCameraNode(const std::string& name, float x, float fov) {
  std::string s = cameraNode(name, x);
  const std::string plain = "fov=\"45\"";
  char own[32];
  std::snprintf(own, sizeof own, "fov=\"%g\"", fov);
  s.replace(s.find(plain), plain.size(), own);
  return s;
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
    std::string s = sceneOpen(std::string("Room scene ") + r.file + ": one coloured box.");
    char b[512];
    std::snprintf(b, sizeof b,
                  "  <nodes>\n"
                  "    <node name=\"%s_box\">\n"
                  "      <position x=\"%d\" y=\"0\" z=\"50\"/>\n"
                  "      <entity name=\"%s_box\" meshFile=\"00_box.mesh\" material=\"cm/%s\"/>\n"
                  "    </node>\n"
                  "  </nodes>\n</scene>\n",
                  r.file, -150 + 100 * n, r.file, r.file);
    writeText(folder + "/" + r.file + ".scene", s + b);
    ++n;
  }
  // The location's cameras, and its room files as includes.
  std::string s = sceneOpen("The camera manager's rooms and cameras of location 1.");
  s += kLoaderStrings;
  s += "  <includes>\n";
  for (const RoomBox& r : kRooms) s += std::string("    <include name=\"") + r.file + ".scene\"/>\n";
  s += "  </includes>\n  <nodes>\n";
  const char* cams[] = {"01_01_Camera01", "01_01_Camera05", "01_02_Camera01", "01_25_Camera01"};
  float x = -200;
  for (const char* c : cams) {
    s += cameraNode(c, x);
    x += 130;
  }
  s += roomEntryNodesOfLocation1();
  s += "  </nodes>\n</scene>\n";
  writeText(folder + "/01_rooms.scene", s);
  // Stand-ins record what they hear and answer only long after a test has ended.
  auto standIn = [](const std::string& name) {
    return "    <node name=\"" + name +
           "\" script=\"test_echo.sc\">\n      <params>\n        <param name=\"echo_delay\" value=\"100000000\"/>\n"
           "      </params>\n    </node>\n";
  };
  writeText(folder + "/02_location_start.scene",
            sceneOpen("Location 2: the loader and the stand-ins of the interface and the hint.") + kLoaderStrings +
                "  <nodes>\n    <node name=\"00_loader\" script=\"00_loader.sc\"/>\n" + standIn("00_game_interface") +
                standIn("00_hint") + "  </nodes>\n</scene>\n");
  writeText(folder + "/00_interface_start.scene",
            sceneOpen("The menu scene: bare.") + "  <nodes>\n  </nodes>\n</scene>\n");
}

}  // namespace kit
