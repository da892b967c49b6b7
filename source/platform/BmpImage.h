// A reader for uncompressed BMP pictures (1, 4, 8, 16, 24 and 32 bits per pixel,
// plain or with bit-field masks, bottom-up or top-down).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // 0x00RRGGBB, the top row first

  std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// Decodes a BMP file held in memory. On failure returns false and says why in
// `error`; `out` is then left empty.
bool decodeBmp(const unsigned char* data, std::size_t size, RgbImage& out, std::string& error);

// Reads and decodes a BMP file.
bool readBmp(const std::string& path, RgbImage& out, std::string& error);

}  // namespace platform
