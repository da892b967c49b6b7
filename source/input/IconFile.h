// Windows cursor (.cur) and icon (.ico) files: a directory of images, each a
// device-independent bitmap with its colour rows and an AND mask.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct IconImage {
  int width = 0;
  int height = 0;
  int hotX = 0;  // cursor files only; 0 for icons
  int hotY = 0;
  // width * height pixels, top row first, 0xAARRGGBB with straight (not premultiplied) alpha.
  std::vector<std::uint32_t> argb;
};

// Decodes every image of a cursor or icon file. Bitmaps of 1, 4, 8, 24 and 32 bits per
// pixel are read; images stored as PNG are skipped. Returns false with a reason when the
// file is not a cursor or icon file, is damaged, or holds no image that could be read.
bool decodeIconFile(const std::vector<unsigned char>& bytes, std::vector<IconImage>& images, std::string* error);

// The image closest to `size` x `size` (the larger one on a tie), or null when there is none.
const IconImage* pickIconImage(const std::vector<IconImage>& images, int size);
