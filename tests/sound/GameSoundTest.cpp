// The game binary starts its sound core, or runs silently without a device or under
// -nosfx (the test runs under its own Xvfb).
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

using namespace std::chrono_literals;

namespace {

const std::string& kTitle = kt::kGameTitle;
// Looked up in the log byte for byte, so it has to keep the spelling the game writes.
const char kDisabled[] = "ERROR: Bass initalization failed. Sound disabled.";

// Runs the game in a folder whose resources hold the sixteen environment sounds,
// closes its window and returns its log.
std::string runGame(const std::vector<std::string>& args, const std::map<std::string, std::string>& env) {
  kt::TempDir dir("game-sound");
  kt::makeDirs(dir.file("snd"));
  const std::string tone = dir.file("snd/00_env_01.ogg");
  const std::string cmd = "sox -n -r 22050 -c 1 '" + tone + "' synth 0.5 sine 330 vol 0.3 2>/dev/null";
  // EXPECT rather than ASSERT throughout, since googletest's ASSERT macros need a function
  // returning void.
  EXPECT_EQ(std::system(cmd.c_str()), 0);
  for (int i = 2; i <= 16; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "snd/00_env_%02d.ogg", i);
    kt::copyFile(tone, dir.file(name));
  }
  kt::writeFile(dir.file("resources.cfg"), "[General]\nFileSystem=snd\n");
  kt::writeMinimalConfig(dir.path());
  // Declared after dir, so the process object is destroyed before the folder it runs in.
  std::unique_ptr<kt::Process> game(kt::startGame(dir.path(), args, env));
  unsigned long win = kt::waitForWindow(*game, kTitle, 30s);
  EXPECT_NE(win, 0u) << kt::readFile(dir.file("stderr.txt"));
  // Closing the window is what ends the game, so the log is read only after the exit.
  if (win) kt::closeWindow(win);
  EXPECT_TRUE(game->wait(30s));
  EXPECT_EQ(game->exitCode(), 0) << kt::readFile(dir.file("stderr.txt"));
  return kt::readFile(dir.file("game.log"));
}

TEST(GameSound, StartsTheCoreWithItsEnvironmentSounds) {
  const std::string log = runGame({"-log"}, {});
  EXPECT_EQ(log.find(kDisabled), std::string::npos) << log;
  EXPECT_NE(log.find("SFX_CORE: Sound 00_env_01 loaded (id: 1)"), std::string::npos) << log;
  // Ids 1 and 16 at the two ends show that the sounds are loaded in the order of their numbers.
  EXPECT_NE(log.find("SFX_CORE: Sound 00_env_16 loaded (id: 16)"), std::string::npos) << log;
}

TEST(GameSound, RunsSilentlyWithoutDeviceOrUnderNoSfx) {
  struct Case {
    const char* what;
    std::vector<std::string> args;
    std::map<std::string, std::string> env;
  };
  // ALSOFT_DRIVERS names the backends OpenAL Soft may use; an unknown name leaves it without a
  // device. Both cases must log the same message and still open the window and exit with 0, which
  // runGame checks.
  const Case cases[] = {
      {"-nosfx", {"-log", "-nosfx"}, {}},
      {"no device", {"-log"}, {{"ALSOFT_DRIVERS", "no-such-driver"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string log = runGame(c.args, c.env);
    EXPECT_NE(log.find(kDisabled), std::string::npos) << log;
    EXPECT_EQ(log.find("00_env_01"), std::string::npos) << log;
  }
}

}  // namespace
