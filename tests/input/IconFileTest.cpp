// Cursor and icon files decoded from bytes on disk and in memory.
#include "TestSupport.h"
#include "input/IconFile.h"
#include "platform/LittleEndian.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using Bytes = std::vector<unsigned char>;

// One image of a cursor file: pixels are palette indices (bpp <= 8) or 0xAARRGGBB,
// top row first; mask bits 1 = transparent.
struct Pic {
  // bitmap() reads pixels and a non-empty mask at y * w + x, so each needs w * h entries.
  int w, h, bpp;
  std::vector<unsigned> pixels;
  std::vector<int> mask;  // empty: no transparent pixel
  std::vector<unsigned> palette;
  int hotX = 0, hotY = 0;
};

// Builds one image as it lies in the file: a 40-byte header, the palette, the colour rows and then
// a mask of one bit per pixel. Both row blocks run from the bottom row up, so the top-first pixels
// of Pic are walked backwards.
Bytes bitmap(const Pic& p) {
  Bytes b;
  appendLe32(b, 40);
  appendLe32(b, p.w);
  // The stored height counts the colour rows and the mask rows together: an image 2 pixels high
  // stores 4.
  appendLe32(b, p.h * 2);
  appendLe16(b, 1);
  appendLe16(b, p.bpp);
  appendLe32(b, 0);
  appendLe32(b, 0);
  appendLe32(b, 0);
  appendLe32(b, 0);
  appendLe32(b, static_cast<unsigned>(p.palette.size()));
  appendLe32(b, 0);
  // The fourth byte of a palette entry is written as 0, so the decoder has to supply the opaque
  // alpha the tests expect: 0xFFFF0000 is stored as 0x00FF0000.
  for (unsigned c : p.palette) appendLe32(b, c & 0xFFFFFF);
  // Rows are padded to a multiple of 4 bytes: 2 pixels of 24 bits are 48 bits, (48 + 31) / 32 = 2
  // words, so 8 bytes.
  const size_t row = ((p.w * p.bpp + 31) / 32) * 4;
  for (int y = p.h - 1; y >= 0; --y) {
    Bytes r(row, 0);
    for (int x = 0; x < p.w; ++x) {
      unsigned v = p.pixels[y * p.w + x];
      if (p.bpp == 32) {
        for (int i = 0; i < 4; ++i) r[x * 4 + i] = (v >> (8 * i)) & 0xFF;
      } else if (p.bpp == 24) {
        for (int i = 0; i < 3; ++i) r[x * 3 + i] = (v >> (8 * i)) & 0xFF;
      } else {
        const int per = 8 / p.bpp;
        // The leftmost pixel takes the highest bits of its byte: at 4 bits, x = 0 shifts by 4 and
        // x = 1 by 0. An index must fit in bpp bits, or it spills into its neighbour.
        r[x / per] |= v << (8 - p.bpp * (x % per + 1));
      }
    }
    b.insert(b.end(), r.begin(), r.end());
  }
  const size_t mrow = ((p.w + 31) / 32) * 4;
  for (int y = p.h - 1; y >= 0; --y) {
    Bytes r(mrow, 0);
    for (int x = 0; x < p.w; ++x)
      if (!p.mask.empty() && p.mask[y * p.w + x]) r[x / 8] |= 0x80 >> (x % 8);
    b.insert(b.end(), r.begin(), r.end());
  }
  return b;
}

// Lays out a 6-byte header, one 16-byte directory entry per image and then the image data in the
// same order. With one image the entry starts at byte 6 and the bitmap at byte 22.
Bytes cursorFile(const std::vector<Pic>& pics, unsigned type = 2) {
  Bytes b;
  appendLe16(b, 0);
  appendLe16(b, type);
  appendLe16(b, static_cast<unsigned>(pics.size()));
  std::vector<Bytes> data;
  // The bitmaps are built first because each directory entry needs its image's length, and the
  // offsets add up from those lengths.
  for (const auto& p : pics) data.push_back(bitmap(p));
  unsigned offset = 6 + 16 * static_cast<unsigned>(pics.size());
  for (size_t i = 0; i < pics.size(); ++i) {
    // Width and height have one byte each in the entry; the bitmap header carries them again in
    // full.
    b.push_back(pics[i].w & 0xFF);
    b.push_back(pics[i].h & 0xFF);
    b.push_back(0);
    b.push_back(0);
    appendLe16(b, pics[i].hotX);
    appendLe16(b, pics[i].hotY);
    appendLe32(b, static_cast<unsigned>(data[i].size()));
    appendLe32(b, offset);
    offset += static_cast<unsigned>(data[i].size());
  }
  for (const auto& d : data) b.insert(b.end(), d.begin(), d.end());
  return b;
}

TEST(IconFile, DecodesEveryBitDepthTopRowFirstWithMaskAndHotSpot) {
  // 2 x 2 images: top row (A, B), bottom row (C, D); D transparent by its mask bit.
  const unsigned A = 0xFFFF0000, B = 0xFF00FF00, C = 0xFF0000FF, D = 0xFFFFFFFF;
  struct Case {
    Pic pic;
  } cases[] = {
      {{2, 2, 24, {A, B, C, D}, {0, 0, 0, 1}, {}, 1, 0}},
      {{2, 2, 8, {0, 1, 2, 3}, {0, 0, 0, 1}, {A, B, C, D}, 1, 0}},
      {{2, 2, 4, {0, 1, 2, 3}, {0, 0, 0, 1}, {A, B, C, D}, 1, 0}},
      {{2, 2, 1, {1, 0, 0, 1}, {0, 0, 0, 1}, {0xFF000000, 0xFFFFFFFF}, 1, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("bpp " + std::to_string(c.pic.bpp));
    std::vector<IconImage> images;
    std::string error;
    ASSERT_TRUE(decodeIconFile(cursorFile({c.pic}), images, &error)) << error;
    ASSERT_EQ(images.size(), 1u);
    const IconImage& img = images[0];
    EXPECT_EQ(img.width, 2);
    EXPECT_EQ(img.height, 2);
    EXPECT_EQ(img.hotX, 1);
    EXPECT_EQ(img.hotY, 0);
    std::vector<unsigned> want;
    // Up to 8 bits the pixels are palette indices, so the expected colour is looked up. At 1 bit,
    // the top row {1, 0} must give white, then black.
    for (unsigned v : c.pic.pixels) want.push_back(c.pic.bpp <= 8 ? c.pic.palette[v] : v);
    EXPECT_EQ(img.argb[0], want[0]);
    EXPECT_EQ(img.argb[1], want[1]);
    EXPECT_EQ(img.argb[2], want[2]);
    // The whole value must be 0, not just its alpha: D is white under the mask.
    EXPECT_EQ(img.argb[3], 0u) << "the masked pixel is transparent";
  }
}

// The empty mask marks both pixels as opaque, so the transparent second pixel can only come from
// its own alpha, and the half alpha 0x80 of the first must survive.
TEST(IconFile, ThirtyTwoBitAlphaWinsOverMask) {
  Pic p{2, 1, 32, {0x80FF0000, 0x00000000}, {}, {}, 0, 0};
  std::vector<IconImage> images;
  ASSERT_TRUE(decodeIconFile(cursorFile({p}), images, nullptr));
  EXPECT_EQ(images[0].argb[0], 0x80FF0000u);
  EXPECT_EQ(images[0].argb[1], 0u);
}

// The matching image stands last, after a smaller and a larger one, so taking the first or the
// biggest fails. Distinct hot spots show that the entry belongs to the chosen image.
TEST(IconFile, PicksTheImageClosestToTheCursorSize) {
  Pic small{16, 16, 24, std::vector<unsigned>(256, 0xFF112233), {}, {}, 3, 4};
  Pic big{48, 48, 24, std::vector<unsigned>(48 * 48, 0xFF445566), {}, {}, 20, 21};
  Pic mid{32, 32, 24, std::vector<unsigned>(32 * 32, 0xFF778899), {}, {}, 7, 8};
  std::vector<IconImage> images;
  ASSERT_TRUE(decodeIconFile(cursorFile({small, big, mid}), images, nullptr));
  ASSERT_EQ(images.size(), 3u);
  const IconImage* pick = pickIconImage(images, 32);
  ASSERT_NE(pick, nullptr);
  EXPECT_EQ(pick->width, 32);
  EXPECT_EQ(pick->hotX, 7);
  EXPECT_EQ(pick->hotY, 8);
}

TEST(IconFile, IconWrittenByImageMagickDecodes) {
  kt::TempDir dir("ico");
  const std::string out = dir.file("made.ico");
  // Stacks a red block on a blue one into 16 x 16 pixels, so an upside-down decode would swap the
  // two corners checked below.
  const std::string cmd = "convert -size 16x8 xc:red -size 16x8 xc:blue -append -alpha on '" + out + "' 2>/dev/null";
  if (std::system(cmd.c_str()) != 0) GTEST_SKIP() << "ImageMagick's convert is not installed";
  std::string text = kt::readFile(out);
  std::vector<IconImage> images;
  std::string error;
  ASSERT_TRUE(decodeIconFile(Bytes(text.begin(), text.end()), images, &error)) << error;
  ASSERT_EQ(images[0].width, 16);
  ASSERT_EQ(images[0].height, 16);
  EXPECT_EQ(images[0].argb[0], 0xFFFF0000u);
  EXPECT_EQ(images[0].argb[15 * 16 + 15], 0xFF0000FFu);
  EXPECT_EQ(images[0].hotX, 0) << "icons have no hot spot";
}

// Each case breaks a valid file of 126 bytes in one place: header at 0, directory entry at 6,
// bitmap header at 22, then 48 bytes of colour and 16 of mask. Cutting 60 bytes leaves 66, only 4
// of them colour. The huge width is 0x40000000, whose 24-bit row size in bits wraps to 0 in 32-bit
// arithmetic.
TEST(IconFile, DamagedFilesAreRefusedWithoutReadingPastTheData) {
  const Pic good{4, 4, 24, std::vector<unsigned>(16, 0xFF000000), {}, {}, 0, 0};
  const Bytes valid = cursorFile({good});
  // Overwrites bytes in a copy, so the cases stay independent; the patch must lie within the file,
  // as nothing here extends it.
  auto patched = [&](size_t at, std::vector<unsigned char> bytes) {
    Bytes b = valid;
    for (size_t i = 0; i < bytes.size(); ++i) b[at + i] = bytes[i];
    return b;
  };
  struct Case {
    const char* what;
    Bytes bytes;
  } cases[] = {
      {"empty", {}},
      {"header only", Bytes(valid.begin(), valid.begin() + 6)},
      {"wrong type", patched(2, {3, 0})},
      {"no images", patched(4, {0, 0})},
      {"many images, short directory", patched(4, {0xFF, 0xFF})},
      {"offset past the end", patched(18, {0xFF, 0xFF, 0xFF, 0x7F})},
      {"length past the end", patched(14, {0xFF, 0xFF, 0xFF, 0xFF})},
      {"colour rows cut", Bytes(valid.begin(), valid.end() - 60)},
      {"zero width", patched(22 + 4, {0, 0, 0, 0})},
      {"huge width", patched(22 + 4, {0, 0, 0, 0x40})},
      {"odd height", patched(22 + 8, {7, 0, 0, 0})},
      {"16 bits per pixel", patched(22 + 14, {16, 0})},
      {"compressed", patched(22 + 16, {1, 0, 0, 0})},
      {"header size beyond the image", patched(22, {0xFF, 0xFF, 0, 0})},
  };
  for (const auto& c : cases) {
    std::vector<IconImage> images;
    std::string error;
    EXPECT_FALSE(decodeIconFile(c.bytes, images, &error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
    // A refused file must leave no half-decoded image behind, even when the damage shows up late.
    EXPECT_TRUE(images.empty()) << c.what;
  }
}

}  // namespace

namespace {

// Real cursor files, unlike the ones built above; the 16, 16 hot spot shows that it is read and
// not left at 0.
TEST(IconFile, TheDataKitCursorsDecodeWithTheirHotSpots) {
  struct {
    const char* file;
    int hotX, hotY;
  } cursors[] = {{"00_cursor_01.cur", 0, 0}, {"00_cursor_02.cur", 16, 16}};
  for (const auto& c : cursors) {
    const std::string text = kt::readFile(std::string(KRO_DATA_DIR) + "/" + c.file);
    ASSERT_FALSE(text.empty()) << c.file << " is missing from the data kit";
    std::vector<IconImage> images;
    std::string error;
    ASSERT_TRUE(decodeIconFile(Bytes(text.begin(), text.end()), images, &error)) << c.file << ": " << error;
    const IconImage* img = pickIconImage(images, 32);
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(img->width, 32) << c.file;
    EXPECT_EQ(img->hotX, c.hotX) << c.file;
    EXPECT_EQ(img->hotY, c.hotY) << c.file;
    // Counts pixels with any alpha. A result strictly between 0 and 1024 rules out a mask that
    // hides everything or is ignored.
    int opaque = 0;
    for (auto px : img->argb) opaque += (px >> 24) != 0;
    EXPECT_GT(opaque, 0) << c.file << " decodes fully transparent";
    EXPECT_LT(opaque, 32 * 32) << c.file << " decodes without transparency";
  }
}

}  // namespace
