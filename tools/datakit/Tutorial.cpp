// The menu engine's and the tutorial's fixture: a test menu of two borders (text items, a
// check box with a two-pass material, a volume bar and knob) with a dialog menu over it
// and the menu light; the tutorial pop-up with its light, arrow materials and texts; and
// a scene of the objects the tutorial's arrow points at. Sizes are binary fractions, so
// that a pixel of the 1024 × 768 window can lie exactly on an item's edge.
#include <cstdio>
#include <string>

#include "Kit.h"
#include "LocRows.h"
#include "SceneXml.h"

namespace kit {
namespace {

std::string panel(const std::string& name, float left, float top, float w, float h, const std::string& material,
                  const std::string& children = "") {
  return "overlay_element " + name + " Panel\n{\n    metrics_mode relative\n    left " + std::to_string(left) +
         "\n    top " + std::to_string(top) + "\n    width " + std::to_string(w) + "\n    height " + std::to_string(h) +
         "\n    material " + material + "\n" + children + "}\n";
}

// The pop-up's texts are in the game's font: the hint fades its own font with its tooltip.
std::string text(const std::string& name, float w, float h) {
  return "overlay_element " + name + " TextArea\n{\n    metrics_mode relative\n    left 0\n    top 0\n    width " +
         std::to_string(w) + "\n    height " + std::to_string(h) +
         "\n    font_name 00_font_01\n    char_height 0.03\n    space_width 0.01\n    alignment center\n"
         "    colour 1 1 1\n}\n";
}

std::string overlay(const std::string& name, int zorder, const std::string& body) {
  return "overlay " + name + "\n{\n    zorder " + std::to_string(zorder) + "\n" + body + "}\n\n";
}

std::string material(const std::string& name, int passes) {
  std::string s = "material " + name + "\n{\n    technique\n    {\n";
  for (int p = 0; p < passes; ++p)
    s += "        pass\n        {\n            lighting off\n            scene_blend alpha_blend\n"
         "            depth_check off\n            depth_write off\n"
         "            texture_unit\n            {\n                texture 00_white.png\n            }\n        }\n";
  return s + "    }\n}\n\n";
}

std::string overlays() {
  std::string s = "// The test menu, its dialog, the menu light; the tutorial pop-up and its light.\n\n";
  s += overlay(
      "testMenuOverlay", 400,
      panel("TestBorderA", 0.25f, 0.25f, 0.5f, 0.5f, "tm/border",
            text("TestItemA", 0.25f, 0.0625f) + text("TestItemB", 0.25f, 0.0625f) + text("TestCheck", 0.25f, 0.0625f) +
                panel("TestCheckBall", 0, 0, 0.03125f, 0.0416667f, "tm/check2pass") +
                panel("TestBar", 0, 0, 0.25f, 0.0625f, "tm/bar") +
                panel("TestKnob", 0, 0, 0.0625f, 0.0625f, "tm/knob")) +
          panel("TestBorderB", 0.0625f, 0.125f, 0.125f, 0.125f, "tm/border", text("TestSlide", 0.125f, 0.0625f)));
  s +=
      overlay("testDialogOverlay", 410,
              panel("TestDialog", 0.0625f, 0.75f, 0.25f, 0.125f, "tm/border", text("TestDialogItem", 0.125f, 0.0625f)));
  s += overlay("interfaceOverlayLight", 450, panel("MenuLight", 0, 0, 0.1f, 0.1f, "menu/light"));
  s += overlay(
      "tutorialOverlay", 500,
      panel("MainBorder", 0, 0, 0.43f, 0.3f, "tut/border",
            text("MainText", 0.43f, 0.2f) + text("TutorialCheckBox1", 0.25f, 0.0416667f) +
                panel("TutorialCheckBox1Ball", 0, 0, 0.03125f, 0.0416667f, "TutorialCheckBox2pass") +
                panel("TutorialArrow", 0, 0, 0.125f, 0.1667f, "TutorialArrow") + text("MainOk", 0.0625f, 0.0416667f)));
  s += overlay("interfaceOverlayLight2", 510, panel("MenuLight2", 0, 0, 0.1f, 0.1f, "menu/light2"));
  return s;
}

std::string materials() {
  std::string s = "// The test menu's and the tutorial's panels; the check boxes blend two passes.\n\n";
  for (const char* m : {"tm/border", "tm/bar", "tm/knob"}) s += material(m, 1);
  // The hover glow is added over the item, so its caption shows through.
  for (const char* m : {"menu/light", "menu/light2"}) s += frontEndGlowMaterial(m);
  s += frontEndPanelMaterial("tut/border", "00_fe_border.png");
  s += frontEndPanelMaterial("TutorialArrow", "00_fe_arrow.png");
  s += frontEndPanelMaterial("TutorialArrowMirrorH", "00_fe_arrow_h.png");
  s += frontEndPanelMaterial("TutorialArrowMirrorV", "00_fe_arrow_v.png");
  s += frontEndPanelMaterial("TutorialArrowMirrorHV", "00_fe_arrow_hv.png");
  s += material("tm/check2pass", 2);
  s += frontEndTwoPassMaterial("TutorialCheckBox2pass", "00_fe_tick.png", "00_fe_box.png");
  return s;
}

// The objects the arrow points at, spread over the fixture camera's view.
struct Target {
  const char* name;
  int x, z;
};
const Target kTargets[] = {
    {"01_01_az_to02", -200, 100},        {"01_02_az_admin", -100, 0},          {"01_02_az_to03", 0, 150},
    {"01_03_az_ticketroom_07", 100, 50}, {"01_05_az_ticketroom_02", 200, 120}, {"01_03_az_plate", -50, -50},
    {"01_05_az_papers", -150, -30}};

}  // namespace

void writeTutorial(const std::string& data) {
  writeText(data + "/overlays/00_tutorial.overlay", overlays());
  writeText(data + "/materials/00_tutorial.material", materials());
}

std::string tutorialStrings() {
  std::string s = loc::stringXml(109, "OK") + loc::stringXml(125, "Show tips");
  // Step texts of one to four lines at 32 characters.
  const char* steps[] = {"Go to the hall.",
                         "Talk to the clerk at the desk of the office.",
                         "Walk through the door on the right.",
                         "Look at the ticket window.",
                         "Take the plate from the table and put it into your bag, then look around the room once more.",
                         "Talk to the clerk again.",
                         "Open the bag: the new item is in it.",
                         "This is the map.",
                         "Press here for a hint when you are stuck.",
                         "The arrow shows the place that the options chose."};
  for (int i = 0; i < 10; ++i) s += loc::stringXml(131 + i, steps[i]);
  return s;
}

void writeTutorialScene(const std::string& path) {
  sx::Scene scene("The tutorial's texts and the objects its arrow points at.");
  scene.string(21, "Tutorial");
  scene.stringsXml(tutorialStrings());
  scene.string(9001, "First");
  scene.string(9002, "Second");
  scene.string(9003, "Sound");
  scene.string(9004, "Close");
  for (const Target& t : kTargets)
    scene.node(t.name).position(static_cast<float>(t.x), 0, static_cast<float>(t.z)).entity(t.name, "00_box.mesh");
  writeText(path, scene.text());
}

}  // namespace kit
