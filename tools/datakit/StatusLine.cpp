// The status line's fixture: "GameInterfaceOverlay" with the text and its rim in a
// screen-wide container, their font, and a scene with the string the line is made with
// (the location has the strings it announces).
#include <string>

#include "Kit.h"
#include "SceneXml.h"

namespace kit {
namespace {

std::string textElement(const std::string& name, float height) {
  return "        overlay_element " + name +
         " TextArea\n"
         "        {\n"
         "            metrics_mode relative\n"
         "            left 0.5\n            top 0.4\n            width 0.6\n            height 0.1\n"
         "            font_name 00_font_03\n            char_height " +
         std::to_string(height) + "\n            space_width " + std::to_string(height / 3) +
         "\n            alignment center\n"
         "            colour 1 1 1\n"
         "        }\n";
}

}  // namespace

void writeStatusLine(const std::string& data) {
  std::string o =
      "// The game interface's status line: the text and, drawn first, its slightly taller rim.\n"
      "overlay GameInterfaceOverlay\n"
      "{\n"
      "    zorder 330\n"
      "    overlay_element MinigameTextCont Panel\n"
      "    {\n"
      "        metrics_mode relative\n"
      "        left 0\n        top 0\n        width 1\n        height 1\n";
  o += textElement("MinigameTextBack", 0.032f);
  o += textElement("MinigameText", 0.03f);
  o += "    }\n}\n";
  writeText(data + "/overlays/00_minigame_interf.overlay", o);
  writeText(data + "/texts/00_minigame_interf.fontdef",
            "// The status line's own font: its material fades alone.\n"
            "font 00_font_03\n{\n    type truetype\n    source DejaVuSans.ttf\n    size 24\n"
            "    resolution 96\n    code_points 32-126\n}\n");
}

void writeStatusLineScene(const std::string& folder) {
  sx::Scene scene("The status line's first caption.");
  scene.string(100, "-");
  scene.nodes();
  writeText(folder + "/00_minigame_interf.scene", scene.text());
}

}  // namespace kit
