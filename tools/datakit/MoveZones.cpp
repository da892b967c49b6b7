// The moving-parts zones' fixture: a scene for the game interface's fixture folder with
// two zones before room 1's first camera, built from boxes: a drawer with a sliding part
// and a turning lid, alternatives and revealed objects, and a zone that hides itself.
#include <cstdio>
#include <string>

#include "Kit.h"

namespace kit {
namespace {

// A box of `size` units at (x, -400, z); with a script it can be clicked.
std::string box(const std::string& name, float x, float z, float size, const std::string& script = "",
                const SceneParams& params = {}) {
  char b[384];
  std::snprintf(b, sizeof b,
                "      <position x=\"%g\" y=\"-400\" z=\"%g\"/>\n"
                "      <scale x=\"%g\" y=\"%g\" z=\"%g\"/>\n"
                "      <entity name=\"%s\" meshFile=\"00_box.mesh\"%s/>\n",
                x, z, size / 100, size / 100, size / 100, name.c_str(), script.empty() ? "" : " selectable=\"true\"");
  return sceneNode(name, script, b, params);
}

}  // namespace

void writeMoveZonesScene(const std::string& folder) {
  std::string s;
  // The drawer: two seconds, a body that slides in the second half and a lid that turns all
  // the way; two alternatives, revealed objects with a gap in their numbers.
  s += box("mz_drawer", -250, 160, 30, "00_move_side_zone.sc",
           {{"hint", "502"},
            {"cur_cam", "1"},
            {"no_hide", "1"},
            {"time", "2"},
            {"sound_open", "33"},
            {"alt_obj_00", "mz_alt_a"},
            {"alt_obj_01", "mz_alt_b"},
            {"alt_obj_03", "mz_alt_never"},
            {"open_obj_00_name", "mz_reveal_a"},
            {"open_obj_01_name", "mz_reveal_b"},
            {"open_obj_03_name", "mz_reveal_never"},
            {"move_parts_num", "3"},
            {"move_obj_00", "mz_drawer_body"},
            {"move_obj_00_x", "0"},
            {"move_obj_00_y", "0"},
            {"move_obj_00_z", "40"},
            {"start_obj_00", "0.5"},
            {"end_obj_00", "1"},
            {"move_obj_01", "mz_drawer_lid"},
            {"rotate_obj_01_x", "1"},
            {"rotate_obj_01_y", "0"},
            {"rotate_obj_01_z", "0"},
            {"rotate_obj_01_angle", "90"},
            // Part 02 names no object: it is left out.
            {"move_obj_02", "mz_nothing_here"},
            {"move_obj_02_x", "50"}});
  s += box("mz_drawer_body", -200, 120, 20);
  s += box("mz_drawer_lid", -160, 120, 20);
  s += box("mz_reveal_a", -250, 100, 15);
  s += box("mz_reveal_b", -230, 100, 15);
  s += box("mz_reveal_never", -210, 100, 15);
  // Hides itself when it opens; no time of its own (0 counts as one second), and a part
  // whose slice runs backwards.
  s += box("mz_hider", -150, 170, 20, "00_move_side_zone.sc",
           {{"no_hide", "0"},
            {"time", "0"},
            {"open_obj_00_name", "mz_hider_reveal"},
            {"move_parts_num", "1"},
            {"move_obj_00", "mz_hider_part"},
            {"move_obj_00_x", "30"},
            {"start_obj_00", "0.8"},
            {"end_obj_00", "0.3"}});
  s += box("mz_hider_part", -120, 180, 15);
  s += box("mz_hider_reveal", -120, 150, 15);
  writeText(folder + "/mz_zones.scene",
            sceneText("The moving-parts zones of room 1 and their parts, built from boxes.", s));
}

}  // namespace kit
