// Pictures, cursors and sounds of the kit, drawn and synthesised in code.
#include <OgreImage.h>

#include <vorbis/vorbisenc.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <stdexcept>

#include "Kit.h"
#include "platform/LittleEndian.h"

namespace kit {
namespace {

// Clamps before the cast, because converting a float outside the byte's range is undefined in C++.
// The fraction is cut off, not rounded: 157.5 becomes 157.
uint8_t clamp255(float v) { return static_cast<uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v); }

// A small deterministic noise in 0..1.
float hashNoise(int x, int y) {
  // Unsigned arithmetic wraps by definition, so the same coordinates give the same value on each
  // run and the pictures stay reproducible.
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  // Takes the low 16 bits, so both ends, 0.0 and 1.0, can occur.
  return static_cast<float>((h ^ (h >> 16)) & 0xffff) / 65535.0f;
}

}  // namespace

// Writes through Ogre's image codecs; the file's extension picks the format.
void saveImage(const std::string& path, int w, int h, bool alpha, const Painter& paint) {
  // Must agree with the pixel format given to Ogre below: four bytes with alpha, three without.
  const int bpp = alpha ? 4 : 3;
  std::vector<uint8_t> pixels(static_cast<size_t>(w) * h * bpp);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      Rgba c = paint(x, y);
      uint8_t* p = &pixels[(static_cast<size_t>(y) * w + x) * bpp];
      p[0] = c.r;
      p[1] = c.g;
      p[2] = c.b;
      if (alpha) p[3] = c.a;
    }
  }
  Ogre::Image img;
  // Ogre's image works on this buffer without taking a copy, so `pixels` has to stay alive until
  // save() has returned.
  img.loadDynamicImage(pixels.data(), w, h, 1, alpha ? Ogre::PF_BYTE_RGBA : Ogre::PF_BYTE_RGB);
  img.save(path);
}

// Uncompressed 32-bit TGA, stored bottom-up.
void saveTga(const std::string& path, int w, int h, const Painter& paint) {
  // The first 12 header bytes: type 2 is uncompressed true colour, with no id text, no colour map
  // and an origin of 0, 0. Width, height, depth and descriptor follow to make 18.
  std::vector<uint8_t> b = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  appendLe16(b, w);
  appendLe16(b, h);
  b.push_back(32);
  b.push_back(8);  // 8 alpha bits, origin bottom-left
  // The painter counts y downward from the top, so the rows are visited backwards to match the
  // bottom-left origin declared in the header.
  for (int y = h - 1; y >= 0; --y) {
    for (int x = 0; x < w; ++x) {
      Rgba c = paint(x, y);
      b.insert(b.end(), {c.b, c.g, c.r, c.a});
    }
  }
  writeBytes(path, b.data(), b.size());
}

namespace {

Rgba checker(int x, int y) {
  // Squares of 16 pixels: (0, 0) is light and (16, 0) dark. A 64-pixel picture holds four squares
  // each way, an even number, so it tiles without a seam.
  bool dark = ((x / 16) + (y / 16)) % 2;
  uint8_t v = dark ? 70 : 190;
  return {v, static_cast<uint8_t>(v - 10), static_cast<uint8_t>(v - 25), 255};
}

Rgba wood(int x, int y) {
  // The inner sine bends the rings along y. `ring` stays within 0..1, so k below runs from 0.65 to
  // at most 1.05 and red peaks at 157.
  float ring = std::sin((x + 8.0f * std::sin(y / 11.0f)) / 3.5f) * 0.5f + 0.5f;
  float n = hashNoise(x, y) * 0.15f;
  float k = 0.65f + 0.25f * ring + n;
  return {clamp255(150 * k), clamp255(95 * k), clamp255(50 * k), 255};
}

Rgba bricks(int x, int y) {
  int row = y / 16;
  // Odd rows shift by half of the 32-pixel brick. At 128 x 128 there are four bricks a row and
  // eight rows, so the joints meet when the picture repeats.
  int off = (row % 2) * 16;
  bool mortar = (y % 16) < 2 || ((x + off) % 32) < 2;
  // Halving the coordinates makes grains of 2 x 2 pixels. Bricks get up to 40 levels of it in red,
  // mortar only a quarter of that.
  float n = hashNoise(x / 2, y / 2) * 40.0f;
  if (mortar) return {clamp255(170 + n / 4), clamp255(165 + n / 4), clamp255(150 + n / 4), 255};
  return {clamp255(140 + n), clamp255(60 + n / 2), clamp255(45 + n / 2), 255};
}

Rgba radial(int x, int y, int size, Rgba inner, float power) {
  // Maps pixel centres to -1..1; the half pixel keeps the spot symmetric in a picture of even
  // size.
  float dx = (x + 0.5f) / size * 2 - 1, dy = (y + 0.5f) / size * 2 - 1;
  float d = std::sqrt(dx * dx + dy * dy);
  // Alpha is 0 from the inscribed circle outwards. The test also keeps pow() from a negative base,
  // which gives NaN with a fractional power such as 1.5. The alpha of `inner` is ignored.
  float a = d >= 1 ? 0 : std::pow(1 - d, power);
  return {inner.r, inner.g, inner.b, clamp255(255 * a)};
}

Rgba scanlines(int x, int y) {
  bool band = ((y / 8) % 2) == 0;
  // One whole sine period over 64 pixels, the width of the picture drawn with it, so the left and
  // right edges join.
  float wave = std::sin(x / 64.0f * 2 * Ogre::Math::PI) * 0.5f + 0.5f;
  return {clamp255(20 + 40 * wave), clamp255(band ? 200 : 90), clamp255(band ? 160 : 220), 255};
}

Rgba fanBlades(int x, int y, int size) {
  float dx = (x + 0.5f) - size / 2.0f, dy = (y + 0.5f) - size / 2.0f;
  float r = std::sqrt(dx * dx + dy * dy) / (size / 2.0f);
  float ang = std::atan2(dy, dx);
  // The cosine of three times the angle peaks three times a turn, giving three blades of about 48
  // degrees each; a higher threshold makes them narrower.
  bool blade = std::cos(ang * 3.0f) > 0.3f;
  if (r > 0.95f) return {0, 0, 0, 0};
  if (r < 0.15f) return {60, 60, 70, 255};
  return blade ? Rgba{200, 205, 215, 255} : Rgba{0, 0, 0, 0};
}

Rgba panel(int x, int y, int w, int h) {
  bool border = x < 3 || y < 3 || x >= w - 3 || y >= h - 3;
  if (border) return {230, 200, 120, 255};
  return {20, 25, 40, 200};
}

// A still picture with a frame and a diagonal band; `tint` tells the pictures apart.
Painter still(int w, int h, Rgba tint) {
  // Captures by value, since the returned painter is called after this function's parameters are
  // gone.
  return [=](int x, int y) {
    bool frame = x < 6 || y < 6 || x >= w - 6 || y >= h - 6;
    // Scaling y by w / h runs the band from corner to corner: in a 256 x 192 picture, row 96
    // centres it on x = 128. The frame is tested first and so covers its ends.
    bool band = std::abs((x - y * w / h)) < 20;
    if (frame) return Rgba{240, 240, 240, 255};
    if (band) return Rgba{static_cast<uint8_t>(255 - tint.r), static_cast<uint8_t>(255 - tint.g),
                          static_cast<uint8_t>(255 - tint.b), 255};
    float shade = 0.6f + 0.4f * y / h;
    return Rgba{clamp255(tint.r * shade), clamp255(tint.g * shade), clamp255(tint.b * shade), 255};
  };
}

// ---------------------------------------------------------------- sounds

using Synth = std::function<float(int channel, double t)>;

// Encodes in memory and writes the file once at the end. The synth is asked for each sample by
// channel and time in seconds, and should stay within -1..1. Three headers go out first, then
// blocks of audio, then the end mark.
void saveOgg(const std::string& path, int channels, int rate, double seconds, const Synth& synth) {
  vorbis_info vi;
  vorbis_info_init(&vi);
  if (vorbis_encode_init_vbr(&vi, channels, rate, 0.2f) != 0) throw std::runtime_error("vorbis encoder set-up failed");
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_comment_add_tag(&vc, "ENCODER", "kro_datakit");
  vorbis_dsp_state vd;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block vb;
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  ogg_stream_init(&os, 0x4b524f31);  // fixed serial: the same input gives the same file

  std::vector<uint8_t> out;
  ogg_page og;
  // A page only points into the stream's own memory, which the next call on the stream may reuse,
  // so its bytes are copied at once.
  auto appendPage = [&]() {
    out.insert(out.end(), og.header, og.header + og.header_len);
    out.insert(out.end(), og.body, og.body + og.body_len);
  };
  {
    ogg_packet hdr, comm, code;
    // A Vorbis stream must open with these three packets in this order. The flush after them
    // closes their last page, so that audio starts on a fresh one, as the format requires.
    vorbis_analysis_headerout(&vd, &vc, &hdr, &comm, &code);
    ogg_stream_packetin(&os, &hdr);
    ogg_stream_packetin(&os, &comm);
    ogg_stream_packetin(&os, &code);
    while (ogg_stream_flush(&os, &og) != 0) appendPage();
  }
  // Takes out whatever the encoder has ready. It may hold samples back until more arrive, so this
  // runs after each chunk and once more after the end mark.
  auto drain = [&]() {
    ogg_packet op;
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      while (vorbis_bitrate_flushpacket(&vd, &op)) {
        ogg_stream_packetin(&os, &op);
        while (ogg_stream_pageout(&os, &og) != 0) appendPage();
      }
    }
  };
  const long total = static_cast<long>(seconds * rate);
  const int chunk = 4096;
  // One second at 22050 Hz is five full chunks and a last one of 1570 samples.
  for (long done = 0; done < total; done += chunk) {
    int n = static_cast<int>(std::min<long>(chunk, total - done));
    float** buf = vorbis_analysis_buffer(&vd, n);
    for (int i = 0; i < n; ++i) {
      // Time comes from the sample's place in the whole sound, not in the chunk, so tones run on
      // without a jump between chunks.
      double t = static_cast<double>(done + i) / rate;
      for (int c = 0; c < channels; ++c) buf[c][i] = synth(c, t);
    }
    vorbis_analysis_wrote(&vd, n);
    drain();
  }
  // A count of 0 tells the encoder that the input is over. Without it the last blocks would stay
  // inside and the stream would lack its end mark.
  vorbis_analysis_wrote(&vd, 0);
  drain();
  while (ogg_stream_flush(&os, &og) != 0) appendPage();

  // The info is cleared last, because the encoder state refers to it.
  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  writeBytes(path, out.data(), out.size());
}

const double kTwoPi = 2.0 * Ogre::Math::PI;

double sine(double hz, double t) { return std::sin(kTwoPi * hz * t); }

}  // namespace

void writeTextures(const std::string& f) {
  saveImage(f + "/00_checker.png", 64, 64, false, checker);
  saveImage(f + "/00_white.png", 4, 4, false, [](int, int) { return Rgba{255, 255, 255, 255}; });
  saveImage(f + "/00_wood.jpg", 128, 128, false, wood);
  saveImage(f + "/00_wall.jpg", 128, 128, false, bricks);
  saveImage(f + "/00_detail.png", 64, 64, false, [](int x, int y) {
    uint8_t v = clamp255(200 + 55 * hashNoise(x, y));
    return Rgba{v, v, v, 255};
  });
  // Premultiplied: additive blending ignores alpha, so the colour itself fades out.
  saveImage(f + "/00_glow.png", 32, 32, true, [](int x, int y) {
    Rgba c = radial(x, y, 32, {255, 220, 150, 0}, 1.5f);
    return Rgba{uint8_t(c.r * c.a / 255), uint8_t(c.g * c.a / 255), uint8_t(c.b * c.a / 255), c.a};
  });
  saveImage(f + "/00_smoke.png", 32, 32, true, [](int x, int y) {
    Rgba c = radial(x, y, 32, {200, 200, 200, 0}, 1.0f);
    // Noise takes away up to 40 percent of the alpha. The colour is left at full strength, unlike
    // the glow's, which is multiplied by its alpha.
    c.a = clamp255(c.a * (0.6f + 0.4f * hashNoise(x, y)));
    return c;
  });
  saveImage(f + "/00_screen.png", 64, 64, false, scanlines);
  saveImage(f + "/00_fan.png", 64, 64, true, [](int x, int y) { return fanBlades(x, y, 64); });
  saveImage(f + "/00_panel.png", 64, 32, true, [](int x, int y) { return panel(x, y, 64, 32); });
  saveImage(f + "/splash_01.jpg", 256, 192, false, still(256, 192, {40, 70, 140, 255}));
  saveImage(f + "/splash_02.jpg", 256, 192, false, still(256, 192, {140, 60, 40, 255}));
  saveTga(f + "/00_menu_loading_window_01.tga", 64, 48, still(64, 48, {30, 110, 60, 255}));
}

void writePanelTextures(const std::string& f) {
  saveImage(f + "/00_gi_button.png", 32, 32, true, [](int x, int y) { return panel(x, y, 32, 32); });
  saveImage(f + "/00_gi_sweep.png", 32, 8, false, [](int x, int) {
    // Black at both end columns and brightest in the middle. The clamp also catches a sine of pi
    // that lands just below zero.
    uint8_t v = clamp255(255.0f * std::sin(Ogre::Math::PI * x / 31.0f));
    return Rgba{v, v, v, 255};
  });
  saveImage(f + "/00_gi_item.png", 16, 16, true, [](int, int) { return Rgba{255, 255, 255, 0}; });
  // A slot's light: a warm glow, premultiplied (it is added, so black is none).
  saveImage(f + "/00_gi_light.png", 32, 32, true, [](int x, int y) {
    const Rgba c = radial(x, y, 32, {255, 230, 160, 0}, 1.5f);
    return Rgba{uint8_t(c.r * c.a / 255), uint8_t(c.g * c.a / 255), uint8_t(c.b * c.a / 255), c.a};
  });
  saveImage(f + "/00_gi_part.png", 16, 16, true, [](int x, int y) {
    return radial(x, y, 16, {255, 240, 200, 0}, 1.0f);
  });
  // The items' pictures, one colour each.
  for (int id = 101; id <= 165; ++id) {
    // Each channel falls in 60..249 and so fits a byte; id 101 gives 187, 201, 73. As 37 and 190
    // share no factor, red alone already differs between all these ids.
    const Rgba c{static_cast<uint8_t>(60 + (id * 37) % 190), static_cast<uint8_t>(60 + (id * 71) % 190),
                 static_cast<uint8_t>(60 + (id * 113) % 190), 255};
    // At this size the frame leaves a 4 x 4 centre that lies wholly within the band, so the centre
    // shows the inverse of c: for id 101, 68, 54, 182.
    saveTga(f + "/00_inv_" + std::to_string(id) + "_01.tga", 16, 16, still(16, 16, c));
  }
}

// A Windows cursor file: the icon layout with resource type 2, one 32 x 32 image of 32 bits per pixel
// (BGRA, bottom-up) followed by its 1-bit AND mask. Kind 1 is an arrow with its hot spot at the tip,
// kind 2 a ring with its hot spot in the centre.
void writeCursor(const std::string& path, int kind) {
  const int n = 32;
  const int hotX = kind == 1 ? 0 : 16, hotY = kind == 1 ? 0 : 16;
  // Used for both the colours and the mask, which keeps the two in agreement on what is
  // transparent.
  auto pixel = [&](int x, int y) -> Rgba {  // y downward
    if (kind == 1) {
      // The tip is at (0, 0): the left side is x = 0, the upper right side the diagonal, and the
      // other two tests cut off the lower right and the bottom.
      bool inside = x <= y && x + y / 2 < 20 && y < 24;
      bool edge = inside && (x == 0 || x == y || x + y / 2 >= 18 || y == 23);
      if (edge) return {0, 0, 0, 255};
      return inside ? Rgba{255, 255, 255, 255} : Rgba{0, 0, 0, 0};
    }
    float d = std::sqrt(float((x - 16) * (x - 16) + (y - 16) * (y - 16)));
    if (d > 9 && d < 13) return {255, 200, 40, 255};
    if (d <= 2) return {255, 255, 255, 255};
    return {0, 0, 0, 0};
  };
  const uint32_t maskRow = 4;  // 32 bits per row
  // The header's 40 bytes, 4096 of colour and 128 of mask: 4264.
  const uint32_t imageSize = 40 + n * n * 4 + maskRow * n;
  std::vector<uint8_t> b;
  appendLe16(b, 0);  // reserved
  appendLe16(b, 2);  // type: cursor
  appendLe16(b, 1);  // one image
  b.push_back(n);
  b.push_back(n);
  b.push_back(0);  // colour count
  b.push_back(0);  // reserved
  appendLe16(b, hotX);
  appendLe16(b, hotY);
  appendLe32(b, imageSize);
  appendLe32(b, 6 + 16);  // image offset
  appendLe32(b, 40);      // BITMAPINFOHEADER
  appendLe32(b, n);
  // A cursor's bitmap header counts the colour rows and the mask rows together, so 32 becomes 64.
  appendLe32(b, n * 2);  // colour and mask images
  appendLe16(b, 1);
  appendLe16(b, 32);
  appendLe32(b, 0);
  appendLe32(b, n * n * 4 + maskRow * n);
  for (int i = 0; i < 4; ++i) appendLe32(b, 0);
  for (int y = n - 1; y >= 0; --y) {
    for (int x = 0; x < n; ++x) {
      Rgba c = pixel(x, y);
      b.insert(b.end(), {c.b, c.g, c.r, c.a});
    }
  }
  for (int y = n - 1; y >= 0; --y) {
    // A set bit leaves the screen as it is. The leftmost pixel is the top bit, and the bytes go
    // out high first, so it leads the row. 32 pixels fill the four-byte row exactly, with no
    // padding.
    uint32_t bits = 0;
    for (int x = 0; x < n; ++x)
      if (pixel(x, y).a == 0) bits |= 0x80000000u >> x;
    b.insert(b.end(), {uint8_t(bits >> 24), uint8_t(bits >> 16), uint8_t(bits >> 8), uint8_t(bits)});
  }
  writeBytes(path, b.data(), b.size());
}

// The settings dialog's picture: 300 x 60, 24-bit BMP, bottom-up.
void writeSplashBmp(const std::string& path) {
  // BMP rows are padded to a multiple of four bytes. 300 pixels take 900, already a multiple; 301
  // would take 903 and be padded to 904.
  const int w = 300, h = 60, row = (w * 3 + 3) & ~3;
  Painter paint = still(w, h, {50, 60, 110, 255});
  std::vector<uint8_t> b = {'B', 'M'};
  appendLe32(b, 54 + row * h);
  appendLe32(b, 0);
  appendLe32(b, 54);
  appendLe32(b, 40);
  appendLe32(b, w);
  appendLe32(b, h);
  appendLe16(b, 1);
  appendLe16(b, 24);
  appendLe32(b, 0);
  appendLe32(b, row * h);
  appendLe32(b, 2835);
  appendLe32(b, 2835);
  appendLe32(b, 0);
  appendLe32(b, 0);
  for (int y = h - 1; y >= 0; --y) {
    size_t start = b.size();
    for (int x = 0; x < w; ++x) {
      Rgba c = paint(x, y);
      b.insert(b.end(), {c.b, c.g, c.r});
    }
    // Fills the row up with zeros to its padded length, which the sizes in the header count on.
    b.resize(start + row, 0);
  }
  writeBytes(path, b.data(), b.size());
}

// The tone's phase counts from the start of the file, not from the end of the silence. With
// `silentUntil` at or past `seconds` the whole file is silent.
void writeVoice(const std::string& path, double seconds, double hz, double silentUntil) {
  saveOgg(path, 1, 22050, seconds,
          [=](int, double t) { return t < silentUntil ? 0.0f : float(0.9 * sine(hz, t)); });
}

void writeSounds(const std::string& f) {
  // A short mono click.
  saveOgg(f + "/00_click.ogg", 1, 22050, 0.2, [](int, double t) { return float(0.6 * sine(880, t) * (1 - t / 0.2)); });
  // A long stereo ambience of a location (room sound "%02d_%02d"), two slow chords, one per side.
  saveOgg(f + "/01_01.ogg", 2, 44100, 12.0, [](int c, double t) {
    // The swell takes six seconds, so the twelve-second file holds two whole cycles and ends at
    // the level it began with.
    double swell = 0.5 + 0.5 * std::sin(kTwoPi * t / 6.0);
    double v = c == 0 ? sine(220, t) + 0.5 * sine(277.2, t) : sine(164.8, t) + 0.5 * sine(329.6, t);
    return float(0.25 * swell * v);
  });
  // A short stereo effect (the older player's "%02d_%02d_eff").
  saveOgg(f + "/01_01_eff.ogg", 2, 44100, 1.0, [](int c, double t) {
    // The frequency is multiplied by t again in sine(), so the pitch moves twice as fast as it
    // reads: the left side climbs from 440 to 1320 Hz, the right falls from 660 to 220.
    double hz = c == 0 ? 440 + 440 * t : 660 - 220 * t;
    return float(0.5 * sine(hz, t) * (1 - t));
  });
  // Voices (named by their voice id LRRNN): 16-bit mono 22050 Hz, one half silent and one loud.
  saveOgg(f + "/10101.ogg", 1, 22050, 1.0, [](int, double t) { return t < 0.5 ? 0.0f : float(0.9 * sine(440, t)); });
  saveOgg(f + "/10102.ogg", 1, 22050, 2.0, [](int, double t) { return t < 1.0 ? float(0.9 * sine(330, t)) : 0.0f; });
  // The sixteen environment loops the sound core opens at start-up: 3 s of stereo each, a different
  // pair of tones per loop, whole periods so that the loop point does not click.
  for (int i = 1; i <= 16; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "/00_env_%02d.ogg", i);
    // Bases run from 120 to 270 Hz in steps of 10. Over 3 s loop 1 has 360 periods on the left,
    // 540 at 180 Hz on the right, and one of the slow swell. Another length or step must keep
    // these whole.
    const double base = 110.0 + 10.0 * i;
    saveOgg(f + name, 2, 22050, 3.0, [base](int c, double t) {
      return float(0.2 * sine(c == 0 ? base : base * 1.5, t) * (0.7 + 0.3 * sine(1.0 / 3.0, t)));
    });
  }
  // A long mono music bed.
  saveOgg(f + "/00_music_01.ogg", 1, 22050, 20.0, [](int, double t) {
    static const double notes[] = {261.6, 329.6, 392.0, 523.3};
    // Two notes a second, so the four repeat every two seconds, each fading to nothing. At t =
    // 0.75 the second note is half over and plays at 0.2.
    int i = static_cast<int>(t * 2) % 4;
    double inNote = std::fmod(t * 2, 1.0);
    return float(0.4 * sine(notes[i], t) * (1 - inNote));
  });
}

}  // namespace kit

namespace kit {

// The way in for the kit's other writers, as saveOgg is local to this file. The tone has no fade,
// so it can stop in mid-wave.
void writeToneOgg(const std::string& path, double seconds, double hz, float amplitude) {
  saveOgg(path, 1, 22050, seconds, [=](int, double t) { return float(amplitude * sine(hz, t)); });
}

}  // namespace kit
