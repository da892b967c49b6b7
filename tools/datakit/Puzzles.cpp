// The ropes board of room 17 and the faces puzzle of room 18: their materials in the kit.
// The boards themselves are location 1's (loc1/World2.cpp).
#include <string>

#include "Kit.h"

namespace kit {

// The colour goes into the script as given, so it must be red, green and blue separated by spaces;
// modulate multiplies the texture by it. The closing blank line lets the results be joined into
// one file.
std::string tintedMaterial(const std::string& name, const std::string& colour) {
  return "material " + name +
         "\n{\n    technique\n    {\n        pass\n        {\n            lighting off\n"
         "            texture_unit\n            {\n                texture 00_white.png\n"
         "                colour_op_ex modulate src_texture src_manual " +
         colour + "\n            }\n        }\n    }\n}\n\n";
}

void writePuzzles(const std::string& data) {
  std::string m = "// The ropes board and the faces puzzle.\n\n";
  for (int n = 1; n <= 11; ++n) m += tintedMaterial("01_17_rope_" + twoDigits(n), "0.8 0.6 0.3");
  for (int n = 1; n <= 20; ++n) m += tintedMaterial("01_17_light1_" + twoDigits(n), "1 1 0.6");
  m += tintedMaterial("01_17_rope_seg", "0.4 0.4 0.4");
  m += tintedMaterial("01_17_rope1_02", "0.9 0.2 0.2");
  m += tintedMaterial("01_17_rope2_02", "0.2 0.9 0.2");
  m += tintedMaterial("01_17_rope3_02", "0.2 0.2 0.9");
  // Red grows with the number while green and blue stay, so each reel differs in tint: 0 gives no
  // red, 5 gives 0.4 and 10 gives 0.8.
  for (int n = 0; n <= 10; ++n)
    m += tintedMaterial("01_17_reel_" + twoDigits(n), std::to_string(0.08f * n) + " 0.5 0.5");
  // Red runs from 0.15 to 0.9, below the full 1; these numbers are written without padding, unlike
  // the reels'.
  for (int n = 1; n <= 6; ++n)
    m += tintedMaterial("01_18_face" + std::to_string(n), std::to_string(0.15f * n) + " 0.4 0.7");
  for (int n = 1; n <= 12; ++n) m += tintedMaterial("01_18_btn_s" + std::to_string(n), "1 0.9 0.5");
  m += tintedMaterial("01_18_orlok_m", "0.7 0.7 0.7");
  writeText(data + "/materials/01_puzzles.material", m);
}

}  // namespace kit
