// Loudness envelopes of the voices (scanned from the samples or read from ".lvl"
// caches) and the duration of an Ogg file from its last page.
#include "sound/SfxCore.h"
#include "sound/SoundLevels.h"

#include "base/Log.h"
#include "platform/LittleEndian.h"
#include "platform/Platform.h"

#include <OgreDataStream.h>
#include <OgreException.h>
#include <OgreResourceGroupManager.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

const char kGeneral[] = "General";

std::string levelFileName(const SoundSlot& s) { return std::string(s.fileName) + ".lvl"; }

Ogre::DataStreamPtr openGeneral(const std::string& name) {
  Ogre::ResourceGroupManager* rgm = Ogre::ResourceGroupManager::getSingletonPtr();
  if (!rgm || !rgm->resourceExists(kGeneral, name)) return Ogre::DataStreamPtr();
  try {
    return rgm->openResource(name, kGeneral, true);
  } catch (const Ogre::Exception&) {
    return Ogre::DataStreamPtr();
  }
}

bool inGeneral(const std::string& name) {
  Ogre::ResourceGroupManager* rgm = Ogre::ResourceGroupManager::getSingletonPtr();
  return rgm && rgm->resourceExists(kGeneral, name);
}

float floatOf(std::uint32_t bits) {
  float f;
  std::memcpy(&f, &bits, 4);
  return f;
}

std::uint32_t bitsOf(float f) {
  std::uint32_t bits;
  std::memcpy(&bits, &f, 4);
  return bits;
}

// A point that a scan could have made: finite, not before the start, not earlier than
// the point before it, its level within 0 to 1 (with room for rounding).
bool plausible(const LevelPoint& p, const LevelPoint* before) {
  if (!std::isfinite(p.time) || !std::isfinite(p.level)) return false;
  if (p.time < 0.0f || p.level < -0.001f || p.level > 1.001f) return false;
  return !before || p.time >= before->time;
}

}  // namespace

void scanSoundLevels(int id) {
  if (loadSoundLevels(id)) return;
  SoundSlot& slot = soundSlots[id];
  audio::SampleInfo info;
  if (!audio::sampleGetInfo(slot.handle, &info)) {
    printLog("\nERROR: Scan levels of '%d' failed. memFlag in loadSound should be 1!", id);
    return;
  }
  const std::uint64_t started = platform::monotonicMs();
  if ((info.flags & (audio::kSample8Bits | audio::kSampleFloat)) || info.chans != 1 || info.freq == 0) {
    slot.levelsValid = 0;
    return;
  }
  slot.levelsValid = 1;
  const float rate = static_cast<float>(info.freq);
  const std::uint32_t bytes = info.length;
  const std::uint32_t n = bytes / 2;
  const float duration = static_cast<float>(n) / rate;
  std::vector<std::int16_t> samples(n + 1);
  std::vector<unsigned char> data(bytes);
  audio::sampleGetData(slot.handle, data.data());
  std::memcpy(samples.data(), data.data(), static_cast<std::size_t>(n) * 2);

  slot.levels.push_back({0.0f, 0.0f});
  std::int16_t peak = 0;
  float boundary = 0.0f;
  const float step = 1.0f / rate;
  for (std::uint32_t i = 0; i < n; ++i) {
    if (samples[i] > peak) peak = samples[i];
    const float t = static_cast<float>(2.0 * i) * step / 2.0f;
    if (t > boundary) {
      boundary = t + 0.1f;
      const float level = static_cast<float>(peak) / 32768.0f > 0.01f ? 1.0f : 0.0f;
      slot.levels.push_back({t, level});
      peak = 0;
    }
  }
  slot.levels.push_back({duration, 0.0f});

  // Smoothed in place: the two points before k already carry their new values.
  std::vector<LevelPoint>& p = slot.levels;
  for (std::size_t k = 2; k + 2 < p.size(); ++k) {
    p[k].level = 0.05f * p[k + 2].level + 0.2f * p[k + 1].level + 0.5f * p[k].level + 0.2f * p[k - 1].level +
                 0.05f * p[k - 2].level;
  }

  printLog("\nScaning levels of %d kBytes takes %d msec", static_cast<int>(bytes / 1024),
           static_cast<int>(platform::monotonicMs() - started));
  saveSoundLevels(id);
}

bool loadSoundLevels(int id) {
  SoundSlot& slot = soundSlots[id];
  const std::string name = levelFileName(slot);
  Ogre::DataStreamPtr s = openGeneral(name);
  if (!s) return false;
  unsigned char head[4] = {};
  if (s->read(head, 4) != 4) return false;
  const std::int32_t count = static_cast<std::int32_t>(readLe32(head));
  if (count <= 0) return false;

  // The file has no check word: it is trusted only when its size is that of `count`
  // points and every point is one that a scan could have written.
  const std::size_t expected = 4 + 8 * static_cast<std::size_t>(count);
  bool damaged = s->size() != expected;
  std::vector<LevelPoint> points;
  if (!damaged) {
    std::vector<unsigned char> body(expected - 4);
    damaged = s->read(body.data(), body.size()) != body.size();
    for (std::int32_t i = 0; !damaged && i < count; ++i) {
      LevelPoint p;
      p.level = floatOf(readLe32(&body[8 * static_cast<std::size_t>(i)]));
      p.time = floatOf(readLe32(&body[8 * static_cast<std::size_t>(i) + 4]));
      damaged = !plausible(p, points.empty() ? nullptr : &points.back());
      points.push_back(p);
    }
  }
  s->close();
  if (damaged) {
    printLog("\nSFX_CORE: Level file %s is damaged and is not used", name.c_str());
    return false;
  }
  slot.levels.insert(slot.levels.end(), points.begin(), points.end());
  printLog("\nLoaded levels for %s from file", slot.fileName);
  slot.levelsValid = 1;
  return true;
}

void saveSoundLevels(int id) {
  const SoundSlot& slot = soundSlots[id];
  std::FILE* f = std::fopen(levelFileName(slot).c_str(), "wb");
  if (!f) return;
  std::vector<unsigned char> out(4 + 8 * slot.levels.size());
  writeLe32(out.data(), static_cast<std::uint32_t>(slot.levels.size()));
  for (std::size_t i = 0; i < slot.levels.size(); ++i) {
    writeLe32(&out[4 + 8 * i], bitsOf(slot.levels[i].level));
    writeLe32(&out[8 + 8 * i], bitsOf(slot.levels[i].time));
  }
  std::fwrite(out.data(), 1, out.size(), f);
  printLog("\nSave levels for %s from file", slot.fileName);
  std::fclose(f);
}

float SFX_CORE::getSoundLevel(int id, float time) const {
  if (id == -1 || id < 0 || id >= kSoundSlots) return 1.0f;
  const SoundSlot& s = soundSlots[id];
  if (!s.levelsValid) return 1.0f;
  if (s.levels.empty()) return 0.0f;
  const float last = s.levels.back().time;
  // An envelope without length cannot wrap: it counts as one that has ended.
  if (s.loop && last > 0.0f) {
    // One step, not a loop of subtractions: taking a short length off a long time one
    // length at a time may never change it in single precision. A whole number of
    // lengths lands on the last point, as the subtraction did.
    if (time > last) {
      time = std::fmod(time, last);
      if (time == 0.0f) time = last;
    }
  } else if (time > last) {
    return 0.0f;
  }
  for (std::size_t i = 0; i + 1 < s.levels.size(); ++i) {
    const LevelPoint& p = s.levels[i];
    const LevelPoint& q = s.levels[i + 1];
    if (p.time <= time && time <= q.time) {
      if (q.time <= p.time) return p.level;
      return p.level + (time - p.time) / (q.time - p.time) * (q.level - p.level);
    }
  }
  return 0.0f;
}

int readOggLastGranule(Ogre::DataStream& stream, int rate) {
  unsigned char b[4] = {};
  stream.read(b, 4);
  while (std::memcmp(b, "OggS", 4) != 0 && !stream.eof()) {
    std::memmove(b, b + 1, 3);
    if (stream.read(b + 3, 1) != 1) break;
  }
  unsigned char version = 0;
  unsigned char type = 0;
  stream.read(&version, 1);
  if (stream.read(&type, 1) != 1) type = 0;
  if (type < 4) return -1;
  unsigned char g[8] = {};
  stream.read(g, 8);
  const std::int64_t granule =
      static_cast<std::int64_t>(static_cast<std::uint64_t>(readLe32(g)) | static_cast<std::uint64_t>(readLe32(g + 4)) << 32);
  if (rate <= 0) return -1;
  // Wide arithmetic: a granule from a damaged page must not overflow.
  const __int128 ms = static_cast<__int128>(granule) * 1000 / rate;
  return static_cast<std::int32_t>(static_cast<std::int64_t>(ms));
}

int SFX_CORE::getSoundDuration(const std::string& name) {
  const int id = findSoundId(name);
  if (id != 0 && soundSlots[id].levelsValid == 1 && !soundSlots[id].levels.empty()) {
    // A cache may end at any time; one beyond what an int holds in milliseconds reads as
    // the longest duration instead of an undefined conversion.
    const float ms = soundSlots[id].levels.back().time * 1000.0f;
    return ms >= 2147483648.0f ? INT_MAX : static_cast<int>(ms);
  }

  const std::string path = name + ".ogg";
  if (!inGeneral(path)) return -1;
  Ogre::DataStreamPtr s = openGeneral(path);
  if (!s) {
    std::printf("\nError! There is no file\n");
    std::fflush(stdout);
    return 0;
  }
  unsigned char magic[4] = {};
  if (s->read(magic, 4) != 4 || std::memcmp(magic, "OggS", 4) != 0) {
    std::printf("\nError! File is no OGG\n");
    std::fflush(stdout);
    s->close();
    return 0;
  }
  // A window of a packet-type byte and six bytes, moved on until the six read "vorbis".
  unsigned char w[7] = {};
  bool found = s->read(w + 1, 6) == 6 && std::memcmp(w + 1, "vorbis", 6) == 0;
  while (!found && !s->eof()) {
    std::memmove(w, w + 1, 6);
    if (s->read(w + 6, 1) != 1) break;
    found = std::memcmp(w + 1, "vorbis", 6) == 0;
  }
  if (!found || w[0] != 1) {
    printLog("Error! Packet type != -1\n");
    s->close();
    return 0;
  }
  unsigned char version[4] = {};
  unsigned char channels = 0;
  unsigned char rateBytes[4] = {};
  s->read(version, 4);
  s->read(&channels, 1);
  s->read(rateBytes, 4);
  const int rate = static_cast<std::int32_t>(readLe32(rateBytes));
  if (rate <= 0) {
    std::printf("\nError! File is no OGG\n");
    std::fflush(stdout);
    s->close();
    return 0;
  }
  int result = -1;
  do {
    result = readOggLastGranule(*s, rate);
  } while (result == -1 && !s->eof());
  s->close();
  return result;
}
