// What the fixture parts of locations 4 and 5 share: their rows' shapes (zones, things,
// walk meshes, persons) and the looks that their scripts switch: materials of one
// flat-coloured picture that a script gives another picture or another alpha.
#pragma once

#include <string>

#include "Kit.h"
#include "LocRows.h"

namespace kit {
namespace loc45 {

// A material of one texture unit on `texture`, unlit, blended by its alpha.
inline std::string pictureMaterial(const std::string& name, const std::string& texture) {
  return "material " + name +
         "\n{\n    technique\n    {\n        pass\n        {\n            lighting off\n"
         "            scene_blend alpha_blend\n            depth_write off\n"
         "            texture_unit\n            {\n                texture " +
         texture + "\n            }\n        }\n    }\n}\n\n";
}

// A picture of one colour.
inline void flatPicture(const std::string& path, Rgba colour) {
  saveImage(path, 8, 8, false, [colour](int, int) { return colour; });
}

// The persons of locations 4 and 5 all wear the prop's mesh: their idles and walk come from
// one file, so that the mesh's skeleton links a single one.
constexpr const char* kPersonsSkeleton = "45_persons.skeleton";
inline void writePersonsSkeleton(const std::string& folder) {
  writePropSkeleton(folder, kPersonsSkeleton, {"staticw", "sstatic", "walk"});
}
constexpr const char* kPersonAnimations =
    "45_persons.skeleton:staticw,45_persons.skeleton:sstatic,45_persons.skeleton:walk:250:4";

// A clickable zone of a room, x from the room's middle.
inline loc::Row zone(const char* name, int room, float x, const char* script, const char* params = "") {
  return {name, loc::In::Dyn, room, "", "00_box.mesh", nullptr, script, params, loc::zoneAt(loc::roomX(room) + x)};
}

// A plain object of a room, x from the room's middle, in a material of its own when named.
inline loc::Row thing(const char* name, int room, float x, const char* material = nullptr) {
  return {name,
          loc::In::Dyn,
          room,
          "",
          "00_box.mesh",
          material,
          nullptr,
          "",
          loc::box(loc::roomX(room) + x, 200, 40, 0.2f, 0.2f, 0.2f)};
}

// A walk mesh of 5000 x 5000 units around the location's middle: every walk and talk point
// of the location is on it.
inline loc::Row wideWalk(const char* name, int room) {
  return {name, loc::In::Static, room, "", "00_wp_flat.mesh", nullptr, nullptr, "", loc::box(0, 0, 0, 5, 5, 1)};
}

// A person: an animatable object on the prop's mesh, with the persons' idles and walk.
inline loc::Row person(const char* name) {
  return {name,    loc::In::Cast, 0,  "T_ANIM_OBJ",       "00_chest.mesh",
          nullptr, nullptr,       "", loc::at(0, 600, 0), kPersonAnimations};
}

// The hero's dialog double.
inline loc::Row heroDouble() {
  return {"01_guy1", loc::In::Cast, 0,  "T_ANIM_OBJ",          "01_guy1.mesh",
          nullptr,   nullptr,       "", loc::at(-400, 300, 0), "01_guy1_kol.skeleton:kol"};
}

// The dark and the lit look of the rooms.
constexpr Rgba kDark{30, 30, 90, 255};
constexpr Rgba kLit{240, 200, 60, 255};

}  // namespace loc45
}  // namespace kit
