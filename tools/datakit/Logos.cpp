// The logo sequence's and the title card's fixture: the logo overlays (the picture sheet and the
// black sheet over it), their materials, the logo sound, the 3D logo's parts on their animated
// skeleton, the title card's picture and text materials; into the fixture folder the logo start
// scene, the title's strings, and a menu scene and a start scene for runs of the whole game.
#include <string>

#include "Kit.h"
#include "SceneXml.h"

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

// A part of the 3D logo on the logo's mesh.
void addPart(sx::Scene& scene, const std::string& name, float x, float z) {
  pugi::xml_node n = scene.node(name).element();
  pugi::xml_node p = n.append_child("position");
  p.append_attribute("x") = std::to_string(x).c_str();
  p.append_attribute("y") = "0";
  p.append_attribute("z") = std::to_string(z).c_str();
  sx::Node(n).entity(name, "00_logo_part.mesh");
}

// The camera that looks at the logo's parts from the front.
void addLogoCamera(sx::Scene& scene, const std::string& node, const std::string& camera) {
  sx::Node n = scene.node(node);
  n.position(0, -400, 100).rotation(0.707107f, 0, 0, 0.707107f);
  pugi::xml_node cam = n.element().append_child("camera");
  cam.append_attribute("name") = camera.c_str();
  cam.append_attribute("fov") = "45";
  cam.append_attribute("aspectRatio") = "1.333333";
  cam.append_attribute("projectionType") = "perspective";
  pugi::xml_node clip = cam.append_child("clipping");
  clip.append_attribute("near") = "5";
  clip.append_attribute("far") = "5000";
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
  sx::Scene logo("The logo sequence: its script and the 3D logo's parts.");
  logo.node("00_logo", "00_logo.sc");
  addPart(logo, "00_dravik", -60, 140);
  addPart(logo, "00_solnara", 60, 140);
  addPart(logo, "00_tb_bk1", -60, 60);
  addPart(logo, "00_tb_bk2", 60, 60);
  addPart(logo, "00_tb_logo", 0, 100);
  addLogoCamera(logo, "Camera_01", "Camera_01");
  writeText(folder + "/00_logo_start.scene", logo.text());

  sx::Scene title("The title card's texts.");
  title.string(201, "A Tale of");
  title.string(202, "Hidden Things");
  title.string(203, "a fixture title");
  title.nodes();
  writeText(folder + "/00_title_fixture.scene", title.text());

  // For runs of the whole game: a start scene of the logo sequence alone, and the menu scene with
  // the front end, the title card and the loader.
  sx::Scene first("The game's first scene: the logo sequence.");
  first.include("00_logo_start.scene");
  first.nodes();
  writeText(folder + "/00_logos_road_start.scene", first.text());
  sx::Scene menu("The menu scene: the front end, its background, the title card and the loader.");
  menu.environmentXml("<colourBackground r=\"0.13\" g=\"0.09\" b=\"0.18\"/>");
  menu.include("00_frontend_fixture.scene");
  menu.include("00_title_fixture.scene");
  menu.node("interface", "00_interface.sc");
  menu.node("00_interf_bk", "00_interf_bk.sc");
  // The title card above the menus: the highest, the options' panel, starts at 0.12 of the
  // screen's height (the difficulty dialog's at 0.2, the main menu's at 0.265); the card, a
  // third of its size high, ends at 0.118.
  menu.node("00_title", "00_title.sc").param("size", "0.34").param("pos_y", "0.005");
  menu.node("00_loader", "00_loader.sc");
  writeText(folder + "/00_logos_road_menu.scene", menu.text());
}

}  // namespace kit
