// The logo sequence's and the title card's fixture: the logo overlays (the picture sheet and the
// black sheet over it), their materials, the logo sound, the 3D logo's parts on their animated
// skeleton, the title card's picture and text materials; into the fixture folder the logo start
// scene, the title's strings, and a menu scene and a start scene for runs of the whole game.
#include <string>

#include "Kit.h"

namespace kit {
namespace {

std::string sheet(const std::string& overlay, int zorder, const std::string& element, const std::string& material) {
  return "overlay " + overlay + "\n{\n    zorder " + std::to_string(zorder) + "\n    overlay_element " + element +
         " Panel\n    {\n        metrics_mode relative\n        left 0\n        top 0\n        width 1\n"
         "        height 1\n        material " + material + "\n    }\n}\n\n";
}

// A flat, unlit, alpha-blended material over one texture (that `colour` modulates).
std::string blended(const std::string& name, const std::string& texture, const std::string& colour = "") {
  std::string unit = "            texture_unit\n            {\n                texture " + texture +
                     "\n                tex_address_mode clamp\n";
  if (!colour.empty()) unit += "                colour_op_ex modulate src_texture src_manual " + colour + "\n";
  unit += "            }\n";
  return "material " + name +
         "\n{\n    technique\n    {\n        pass\n        {\n            lighting off\n"
         "            scene_blend alpha_blend\n            depth_check off\n            depth_write off\n" +
         unit + "        }\n    }\n}\n\n";
}

std::string sceneOpen(const std::string& comment) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- " + comment + " -->\n<scene formatVersion=\"0.2.0\">\n";
}

std::string part(const std::string& name, float x, float z) {
  return "    <node name=\"" + name + "\">\n      <position x=\"" + std::to_string(x) + "\" y=\"0\" z=\"" +
         std::to_string(z) + "\"/>\n      <entity name=\"" + name + "\" meshFile=\"00_logo_part.mesh\"/>\n    </node>\n";
}

// The camera that looks at the logo's parts from the front.
std::string logoCamera(const std::string& node, const std::string& camera) {
  return "    <node name=\"" + node +
         "\">\n      <position x=\"0\" y=\"-400\" z=\"100\"/>\n"
         "      <rotation qx=\"0.707107\" qy=\"0\" qz=\"0\" qw=\"0.707107\"/>\n"
         "      <camera name=\"" + camera +
         "\" fov=\"45\" aspectRatio=\"1.333333\" projectionType=\"perspective\">\n"
         "        <clipping near=\"5\" far=\"5000\"/>\n      </camera>\n    </node>\n";
}

std::string entry(int id, const std::string& t) {
  return "    <str id=\"" + std::string(id < 1000 ? "00" : "0") + std::to_string(id) + "\"><en data=\"" + t +
         "\"/></str>\n";
}

}  // namespace

void writeLogos(const std::string& data) {
  std::string o = "// The logo sequence's picture sheet, and the black sheet that fades it in and out.\n\n";
  o += sheet("LogoOverlay", 400, "LogoContainer", "logo/title");
  o += sheet("LogoBlackOverlay", 410, "LogoBlack", "logo/black");
  writeText(data + "/overlays/00_logo.overlay", o);

  std::string m = "// The logo sequence's sheets and 3D parts; the title card's picture and text lines.\n\n";
  m += blended("logo/title", "splash_01.jpg");
  m += blended("logo/black", "00_loader_black.tga");
  m += "material logo/part\n{\n    technique\n    {\n        pass\n        {\n            lighting off\n"
       "            texture_unit\n            {\n                texture 00_white.png\n"
       "                colour_op_ex modulate src_texture src_manual 0.9 0.7 0.2\n            }\n        }\n    }\n}\n\n";
  // The title card is a picture with the title drawn on it; its text lines draw nothing (the
  // font's texture is made only when the font loads, after the materials, so the lines'
  // materials cannot show its glyphs).
  writeTitleCard(data + "/textures/00_title_card.png");
  m += blended("00_title", "00_title_card.png");
  for (const char* t : {"00_title/text1", "00_title/text2", "00_title/text3"})
    m += "material " + std::string(t) +
         "\n{\n    technique\n    {\n        pass\n        {\n            lighting off\n"
         "            scene_blend zero one\n            depth_write off\n            texture_unit\n            {\n"
         "                texture 00_white.png\n            }\n        }\n    }\n}\n\n";
  writeText(data + "/materials/00_logo.material", m);

  writeToneOgg(data + "/sounds/00_01_tallbird_logo.ogg", 1.5, 523.3, 0.3f);
  writeLogoGeometry(data);
}

void writeLogosScenes(const std::string& folder) {
  std::string s = sceneOpen("The logo sequence: its script and the 3D logo's parts.") + "  <nodes>\n";
  s += "    <node name=\"00_logo\" script=\"00_logo.sc\"/>\n";
  s += part("00_dravik", -60, 140) + part("00_solnara", 60, 140) + part("00_tb_bk1", -60, 60) +
       part("00_tb_bk2", 60, 60) + part("00_tb_logo", 0, 100);
  s += logoCamera("Camera_01", "Camera_01");
  s += "  </nodes>\n</scene>\n";
  writeText(folder + "/00_logo_start.scene", s);

  writeText(folder + "/00_title_fixture.scene",
            sceneOpen("The title card's texts.") + "  <strings_table lang=\"en\">\n" + entry(201, "A Tale of") +
                entry(202, "Hidden Things") + entry(203, "a fixture title") + "  </strings_table>\n  <nodes>\n  </nodes>\n</scene>\n");

  // For runs of the whole game: a start scene of the logo sequence alone, and the menu scene with
  // the front end, the title card and the loader.
  writeText(folder + "/00_logos_road_start.scene",
            sceneOpen("The game's first scene: the logo sequence.") +
                "  <includes>\n    <include name=\"00_logo_start.scene\"/>\n  </includes>\n  <nodes>\n"
                "  </nodes>\n</scene>\n");
  writeText(folder + "/00_logos_road_menu.scene",
            sceneOpen("The menu scene: the front end, its background, the title card and the loader.") +
                "  <environment>\n    <colourBackground r=\"0.13\" g=\"0.09\" b=\"0.18\"/>\n  </environment>\n"
                "  <includes>\n    <include name=\"00_frontend_fixture.scene\"/>\n"
                "    <include name=\"00_title_fixture.scene\"/>\n  </includes>\n  <nodes>\n"
                "    <node name=\"interface\" script=\"00_interface.sc\"/>\n"
                "    <node name=\"00_interf_bk\" script=\"00_interf_bk.sc\"/>\n"
                "    <node name=\"00_title\" script=\"00_title.sc\">\n      <params>\n"
                "        <param name=\"size\" value=\"1\"/>\n        <param name=\"pos_y\" value=\"0.05\"/>\n"
                "      </params>\n    </node>\n"
                "    <node name=\"00_loader\" script=\"00_loader.sc\"/>\n  </nodes>\n</scene>\n");
}

}  // namespace kit
