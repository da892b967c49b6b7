/*
 * Makes the Ogg files, the engine root and the log capture once per test program, and gives each
 * session a fresh folder and a freshly started sound core. The folder is both working directory
 * and resource location; start registers it, fills in the options and runs sfxCore.init. After
 * that frames drives the core's update, and render and rms measure the loopback output. The core
 * and its slot table are globals that a session's destructor resets, so a session ending inside
 * another takes the outer one's sounds with it.
 */
#include "SoundFixture.h"

#include "LogLines.h"
#include "app/GameApp.h"
#include "app/SoundOptions.h"
#include "platform/Audio.h"
#include "sound/SfxCore.h"

#include <OgreLog.h>
#include <OgreLogManager.h>
#include <OgreResourceGroupManager.h>
#include <OgreRoot.h>

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <mutex>
#include <stdexcept>

namespace st {
namespace {

// args needs its '|': without one, npos + 1 wraps to 0 and the whole text goes in on both sides.
// For tone.ogg the command reads sox -n -r 22050 -c 1 'tone.ogg' synth 1 sine 440 vol 0.5, with
// the full path in the quotes.
void sox(const std::string& out, const std::string& args) {
  const std::string cmd = "sox -n " + args.substr(0, args.find('|')) + " '" + out + "' " +
                          args.substr(args.find('|') + 1) + " 2>/dev/null";
  if (std::system(cmd.c_str()) != 0) throw std::runtime_error("sox failed: " + cmd);
}

kt::LogLines& logCapture() {
  static kt::LogLines capture;
  return capture;
}

// One engine root for the whole test program: resource groups without a render system.
void ensureRoot() {
  static bool done = false;
  if (done) return;
  done = true;
  // The log manager comes before Root, so that the capture also hears what Root logs while it
  // starts.
  if (!Ogre::LogManager::getSingletonPtr()) new Ogre::LogManager();
  Ogre::Log* log = Ogre::LogManager::getSingleton().createLog("sound-tests.log", true, false, true);
  logCapture().listen(log);
  new Ogre::Root("", "", "");
}

}  // namespace

const std::string& oggDir() {
  static kt::TempDir* dir = nullptr;
  if (!dir) {
    dir = &kt::programDir("ogg");  // lives for the whole program
    struct Spec {
      const char* name;
      const char* args;  // before | : input options; after: effects
    };
    static const Spec specs[] = {
        {"tone.ogg", "-r 22050 -c 1|synth 1 sine 440 vol 0.5"},
        {"short.ogg", "-r 44100 -c 1|synth 0.3 sine 440 vol 0.5"},
        {"half.ogg", "-r 22050 -c 1|synth 0.5 sine 440 vol 0.5"},
        {"long.ogg", "-r 44100 -c 1|synth 3 sine 440 vol 0.5"},
        {"voice.ogg", "-r 22050 -c 1|synth 0.45 sine 440 vol 0.5 pad 0.55 0"},
        {"stereo.ogg", "-r 44100 -c 2|synth 1 sine 440 vol 0.5"},
        {"d2500.ogg", "-r 44100 -c 1|synth 2.5 sine 300 vol 0.5"},
    };
    for (const Spec& s : specs) sox(dir->file(s.name), s.args);
  }
  return dir->path();
}

std::string ogg(const std::string& name) { return oggDir() + "/" + name; }

std::string takeLog() { return logCapture().take(); }

CoreSession::CoreSession(const Config& config) : m_config(config) {
  ensureRoot();
  oggDir();
  char cwd[4096];
  if (getcwd(cwd, sizeof cwd)) m_oldCwd = cwd;
  if (chdir(m_dir.path().c_str()) != 0) throw std::runtime_error("chdir failed");
  kt::writeFile(m_dir.file("resources.cfg"), "[General]\nFileSystem=" + m_dir.path() + "\n");
  if (config.envSounds) {
    for (int i = 1; i <= 16; ++i) {
      char name[32];
      std::snprintf(name, sizeof name, "00_env_%02d.ogg", i);
      kt::copyFile(ogg("tone.ogg"), m_dir.file(name));
    }
  }
}

// Sounds are freed before the device closes and before the table with their handles is cleared.
// The folder goes last, as a member, after the process has left it.
CoreSession::~CoreSession() {
  sfxCore.freeAllSounds();
  audio::shutdown();
  sfxCore = SFX_CORE();
  for (SoundSlot& s : soundSlots) s = SoundSlot();
  audio::useLoopbackDevice(false);
  if (m_located) Ogre::ResourceGroupManager::getSingleton().removeResourceLocation(m_dir.path(), "General");
  if (!m_oldCwd.empty() && chdir(m_oldCwd.c_str()) != 0) {
  }
  takeLog();
}

void CoreSession::add(const std::string& fixture, const std::string& as) { kt::copyFile(ogg(fixture), m_dir.file(as)); }

void CoreSession::write(const std::string& name, const std::string& bytes) { kt::writeFile(m_dir.file(name), bytes); }

void CoreSession::start() {
  rescan();
  g_app.options.setDefaults();
  g_app.options["MusicVolume"].text = std::to_string(m_config.musicVolume);
  g_app.options["SoundVolume"].text = std::to_string(m_config.soundVolume);
  g_app.soundOn = m_config.soundOn;
  g_frame.frameTime = 0;
  // init opens the device, so the choice of device, the options and the file lookup must be in
  // place before it. The log is emptied to leave just the lines from init on.
  audio::useLoopbackDevice(m_config.loopback);
  takeLog();
  sfxCore.init(soundSettings(g_app.options, g_app.soundOn));
}

void CoreSession::rescan() {
  Ogre::ResourceGroupManager& rgm = Ogre::ResourceGroupManager::getSingleton();
  // Ogre lists a folder's files when the location is added, so it is removed and added again to
  // pick up new ones.
  if (m_located) rgm.removeResourceLocation(m_dir.path(), "General");
  rgm.addResourceLocation(m_dir.path(), "FileSystem", "General");
  m_located = true;
}

std::vector<float> render(double seconds) {
  const int n = static_cast<int>(std::lround(seconds * 44100.0));
  std::vector<float> out(2 * static_cast<std::size_t>(n));
  EXPECT_TRUE(audio::renderLoopback(out.data(), n));
  return out;
}

double rms(const std::vector<float>& frames, double from, double to) {
  // 0.05 s becomes index 4410: frame 2205, two samples each. A range past the end of the rendering
  // is empty and gives 0, the same as silence.
  std::size_t a = static_cast<std::size_t>(from * 44100.0) * 2;
  std::size_t b = std::min(frames.size(), static_cast<std::size_t>(to * 44100.0) * 2);
  if (b <= a) return 0.0;
  double sum = 0.0;
  for (std::size_t i = a; i < b; ++i) sum += static_cast<double>(frames[i]) * frames[i];
  return std::sqrt(sum / static_cast<double>(b - a));
}

void frames(int count, int frameMs) {
  g_frame.frameTime = frameMs;
  for (int i = 0; i < count; ++i) sfxCore.update(g_frame.frameTime);
}

}  // namespace st
