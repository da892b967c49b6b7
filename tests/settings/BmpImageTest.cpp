// The BMP reader over pictures written here in each uncompressed layout, and over
// damaged files.
#include "platform/BmpImage.h"
#include "platform/LittleEndian.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// The test picture: 5 x 3 pixels, every pixel a different colour made of 0 and 255
// components or grey steps that every layout holds exactly.
const std::uint32_t kPicture[3][5] = {
    {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0x000000},
    {0xFFFF00, 0x00FFFF, 0xFF00FF, 0x000000, 0xFFFFFF},
    {0x0000FF, 0xFF0000, 0xFFFFFF, 0x00FF00, 0xFF00FF},
};
// The order is the palette order. encode writes these entries into the file and colourIndex gives
// the position of a colour in them, so both must use the same list. Eight entries also fit the
// 4-bit layout.
const std::vector<std::uint32_t> kColours = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF,
                                             0xFFFF00, 0x00FFFF, 0xFF00FF, 0xFFFFFF};

// A colour that is not listed becomes index 0, black. The test picture uses listed colours only,
// so a new colour in it has to be added to the list as well.
int colourIndex(std::uint32_t rgb) {
  for (size_t i = 0; i < kColours.size(); ++i)
    if (kColours[i] == rgb) return static_cast<int>(i);
  return 0;
}

// Scales each 8-bit component to the width of its mask and moves it into place. Green 255 with
// mask 0x07E0 has shift 5 and maximum 63, giving 63 << 5 = 0x07E0. Each mask needs at least one
// bit set, or the search for its lowest bit finds no end.
std::uint32_t pack(std::uint32_t rgb, std::uint32_t rMask, std::uint32_t gMask, std::uint32_t bMask) {
  auto ch = [](std::uint32_t v8, std::uint32_t mask) {
    int shift = 0;
    while (!((mask >> shift) & 1u)) ++shift;
    return ((v8 * (mask >> shift)) / 255u) << shift;
  };
  return ch((rgb >> 16) & 0xFF, rMask) | ch((rgb >> 8) & 0xFF, gMask) | ch(rgb & 0xFF, bMask);
}

// The palette of a picture with `bpp` bits per pixel: black and white for one bit.
std::vector<std::uint32_t> paletteFor(int bpp) {
  return bpp == 1 ? std::vector<std::uint32_t>{0x000000, 0xFFFFFF} : kColours;
}

// masks count only with compression 3. topDown must stay false for the 12-byte header, because the
// direction is stored as the sign of the height and that header's 16-bit height has none.
struct Layout {
  const char* name;
  std::uint32_t headerSize;  // 12, 40 or 124
  int bpp;
  std::uint32_t compression;  // 0 plain, 3 bit fields
  std::uint32_t masks[3];
  bool topDown;
};

// Writes the test picture in the given layout.
Bytes encode(const Layout& l) {
  const int w = 5, h = 3;
  Bytes info;
  appendLe32(info, l.headerSize);
  if (l.headerSize == 12) {
    appendLe16(info, w);
    appendLe16(info, h);
    appendLe16(info, 1);
    appendLe16(info, static_cast<std::uint32_t>(l.bpp));
  } else {
    appendLe32(info, w);
    // A negative height marks a picture whose first stored row is the top one, so -3 is written
    // for it.
    appendLe32(info, static_cast<std::uint32_t>(l.topDown ? -h : h));
    appendLe16(info, 1);
    appendLe16(info, static_cast<std::uint32_t>(l.bpp));
    appendLe32(info, l.compression);
    appendLe32(info, 0);
    appendLe32(info, 2835);
    appendLe32(info, 2835);
    appendLe32(info, l.bpp <= 8 ? static_cast<std::uint32_t>(paletteFor(l.bpp).size()) : 0);
    appendLe32(info, 0);
    while (info.size() < l.headerSize) info.push_back(0);
  }
  Bytes extra;
  if (l.compression == 3) {
    // Longer headers hold the three masks inside themselves, from byte 40 on. After a 40-byte
    // header they follow as separate data, in front of the pixels, and count towards the pixel
    // offset.
    if (l.headerSize >= 52) {
      for (int i = 0; i < 3; ++i)
        for (int k = 0; k < 4; ++k) info[static_cast<size_t>(40 + i * 4 + k)] = (l.masks[i] >> (8 * k)) & 0xFF;
    } else {
      for (std::uint32_t m : l.masks) appendLe32(extra, m);
    }
  }
  if (l.bpp <= 8) {
    std::vector<std::uint32_t> palette = paletteFor(l.bpp);
    // A core header has no colour count: its palette is always full.
    if (l.headerSize == 12) palette.resize(1u << l.bpp, 0);
    // Entries are stored blue, green, red. A fourth, unused byte follows except with the 12-byte
    // header, whose entries are three bytes long.
    for (std::uint32_t c : palette) {
      extra.push_back(c & 0xFF);
      extra.push_back((c >> 8) & 0xFF);
      extra.push_back((c >> 16) & 0xFF);
      if (l.headerSize != 12) extra.push_back(0);
    }
  }
  // Rows are filled up to a multiple of four bytes. Five pixels of 24 bits take 15 bytes and are
  // stored in 16, so the decoder has to skip padding.
  const size_t stride = ((w * l.bpp + 31) / 32) * 4;
  Bytes pixels;
  for (int row = 0; row < h; ++row) {
    // Without topDown the rows are stored from the bottom up: the first one written is y = 2.
    const int y = l.topDown ? row : h - 1 - row;
    Bytes line(stride, 0);
    for (int x = 0; x < w; ++x) {
      const std::uint32_t rgb = kPicture[y][x];
      switch (l.bpp) {
        case 1:
        case 4:
        case 8: {
          const int bit = x * l.bpp;
          const int index = l.bpp == 1 ? (rgb == 0xFFFFFF ? 1 : 0) : colourIndex(rgb);
          // The leftmost pixel takes the highest bits of a byte. With 4 bits, x = 0 is shifted by
          // 4 and x = 1 by 0; with 8 bits the shift is always 0.
          line[static_cast<size_t>(bit / 8)] |= static_cast<unsigned char>(index << (8 - l.bpp - bit % 8));
          break;
        }
        case 16: {
          const std::uint32_t v = l.compression == 3 ? pack(rgb, l.masks[0], l.masks[1], l.masks[2])
                                                     : pack(rgb, 0x7C00, 0x03E0, 0x001F);
          line[static_cast<size_t>(x * 2)] = v & 0xFF;
          line[static_cast<size_t>(x * 2 + 1)] = (v >> 8) & 0xFF;
          break;
        }
        case 24:
          line[static_cast<size_t>(x * 3)] = rgb & 0xFF;
          line[static_cast<size_t>(x * 3 + 1)] = (rgb >> 8) & 0xFF;
          line[static_cast<size_t>(x * 3 + 2)] = (rgb >> 16) & 0xFF;
          break;
        default: {
          const std::uint32_t v = l.compression == 3 ? pack(rgb, l.masks[0], l.masks[1], l.masks[2]) : rgb;
          for (int k = 0; k < 4; ++k) line[static_cast<size_t>(x * 4 + k)] = (v >> (8 * k)) & 0xFF;
          break;
        }
      }
    }
    pixels.insert(pixels.end(), line.begin(), line.end());
  }
  Bytes file = {'B', 'M'};
  // 14 is the size of the file header in front of info. A plain 24-bit file has its pixels at 14 +
  // 40 = 54 and is 54 + 3 * 16 = 102 bytes long.
  const std::uint32_t offset = static_cast<std::uint32_t>(14 + info.size() + extra.size());
  appendLe32(file, offset + static_cast<std::uint32_t>(pixels.size()));
  appendLe32(file, 0);
  appendLe32(file, offset);
  file.insert(file.end(), info.begin(), info.end());
  file.insert(file.end(), extra.begin(), extra.end());
  file.insert(file.end(), pixels.begin(), pixels.end());
  return file;
}

// encode and the decoder must agree on every pixel, whatever the row order, header or colour
// storage. A wrong row direction or swapped red and blue shows at once, because the picture is not
// symmetrical.
TEST(BmpImage, DecodesEveryUncompressedLayout) {
  const Layout layouts[] = {
      {"24-bit", 40, 24, 0, {}, false},
      {"24-bit top-down", 40, 24, 0, {}, true},
      {"24-bit core header", 12, 24, 0, {}, false},
      {"32-bit", 40, 32, 0, {}, false},
      {"32-bit bit fields, red low", 40, 32, 3, {0x000000FF, 0x0000FF00, 0x00FF0000}, false},
      {"32-bit bit fields in a V5 header", 124, 32, 3, {0xFF000000, 0x00FF0000, 0x0000FF00}, true},
      {"16-bit 5-5-5", 40, 16, 0, {}, false},
      {"16-bit 5-6-5", 40, 16, 3, {0xF800, 0x07E0, 0x001F}, false},
      {"8-bit palette", 40, 8, 0, {}, false},
      {"4-bit palette", 40, 4, 0, {}, true},
      {"8-bit core palette", 12, 8, 0, {}, false},
  };
  for (const Layout& l : layouts) {
    const Bytes file = encode(l);
    platform::RgbImage img;
    std::string error;
    ASSERT_TRUE(platform::decodeBmp(file.data(), file.size(), img, error)) << l.name << ": " << error;
    ASSERT_EQ(img.width, 5) << l.name;
    ASSERT_EQ(img.height, 3) << l.name;
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 5; ++x)
        EXPECT_EQ(img.at(x, y), kPicture[y][x]) << l.name << " at " << x << "," << y;
  }
}

// Kept apart from the other layouts because one bit cannot hold the colours: encode stores white
// as 1 and everything else as 0, so only white survives and the rest comes back black.
TEST(BmpImage, OneBitPicturePacksEightPixelsAByte) {
  const Layout l{"1-bit", 40, 1, 0, {}, false};
  Bytes file = encode(l);
  platform::RgbImage img;
  std::string error;
  ASSERT_TRUE(platform::decodeBmp(file.data(), file.size(), img, error)) << error;
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x)
      EXPECT_EQ(img.at(x, y), kPicture[y][x] == 0xFFFFFF ? 0xFFFFFFu : 0u) << x << "," << y;
}

// Each case spoils one thing in a good 102-byte file. Header fields are found at 14 plus their
// place in the info header: size at 14, width at 18, height at 22, bits per pixel at 28,
// compression at 30.
TEST(BmpImage, RefusesDamagedAndUnsupportedFiles) {
  const Bytes good = encode({"24-bit", 40, 24, 0, {}, false});
  struct Case {
    const char* name;
    // The huge sizes are chosen to wrap in 32 bits: width 0x40000000 times 24 bits and height
    // 0x10000000 times 16 bytes both leave 0 there, which would look like a tiny picture. The byte
    // cut from the pixels is only padding, yet the file is still refused.
    std::function<void(Bytes&)> damage;
  } cases[] = {
      {"not a BMP", [](Bytes& b) { b[0] = 'P'; }},
      {"cut in the header", [](Bytes& b) { b.resize(30); }},
      {"cut in the pixels", [](Bytes& b) { b.pop_back(); }},
      {"pixel offset past the end", [](Bytes& b) { b[10] = 0xFF, b[11] = 0xFF; }},
      {"pixel offset inside the header", [](Bytes& b) { b[10] = 20, b[11] = 0; }},
      {"run-length compressed", [](Bytes& b) { b[30] = 1; }},
      {"zero width", [](Bytes& b) { b[18] = b[19] = b[20] = b[21] = 0; }},
      {"huge width", [](Bytes& b) { b[18] = 0, b[19] = 0, b[20] = 0, b[21] = 0x40; }},
      {"huge height", [](Bytes& b) { b[22] = 0, b[23] = 0, b[24] = 0, b[25] = 0x10; }},
      {"seven bits per pixel", [](Bytes& b) { b[28] = 7; }},
      {"unknown header size", [](Bytes& b) { b[14] = 20; }},
  };
  for (const Case& c : cases) {
    // A fresh copy for each case, so that the damages do not add up.
    Bytes file = good;
    c.damage(file);
    platform::RgbImage img;
    std::string error;
    EXPECT_FALSE(platform::decodeBmp(file.data(), file.size(), img, error)) << c.name;
    // A refusal must also give a reason and leave no pixels behind for a caller to use by mistake.
    EXPECT_FALSE(error.empty()) << c.name;
    EXPECT_TRUE(img.pixels.empty()) << c.name;
  }
}

TEST(BmpImage, PaletteCutShortIsRefused) {
  Bytes file = encode({"8-bit palette", 40, 8, 0, {}, false});
  // The colour count is at 14 + 32 = 46, and the bytes 0, 1 read as 256. That palette alone would
  // need 1024 bytes, while the whole file has 14 + 40 + 32 + 24 = 110.
  file[46] = 0, file[47] = 1;  // 256 colours announced, eight present
  platform::RgbImage img;
  std::string error;
  // The eight entries and the pixels together are shorter than 256 entries.
  EXPECT_FALSE(platform::decodeBmp(file.data(), file.size(), img, error));
}

}  // namespace
