// The ropes board of room 17 and the faces puzzle of room 18: their materials in the kit,
// and a scene file each for the game interface's fixture folder. Each room has a camera
// that shows its board so that the pointer's 1024 x 768 pixels fall on the board points
// the puzzle maps them to; both boards stand upright in the x-z plane, facing -y.
#include <cstdio>
#include <string>

#include "Kit.h"

namespace kit {
namespace {

// A material of the kit's white picture, unlit, tinted by `colour` ("r g b").
std::string tinted(const std::string& name, const std::string& colour) {
  return "material " + name +
         "\n{\n    technique\n    {\n        pass\n        {\n            lighting off\n"
         "            texture_unit\n            {\n                texture 00_white.png\n"
         "                colour_op_ex modulate src_texture src_manual " +
         colour + "\n            }\n        }\n    }\n}\n\n";
}

// A quarter turn about x: the kit's quad, made in the x-y plane, faces -y; a camera looks along +y with z up.
const char* kUpright = "      <rotation qx=\"0.707107\" qy=\"0\" qz=\"0\" qw=\"0.707107\"/>\n";

std::string node(const std::string& name, float x, float y, float z, const std::string& mesh,
                 const std::string& material, float sx, float sy, float sz, const std::string& script = "",
                 const std::string& params = "", bool upright = true) {
  char b[1024];
  std::snprintf(b, sizeof b,
                "    <node name=\"%s\"%s>\n"
                "      <position x=\"%g\" y=\"%g\" z=\"%g\"/>\n%s"
                "      <scale x=\"%g\" y=\"%g\" z=\"%g\"/>\n"
                "      <entity name=\"%s\" meshFile=\"%s\"%s%s/>\n",
                name.c_str(), script.empty() ? "" : (" script=\"" + script + "\"").c_str(), x, y, z,
                upright ? kUpright : "", sx, sy, sz, name.c_str(), mesh.c_str(),
                material.empty() ? "" : (" material=\"" + material + "\"").c_str(),
                script.empty() ? "" : " selectable=\"true\"");
  std::string s = b;
  if (!params.empty()) s += "      <params>\n" + params + "      </params>\n";
  return s + "    </node>\n";
}

std::string param(const std::string& name, int value) {
  return "        <param name=\"" + name + "\" value=\"" + std::to_string(value) + "\"/>\n";
}

// A camera looking along +y, z up, whose 45-degree view shows 1024 / 1.19 board units across
// centred on (x, z).
std::string boardCamera(const std::string& name, float x, float z) {
  char b[512];
  std::snprintf(b, sizeof b,
                "    <node name=\"%s\">\n"
                "      <position x=\"%g\" y=\"-779.1\" z=\"%g\"/>\n%s"
                "      <camera name=\"%s_cam\" fov=\"45\" aspectRatio=\"1.333333\" projectionType=\"perspective\">\n"
                "        <clipping near=\"5\" far=\"10000\"/>\n"
                "      </camera>\n"
                "    </node>\n",
                name.c_str(), x, z, kUpright, name.c_str());
  return b;
}

// The pins' board places: left pins at x 200, right pins at x 830, rows 60 apart from z -120.
float ropesPinX(int pin) { return pin < 10 ? 200.0f : 830.0f; }
float ropesPinZ(int pin) { return -120.0f - 60.0f * static_cast<float>(pin % 10); }

}  // namespace

void writePuzzles(const std::string& data) {
  std::string m = "// The ropes board and the faces puzzle.\n\n";
  for (int n = 1; n <= 11; ++n) m += tinted("01_17_rope_" + twoDigits(n), "0.8 0.6 0.3");
  for (int n = 1; n <= 20; ++n) m += tinted("01_17_light1_" + twoDigits(n), "1 1 0.6");
  m += tinted("01_17_rope_seg", "0.4 0.4 0.4");
  m += tinted("01_17_rope1_02", "0.9 0.2 0.2");
  m += tinted("01_17_rope2_02", "0.2 0.9 0.2");
  m += tinted("01_17_rope3_02", "0.2 0.2 0.9");
  for (int n = 0; n <= 10; ++n) m += tinted("01_17_reel_" + twoDigits(n), std::to_string(0.08f * n) + " 0.5 0.5");
  for (int n = 1; n <= 6; ++n) m += tinted("01_18_face" + std::to_string(n), std::to_string(0.15f * n) + " 0.4 0.7");
  for (int n = 1; n <= 12; ++n) m += tinted("01_18_btn_s" + std::to_string(n), "1 0.9 0.5");
  m += tinted("01_18_orlok_m", "0.7 0.7 0.7");
  writeText(data + "/materials/01_puzzles.material", m);
}

void writePuzzleScenes(const std::string& folder) {
  std::string s = roomSceneOpen("Room 17: the ropes board, its pins, ropes, pin lights, rope segments and reels.");
  s += "  <nodes>\n";
  s += boardCamera("01_17_Camera01", 513.25f, -396.7f);
  s += "    <node name=\"01_17_base\" script=\"01_17_base.sc\"/>\n";
  for (int pin = 0; pin < 20; ++pin) {
    const std::string name = std::string(pin < 10 ? "01_17_pinL_" : "01_17_pinR_") + twoDigits(pin % 10 + 1);
    s += node(name, ropesPinX(pin), 0, ropesPinZ(pin), "00_box.mesh", "", 0.3f, 0.3f, 0.3f, "01_17_pin.sc",
              param("pin_index", pin + 1), false);
    // The lights and ropes hang behind the pins, so that the pointer finds the pins.
    s += node("01_17_pl_" + twoDigits(pin + 1), ropesPinX(pin), 20, ropesPinZ(pin), "00_quad.mesh",
              "01_17_light1_" + twoDigits(pin + 1), 0.5f, 0.5f, 0.5f);
  }
  for (int n = 1; n <= 11; ++n)
    s += node("01_17_rope_" + twoDigits(n), 0, 10, 0, "00_rope.mesh", "01_17_rope_" + twoDigits(n), 1, 1, 1, "", "", false);
  for (int colour = 1; colour <= 3; ++colour)
    for (int side = 0; side < 2; ++side)
      for (int k = 1; k <= 5; ++k)
        s +=
            node("01_17_rope" + std::to_string(colour) + (side == 0 ? "L_" : "R_") + twoDigits(k),
                 (side == 0 ? 300.0f : 620.0f) + 30.0f * static_cast<float>(k), 30,
                 -100.0f - 200.0f * static_cast<float>(colour - 1), "00_quad.mesh", "01_17_rope_seg", 0.2f, 0.2f, 0.2f);
  for (int side = 0; side < 2; ++side)
    for (int k = 1; k <= 10; ++k)
      s += node(std::string(side == 0 ? "01_17_reelL_" : "01_17_reelR_") + twoDigits(k), side == 0 ? 130.0f : 900.0f, 30,
                ropesPinZ(k - 1), "00_quad.mesh", "01_17_reel_00", 0.3f, 0.3f, 0.3f);
  s += "  </nodes>\n</scene>\n";
  writeText(folder + "/01_17.scene", s);

  // Room 18 stands 3000 to the right of room 17; the strips are 600 wide and 80 high.
  s = roomSceneOpen("Room 18: the faces puzzle's strips, incoming strips, arrow buttons and portrait.");
  s += "  <nodes>\n";
  s += boardCamera("01_18_Camera01", 3000, -300);
  s += "    <node name=\"01_18_base\" script=\"01_18_base.sc\"/>\n";
  for (int j = 1; j <= 6; ++j) {
    const float z = -90.0f - 85.0f * static_cast<float>(j - 1);
    s += node("01_18_face_" + twoDigits(j), 3000, 0, z, "00_quad.mesh", "01_18_face1", 6, 0.8f, 1);
    s += node("01_18_face_" + twoDigits(j) + "n", 3000, -5, z, "00_quad.mesh", "01_18_face1", 6, 0.8f, 1);
    for (int side = 0; side < 2; ++side) {
      const int k = 2 * (j - 1) + side + 1;
      s += node("01_18_btn_" + twoDigits(k), side == 0 ? 2640.0f : 3360.0f, -10, z, "00_box.mesh",
                "01_18_btn_s" + std::to_string(k), 0.4f, 0.4f, 0.4f, "01_18_az_btn.sc", param("btn_index", k), false);
    }
  }
  s += node("01_18_portrait", 3000, 20, -300, "00_quad.mesh", "01_18_orlok_m", 6, 5.2f, 1);
  s += node("05_admin", 3300, -20, -560, "00_box.mesh", "", 0.3f, 0.3f, 0.3f, "", "", false);
  s += "  </nodes>\n</scene>\n";
  writeText(folder + "/01_18.scene", s);
}

}  // namespace kit
