// The data kit's files that the game reads without Ogre: sounds, cursors, the dialog picture and the
// configuration files of the kit and of the demo.
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <OgreConfigFile.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace {

// The cursor, bitmap and configuration tests go through both folders, so a change to one of those
// files has to hold in the kit and in the demo; the sounds are read from the kit alone.
const std::string kData = KRO_DATA_DIR;
const std::string kDemo = std::string(KRO_BINARY_DIR) + "/demo";

// A file that can't be opened gives an empty vector, not an error, so callers assert a minimum
// size before they index the bytes.
std::vector<uint8_t> readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Reads through at(), so an offset past the end throws and fails the test instead of reading
// foreign memory. The bytes 0x2C 0x01 give 0x2C | 0x100 = 300.
uint32_t le16(const std::vector<uint8_t>& b, size_t at) { return b.at(at) | (b.at(at + 1) << 8); }
uint32_t le32(const std::vector<uint8_t>& b, size_t at) { return le16(b, at) | (le16(b, at + 2) << 16); }

struct Decoded {
  int channels = 0;
  long rate = 0;
  double seconds = 0;
  std::vector<int16_t> samples;  // interleaved
};

// Failures are recorded without stopping the test: a file that doesn't open comes back with no
// channels and no samples, and after a decode error the samples read so far are kept.
Decoded decode(const std::string& path) {
  Decoded d;
  OggVorbis_File vf;
  if (ov_fopen(path.c_str(), &vf) != 0) {
    ADD_FAILURE() << path << " does not open as Ogg Vorbis";
    return d;
  }
  vorbis_info* vi = ov_info(&vf, -1);
  d.channels = vi->channels;
  d.rate = vi->rate;
  d.seconds = ov_time_total(&vf, -1);
  char buf[8192];
  int section = 0;
  for (;;) {
    // Asks for little-endian, 2-byte, signed samples, which is what the copy into int16_t relies
    // on. The result counts bytes: 0 is the end of the stream, a negative value an error.
    long n = ov_read(&vf, buf, sizeof buf, 0, 2, 1, &section);
    if (n < 0) {
      ADD_FAILURE() << path << ": decode error " << n;
      break;
    }
    if (n == 0) break;
    size_t at = d.samples.size();
    // n is in bytes, so a full buffer of 8192 adds 4096 samples, which is 2048 moments of a stereo
    // sound.
    d.samples.resize(at + n / 2);
    std::memcpy(&d.samples[at], buf, n);
  }
  ov_clear(&vf);
  return d;
}

// Root mean square of the first channel over [from, to) seconds, 0..1.
double rms(const Decoded& d, double from, double to) {
  // Indexes count sample frames, not single values: 0.45 s at 22050 Hz is frame 9922, found at
  // samples[9922 * channels]. A range past the end is cut short at the last sample.
  size_t a = static_cast<size_t>(from * d.rate), b = static_cast<size_t>(to * d.rate);
  double sum = 0;
  size_t n = 0;
  for (size_t i = a; i < b && i * d.channels < d.samples.size(); ++i, ++n) {
    double v = d.samples[i * d.channels] / 32768.0;
    sum += v * v;
  }
  // An empty range gives 0 instead of dividing by zero, so a sound without samples passes as
  // silent; only a lower limit on the level catches it.
  return n ? std::sqrt(sum / n) : 0;
}

TEST(KitSounds, DecodeWithTheExpectedLayout) {
  struct Case {
    const char* file;
    int channels;
    long rate;
    double seconds;
  };
  const Case cases[] = {
      {"00_click.ogg", 1, 22050, 0.2}, {"01_01.ogg", 2, 44100, 12.0},  {"01_01_eff.ogg", 2, 44100, 1.0},
      {"10101.ogg", 1, 22050, 1.0},     {"10102.ogg", 1, 22050, 2.0},   {"00_music_01.ogg", 1, 22050, 20.0},
  };
  std::vector<Case> all(std::begin(cases), std::end(cases));
  // Case keeps just a pointer to its name, so the composed names need storage that lasts through
  // the loop below. "00_env_16.ogg" takes 14 of the 16 bytes with its terminator.
  static char envNames[16][16];
  for (int i = 0; i < 16; ++i) {
    std::snprintf(envNames[i], sizeof envNames[i], "00_env_%02d.ogg", i + 1);
    all.push_back({envNames[i], 2, 22050, 3.0});
  }
  for (const Case& c : all) {
    SCOPED_TRACE(c.file);
    Decoded d = decode(kData + "/sounds/" + c.file);
    EXPECT_EQ(d.channels, c.channels);
    EXPECT_EQ(d.rate, c.rate);
    EXPECT_NEAR(d.seconds, c.seconds, 0.01);
    // Exact where the duration above has a tolerance: 12 s at 44100 Hz in stereo must be 529200 *
    // 2 = 1058400 samples. Rounding keeps a product such as 0.2 * 22050 from falling one short.
    EXPECT_EQ(d.samples.size(), static_cast<size_t>(std::lround(c.seconds * c.rate)) * c.channels);
    EXPECT_GT(rms(d, 0, c.seconds), 0.05) << "no signal";
  }
}

TEST(KitSounds, VoicesHaveASilentAndALoudHalf) {
  struct Case {
    const char* file;
    double silentFrom, silentTo, loudFrom, loudTo;
  };
  // The windows leave 0.1 s unmeasured around the change between silence and sound, so its exact
  // place doesn't matter.
  const Case cases[] = {{"10101.ogg", 0.0, 0.45, 0.55, 1.0}, {"10102.ogg", 1.05, 2.0, 0.0, 0.95}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    Decoded d = decode(kData + "/sounds/" + c.file);
    // The limit is above zero because Vorbis is lossy and silence need not decode to exact zeros.
    EXPECT_LT(rms(d, c.silentFrom, c.silentTo), 0.005);
    EXPECT_GT(rms(d, c.loudFrom, c.loudTo), 0.5);
  }
}

// Reads a Windows cursor file the way the icon layout defines it and checks its image.
TEST(KitCursors, ParseAsOneImageCursorsWithTheirHotSpots) {
  struct Case {
    const char* file;
    uint32_t hotX, hotY;
  };
  const Case cases[] = {{"00_cursor_01.cur", 0, 0}, {"00_cursor_02.cur", 16, 16}};
  for (const std::string& folder : {kData, kDemo}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(folder + "/" + c.file);
      std::vector<uint8_t> b = readBytes(folder + "/" + c.file);
      // 22 bytes are the 6-byte header and one 16-byte directory entry, the part read before the
      // image's offset is known.
      ASSERT_GE(b.size(), 22u);
      EXPECT_EQ(le16(b, 0), 0u);
      EXPECT_EQ(le16(b, 2), 2u) << "not of the cursor type";
      ASSERT_EQ(le16(b, 4), 1u);
      const uint32_t w = b[6], h = b[7];
      EXPECT_EQ(w, 32u);
      EXPECT_EQ(h, 32u);
      EXPECT_EQ(le16(b, 10), c.hotX);
      EXPECT_EQ(le16(b, 12), c.hotY);
      const uint32_t size = le32(b, 14), offset = le32(b, 18);
      ASSERT_EQ(offset + size, b.size());
      EXPECT_EQ(le32(b, offset), 40u);
      EXPECT_EQ(le32(b, offset + 4), w);
      EXPECT_EQ(le32(b, offset + 8), 2 * h) << "height must count the colour and the mask image";
      EXPECT_EQ(le16(b, offset + 14), 32u);
      // 40 + 4096 + 128 = 4264 bytes for 32 x 32. A mask row of 32 bits fills 4 bytes, so it needs
      // no padding. The lambdas below index by this layout without bounds checks.
      ASSERT_EQ(size, 40 + w * h * 4 + h * 4);
      // Rows are stored bottom-up; the hot spot is drawn and the opposite corner is clear in both
      // the alpha channel and the AND mask.
      auto alpha = [&](uint32_t x, uint32_t y) { return b[offset + 40 + ((h - 1 - y) * w + x) * 4 + 3]; };
      // One bit per pixel, the leftmost in the highest bit: (16, 16) is bit 7 of byte 2 in the row
      // 15 * 4 = 60 bytes into the mask. A set bit leaves the screen showing through.
      auto masked = [&](uint32_t x, uint32_t y) {
        const size_t row = offset + 40 + w * h * 4 + (h - 1 - y) * 4;
        return (b[row + x / 8] >> (7 - x % 8)) & 1;
      };
      EXPECT_EQ(alpha(c.hotX, c.hotY), 255);
      EXPECT_EQ(masked(c.hotX, c.hotY), 0);
      EXPECT_EQ(alpha(31, 31), 0);
      EXPECT_EQ(masked(31, 31), 1);
    }
  }
}

TEST(KitPictures, SplashBitmapIs300By60TrueColour) {
  for (const std::string& folder : {kData, kDemo}) {
    SCOPED_TRACE(folder);
    std::vector<uint8_t> b = readBytes(folder + "/splash.bmp");
    ASSERT_GE(b.size(), 54u);
    EXPECT_EQ(b[0], 'B');
    EXPECT_EQ(b[1], 'M');
    EXPECT_EQ(le32(b, 2), b.size());
    EXPECT_EQ(le32(b, 18), 300u);
    EXPECT_EQ(le32(b, 22), 60u);
    EXPECT_EQ(le16(b, 28), 24u);
    // A row of 300 * 3 = 900 bytes is already a multiple of four, so the bitmap has no row
    // padding.
    EXPECT_EQ(le32(b, 10) + 300 * 3 * 60, b.size());
  }
}

// Every resource location of the kit's and the demo's resources.cfg is a folder when read from the
// folder the game starts in; the plug-ins named exist.
TEST(KitConfig, LocationsAndPluginsResolveFromTheirFolder) {
  for (const std::string& folder : {kData, kDemo}) {
    SCOPED_TRACE(folder);
    for (const char* f : {"plugins.cfg", "resources.cfg", "loc.cfg"}) EXPECT_TRUE(fs::exists(folder + "/" + f)) << f;

    Ogre::ConfigFile res;
    res.load(folder + "/resources.cfg", "\t:=", true);
    int locations = 0;
    for (const auto& section : res.getSettingsBySection()) {
      // Ogre also keeps an unnamed section for settings ahead of the first header; it may be
      // there, but only empty.
      if (section.second.empty()) continue;
      EXPECT_EQ(section.first, "General");
      for (const auto& kv : section.second) {
        EXPECT_EQ(kv.first, "FileSystem");
        fs::path p(kv.second);
        // Resolved against the configuration's own folder, because the test may run from another
        // one.
        if (p.is_relative()) p = fs::path(folder) / p;
        EXPECT_TRUE(fs::is_directory(p)) << kv.second;
        ++locations;
      }
    }
    // Without a minimum, a file with no locations would pass, as the loop would check nothing.
    EXPECT_GE(locations, 8);

    Ogre::ConfigFile plugins;
    plugins.load(folder + "/plugins.cfg");
    std::string pluginFolder = plugins.getSetting("PluginFolder");
    EXPECT_EQ(pluginFolder, KRO_OGRE_PLUGIN_DIR);
    std::vector<std::string> names = plugins.getMultiSetting("Plugin");
    // The comparison includes the order of the plug-ins, not just their presence.
    EXPECT_EQ(names, (std::vector<std::string>{"RenderSystem_GL", "Plugin_ParticleFX", "Plugin_OctreeSceneManager",
                                               "Codec_STBI"}));
    for (const std::string& n : names) EXPECT_TRUE(fs::exists(pluginFolder + "/" + n + ".so")) << n;
  }
  EXPECT_TRUE(fs::exists(kDemo + "/start.scene"));
}

// The hint fades its tooltip by the alpha of its font's material ("Fonts/00_font_02"), so any
// other text in that font is as transparent as the hidden hint: the loading window's and the
// tutorial's texts once drew nothing that way. Only the hint's template may name the font.
TEST(KitOverlays, OnlyTheHintsTemplateTakesTheFontTheHintFades) {
  int uses = 0;
  for (const std::string& folder : {kData, std::string(KRO_BINARY_DIR) + "/loc1", kDemo}) {
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(folder)) {
      if (e.path().extension() != ".overlay") continue;
      std::ifstream in(e.path());
      // owner holds the latest header line seen in this file, so a font line is judged by the
      // element it stands under.
      std::string line, owner;
      while (std::getline(in, line)) {
        const size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos) continue;
        const std::string text = line.substr(first);
        for (const char* head : {"overlay_element ", "element ", "container ", "template "})
          if (text.rfind(head, 0) == 0) owner = text;
        if (text.rfind("font_name 00_font_02", 0) != 0) continue;
        ++uses;
        // The space after the name keeps a longer name that starts with HintComment from passing.
        EXPECT_EQ(owner.rfind("overlay_element HintComment ", 0), 0u) << e.path() << ": " << owner;
      }
    }
  }
  // Guards against a scan that finds no use of the font and so proves nothing; one use across the
  // three folders is enough.
  EXPECT_GE(uses, 1) << "the hint's template names its font";
}

}  // namespace
