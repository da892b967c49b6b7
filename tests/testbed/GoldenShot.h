// Pictures of the game's screens compared with golden pictures in tests/testbed/golden: the
// window's contents written after a frame (or a picture the game binary wrote), compared
// pixel by pixel (at most 0.2 % of the pixels may differ by more than 8 % in a channel, as
// the g++ and the clang sanitizer builds rasterise a few edges apart). KRO_UPDATE_GOLDEN=1
// writes the golden pictures instead.
#pragma once

#include "TestSupport.h"
#include "app/GameApp.h"

#include <OgreImage.h>
#include <OgreRenderTargetListener.h>
#include <OgreRenderWindow.h>
#include <OgreRoot.h>
#include <gtest/gtest.h>

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace tb {

// Keeps the back buffer of the window's next update, as the game's own screenshot does.
class BackBufferCapture : public Ogre::RenderTargetListener {
 public:
  void postRenderTargetUpdate(const Ogre::RenderTargetEvent& evt) override {
    Ogre::RenderTarget* target = evt.source;
    image.create(Ogre::PF_BYTE_RGB, target->getWidth(), target->getHeight());
    target->copyContentsToMemory(Ogre::Box(0, 0, target->getWidth(), target->getHeight()), image.getPixelBox(),
                                 Ogre::RenderTarget::FB_BACK);
    taken = true;
  }
  Ogre::Image image;
  bool taken = false;
};

// A picture as 8-bit RGB rows from the top.
struct Picture {
  unsigned width = 0, height = 0;
  std::vector<std::uint8_t> rgb;
};

// A rectangle of a picture, in fractions of its width and height, that a comparison leaves
// out (a part of the screen that moves by itself).
struct Region {
  float left, top, width, height;
};

namespace golden {

inline std::uint32_t be32(const std::string& b, size_t at) {
  return (std::uint32_t(std::uint8_t(b[at])) << 24) | (std::uint32_t(std::uint8_t(b[at + 1])) << 16) |
         (std::uint32_t(std::uint8_t(b[at + 2])) << 8) | std::uint32_t(std::uint8_t(b[at + 3]));
}

inline int paeth(int a, int b, int c) {
  const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

}  // namespace golden

// Reads a PNG of 8-bit RGB or RGBA pixels, not interlaced, as the engine's screenshots and
// the golden pictures are (without the engine's codecs, so that a test of the game binary
// reads them too). False for anything else.
inline bool readPng(const std::string& path, Picture& out) {
  const std::string b = kt::fileExists(path) ? kt::readFile(path) : std::string();
  if (b.size() < 33 || b.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return false;
  std::string idat;
  unsigned channels = 0;
  for (size_t at = 8; at + 12 <= b.size();) {
    const std::uint32_t length = golden::be32(b, at);
    if (at + 12 + length > b.size()) return false;
    const std::string type = b.substr(at + 4, 4);
    if (type == "IHDR") {
      out.width = golden::be32(b, at + 8);
      out.height = golden::be32(b, at + 12);
      const int depth = std::uint8_t(b[at + 16]), colour = std::uint8_t(b[at + 17]), lace = std::uint8_t(b[at + 20]);
      if (depth != 8 || lace != 0 || (colour != 2 && colour != 6)) return false;
      channels = colour == 2 ? 3 : 4;
    } else if (type == "IDAT") {
      idat += b.substr(at + 8, length);
    } else if (type == "IEND") {
      break;
    }
    at += 12 + length;
  }
  if (channels == 0 || out.width == 0 || out.height == 0) return false;
  const size_t stride = size_t(out.width) * channels;
  std::vector<std::uint8_t> raw((stride + 1) * out.height);
  uLongf rawSize = static_cast<uLongf>(raw.size());
  if (uncompress(raw.data(), &rawSize, reinterpret_cast<const Bytef*>(idat.data()), static_cast<uLong>(idat.size())) !=
          Z_OK ||
      rawSize != raw.size())
    return false;
  std::vector<std::uint8_t> rows(stride * out.height), prior(stride, 0);
  for (unsigned y = 0; y < out.height; ++y) {
    const std::uint8_t filter = raw[y * (stride + 1)];
    const std::uint8_t* in = &raw[y * (stride + 1) + 1];
    std::uint8_t* row = &rows[y * stride];
    for (size_t i = 0; i < stride; ++i) {
      const int a = i >= channels ? row[i - channels] : 0, up = prior[i], c = i >= channels ? prior[i - channels] : 0;
      int v = in[i];
      if (filter == 1)
        v += a;
      else if (filter == 2)
        v += up;
      else if (filter == 3)
        v += (a + up) / 2;
      else if (filter == 4)
        v += golden::paeth(a, up, c);
      else if (filter != 0)
        return false;
      row[i] = static_cast<std::uint8_t>(v);
    }
    std::copy(row, row + stride, prior.begin());
  }
  out.rgb.resize(size_t(out.width) * out.height * 3);
  for (size_t p = 0; p < size_t(out.width) * out.height; ++p)
    for (unsigned k = 0; k < 3; ++k) out.rgb[p * 3 + k] = rows[p * channels + k];
  return true;
}

// Whether the pixel at byte `at` of two pictures of one size differs by more than 8 % in a channel.
inline bool differsAt(const Picture& a, const Picture& b, size_t at) {
  for (unsigned k = 0; k < 3; ++k)
    if (std::abs(int(a.rgb[at + k]) - int(b.rgb[at + k])) > 20) return true;
  return false;
}

// How many pixels of two pictures of one size differ by more than 8 % in a channel, outside
// the regions left out.
inline unsigned differingPixels(const Picture& a, const Picture& b, const std::vector<Region>& leftOut = {}) {
  unsigned differing = 0;
  for (unsigned y = 0; y < a.height; ++y) {
    for (unsigned x = 0; x < a.width; ++x) {
      bool out = false;
      for (const Region& r : leftOut)
        out = out || (x >= r.left * a.width && x < (r.left + r.width) * a.width && y >= r.top * a.height &&
                      y < (r.top + r.height) * a.height);
      if (out) continue;
      differing += differsAt(a, b, (size_t(y) * a.width + x) * 3);
    }
  }
  return differing;
}

// How many pixels of two pictures of one size differ by more than 8 % in a channel inside
// `region`, and how many pixels it holds.
inline unsigned differingPixelsIn(const Picture& a, const Picture& b, const Region& region, unsigned& area) {
  const auto clamp = [](float f, unsigned n) {
    return static_cast<unsigned>(std::min(std::max(f, 0.0f), 1.0f) * static_cast<float>(n));
  };
  const unsigned x0 = clamp(region.left, a.width), x1 = clamp(region.left + region.width, a.width);
  const unsigned y0 = clamp(region.top, a.height), y1 = clamp(region.top + region.height, a.height);
  area = (x1 - x0) * (y1 - y0);
  unsigned differing = 0;
  for (unsigned y = y0; y < y1; ++y) {
    for (unsigned x = x0; x < x1; ++x) differing += differsAt(a, b, (size_t(y) * a.width + x) * 3);
  }
  return differing;
}

// Whether two pictures are the same but for the few pixels a comparison with a golden
// picture allows.
inline bool samePicture(const Picture& a, const Picture& b, const std::vector<Region>& leftOut = {}) {
  return a.width == b.width && a.height == b.height && differingPixels(a, b, leftOut) * 500 <= a.width * a.height;
}

// The picture at `actual`, named `screen`, against its golden picture; a mismatch keeps it
// beside the build as "<screen>_actual.png". Each of the `texts` (the band of a line of text)
// is held to the same share of its own pixels: a change of a few hundred pixels, such as a
// sentence whose words moved apart, is lost in the whole screen's allowance but not in its
// line's.
inline void expectPictureMatchesGolden(const std::string& actual, const std::string& screen,
                                       const std::vector<Region>& leftOut = {}, const std::vector<Region>& texts = {}) {
  const std::string golden = std::string(KRO_SOURCE_DIR) + "/tests/testbed/golden/" + screen + ".png";
  const std::string kept = std::string(KRO_BINARY_DIR) + "/" + screen + "_actual.png";
  if (actual != kept) kt::copyFile(actual, kept);
  if (std::getenv("KRO_UPDATE_GOLDEN")) {
    kt::copyFile(actual, golden);
    return;
  }
  ASSERT_TRUE(kt::fileExists(golden)) << "no golden picture of " << screen
                                      << "; run with KRO_UPDATE_GOLDEN=1 to write it";
  Picture picture, expected;
  ASSERT_TRUE(readPng(actual, picture)) << actual;
  ASSERT_TRUE(readPng(golden, expected)) << golden;
  ASSERT_EQ(picture.width, expected.width) << screen;
  ASSERT_EQ(picture.height, expected.height) << screen;
  const unsigned differing = differingPixels(picture, expected, leftOut);
  const unsigned total = picture.width * picture.height;
  EXPECT_LE(differing * 500, total) << screen << ": " << differing << " of " << total << " pixels differ; see " << kept
                                    << " (when the change is meant, look at it and rewrite the golden "
                                    << "picture with KRO_UPDATE_GOLDEN=1)";
  for (const Region& r : texts) {
    unsigned area = 0;
    const unsigned inText = differingPixelsIn(picture, expected, r, area);
    EXPECT_LE(inText * 500, area) << screen << ": in the text at " << r.left << ", " << r.top << " (" << r.width
                                  << " by " << r.height << ") " << inText << " of " << area << " pixels differ; see "
                                  << kept;
  }
}

// The window drawn once more without time passing, named `screen`, against its golden
// picture (and each of the `texts` against its own part of it); the picture of a mismatch is
// kept beside the build as "<screen>_actual.png".
inline void expectScreenMatchesGolden(const std::string& screen, const std::vector<Region>& texts = {}) {
  const std::string actual = std::string(KRO_BINARY_DIR) + "/" + screen + "_actual.png";
  BackBufferCapture capture;
  g_app.window->addListener(&capture);
  g_app.root->renderOneFrame(0.0f);
  g_app.window->removeListener(&capture);
  ASSERT_TRUE(capture.taken) << screen;
  capture.image.save(actual);
  expectPictureMatchesGolden(actual, screen, {}, texts);
}

}  // namespace tb
