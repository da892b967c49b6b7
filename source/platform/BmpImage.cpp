/*
 * Turns the bytes of an uncompressed BMP into rows of 0x00RRGGBB pixels, top row first. readBmp
 * loads a regular file whole and hands the bytes to decodeBmp, which reads the header, then the
 * colour masks or palette, then the pixels. Each stage checks its sizes against the byte count
 * before reading, and the later stages rely on those checks. The picture is filled only after the
 * last check, so a refused file leaves it empty.
 */
#include "platform/BmpImage.h"

#include "platform/LittleEndian.h"
#include "platform/RegularFile.h"

#include <fstream>
#include <iterator>

namespace platform {

namespace {

// Pictures larger than this are refused rather than decoded.
constexpr std::int64_t kMaxSide = 16384;
// Bounds the output to 256 MiB at four bytes a pixel; 16384 by 4096 just fits, while 16384 by
// 16384 passes the side limit and is refused here.
constexpr std::int64_t kMaxPixels = 64ll * 1024 * 1024;

std::int32_t i32(const unsigned char* p) { return static_cast<std::int32_t>(readLe32(p)); }

// One colour channel given by a bit mask, scaled to 0..255.
struct Channel {
  // The mask's lowest set bit is at `shift`, and `max` is the mask moved down to bit 0. For 0x7C00
  // they are 10 and 31.
  std::uint32_t mask = 0;
  int shift = 0;
  std::uint32_t max = 0;

  explicit Channel(std::uint32_t m = 0) : mask(m) {
    // Without this return a zero mask would keep the loop below searching for a set bit forever.
    if (!mask) return;
    while (!((mask >> shift) & 1u)) ++shift;
    max = mask >> shift;
  }
  std::uint32_t value(std::uint32_t px) const {
    // An absent channel reads as 0, which also avoids dividing by zero.
    if (!max) return 0;
    // 64 bits wide because a mask may cover up to 32 bits, and such a value times 255 overflows
    // 32. With mask 0x7C00, pixel 0x4000 gives 16, then 16 * 255 / 31 = 131.
    std::uint64_t v = (px & mask) >> shift;
    return static_cast<std::uint32_t>(v * 255u / max);
  }
};

bool fail(std::string& error, const char* why) {
  error = why;
  return false;
}

}  // namespace

bool decodeBmp(const unsigned char* data, std::size_t size, RgbImage& out, std::string& error) {
  out = RgbImage();
  // 26 bytes are the 14-byte file header plus the smallest picture header, so the fixed reads at
  // 10 and 14 stay in range. The size test comes first because the data may be empty.
  if (size < 26 || data[0] != 'B' || data[1] != 'M') return fail(error, "not a BMP file");
  const std::uint32_t pixelOffset = readLe32(data + 10);
  const std::uint32_t headerSize = readLe32(data + 14);
  if (headerSize != 12 && headerSize < 40) return fail(error, "unknown BMP header");
  // Once this passes, every header field read below lies inside the data. The sum is 64-bit so
  // that a huge header size cannot wrap round.
  if (14ull + headerSize > size) return fail(error, "truncated BMP header");

  const unsigned char* h = data + 14;
  std::int64_t width = 0, height = 0;
  std::uint32_t bpp = 0, compression = 0, colours = 0;
  std::size_t paletteAt = 14 + headerSize;
  std::size_t paletteEntry = 4;
  Channel red, green, blue;
  if (headerSize == 12) {
    width = readLe16(h + 4);
    height = static_cast<std::int16_t>(readLe16(h + 6));
    bpp = readLe16(h + 10);
    // Palette entries are three bytes after the 12-byte header and four after the longer ones.
    paletteEntry = 3;
  } else {
    width = i32(h + 4);
    height = i32(h + 8);
    bpp = readLe16(h + 14);
    compression = readLe32(h + 16);
    colours = readLe32(h + 32);
  }

  const bool topDown = height < 0;
  // The sides are 64-bit, so even the lowest 32-bit height can be negated; it is then refused as
  // too large.
  if (topDown) height = -height;
  if (width <= 0 || height <= 0) return fail(error, "BMP picture has no pixels");
  if (width > kMaxSide || height > kMaxSide || width * height > kMaxPixels) return fail(error, "BMP picture is too large");

  if (compression == 3 || compression == 6) {  // bit fields (and alpha bit fields)
    if (bpp != 16 && bpp != 32) return fail(error, "BMP bit fields need 16 or 32 bits per pixel");
    // Headers from 52 bytes on hold the masks; a shorter one is followed by them.
    const unsigned char* masks = h + 40;
    if (headerSize < 52) {
      const std::size_t end = 14 + 40 + (compression == 6 ? 16 : 12);
      if (end > size) return fail(error, "truncated BMP colour masks");
      if (end > paletteAt) paletteAt = end;
    }
    red = Channel(readLe32(masks));
    green = Channel(readLe32(masks + 4));
    blue = Channel(readLe32(masks + 8));
  } else if (compression != 0) {
    return fail(error, "compressed BMP pictures are not supported");
  } else if (bpp == 16) {
    red = Channel(0x7C00);
    green = Channel(0x03E0);
    blue = Channel(0x001F);
  } else if (bpp == 32) {
    red = Channel(0x00FF0000);
    green = Channel(0x0000FF00);
    blue = Channel(0x000000FF);
  }
  if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32)
    return fail(error, "unsupported BMP pixel depth");

  std::vector<std::uint32_t> palette;
  if (bpp <= 8) {
    // A colour count of 0 means the full table for the depth, for example 16 entries at 4 bits.
    std::size_t count = colours ? colours : (1u << bpp);
    if (count > 256) count = 256;
    if (paletteAt + count * paletteEntry > size) return fail(error, "truncated BMP palette");
    for (std::size_t i = 0; i < count; ++i) {
      const unsigned char* e = data + paletteAt + i * paletteEntry;
      palette.push_back((static_cast<std::uint32_t>(e[2]) << 16) | (static_cast<std::uint32_t>(e[1]) << 8) | e[0]);
    }
  }

  // Rows are padded to a multiple of four bytes. Five pixels at 24 bits are 120 bits, so (120 +
  // 31) / 32 = 4 words, or 16 bytes.
  const std::uint64_t stride = ((static_cast<std::uint64_t>(width) * bpp + 31) / 32) * 4;
  // The order matters: the offset is known to be within the file before it is subtracted from the
  // size, which would otherwise wrap round.
  if (pixelOffset < 14 + headerSize || pixelOffset > size || stride * height > size - pixelOffset)
    return fail(error, "truncated BMP pixel data");

  out.width = static_cast<int>(width);
  out.height = static_cast<int>(height);
  out.pixels.resize(static_cast<std::size_t>(width * height));
  for (std::int64_t row = 0; row < height; ++row) {
    const unsigned char* src = data + pixelOffset + stride * static_cast<std::uint64_t>(row);
    // Bottom-up files store the last row first: with height 3, file row 0 goes to output row 2.
    const std::int64_t y = topDown ? row : height - 1 - row;
    std::uint32_t* dst = &out.pixels[static_cast<std::size_t>(y * width)];
    for (std::int64_t x = 0; x < width; ++x) {
      std::uint32_t rgb = 0;
      switch (bpp) {
        case 1:
        case 4:
        case 8: {
          const std::uint64_t bit = static_cast<std::uint64_t>(x) * bpp;
          const unsigned byte = src[bit / 8];
          // The leftmost pixel sits in the highest bits. At 4 bits, x = 0 shifts by 4 and x = 1 by
          // 0, both within the same byte.
          const unsigned index = (byte >> (8 - bpp - bit % 8)) & ((1u << bpp) - 1);
          // An index past a short palette becomes black instead of reading beyond the table.
          rgb = index < palette.size() ? palette[index] : 0;
          break;
        }
        case 16: {
          const std::uint32_t px = readLe16(src + x * 2);
          rgb = (red.value(px) << 16) | (green.value(px) << 8) | blue.value(px);
          break;
        }
        case 24: {
          const unsigned char* p = src + x * 3;
          rgb = (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[1]) << 8) | p[0];
          break;
        }
        default: {
          const std::uint32_t px = readLe32(src + x * 4);
          rgb = (red.value(px) << 16) | (green.value(px) << 8) | blue.value(px);
          break;
        }
      }
      dst[x] = rgb;
    }
  }
  return true;
}

bool readBmp(const std::string& path, RgbImage& out, std::string& error) {
  out = RgbImage();
  std::ifstream in;
  // A path that is not a regular file is never opened, so it ends in the same error as a failed
  // open.
  if (checkRegularFile(path) == FileCheck::Regular) in.open(path, std::ios::binary);
  if (!in.is_open()) {
    error = "cannot open the file";
    return false;
  }
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return decodeBmp(bytes.data(), bytes.size(), out, error);
}

}  // namespace platform
