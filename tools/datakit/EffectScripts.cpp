// The effect scripts' fixture. In the kit: materials with a light map on their second
// unit and the two light-map pictures, the character material and the flip-book material
// with its eleven pictures, the glows' materials. In the fixture folder: a scene with two
// light switches, particle switches on systems of the kit's burst, the magic effect with
// its character, three animated objects and billboard, and glows on billboard sets.
#include <string>
#include <utility>
#include <vector>

#include "Kit.h"
#include "SceneXml.h"

namespace kit {
namespace {

std::string material(const std::string& name, const std::string& units, const std::string& passExtra = "") {
  return "material " + name + "\n{\n    technique\n    {\n        pass\n        {\n            lighting off\n" +
         passExtra + units + "        }\n    }\n}\n\n";
}

std::string unit(const std::string& texture, const std::string& extra = "") {
  return "            texture_unit\n            {\n                texture " + texture + "\n" + extra +
         "            }\n";
}

std::string at(float x, float y, float z) {
  return "      <position x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" z=\"" + std::to_string(z) +
         "\"/>\n";
}

std::string particles(const std::string& name) {
  return "      <particleSystem name=\"" + name + "\" templateName=\"00_gi_burst\" template=\"00_gi_burst\"/>\n";
}

std::string billboards(const std::string& name, const std::string& mat) {
  return "      <billboardSet name=\"" + name +
         "\" type=\"point\" origin=\"center\" width=\"20\" height=\"20\" material=\"" + mat +
         "\">\n        <billboard name=\"" + name + "_01\">\n          <position x=\"0\" y=\"0\" z=\"0\"/>\n" +
         "        </billboard>\n      </billboardSet>\n";
}

std::string entity(const std::string& name, const std::string& mesh, const std::string& mat = "") {
  return "      <entity name=\"" + name + "\" meshFile=\"" + mesh + "\"" +
         (mat.empty() ? "" : " material=\"" + mat + "\"") + "/>\n";
}

}  // namespace

std::string sceneNode(const std::string& name, const std::string& script, const std::string& body,
                      const SceneParams& params) {
  return sx::nodeText(name, script, [&](sx::Node& n) { n.xml(body).params(params); });
}

void writeEffectScripts(const std::string& data) {
  const std::string lightMap = "                colour_op modulate\n";
  std::string m = "// The effect scripts' materials: light-mapped walls, the character, the flip-book, glows.\n\n";
  for (const char* n : {"fx/lm_00", "fx/lm_01", "fx/lm_02"})
    m += material(n, unit("00_white.png") + unit("fx_lm_start.png", lightMap));
  m += material("pe/mummy", unit("00_white.png"));
  m += material("00_super_effect", unit("00_white.png"), "            scene_blend add\n");
  for (const char* n :
       {"fx/glow_near", "fx/glow_default", "fx/glow_corner", "fx/glow_far", "fx/glow_hidden", "fx/glow_sparks"})
    m += material(n, unit("00_glow.png"), "            scene_blend add\n            depth_write off\n");
  writeText(data + "/materials/fx_effects.material", m);
  // The pictures' contents do not matter, only their names: copies of the kit's own.
  const std::string t = data + "/textures/";
  copyFile(t + "00_white.png", t + "fx_lm_on.png");
  copyFile(t + "00_checker.png", t + "fx_lm_off.png");
  copyFile(t + "00_detail.png", t + "fx_lm_start.png");
  for (int i = 0; i <= 10; ++i) {
    const std::string n = (i < 10 ? "0" : "") + std::to_string(i);
    copyFile(t + "00_menu_loading_window_01.tga", t + "00_magia_" + n + ".tga");
  }
  writeSuperEffectRigs(data + "/skeletons", data + "/meshes");
}

void writeEffectScriptsScene(const std::string& folder) {
  std::string s;
  // The first light switch reads materials 00 and 02 (01 is missing).
  s += sceneNode("fx_switch", "00_lm_switcher.sc", "",
                 {{"material_00", "fx/lm_00"},
                  {"material_02", "fx/lm_02"},
                  {"lm_on", "fx_lm_on.png"},
                  {"lm_off", "fx_lm_off.png"}});
  s += sceneNode("fx_pt_delay", "00_particles.sc", at(-200, -400, 200) + particles("fx_pt_delay_ps"),
                 {{"emitter", "fx_pt_delay_ps"}, {"timer_start", "500"}});
  s += sceneNode("fx_pt_burst", "00_particles.sc", at(-180, -400, 200) + particles("fx_pt_burst_ps"),
                 {{"emitter", "fx_pt_burst_ps"}, {"timer_start", "200"}, {"timer_len", "300"}});
  s += sceneNode("fx_pt_missing", "00_particles.sc", "", {{"emitter", "fx_no_such_system"}, {"timer_start", "100"}});
  // The magic effect and its character.
  s += sceneNode("00_super_effect", "00_super_effect.sc", "");
  s += sceneNode("06_mummy", "",
                 at(-150, -400, 120) + "      <scale x=\"0.2\" y=\"0.2\" z=\"0.2\"/>\n" +
                     entity("06_mummy", "00_box.mesh", "pe/mummy"));
  for (int i = 1; i <= 3; ++i) {
    const std::string n = "00_super_effect_anim_obj_0" + std::to_string(i);
    s += sceneNode(n, "", entity(n, n + ".mesh"));
  }
  s += sceneNode("00_super_effect_billboard", "",
                 at(0, 0, 20) + billboards("00_super_effect_billboard", "00_super_effect"));
  // Glows: two fade-in speeds, one the test moves into a corner of the screen, one too
  // far away, one that starts hidden, one on a particle system, one whose billboard set is missing.
  s += sceneNode("fx_glow_near", "00_billbord_depth_glow.sc",
                 at(-260, -400, 140) + billboards("fx_glow_near_bb", "fx/glow_near"),
                 {{"mat", "fx/glow_near"},
                  {"bbname", "fx_glow_near_bb"},
                  {"dist", "2000"},
                  {"no_flash", "1"},
                  {"show_speed", "300"}});
  s += sceneNode("fx_glow_default", "00_billbord_depth_glow.sc",
                 at(-240, -400, 140) + billboards("fx_glow_default_bb", "fx/glow_default"),
                 {{"mat", "fx/glow_default"},
                  {"bbname", "fx_glow_default_bb"},
                  {"dist", "2000"},
                  {"no_flash", "1"},
                  {"show_speed", "0"}});
  s += sceneNode("fx_glow_corner", "00_billbord_depth_glow.sc",
                 at(-220, -400, 140) + billboards("fx_glow_corner_bb", "fx/glow_corner"),
                 {{"mat", "fx/glow_corner"}, {"bbname", "fx_glow_corner_bb"}, {"dist", "5000"}, {"no_flash", "1"}});
  s += sceneNode("fx_glow_far", "00_billbord_depth_glow.sc",
                 at(-200, -400, 140) + billboards("fx_glow_far_bb", "fx/glow_far"),
                 {{"mat", "fx/glow_far"}, {"bbname", "fx_glow_far_bb"}, {"dist", "10"}});
  s += sceneNode("fx_glow_hidden", "00_billbord_depth_glow.sc",
                 at(-180, -400, 140) + billboards("fx_glow_hidden_bb", "fx/glow_hidden"),
                 {{"mat", "fx/glow_hidden"},
                  {"bbname", "fx_glow_hidden_bb"},
                  {"dist", "2000"},
                  {"hide", "1"},
                  {"base_a", "50"},
                  {"ampl_a", "20"}});
  s += sceneNode("fx_glow_sparks", "00_billbord_depth_glow.sc", at(-170, -400, 120) + particles("fx_glow_sparks_ps"),
                 {{"mat", "fx/glow_sparks"}, {"bbname", "fx_glow_sparks_ps"}, {"dist", "2000"}, {"particles", "1"}});
  s += sceneNode("fx_glow_missing", "00_billbord_depth_glow.sc", at(-160, -400, 140),
                 {{"mat", "fx/glow_far"}, {"bbname", "fx_no_such_set"}, {"dist", "2000"}});
  writeText(folder + "/fx_effects.scene",
            sceneText("The effect scripts before room 1's first camera, with their objects.", s));

  // What depends on the saved game and the script values: a light switch saved on, and
  // four particle switches from script values 5 and 6. Included by nobody: a test puts
  // these nodes after its set-up object, so that they are created once it has run.
  s.clear();
  s += sceneNode("fx_switch_saved", "00_lm_switcher.sc", "",
                 {{"material_00", "fx/lm_01"}, {"lm_on", "fx_lm_on.png"}, {"lm_off", "fx_lm_off.png"}});
  struct Rule {
    const char* name;
    const char* variable;
    const char* playStop;
  };
  for (const Rule& r : {Rule{"fx_pt_rule_a", "5", "0"}, Rule{"fx_pt_rule_b", "6", "0"}, Rule{"fx_pt_rule_c", "5", "1"},
                        Rule{"fx_pt_rule_d", "6", "1"}})
    s += sceneNode(r.name, "00_particles.sc", at(-230, -400, 200) + particles(std::string(r.name) + "_ps"),
                   {{"emitter", std::string(r.name) + "_ps"},
                    {"variable", r.variable},
                    {"value", "3"},
                    {"play_stop", r.playStop}});
  writeText(folder + "/fx_effects_saved.scene",
            sceneText("The effect scripts that read the restored state at their creation.", s));
}

}  // namespace kit
