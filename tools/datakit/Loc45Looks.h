// The looks that the zones of locations 4 and 5 switch: materials of one flat-coloured
// picture that a script gives another picture or another alpha.
#pragma once

#include <string>

#include "Kit.h"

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

// The dark and the lit look of the rooms.
constexpr Rgba kDark{30, 30, 90, 255};
constexpr Rgba kLit{240, 200, 60, 255};

}  // namespace loc45
}  // namespace kit
