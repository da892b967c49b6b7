// Location 1's fixture: the character zones and their people. The administrator and the
// director wear the prop's mesh; their idle and walk animations come from a skeleton file
// of each one's own. Room 02's two zones stand nearer its camera than its passages, low enough
// that room 01's camera looks over them; the zones of rooms 06 and 12 stand in their rooms.
#include "Kit.h"
#include "loc1/Parts.h"

namespace kit {
namespace loc1 {

namespace {

// A character zone: a box with the script of its name.
Row zone(const char* name, const char* script, int room, Pose pose) {
  return {name, In::Dyn, room, "", "00_box.mesh", nullptr, script, "", pose};
}

}  // namespace

Part partChars() {
  Part part;
  part.rows = {
      {"05_admin", In::Cast, 0, "T_ANIM_OBJ", "00_chest.mesh", nullptr, nullptr, "", at(400, 300, 0),
       "05_admin_idle.skeleton:static1,05_admin_idle.skeleton:static2,05_admin_idle.skeleton:walk:400:4,"
       "05_admin_foto.skeleton:foto"},
      // The director's mesh and his room-25 animations (hand and mouth bones, the walk with
      // the candelabrum) come from the scene scripts' part.
      {"09_director", In::Cast, 0, "T_ANIM_OBJ", "09_director.mesh", nullptr, nullptr, "", at(-400, 300, 0),
       "09_director_idle.skeleton:sstatic,09_director_idle.skeleton:sstatic1,09_director_idle.skeleton:sstatic2,"
       "09_director_idle.skeleton:sstatic3,09_director_sv.skeleton:sv_static,09_director_sv.skeleton:sv_walk:250:4,"
       "09_director_sv.skeleton:sv_zadul,09_director_sv.skeleton:sv_zadul_rot/1,"
       "09_director_sv.skeleton:sv_static_rot/1,09_director_dlg.skeleton:sv_dlg,09_director_dlg.skeleton:rots/1"},
      zone("01_02_az_admin", "01_02_az_admin.sc", 2, box(0, -250, 40, 0.4f, 0.4f, 0.4f)),
      zone("01_02_az_director", "01_02_az_director.sc", 2, box(200, -250, 40, 0.4f, 0.4f, 0.4f)),
      zone("01_06_az_director", "01_06_az_director.sc", 6, zoneAt(roomX(6) - 230)),
      zone("01_12_az_admin", "01_12_az_admin.sc", 12, zoneAt(roomX(12) - 230)),
  };
  part.files = [](const std::string& folder) {
    // A file of its own for each person: an object that links a file must have the file's
    // first animation.
    writePropSkeleton(folder, "05_admin_idle.skeleton", {"static1", "static2", "walk"});
    writePropSkeleton(folder, "09_director_idle.skeleton", {"sstatic", "sstatic1", "sstatic2", "sstatic3"});
    // The director's talk in room 02: the body and, on the second layer, his own mouth
    // (the common lip animation comes with the dialog player).
    writeBoneRig(folder, "09_director_dlg", {"09_director_Bip01", "09_director_Bip01_L_Hand", "09_director_rot_01"},
                 {{"sv_dlg", 2.0f}, {"rots", 0.5f}}, false);
  };
  return part;
}

}  // namespace loc1
}  // namespace kit
