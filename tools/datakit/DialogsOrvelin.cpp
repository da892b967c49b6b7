// The continue-button dialog player's fixture: the button's elements in the dialog band and
// its highlight in the text panel, the highlight's own material, one voice of location 1,
// and a scene with the button's caption, a few lines and two animatable stand-ins of the
// scenes' cast.
#include <cstdio>
#include <string>
#include <utility>

#include "Kit.h"
#include "SceneXml.h"

namespace kit {

// Supplies the continue button's data: two pieces of overlay text, a highlight material, a voice
// and a scene. writeDialogs splices the pieces into its normal overlay set, so they have no
// overlay header and their braces must balance. The button borrows dlg/band from that file's
// materials, while the highlight needs the material that writeDialogsOrvelin puts in the same data
// folder.
std::string continueButtonElements() {
  // The captions are centred on their left value, and 0.86 is the button's middle: 0.8209375 plus
  // half of 0.078125. The second, black caption sits 0.001 further right and down, as a shadow.
  // This text shares overlaySet's 4096-byte buffer with the rest of the set, which limits how far
  // it can grow.
  return "    overlay_element DialogBackCont Panel\n"
         "    {\n"
         "        metrics_mode relative\n"
         "        left 0.03\n        top 0.8333333\n        width 0.94\n        height 0.16\n"
         "        overlay_element DialogSkipText TextArea\n"
         "        {\n"
         "            metrics_mode relative\n"
         "            left 0.86\n            top 0.06\n            width 0.078125\n            height 0.04\n"
         "            font_name 00_font_01\n            char_height 0.025\n"
         "            space_width 0.0083\n            alignment center\n"
         "            colour 1 1 1\n"
         "        }\n"
         "        overlay_element DialogSkipText2 TextArea\n"
         "        {\n"
         "            metrics_mode relative\n"
         "            left 0.861\n            top 0.061\n            width 0.078125\n            height 0.04\n"
         "            font_name 00_font_01\n            char_height 0.025\n"
         "            space_width 0.0083\n            alignment center\n"
         "            colour 0 0 0\n"
         "        }\n"
         "        overlay_element DialogSkipButton Panel\n"
         "        {\n"
         "            metrics_mode relative\n"
         "            left 0.8209375\n            top 0.06\n            width 0.078125\n            height 0.041666668\n"
         "            material dlg/band\n"
         "        }\n"
         "    }\n";
}

// Goes inside the text panel's braces, after the line element, so it belongs to the text overlay
// and not to the dialog band.
std::string continueButtonFxElement() {
  return "        overlay_element DialogSkipButtonFx Panel\n"
         "        {\n"
         "            metrics_mode relative\n"
         "            left 0.8209375\n            top 0.06\n            width 0.078125\n            height 0.041666668\n"
         "            material DialogSkipButtonFx\n"
         "        }\n";
}

void writeDialogsOrvelin(const std::string& data) {
  writeText(data + "/materials/02_dialogs_orvelin.material",
            "// The continue button's highlight, a soft glow added over it: its brightness is a colour of its own.\n"
            "material DialogSkipButtonFx\n"
            "{\n    technique\n    {\n        pass\n        {\n"
            "            scene_blend add\n            lighting off\n            depth_check off\n"
            "            texture_unit\n            {\n                texture 00_fe_glow.png\n            }\n"
            "        }\n    }\n}\n");
  // The arguments are length, pitch and opening silence, while the Voice struct puts the silence
  // before the pitch. Plain writeVoice is used, so no level cache is written beside this voice.
  writeVoice(data + "/sounds/10901.ogg", 0.6, 440, 0.0);
}

void writeDialogsOrvelinScene(const std::string& folder) {
  sx::Scene scene("The continue-button dialog player's caption, lines and cast.");
  scene.string(113, "Continue");
  scene.string(120, "A note on the desk.");
  scene.string(10102, "The door is locked.");
  scene.string(10110, "Somebody was here before me, and not long ago: the cup on the table is still warm.");
  // Both ends count, giving nine lines; of these, writeDialogsOrvelin voices just 10901.
  for (int id = 10901; id <= 10909; ++id) scene.string(id, "Line " + std::to_string(id) + " on the phone.");
  // make_pair turns the names into const char pointers, so both pairs have one type despite the
  // different name lengths, as the braced list requires.
  for (const auto& c : {std::make_pair("01_hero", -120.0f), std::make_pair("03_professor", 120.0f)}) {
    sx::Node n = scene.node(c.first);
    pugi::xml_node p = n.type("T_ANIM_OBJ").element().append_child("position");
    // pugixml copies the text, so the temporary string may go at the end of the statement; -120 is
    // stored as -120.000000.
    p.append_attribute("x") = std::to_string(c.second).c_str();
    p.append_attribute("y") = "200";
    p.append_attribute("z") = "0";
    n.entity(c.first, "00_chest.mesh");
    n.animation("00_dlg_body.skeleton", "static", 0).animation("00_dlg_lip.skeleton", "rotc", 1);
  }
  writeText(folder + "/02_dialogs_orvelin.scene", scene.text());
}

}  // namespace kit
