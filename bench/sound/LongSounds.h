// A location's worth of sound of real length, generated once with sox into /tmp: 200 voice
// lines of 3 to 8 s (22050 Hz mono, a tone whose loudness comes and goes, named by number as
// the dialog players name them) and 40 room sounds of 1 to 30 s (44100 Hz stereo, named
// "01_NN" as the movies' cache names them), every length fixed by its index.
#pragma once

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace ls {

constexpr int kVoices = 200;
constexpr int kSounds = 40;
inline const char* const kFolder = "/tmp/kro-location-sounds-v1";

inline std::string voiceName(int i) { return std::to_string(10000 + 100 * (1 + i / 50) + i % 50); }
inline std::string soundName(int i) {
  char name[16];
  std::snprintf(name, sizeof name, "01_%02d", i + 1);
  return name;
}
inline std::string voiceFile(int i) { return std::string(kFolder) + "/" + voiceName(i) + ".ogg"; }
inline std::string soundFile(int i) { return std::string(kFolder) + "/" + soundName(i) + ".ogg"; }

inline bool exists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0;
}

inline void makeLongSounds() {
  const std::string done = std::string(kFolder) + "/complete";
  if (exists(done)) return;
  if (std::system(("mkdir -p '" + std::string(kFolder) + "'").c_str()) != 0) std::abort();
  for (int i = 0; i < kVoices; ++i) {
    const double seconds = 3.0 + 5.0 * ((i * 37) % 100) / 100.0;
    char cmd[512];
    std::snprintf(cmd, sizeof cmd, "sox -n -r 22050 -c 1 '%s' synth %.2f sine %d vol 0.5 tremolo 3 90 2>/dev/null",
                  voiceFile(i).c_str(), seconds, 180 + (i * 13) % 200);
    if (std::system(cmd) != 0) std::abort();
  }
  for (int i = 0; i < kSounds; ++i) {
    const double seconds = 1.0 + 29.0 * ((i * 53) % 40) / 39.0;
    char cmd[512];
    std::snprintf(cmd, sizeof cmd,
                  "sox -n -r 44100 -c 2 '%s' synth %.2f sine %d sine %d vol 0.4 tremolo 0.5 40 2>/dev/null",
                  soundFile(i).c_str(), seconds, 200 + 7 * i, 330 + 5 * i);
    if (std::system(cmd) != 0) std::abort();
  }
  if (std::system(("touch '" + done + "'").c_str()) != 0) std::abort();
}

}  // namespace ls
