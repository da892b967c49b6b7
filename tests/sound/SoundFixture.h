// What the sound tests share: Ogg files made with sox, an engine root without a
// render system for the resource lookups, the engine log's lines, and a sound core
// started in a folder of its own on OpenAL Soft's loopback or null device.
#pragma once

#include "TestSupport.h"

#include <memory>
#include <string>
#include <vector>

namespace st {

// The folder of Ogg files made once per test program:
//   tone.ogg     1 s sine 440 Hz, 22050 Hz mono, amplitude 0.5
//   short.ogg    0.3 s sine 440 Hz, 44100 Hz mono
//   half.ogg     0.5 s sine 440 Hz, 22050 Hz mono (a short looping stream)
//   long.ogg     3 s sine 440 Hz, 44100 Hz mono
//   voice.ogg    1 s at 22050 Hz mono: 0.55 s silence, then 0.45 s sine 440 Hz
//   stereo.ogg   1 s sine, 44100 Hz stereo
//   d2500.ogg    2.5 s sine, 44100 Hz mono
const std::string& oggDir();
std::string ogg(const std::string& name);

// The engine log since the last call (every line that went through the engine log).
std::string takeLog();

// A sound core in a fresh working folder that is also the resource location of the
// group "General" and the one folder of its "resources.cfg".
class CoreSession {
 public:
  struct Config {
    int musicVolume = 80;
    int soundVolume = 80;
    bool soundOn = true;
    bool loopback = true;
    bool envSounds = false;  // copy tone.ogg as "00_env_01" to "00_env_16"
  };
  explicit CoreSession(const Config& config);
  CoreSession() : CoreSession(Config()) {}
  ~CoreSession();

  // Copies a fixture file into the folder under a new name (before or after start).
  void add(const std::string& fixture, const std::string& as);
  void write(const std::string& name, const std::string& bytes);
  // Starts the core (sfxCore.init) after the files are in place.
  void start();
  // Makes files written after start visible to the resource lookups.
  void rescan();
  std::string file(const std::string& name) const { return m_dir.file(name); }
  const std::string& dir() const { return m_dir.path(); }

 private:
  Config m_config;
  kt::TempDir m_dir{"sound"};
  std::string m_oldCwd;
  bool m_located = false;
};

// Loopback output: renders `seconds` of stereo float frames at 44100 Hz.
std::vector<float> render(double seconds);
// Root mean square of frames [from, to) seconds of a rendering (both channels).
double rms(const std::vector<float>& frames, double from, double to);

// One frame of the game: the frame time and the core's update.
void frames(int count, int frameMs);

}  // namespace st
