// The close-up zones' and the snapshot fader's fixture: the fader's overlay and material
// in the kit, and a scene for the game interface's fixture folder with the three zones
// bound by their parameters before room 1's first camera, a chest that opens, objects to
// pick, objects shown only inside a close-up, and the further cameras of rooms 1 and 2;
// and a second scene with the exits, the trigger and the click task of room 1.
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "Kit.h"

namespace kit {
namespace {

// Writes test data for the close-up zones and the screen fader: fixed overlay and material text
// into the kit's data folder, and two scenes into a fixture folder. Each scene function gathers
// its nodes in one string, with boxNode turning a name, a place, a script and parameters into a
// box; sceneText then wraps the string and writeText saves it. Zones refer to cameras and objects
// by number or name, so a change must be made on both sides. Zorder 500 lays the fader over the
// dialog overlays, which reach 445.
const char* kFaderOverlay =
    "// The photograph of the view laid over the screen while a cross-fade runs.\n"
    "overlay FaderOverlay\n"
    "{\n"
    "    zorder 500\n"
    "    overlay_element FaderPanel Panel\n"
    "    {\n"
    "        metrics_mode relative\n"
    "        left 0\n        top 0\n        width 1\n        height 1\n"
    "        material interf/faderRtt\n"
    "    }\n"
    "}\n";

// The name must stay equal to the overlay's material line, or the panel finds no material. Alpha
// blending lets the view beneath show wherever the photograph is not opaque, and with the depth
// check off the scene cannot hide the panel.
const char* kFaderMaterial =
    "// The fader's photograph; the fader puts its render texture on the unit.\n"
    "material interf/faderRtt\n"
    "{\n    technique\n    {\n        pass\n        {\n"
    "            scene_blend alpha_blend\n            lighting off\n"
    "            depth_check off\n            depth_write off\n"
    "            texture_unit\n            {\n                texture 00_white.png\n            }\n"
    "        }\n    }\n}\n";

using Params = std::vector<std::pair<std::string, std::string>>;

// A small box before room 1's first camera, with its parameters and script; a box with a
// script can be clicked.
std::string boxNode(const std::string& name, float x, float z, const std::string& script, const Params& params) {
  // Holds just the fixed markup, the name twice, the script and two coordinates; snprintf cuts off
  // what passes 512 bytes, so names and scripts must stay short. Parameters are appended to the
  // string below, so a long list takes no room here.
  char b[512];
  // Values go in unescaped, so they must not hold quotes, ampersands or angle brackets. The
  // strings built among the arguments live until the call ends, which keeps their c_str() pointers
  // valid.
  std::snprintf(b, sizeof b,
                "    <node name=\"%s\"%s>\n"
                "      <position x=\"%g\" y=\"-400\" z=\"%g\"/>\n"
                "      <scale x=\"0.3\" y=\"0.3\" z=\"0.3\"/>\n"
                "      <entity name=\"%s\" meshFile=\"00_box.mesh\"%s/>\n",
                name.c_str(), script.empty() ? "" : (" script=\"" + script + "\"").c_str(), x, z, name.c_str(),
                script.empty() ? "" : " selectable=\"true\"");
  std::string s = b;
  if (!params.empty()) {
    s += "      <params>\n";
    for (const auto& p : params) s += "        <param name=\"" + p.first + "\" value=\"" + p.second + "\"/>\n";
    s += "      </params>\n";
  }
  return s + "    </node>\n";
}

}  // namespace

void writeCloseUps(const std::string& data) {
  writeText(data + "/overlays/00_fader.overlay", kFaderOverlay);
  writeText(data + "/materials/00_fader.material", kFaderMaterial);
}

void writeCloseUpsScene(const std::string& folder) {
  std::string s;
  // Cameras 2 and 3 of rooms 1 and 2 (their first cameras are the rooms' scene's).
  s += roomCameraNode("01_01_Camera02", -180);
  s += roomCameraNode("01_01_Camera03", -160);
  s += roomCameraNode("01_02_Camera02", 60);
  s += roomCameraNode("01_02_Camera03", 80);
  // The ids differ between the first set of pick parameters and the _02 set, for example 41
  // against 43, so reading the wrong set gives a different number. Opening and closing name the
  // same skeleton and animation.
  s += boxNode("cu_open_zone", -260, 160, "00_near_open_zone.sc",
               {{"cam_in", "2"},
                {"cam_out", "1"},
                {"anim_obj", "cu_chest"},
                {"open_anim_skeleton", "00_chest_open.skeleton"},
                {"open_anim", "open"},
                {"close_anim_skeleton", "00_chest_open.skeleton"},
                {"close_anim", "open"},
                {"picked_obj", "cu_picked"},
                {"picked_script_id", "41"},
                {"picked_script_value", "0"},
                {"zone_script_id", "42"},
                {"zone_script_value", "1"},
                {"update_mission_id", "0"},
                {"start_mission_id", "0"},
                {"finish_mission_id", "13"},
                {"dialog_id_after_pick", "6"},
                {"picked_obj_02", "cu_picked_02"},
                {"picked_script_id_02", "43"},
                {"picked_script_value_02", "0"},
                {"zone_script_id_02", "44"},
                {"zone_script_value_02", "0"},
                {"update_mission_id_02", "21"},
                {"start_mission_id_02", "22"},
                {"finish_mission_id_02", "23"},
                {"dialog_id_after_pick_02", "7"}});
  // The open_obj numbers run 00, 01, 03: a reader that stops at the first gap gets cu_inside_a and
  // cu_inside_b but not cu_inside_never.
  s += boxNode("cu_plane_zone", -200, 160, "00_near_plane_zone.sc",
               {{"hint", "501"},
                {"cam_in", "3"},
                {"cam_out", "1"},
                {"in_msg", "4321"},
                {"cur_cam", "1"},
                {"anim_script", "cu_anim"},
                {"anim_script2", "cu_anim2"},
                {"anim_open_msg", "11"},
                {"anim_close_msg", "12"},
                {"anim_close_msg_black", "13"},
                {"anim_open_msg2", "21"},
                {"anim_close_msg2", "22"},
                {"sound_open", "31"},
                {"sound_close", "32"},
                {"lock_var", "cu_locked"},
                {"open_obj_00_name", "cu_inside_a"},
                {"open_obj_01_name", "cu_inside_b"},
                {"open_obj_03_name", "cu_inside_never"}});
  s += boxNode("cu_mini_zone", -140, 160, "00_near_plane_mini.sc",
               {{"cam_in_msg", "5203"}, {"cam_out_msg", "5101"}, {"minigame_script", "cu_puzzle"}});
  // These five boxes have no script and so are not selectable; the zones above reach them by name.
  s += boxNode("cu_picked", -270, 100, "", {});
  s += boxNode("cu_picked_02", -250, 100, "", {});
  s += boxNode("cu_inside_a", -210, 100, "", {});
  s += boxNode("cu_inside_b", -190, 100, "", {});
  s += boxNode("cu_inside_never", -170, 100, "", {});
  // Written by hand because boxNode fixes the height at -400, the scale at 0.3 and the box mesh.
  s += "    <node name=\"cu_chest\">\n"
       "      <position x=\"-300\" y=\"-300\" z=\"100\"/>\n"
       "      <entity name=\"cu_chest\" meshFile=\"00_chest.mesh\"/>\n"
       "    </node>\n";
  writeText(folder + "/cu_closeups.scene",
            sceneText("The close-up zones of room 1, their objects and the further cameras.", s));
}

void writeRoomZonesScene(const std::string& folder) {
  std::string s;
  // The camera cu_exit leads to: its to_room 5 and to_cam 2 match 01_05_Camera02.
  s += roomCameraNode("01_05_Camera02", 140);
  s += boxNode("cu_exit", -260, 210, "00_exit.sc",
               {{"to_room", "5"}, {"to_cam", "2"}, {"from_room", "1"}, {"anim_msg", "41"}, {"hint", "601"},
                {"anim_script", "cu_anim"}});
  // Unlike cu_exit, its from_room is 7 although it stands with the zones of room 1.
  s += boxNode("cu_exit_far", -220, 210, "00_exit.sc",
               {{"to_room", "2"}, {"to_cam", "1"}, {"from_room", "7"}, {"hint", "602"}});
  s += boxNode("cu_trigger", -180, 210, "00_trigger.sc",
               {{"anim_open_msg", "51"}, {"anim_close_msg", "52"}, {"anim_script", "cu_anim"}, {"hint", "603"}});
  s += boxNode("cu_click_task", -140, 210, "00_click_task.sc", {});
  writeText(folder + "/cu_zones.scene",
            sceneText("The exit, trigger and click-task zones of room 1, and camera 2 of room 5.", s));
}

}  // namespace kit
