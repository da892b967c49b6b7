/*
 * Turns the bytes of a cursor or icon file into top-down ARGB images and picks the one nearest a
 * wanted width. decodeIconFile checks the directory, then gives each entry's byte range to
 * decodeBitmap, which checks sizes before it reads rows and settles transparency from the alpha
 * channel or the AND mask. An entry that can't be decoded is skipped and its reason kept, so one
 * bad image doesn't spoil the rest. A failed decode leaves the image list empty.
 */
#include "input/IconFile.h"

#include "platform/LittleEndian.h"

#include <cstdlib>

namespace {


// Lets a check report and return false in one statement; a caller that wants no reason passes
// null.
bool fail(std::string* error, const std::string& why) {
  if (error) *error = why;
  return false;
}

// Bytes of one bitmap row of `width` pixels at `bpp` bits, padded to 4 bytes.
std::size_t rowBytes(int width, int bpp) { return ((static_cast<std::size_t>(width) * bpp + 31) / 32) * 4; }

// One bitmap image (BITMAPINFOHEADER, palette, colour rows, AND mask) of `size` bytes at `p`.
bool decodeBitmap(const unsigned char* p, std::size_t size, IconImage& img, std::string* error) {
  if (size < 40) return fail(error, "bitmap header cut short");
  const std::uint32_t headerSize = readLe32(p);
  // The header size is taken from the data and becomes the offset of the palette, so it must lie
  // within the image.
  if (headerSize < 40 || headerSize > size) return fail(error, "bad bitmap header size");
  const int width = static_cast<std::int32_t>(readLe32(p + 4));
  const int height2 = static_cast<std::int32_t>(readLe32(p + 8));  // colour rows + mask rows
  const int bpp = static_cast<int>(readLe16(p + 14));
  const std::uint32_t compression = readLe32(p + 16);
  std::uint32_t colours = readLe32(p + 32);
  // The stored height counts the colour rows and the mask rows, so it must be even: 64 stands for
  // a 32-pixel image. The limits also keep the size products below small.
  if (width <= 0 || width > 256 || height2 <= 0 || height2 > 512 || height2 % 2 != 0)
    return fail(error, "bad bitmap size");
  if (compression != 0) return fail(error, "compressed bitmap");
  if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 24 && bpp != 32) return fail(error, "unsupported bit depth");
  const int height = height2 / 2;

  std::size_t offset = headerSize;
  std::vector<std::uint32_t> palette;
  if (bpp <= 8) {
    const std::uint32_t full = 1u << bpp;
    // Zero means a full palette, 16 entries at 4 bits; a larger count is cut to what an index can
    // reach.
    if (colours == 0 || colours > full) colours = full;
    if (offset + colours * 4u > size) return fail(error, "palette cut short");
    for (std::uint32_t i = 0; i < colours; ++i) {
      const unsigned char* c = p + offset + i * 4;
      palette.push_back(0xFF000000u | (c[2] << 16) | (c[1] << 8) | c[0]);
    }
    offset += colours * 4u;
  }
  // Rows are padded: 5 pixels at 24 bits are 120 bits, which take 16 bytes, not 15.
  const std::size_t xorRow = rowBytes(width, bpp);
  const std::size_t andRow = rowBytes(width, 1);
  const std::size_t xorSize = xorRow * height;
  if (offset + xorSize > size) return fail(error, "colour rows cut short");
  // Some writers leave the AND mask out of 32-bit images; the alpha channel serves then.
  const bool haveMask = offset + xorSize + andRow * height <= size;
  if (!haveMask && bpp != 32) return fail(error, "mask cut short");

  img.width = width;
  img.height = height;
  img.argb.assign(static_cast<std::size_t>(width) * height, 0);
  bool anyAlpha = false;
  for (int y = 0; y < height; ++y) {
    // Rows are stored bottom-up.
    const unsigned char* row = p + offset + xorRow * (height - 1 - y);
    for (int x = 0; x < width; ++x) {
      std::uint32_t px = 0;
      switch (bpp) {
        case 32: {
          const unsigned char* c = row + x * 4;
          px = (static_cast<std::uint32_t>(c[3]) << 24) | (c[2] << 16) | (c[1] << 8) | c[0];
          if (c[3]) anyAlpha = true;
          break;
        }
        case 24: {
          const unsigned char* c = row + x * 3;
          px = 0xFF000000u | (c[2] << 16) | (c[1] << 8) | c[0];
          break;
        }
        default: {
          const int perByte = 8 / bpp;
          // The leftmost pixel sits in the highest bits: at 4 bits, x = 0 shifts by 4 and x = 1 by
          // 0.
          const int shift = 8 - bpp * (x % perByte + 1);
          const unsigned index = (row[x / perByte] >> shift) & ((1u << bpp) - 1);
          // A short palette can leave an index without an entry; such a pixel becomes opaque
          // black.
          px = index < palette.size() ? palette[index] : 0xFF000000u;
          break;
        }
      }
      img.argb[static_cast<std::size_t>(y) * width + x] = px;
    }
  }
  // One non-zero alpha makes the channel count and the mask is ignored. If all are zero the image
  // would be invisible, so the mask decides, or without one every pixel turns opaque.
  if (bpp == 32 && anyAlpha) return true;
  if (!haveMask) {
    for (auto& px : img.argb) px |= 0xFF000000u;
    return true;
  }
  const unsigned char* mask = p + offset + xorSize;
  for (int y = 0; y < height; ++y) {
    const unsigned char* row = mask + andRow * (height - 1 - y);
    for (int x = 0; x < width; ++x) {
      // A set mask bit means transparent, highest bit first: x = 10 is bit 5 of byte 1.
      const bool transparent = (row[x / 8] >> (7 - x % 8)) & 1;
      std::uint32_t& px = img.argb[static_cast<std::size_t>(y) * width + x];
      px = transparent ? 0u : (px | 0xFF000000u);
    }
  }
  return true;
}

}  // namespace

bool decodeIconFile(const std::vector<unsigned char>& bytes, std::vector<IconImage>& images, std::string* error) {
  images.clear();
  const std::size_t size = bytes.size();
  const unsigned char* p = bytes.data();
  if (size < 6) return fail(error, "file too short");
  const std::uint32_t type = readLe16(p + 2);
  const std::uint32_t count = readLe16(p + 4);
  if (readLe16(p) != 0 || (type != 1 && type != 2)) return fail(error, "not a cursor or icon file");
  if (count == 0) return fail(error, "no images");
  if (6 + count * 16u > size) return fail(error, "directory cut short");
  std::string lastError = "no readable image";
  for (std::uint32_t i = 0; i < count; ++i) {
    const unsigned char* e = p + 6 + i * 16;
    const std::uint32_t length = readLe32(e + 8);
    const std::uint32_t offset = readLe32(e + 12);
    // Comparing with size - offset avoids the 32-bit wrap that offset + length could have.
    if (offset > size || length > size - offset) {
      lastError = "image outside the file";
      continue;
    }
    if (length >= 8 && p[offset] == 0x89 && p[offset + 1] == 'P' && p[offset + 2] == 'N' && p[offset + 3] == 'G') {
      lastError = "PNG image";
      continue;
    }
    IconImage img;
    std::string why;
    // The reason goes to a local string, so a skipped image leaves the caller's error untouched
    // when another one decodes.
    if (!decodeBitmap(p + offset, length, img, &why)) {
      lastError = why;
      continue;
    }
    if (type == 2) {
      img.hotX = static_cast<int>(readLe16(e + 4));
      img.hotY = static_cast<int>(readLe16(e + 6));
      // A hotspot outside the image moves to its last column or row: 40 in a 32-pixel width
      // becomes 31.
      if (img.hotX >= img.width) img.hotX = img.width - 1;
      if (img.hotY >= img.height) img.hotY = img.height - 1;
    }
    images.push_back(std::move(img));
  }
  if (images.empty()) return fail(error, lastError);
  return true;
}

// Only widths are compared: for 32, widths 24 and 40 tie at 8 and 40 wins, while equal widths keep
// the first. The result points into `images`, so it lasts only while that vector is unchanged.
const IconImage* pickIconImage(const std::vector<IconImage>& images, int size) {
  const IconImage* best = nullptr;
  int bestDiff = 0;
  for (const IconImage& img : images) {
    const int diff = std::abs(img.width - size);
    if (!best || diff < bestDiff || (diff == bestDiff && img.width > best->width)) {
      best = &img;
      bestDiff = diff;
    }
  }
  return best;
}
