// The dialog player's fixture: its three overlay sets (dialog band, text panel and line),
// four voices of known lengths with their level caches, the skeleton files of two dialog
// characters, and a scene with those characters and the lines' strings for the game
// interface's fixture folder. The names are the ones the dialog player and its table use.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "Kit.h"
#include "SceneXml.h"
#include "platform/LittleEndian.h"

namespace kit {
namespace {

// A voice: its id, its length, and the silence it opens with (a level cache says so).
struct Voice {
  int id;
  double seconds;
  double silentUntil;
  double hz;
  const char* text;
};

const Voice kVoices[] = {
    {10204, 1.2, 0.6, 440, "Good evening. I would like to see the manager, please."},
    {10207, 0.8, 0.0, 330,
     "The manager is out until the end of the week, and nobody else here can speak for the company about "
     "the rooms upstairs or about the keys that went missing."},
    {10210, 0.5, 0.0, 550, "Then I will wait."},
    {10211, 1.0, 0.0, 392, "As you wish."},
};

// Lines without a voice file.
const std::pair<int, const char*> kSilentLines[] = {{10101, "Nothing here."},
                                                    {11204, "The lift is out of order."},
                                                    {40224, "Move the first piece."},
                                                    {20442, "A line nobody recorded."},
                                                    {20443, "One."},
                                                    {20444, "Two."},
                                                    {20445, "Three."}};

// One overlay set: the dialog band, and the text panel with its line.
std::string overlaySet(const std::string& dialog, const std::string& text, const std::string& panel,
                       const std::string& lineName, int zorder, float top, const std::string& dialogExtra = "",
                       const std::string& panelExtra = "") {
  char b[4096];
  std::snprintf(b, sizeof b,
                "overlay %s\n"
                "{\n"
                "    zorder %d\n"
                "    overlay_element %sBand Panel\n"
                "    {\n"
                "        metrics_mode relative\n"
                "        left 0\n        top %g\n        width 1\n        height 0.2\n"
                "        material dlg/band\n"
                "    }\n"
                "%s"
                "}\n\n"
                "overlay %s\n"
                "{\n"
                "    zorder %d\n"
                "    overlay_element %s Panel\n"
                "    {\n"
                "        metrics_mode relative\n"
                "        left 0\n        top %g\n        width 1\n        height 0.2\n"
                "        overlay_element %s TextArea\n"
                "        {\n"
                "            metrics_mode relative\n"
                "            left 0.5\n            top 0.05\n            width 0.9\n            height 0.15\n"
                "            font_name 00_font_01\n            char_height 0.025\n            space_width 0.0083\n"
                "            alignment center\n            colour 1 1 1\n"
                "        }\n"
                "%s"
                "    }\n"
                "}\n\n",
                dialog.c_str(), zorder, dialog.c_str(), top, dialogExtra.c_str(), text.c_str(), zorder + 5,
                panel.c_str(), top, lineName.c_str(), panelExtra.c_str());
  return b;
}

const char* kMaterials =
    "// The dialog band under the subtitles.\n"
    "material dlg/band\n"
    "{\n"
    "    technique\n"
    "    {\n"
    "        pass\n"
    "        {\n"
    "            scene_blend alpha_blend\n"
    "            lighting off\n"
    "            depth_check off\n"
    "            depth_write off\n"
    "            texture_unit\n"
    "            {\n"
    "                texture 00_white.png\n"
    "                colour_op_ex modulate src_texture src_manual 0.1 0.1 0.2\n"
    "                alpha_op_ex modulate src_texture src_manual 0.6\n"
    "            }\n"
    "        }\n"
    "    }\n"
    "}\n";

void putFloat(std::vector<std::uint8_t>& b, float f) {
  std::uint32_t bits;
  std::memcpy(&bits, &f, 4);
  appendLe32(b, bits);
}

// The level cache of a voice: its loudness envelope as the sound core saves it (a count,
// then level and time of each point), silent until `silentUntil`, loud to the end.
void writeLevels(const std::string& path, const Voice& v) {
  std::vector<std::pair<float, float>> points;  // time, level
  const float end = static_cast<float>(v.seconds);
  const float from = static_cast<float>(v.silentUntil);
  points.push_back({0.0f, 0.0f});
  if (from > 0.0f) points.push_back({from, 0.0f});
  points.push_back({from + 0.05f, 1.0f});
  points.push_back({end - 0.05f, 1.0f});
  points.push_back({end, 0.0f});
  std::vector<std::uint8_t> b;
  appendLe32(b, static_cast<std::uint32_t>(points.size()));
  for (const auto& p : points) {
    putFloat(b, p.second);
    putFloat(b, p.first);
  }
  writeBytes(path, b.data(), b.size());
}

// A dialog character: the prop's mesh with the dialog animations.
void addCharacter(sx::Scene& scene, const std::string& name, float x) {
  sx::Node n = scene.node(name);
  n.type("T_ANIM_OBJ").position(x, 200, 0).entity(name, "00_chest.mesh");
  for (const char* anim : {"static", "dlg", "dlgw"}) n.animation("00_dlg_body.skeleton", anim, 0);
  n.animation("00_dlg_lip.skeleton", "rotc", 1);
}

}  // namespace

void writeDialogs(const std::string& data) {
  std::string o = "// The dialog player's overlay sets: the normal one, the minigame's and the final one.\n\n";
  o += overlaySet("DialogOverlay", "TextLinesOverlay", "TextPanel", "Line", 400, 0.8f, continueButtonElements(),
                  continueButtonFxElement());
  o += overlaySet("DialogOverlayMG", "TextLinesOverlayMG", "TextPanelMG", "LineMG", 420, 0.75f);
  o += overlaySet("DialogOverlayFin", "TextLinesOverlayFin", "TextPanelFin", "LineFin", 440, 0.7f);
  writeText(data + "/overlays/02_dialogs.overlay", o);
  writeText(data + "/materials/02_dialogs.material", kMaterials);
  for (const Voice& v : kVoices) {
    const std::string name = data + "/sounds/" + std::to_string(v.id) + ".ogg";
    writeVoice(name, v.seconds, v.hz, v.silentUntil);
    writeLevels(name + ".lvl", v);
  }
  writeDialogSkeletons(data + "/skeletons");
}

void writeVoiceWithLevels(const std::string& path, double seconds, double hz, double silentUntil) {
  writeVoice(path, seconds, hz, silentUntil);
  writeLevels(path + ".lvl", Voice{0, seconds, silentUntil, hz, ""});
}

void writeDialogsScene(const std::string& folder) {
  sx::Scene scene("The dialog player's characters and lines.");
  for (const Voice& v : kVoices) scene.string(std::to_string(v.id), v.text);
  for (const auto& l : kSilentLines) scene.string(std::to_string(l.first), l.second);
  addCharacter(scene, "01_guy1", -120);
  addCharacter(scene, "05_admin", 120);
  writeText(folder + "/02_dialogs.scene", scene.text());
}

}  // namespace kit
