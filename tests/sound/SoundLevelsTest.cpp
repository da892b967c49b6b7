// Loudness envelopes scanned from voices, their ".lvl" caches, and Ogg durations.
#include "SoundFixture.h"

#include "platform/LittleEndian.h"
#include "sound/SfxCore.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

using st::CoreSession;

bool has(const std::string& log, const std::string& line) { return log.find(line) != std::string::npos; }

void putFloat(std::string& s, float f) {
  std::uint32_t bits;
  std::memcpy(&bits, &f, 4);
  appendLe32(s, bits);
}

// A level cache: the count, then level and time of each point.
std::string cacheBytes(const std::vector<LevelPoint>& points, std::int64_t count = -2) {
  std::string s;
  // The default -2 stands for the real number of points; another value is written as given, to
  // make a count that lies. Three points take 4 + 3 * 8 = 28 bytes.
  appendLe32(s, static_cast<std::uint32_t>(count == -2 ? static_cast<std::int64_t>(points.size()) : count));
  for (const LevelPoint& p : points) {
    // The file has level before time, the reverse of the braces in these tests, where {0.5f, 1.0f}
    // is time 0.5 and level 1.
    putFloat(s, p.level);
    putFloat(s, p.time);
  }
  return s;
}

void expectSameLevels(const std::vector<LevelPoint>& a, const std::vector<LevelPoint>& b) {
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].time, b[i].time) << i;
    EXPECT_EQ(a[i].level, b[i].level) << i;
  }
}

// The envelope that a scan of voice.ogg gives, and its cache file.
struct Scan {
  std::vector<LevelPoint> levels;
  std::string cache;
};
// Scans once and keeps the result for later callers. It runs a session of its own on the global
// core, so call it before creating the test's session. After a failed load the levels stay empty
// and the next call tries again.
const Scan& cleanScan() {
  static Scan scan;
  if (scan.levels.empty()) {
    CoreSession s;
    s.add("voice.ogg", "10512.ogg");
    s.start();
    int id = sfxCore.loadSound("10512", 1);
    EXPECT_GE(id, 1);
    if (id >= 1) scan.levels = soundSlots[id].levels;
    scan.cache = kt::readFile(s.file("10512.ogg.lvl"));
  }
  return scan;
}

TEST(SoundLevels, VoiceScanFindsTheSilentAndTheLoudPartAndWritesTheCache) {
  CoreSession s;
  s.add("voice.ogg", "10512.ogg");
  s.start();
  st::takeLog();
  const int id = sfxCore.loadSound("10512", 1);
  ASSERT_GE(id, 1);
  const std::string log = st::takeLog();
  // One second at 22050 Hz in 16-bit mono is 44100 bytes, 43 whole kBytes.
  EXPECT_TRUE(has(log, "\nScaning levels of 43 kBytes takes ")) << log;
  EXPECT_TRUE(has(log, "\nSave levels for 10512.ogg from file")) << log;
  ASSERT_EQ(soundSlots[id].levelsValid, 1);
  const std::vector<LevelPoint>& p = soundSlots[id].levels;
  ASSERT_GE(p.size(), 11u);
  ASSERT_LE(p.size(), 12u);

  EXPECT_EQ(p.front().time, 0.0f);
  EXPECT_EQ(p.front().level, 0.0f);
  EXPECT_NEAR(p.back().time, 1.0f, 1e-3f);
  EXPECT_EQ(p.back().level, 0.0f);
  // The first window closes at the second sample, the others about every 0.1 s.
  EXPECT_NEAR(p[1].time, 1.0f / 22050.0f, 1e-7f);
  for (std::size_t k = 2; k + 1 < p.size(); ++k) {
    EXPECT_GT(p[k].time - p[k - 1].time, 0.0999f) << k;
    EXPECT_LT(p[k].time - p[k - 1].time, 0.1001f) << k;
  }

  // Before smoothing a window is loud exactly when it reaches into the tone, which
  // starts at 0.55 s; the smoothing pass works in place.
  std::vector<float> expected(p.size(), 0.0f);
  // Windows close near 0.5 and 0.6 s, so 0.56 parts the silent from the loud ones; both end points
  // stay 0.
  for (std::size_t k = 1; k + 1 < p.size(); ++k) expected[k] = p[k].time > 0.56f ? 1.0f : 0.0f;
  // Points k - 1 and k - 2 are already smoothed here, k + 1 and k + 2 are not. With raw levels 0,
  // 0, 1 at 0.4, 0.5 and 0.6 s the results are 0.05, then 0.05 + 0.2 + 0.2 * 0.05 = 0.26, then
  // 0.8045. The two points at each end are left alone.
  for (std::size_t k = 2; k + 2 < p.size(); ++k)
    expected[k] = 0.05f * expected[k + 2] + 0.2f * expected[k + 1] + 0.5f * expected[k] + 0.2f * expected[k - 1] +
                  0.05f * expected[k - 2];
  for (std::size_t k = 0; k < p.size(); ++k) EXPECT_NEAR(p[k].level, expected[k], 1e-5f) << "point " << k;

  // Smoothing looks two points ahead, which from 0.25 s does not reach the tone, so this is
  // exactly 0. At 0.8 s it has lowered the level to about 0.92, hence the wide tolerance.
  EXPECT_EQ(sfxCore.getSoundLevel(id, 0.25f), 0.0f);
  EXPECT_NEAR(sfxCore.getSoundLevel(id, 0.8f), 1.0f, 0.11f);
  EXPECT_EQ(sfxCore.getSoundLevel(id, 1.5f), 0.0f);

  // The cache: count, then level before time, little-endian, nothing else.
  EXPECT_EQ(kt::readFile(s.file("10512.ogg.lvl")), cacheBytes(p));
}

TEST(SoundLevels, CacheIsReadBackAndGivesStreamedVoicesTheirEnvelope) {
  const Scan& clean = cleanScan();
  CoreSession s;
  s.add("voice.ogg", "10512.ogg");
  s.write("10512.ogg.lvl", clean.cache);
  s.start();
  st::takeLog();
  int id = sfxCore.loadSound("10512", 1);
  std::string log = st::takeLog();
  EXPECT_TRUE(has(log, "\nLoaded levels for 10512.ogg from file")) << log;
  EXPECT_FALSE(has(log, "Scaning")) << log;
  expectSameLevels(soundSlots[id].levels, clean.levels);

  // Loaded again as a stream, which can't be scanned, the voice can have its envelope only from
  // the file.
  sfxCore.freeSound(id);
  id = sfxCore.loadSound("10512", 0);
  ASSERT_GE(id, 1);
  EXPECT_EQ(soundSlots[id].isStream, 1);
  EXPECT_EQ(soundSlots[id].levelsValid, 1);
  expectSameLevels(soundSlots[id].levels, clean.levels);
  EXPECT_EQ(sfxCore.getSoundDuration("10512"), static_cast<int>(clean.levels.back().time * 1000.0f));
}

TEST(SoundLevels, StreamedVoiceWithoutCacheHasNoEnvelope) {
  CoreSession s;
  s.add("voice.ogg", "10512.ogg");
  s.add("stereo.ogg", "20001.ogg");
  s.add("voice.ogg", "fx_voice.ogg");
  s.start();
  st::takeLog();
  const int id = sfxCore.loadSound("10512", 0);
  ASSERT_GE(id, 1);
  EXPECT_TRUE(has(st::takeLog(), "\nERROR: Scan levels of '" + std::to_string(id) +
                                     "' failed. memFlag in loadSound should be 1!"));
  EXPECT_EQ(soundSlots[id].levelsValid, 0);
  // Without an envelope the level reads 1, and the duration comes from the Ogg file instead.
  EXPECT_EQ(sfxCore.getSoundLevel(id, 0.3f), 1.0f);
  EXPECT_EQ(sfxCore.getSoundDuration("10512"), 1000);
  EXPECT_FALSE(kt::fileExists(s.file("10512.ogg.lvl")));

  // Only 16-bit mono samples are scanned, and only names without "_".
  for (const char* name : {"20001", "fx_voice"}) {
    const int other = sfxCore.loadSound(name, 1);
    ASSERT_GE(other, 1) << name;
    const std::string log = st::takeLog();
    EXPECT_FALSE(has(log, "Scan")) << log;
    EXPECT_EQ(soundSlots[other].levelsValid, 0) << name;
    EXPECT_EQ(sfxCore.getSoundLevel(other, 0.7f), 1.0f) << name;
    EXPECT_FALSE(kt::fileExists(s.file(std::string(name) + ".ogg.lvl"))) << name;
  }
}

TEST(SoundLevels, DamagedCacheIsRejectedAndRebuilt) {
  const Scan& clean = cleanScan();
  ASSERT_FALSE(clean.levels.empty());
  const std::vector<LevelPoint> good = {{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}};
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* what;
    std::string bytes;
    // Whether the core calls the file damaged. A count of zero or less, or a file too short to
    // hold a count, is passed over without that line; the voice is scanned anew either way.
    bool reported;
  };
  // A count of 4 over three points asks for 36 bytes where 28 exist; INT_MAX points would take
  // about 16 GB. The NaN, time and level cases have the right size, so just their values can give
  // them away.
  const Case cases[] = {
      {"count zero", cacheBytes({}, 0), false},
      {"negative count", cacheBytes(good, -3), false},
      {"shorter than its count", cacheBytes(good, 4), true},
      {"huge count", cacheBytes(good, INT_MAX), true},
      {"bytes after the points", cacheBytes(good) + "xyz", true},
      {"not a number", cacheBytes({{0.0f, 0.0f}, {0.5f, nan}, {1.0f, 0.0f}}), true},
      {"time running back", cacheBytes({{0.0f, 0.0f}, {0.7f, 1.0f}, {0.3f, 0.0f}}), true},
      {"level above one", cacheBytes({{0.0f, 0.0f}, {0.5f, 7.0f}, {1.0f, 0.0f}}), true},
      {"two bytes", std::string("\x03\x00", 2), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CoreSession s;
    s.add("voice.ogg", "10512.ogg");
    s.write("10512.ogg.lvl", c.bytes);
    s.start();
    st::takeLog();
    const int id = sfxCore.loadSound("10512", 1);
    ASSERT_GE(id, 1);
    const std::string log = st::takeLog();
    EXPECT_EQ(has(log, "SFX_CORE: Level file 10512.ogg.lvl is damaged"), c.reported) << log;
    EXPECT_FALSE(has(log, "Loaded levels")) << log;
    EXPECT_TRUE(has(log, "Scaning levels")) << log;
    expectSameLevels(soundSlots[id].levels, clean.levels);
    EXPECT_EQ(kt::readFile(s.file("10512.ogg.lvl")), clean.cache);
  }
}

TEST(SoundLevels, LevelAtATimeInterpolatesAndWrapsLoopingVoices) {
  CoreSession s;
  s.add("voice.ogg", "10513.ogg");
  s.write("10513.ogg.lvl", cacheBytes({{0.0f, 0.0f}, {1.0f, 1.0f}, {2.0f, 0.0f}}));
  s.start();
  const int id = sfxCore.loadSound("10513", 0);
  ASSERT_GE(id, 1);
  ASSERT_EQ(soundSlots[id].levelsValid, 1);
  struct Case {
    int loop;
    float time, level;
  };
  // The envelope is a triangle that peaks at 1 s. Looped, 4.5 s wraps to 0.5 s and gives 0.5, and
  // 3.25 s wraps to 1.25 s and gives 0.75; without loop, times before 0 or past 2 s give 0.
  const Case cases[] = {
      {0, 0.5f, 0.5f},  {0, 1.5f, 0.5f}, {0, 2.0f, 0.0f},  {0, 2.5f, 0.0f},
      {0, -1.0f, 0.0f}, {1, 4.5f, 0.5f}, {1, 3.25f, 0.75f}, {1, 1.0f, 1.0f},
  };
  for (const Case& c : cases) {
    // playSound records the loop flag in the slot, and getSoundLevel takes from there whether to
    // wrap.
    sfxCore.playSound(id, 2, c.loop, 0);
    EXPECT_FLOAT_EQ(sfxCore.getSoundLevel(id, c.time), c.level) << "loop " << c.loop << " t " << c.time;
  }
  EXPECT_EQ(sfxCore.getSoundLevel(-1, 0.5f), 1.0f);
  // The cache ends at 2 s although voice.ogg lasts 1 s: the envelope decides the duration.
  EXPECT_EQ(sfxCore.getSoundDuration("10513"), 2000);
}

TEST(SoundLevels, LoopingEnvelopeWithoutLengthDoesNotHang) {
  CoreSession s;
  s.add("voice.ogg", "10514.ogg");
  // A single point at time 0 makes an envelope of length 0, into which no time can be wrapped. The
  // level then reads 0, not the point's own 0.5.
  s.write("10514.ogg.lvl", cacheBytes({{0.0f, 0.5f}}));
  s.start();
  const int id = sfxCore.loadSound("10514", 0);
  ASSERT_GE(id, 1);
  sfxCore.playSound(id, 2, 1, 0);
  EXPECT_EQ(sfxCore.getSoundLevel(id, 3.0f), 0.0f);
  EXPECT_EQ(sfxCore.getSoundDuration("10514"), 0);
}

TEST(SoundLevels, LoopingShortEnvelopeWrapsLongTimesAtOnce) {
  // A cache whose envelope lasts 2 ms: taking the length off a time of hours, one length
  // at a time, never ends in single precision (the input the level fuzzer kept).
  CoreSession s;
  s.add("voice.ogg", "10515.ogg");
  s.write("10515.ogg.lvl", kt::readFile(std::string(KRO_SOURCE_DIR) + "/tests/fuzz/corpus/levels/tiny_loop.lvl"));
  s.start();
  const int id = sfxCore.loadSound("10515", 0);
  ASSERT_GE(id, 1);
  ASSERT_EQ(soundSlots[id].levelsValid, 1);
  sfxCore.playSound(id, 2, 1, 0);
  struct Case {
    float time, level;
  };
  // These wrap to 0.5, 1.5 and again 0.5 ms of the 2 ms.
  const Case cases[] = {{0.0025f, 0.5f}, {0.0035f, 0.5f}, {0.0045f, 0.5f}};
  for (const Case& c : cases) EXPECT_NEAR(sfxCore.getSoundLevel(id, c.time), c.level, 0.02f) << c.time;
  // Hours into the loop: some place on the envelope, found at once.
  for (float t : {3600.0f, 86400.0f, 1e9f}) {
    // Near 86400 s neighbouring floats lie about 8 ms apart, four envelope lengths, so just the
    // range of the level is checked.
    const float level = sfxCore.getSoundLevel(id, t);
    EXPECT_GE(level, 0.0f) << t;
    EXPECT_LE(level, 1.0f) << t;
  }
}

TEST(SoundLevels, DurationOfACacheEndingPastTheIntRangeIsTheLongest) {
  // The level fuzzer's input: a plausible cache whose last point lies 4e28 s in.
  CoreSession s;
  s.add("voice.ogg", "10516.ogg");
  s.write("10516.ogg.lvl", kt::readFile(std::string(KRO_SOURCE_DIR) + "/tests/fuzz/corpus/levels/huge_time.lvl"));
  s.start();
  const int id = sfxCore.loadSound("10516", 0);
  ASSERT_GE(id, 1);
  ASSERT_EQ(soundSlots[id].levelsValid, 1);
  // 4e28 s times 1000 doesn't fit an int, and converting such a float is undefined in C++, so the
  // value has to be limited first.
  EXPECT_EQ(sfxCore.getSoundDuration("10516"), INT_MAX);
}

// Ogg page headers as the scan reads them: capture pattern, version, header type,
// granule position, then serial, sequence, checksum and one segment.
std::string page(int type, std::int64_t granule, const std::string& body) {
  // 28 header bytes and the body, which must stay below 255 bytes: a length byte of 255 would mean
  // that the packet goes on. The checksum is filler, so these pages suit a reader that doesn't
  // verify it. Type 2 marks the first page, 4 the last.
  std::string p = "OggS";
  p += '\0';
  p += static_cast<char>(type);
  for (int i = 0; i < 8; ++i) p += static_cast<char>((static_cast<std::uint64_t>(granule) >> (8 * i)) & 0xFF);
  p += std::string(12, '\x11');
  p += '\x01';
  p += static_cast<char>(body.size());
  return p + body;
}

std::string identification(std::uint32_t rate) {
  // Packet type 1 and the codec name, version 0, one channel, then the rate at byte 12; zeros fill
  // the rest.
  std::string b = "\x01vorbis";
  appendLe32(b, 0);
  b += '\x01';
  appendLe32(b, rate);
  return b + std::string(15, '\0');
}

TEST(SoundLevels, OggDurations) {
  CoreSession s;
  s.add("d2500.ogg", "d2500.ogg");
  s.add("voice.ogg", "10512.ogg");
  // The last page's position over the rate is the duration: 441000 / 44100 = 10 s. noeos.ogg has
  // the same position but no page of type 4, and gives -1.
  s.write("eos10s.ogg", page(2, 0, identification(44100)) + page(0, 0, "setup") + page(4, 441000, "last"));
  s.write("noeos.ogg", page(2, 0, identification(44100)) + page(0, 441000, "x"));
  s.write("riff.ogg", "RIFF\x10\0\0\0WAVEfmt ");
  s.write("novorbis.ogg", page(2, 0, "\x03theora and nothing else"));
  // A rate of 0 can't divide the position; the file is refused with the same message as one that
  // isn't Ogg.
  s.write("rate0.ogg", page(2, 0, identification(0)) + page(4, 1000, ""));
  s.start();
  struct Case {
    const char* name;
    int ms;
    const char* console;
    const char* log;
  };
  const Case cases[] = {
      {"d2500", 2500, "", ""},
      {"10512", 1000, "", ""},
      {"eos10s", 10000, "", ""},
      {"noeos", -1, "", ""},
      {"missing", -1, "", ""},
      {"riff", 0, "\nError! File is no OGG\n", ""},
      {"novorbis", 0, "", "Error! Packet type != -1\n"},
      {"rate0", 0, "\nError! File is no OGG\n", ""},
  };
  for (const Case& c : cases) {
    st::takeLog();
    testing::internal::CaptureStdout();
    EXPECT_EQ(sfxCore.getSoundDuration(c.name), c.ms) << c.name;
    const std::string out = testing::internal::GetCapturedStdout();
    // Compared whole, so an empty entry demands an empty console; an empty log entry, in contrast,
    // checks nothing.
    EXPECT_EQ(out, c.console) << c.name;
    if (*c.log) {
      EXPECT_TRUE(has(st::takeLog(), c.log)) << c.name;
    }
  }

  // A loaded voice answers from its envelope.
  const int id = sfxCore.loadSound("10512", 1);
  ASSERT_GE(id, 1);
  // Worked out from the last point instead of written as 1000, because a time a little under 1 s
  // would be cut to 999.
  EXPECT_EQ(sfxCore.getSoundDuration("10512"), static_cast<int>(soundSlots[id].levels.back().time * 1000.0f));
}

}  // namespace
