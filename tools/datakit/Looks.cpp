// How the project's own game looks: the menus' panels, slider, knob and check marks, the
// menus' hover glow, and for location 1 a label picture and a colour for every clickable
// box, a tiled floor for every room and hidden walk planes. Only pictures and materials:
// no object moves or changes its size.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "Kit.h"

namespace kit {
namespace {

// A 5 x 7 pixel font for the labels: each glyph is seven rows of five bits, the top row first.
struct Glyph {
  char c;
  uint8_t rows[7];
};
const Glyph kGlyphs[] = {
    {'0', {14, 17, 19, 21, 25, 17, 14}}, {'1', {4, 12, 4, 4, 4, 4, 14}},      {'2', {14, 17, 1, 2, 4, 8, 31}},
    {'3', {30, 1, 1, 14, 1, 1, 30}},     {'4', {2, 6, 10, 18, 31, 2, 2}},     {'5', {31, 16, 30, 1, 1, 17, 14}},
    {'6', {6, 8, 16, 30, 17, 17, 14}},   {'7', {31, 1, 2, 4, 8, 8, 8}},       {'8', {14, 17, 17, 14, 17, 17, 14}},
    {'9', {14, 17, 17, 15, 1, 2, 12}},   {'A', {14, 17, 17, 31, 17, 17, 17}}, {'B', {30, 17, 17, 30, 17, 17, 30}},
    {'C', {14, 17, 16, 16, 16, 17, 14}}, {'D', {28, 18, 17, 17, 17, 18, 28}}, {'E', {31, 16, 16, 30, 16, 16, 31}},
    {'F', {31, 16, 16, 30, 16, 16, 16}}, {'G', {14, 17, 16, 23, 17, 17, 15}}, {'H', {17, 17, 17, 31, 17, 17, 17}},
    {'I', {14, 4, 4, 4, 4, 4, 14}},      {'J', {7, 2, 2, 2, 2, 18, 12}},      {'K', {17, 18, 20, 24, 20, 18, 17}},
    {'L', {16, 16, 16, 16, 16, 16, 31}}, {'M', {17, 27, 21, 21, 17, 17, 17}}, {'N', {17, 17, 25, 21, 19, 17, 17}},
    {'O', {14, 17, 17, 17, 17, 17, 14}}, {'P', {30, 17, 17, 30, 16, 16, 16}}, {'Q', {14, 17, 17, 17, 21, 18, 13}},
    {'R', {30, 17, 17, 30, 20, 18, 17}}, {'S', {15, 16, 16, 14, 1, 1, 30}},   {'T', {31, 4, 4, 4, 4, 4, 4}},
    {'U', {17, 17, 17, 17, 17, 17, 14}}, {'V', {17, 17, 17, 17, 17, 10, 4}},  {'W', {17, 17, 17, 21, 21, 21, 10}},
    {'X', {17, 17, 10, 4, 10, 17, 17}},  {'Y', {17, 17, 10, 4, 4, 4, 4}},     {'Z', {31, 1, 2, 4, 8, 16, 31}},
};

const uint8_t* glyphOf(char c) {
  if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  for (const Glyph& g : kGlyphs)
    if (g.c == c) return g.rows;
  return nullptr;
}

// Whether pixel (x, y) of a w x h picture is ink of `text` (at most two lines split at the
// first space past the middle), drawn centred at `scale` pixels a font pixel.
bool textInk(const std::string& text, int x, int y, int w, int h, int scale) {
  std::string lines[2] = {text, ""};
  if (text.size() * 6 * scale > static_cast<size_t>(w)) {
    size_t cut = text.find(' ', text.size() / 2);
    if (cut == std::string::npos) cut = text.rfind(' ');
    if (cut != std::string::npos) {
      lines[0] = text.substr(0, cut);
      lines[1] = text.substr(cut + 1);
    }
  }
  const int count = lines[1].empty() ? 1 : 2;
  const int lineH = 9 * scale;
  const int top = (h - count * lineH) / 2;
  const int line = (y - top) / lineH;
  if (y < top || line >= count) return false;
  const std::string& t = lines[line];
  const int width = static_cast<int>(t.size()) * 6 * scale - scale;
  const int left = (w - width) / 2;
  if (x < left || x >= left + width) return false;
  const int col = (x - left) / scale, row = (y - top - line * lineH) / scale;
  const int index = col / 6, bit = col % 6;
  if (bit == 5 || row > 6 || index >= static_cast<int>(t.size())) return false;
  const uint8_t* g = glyphOf(t[static_cast<size_t>(index)]);
  return g && (g[row] >> (4 - bit)) & 1;
}

// A colour of its own for the n-th of many: hues spread by the golden angle.
Rgba hueColour(int n, float saturation, float value) {
  const float h = std::fmod(static_cast<float>(n) * 137.508f, 360.0f) / 60.0f;
  const float c = value * saturation, x = c * (1 - std::fabs(std::fmod(h, 2.0f) - 1)), m = value - c;
  float r = 0, g = 0, b = 0;
  if (h < 1)
    r = c, g = x;
  else if (h < 2)
    r = x, g = c;
  else if (h < 3)
    g = c, b = x;
  else if (h < 4)
    g = x, b = c;
  else if (h < 5)
    r = x, b = c;
  else
    r = c, b = x;
  auto byte = [](float v) { return static_cast<uint8_t>(std::lround(v * 255)); };
  return {byte(r + m), byte(g + m), byte(b + m), 255};
}

// The readable part of an object's name: "01_03_az_ticketroom_05" is "ticketroom 05".
std::string labelOf(const std::string& object) {
  std::string s = object;
  for (const char* cut : {"_az_", "_exit_", "_to"}) {
    const size_t at = s.find(cut);
    if (at != std::string::npos && std::strcmp(cut, "_az_") == 0) {
      s = s.substr(at + 4);
      break;
    }
    if (at != std::string::npos && std::strcmp(cut, "_exit_") == 0) {
      s = "exit " + s.substr(at + 6);
      break;
    }
  }
  // "LL_RR_": the location and room.
  if (s.size() > 6 && s[0] == '0' && s[2] == '_' && s[5] == '_') s = s.substr(6);
  for (char& c : s)
    if (c == '_') c = ' ';
  if (s.size() > 16) s.resize(16);
  return s;
}

std::string unlitMaterial(const std::string& name, const std::string& texture, const std::string& extra = "") {
  return "material " + name + "\n{\n    technique\n    {\n        pass\n        {\n            lighting off\n" + extra +
         "            texture_unit\n            {\n                texture " + texture +
         "\n            }\n        }\n    }\n}\n\n";
}

}  // namespace

void writeFrontEndTextures(const std::string& textures) {
  // The menus' panel: deep blue, a gold rim.
  saveImage(textures + "/00_fe_border.png", 64, 64, true, [](int x, int y) {
    const int edge = std::min(std::min(x, 63 - x), std::min(y, 63 - y));
    if (edge < 2) return Rgba{214, 176, 92, 255};
    if (edge < 3) return Rgba{90, 70, 40, 240};
    const uint8_t shade = static_cast<uint8_t>(34 + y / 4);
    return Rgba{static_cast<uint8_t>(shade - 10), static_cast<uint8_t>(shade - 4), static_cast<uint8_t>(shade + 30),
                236};
  });
  // The slider's groove and its knob.
  saveImage(textures + "/00_fe_bar.png", 64, 16, true, [](int x, int y) {
    if (y < 5 || y > 10) return Rgba{0, 0, 0, 0};
    const bool rim = y == 5 || y == 10 || x == 0 || x == 63;
    return rim ? Rgba{214, 176, 92, 255} : Rgba{70, 78, 110, 255};
  });
  saveImage(textures + "/00_fe_knob.png", 16, 16, true, [](int x, int y) {
    const float d = std::hypot(x - 7.5f, y - 7.5f);
    if (d > 7.5f) return Rgba{0, 0, 0, 0};
    if (d > 6.0f) return Rgba{120, 80, 30, 255};
    return Rgba{240, 200, 100, 255};
  });
  // The check box, empty and ticked.
  auto box = [](int x, int y, bool ticked) {
    const int edge = std::min(std::min(x, 15 - x), std::min(y, 15 - y));
    if (edge < 2) return Rgba{214, 176, 92, 255};
    const bool tick = ticked && ((x >= 3 && x <= 7 && std::abs(y - (x + 5)) <= 1) ||
                                 (x >= 7 && x <= 13 && std::abs(y - (19 - x)) <= 1));
    return tick ? Rgba{120, 230, 120, 255} : Rgba{30, 34, 60, 220};
  };
  saveImage(textures + "/00_fe_box.png", 16, 16, true, [box](int x, int y) { return box(x, y, false); });
  saveImage(textures + "/00_fe_tick.png", 16, 16, true, [box](int x, int y) { return box(x, y, true); });
  // The hover glow, added over the item: soft at its ends, so the caption shows through.
  saveImage(textures + "/00_fe_glow.png", 64, 16, false, [](int x, int y) {
    const float fx = 1 - std::fabs(x - 31.5f) / 32, fy = 1 - std::fabs(y - 7.5f) / 8;
    const float v = std::min(1.0f, 2.2f * fx) * std::min(1.0f, 2.5f * fy);
    return Rgba{static_cast<uint8_t>(70 * v), static_cast<uint8_t>(55 * v), static_cast<uint8_t>(20 * v), 255};
  });
  // The tutorial's arrows. The pop-up stands above and to the right of the point it shows,
  // its arrow square hanging from its lower left corner with the point a sixth of the way
  // in and three quarters of the way down: the arrow comes down from the upper right to its
  // tip there. The mirrored ones serve a pop-up left of the point (H) and below it (V).
  const struct {
    const char* file;
    bool h, v;
  } arrows[] = {{"00_fe_arrow.png", false, false},
                {"00_fe_arrow_h.png", true, false},
                {"00_fe_arrow_v.png", false, true},
                {"00_fe_arrow_hv.png", true, true}};
  for (const auto& a : arrows) {
    saveImage(textures + "/" + a.file, 64, 64, true, [a](int px, int py) {
      const float x = a.h ? 63.f - px : static_cast<float>(px), y = a.v ? 63.f - py : static_cast<float>(py);
      const float tipX = 10, tipY = 48, tailX = 54, tailY = 6;
      const float dx = tipX - tailX, dy = tipY - tailY, len = std::sqrt(dx * dx + dy * dy);
      const float ux = dx / len, uy = dy / len;
      // Along the arrow from its tip backwards, and across it.
      const float back = (tipX - x) * ux + (tipY - y) * uy, across = std::abs(-(x - tipX) * uy + (y - tipY) * ux);
      const float headLength = 22, headHalf = 13, shaftHalf = 4.5f;
      auto inside = [&](float grow) {
        const bool head = back >= -grow && back <= headLength + grow && across <= headHalf * back / headLength + grow;
        const bool shaft = back > headLength - 2 && back <= len + grow && across <= shaftHalf + grow;
        return head || shaft;
      };
      if (inside(0)) return Rgba{240, 200, 90, 255};
      if (inside(2)) return Rgba{70, 45, 15, 255};
      return Rgba{0, 0, 0, 0};
    });
  }
}

void writeTitleCard(const std::string& path) {
  saveImage(path, 256, 128, true, [](int x, int y) {
    const int edge = std::min(std::min(x, 255 - x), std::min(y, 127 - y));
    if (edge < 4) return Rgba{214, 176, 92, 255};
    if (edge < 6) return Rgba{90, 70, 40, 255};
    const bool ink =
        y < 64 ? textInk("A TALE OF", x - 4, y - 14, 248, 50, 4) : textInk("HIDDEN THINGS", x - 4, y - 64, 248, 50, 3);
    if (ink) return Rgba{240, 205, 110, 255};
    const uint8_t shade = static_cast<uint8_t>(24 + y / 8);
    return Rgba{shade, static_cast<uint8_t>(shade + 4), static_cast<uint8_t>(shade + 30), 245};
  });
}

std::string frontEndPanelMaterial(const std::string& name, const std::string& texture) {
  return unlitMaterial(
      name, texture, "            scene_blend alpha_blend\n            depth_check off\n            depth_write off\n");
}

std::string frontEndTwoPassMaterial(const std::string& name, const std::string& first, const std::string& second) {
  std::string s = frontEndPanelMaterial(name, first);
  const std::string pass = frontEndPanelMaterial("x", second);
  const size_t from = pass.find("        pass"), to = pass.rfind("    }\n}");
  s.insert(s.rfind("    }\n}"), pass.substr(from, to - from));
  return s;
}

std::string frontEndGlowMaterial(const std::string& name) {
  return unlitMaterial(name, "00_fe_glow.png",
                       "            scene_blend add\n            depth_check off\n            depth_write off\n");
}

std::string locationLook(int location, const std::string& object, int n, const std::string& folder) {
  char prefix[8];
  std::snprintf(prefix, sizeof prefix, "%02d", location);
  const std::string texture = std::string(prefix) + "_look_" + object + ".png";
  const Rgba base = hueColour(n, 0.55f, 0.85f);
  const std::string label = labelOf(object);
  saveImage(folder + "/" + texture, 64, 64, false, [&](int x, int y) {
    const int edge = std::min(std::min(x, 63 - x), std::min(y, 63 - y));
    if (edge < 3)
      return Rgba{static_cast<uint8_t>(base.r / 2), static_cast<uint8_t>(base.g / 2), static_cast<uint8_t>(base.b / 2),
                  255};
    if (textInk(label, x, y, 64, 64, 1)) return Rgba{20, 20, 30, 255};
    return base;
  });
  // A label is drawn on its box at about its own size: it asks for no mip levels, which the
  // GL render system would otherwise generate at each load for every one of a location's
  // hundreds of labels.
  return unlitMaterial(std::string(prefix) + "_look_" + object, texture + " 2d 0");
}

std::string locationFloor(int location, int room, const std::string& folder) {
  char name[32];
  std::snprintf(name, sizeof name, "%02d_floor_%02d", location, room);
  const Rgba tint = hueColour(room + 40 + 7 * (location - 1), 0.35f, 0.55f);
  saveImage(folder + "/" + name + ".png", 64, 64, false, [tint](int x, int y) {
    const bool joint = x % 32 == 0 || y % 32 == 0;
    const bool dark = ((x / 32) + (y / 32)) % 2 == 0;
    const float f = joint ? 0.45f : dark ? 0.8f : 1.0f;
    return Rgba{static_cast<uint8_t>(tint.r * f), static_cast<uint8_t>(tint.g * f), static_cast<uint8_t>(tint.b * f),
                255};
  });
  return unlitMaterial(name, std::string(name) + ".png");
}

std::string hiddenWalkMaterial() {
  return "material 01_walk_hidden\n{\n    technique\n    {\n        pass\n        {\n            lighting off\n"
         "            scene_blend zero one\n            depth_write off\n        }\n    }\n}\n\n";
}

}  // namespace kit
