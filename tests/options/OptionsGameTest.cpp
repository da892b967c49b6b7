// The real game writes the persisted options into the user folder that loc.cfg names
// once its render system is configured.
#include "OptionsFixture.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <memory>

using namespace std::chrono_literals;

namespace {

const std::string& kTitle = kt::kGameTitle;

class OptionsGame : public ::testing::Test {
 protected:
  void TearDown() override {
    // The temporary folder is a member, so it still exists here and the output can be read.
    if (HasFailure()) kt::printGameOutput(dir.path());
  }
  // Runs the game until its window shows, then closes it.
  void runOnce() {
    kt::writeMinimalConfig(dir.path());
    std::unique_ptr<kt::Process> game(kt::startGame(dir.path(), {}));
    unsigned long win = kt::waitForWindow(*game, kTitle, 30s);
    // A failed ASSERT leaves only this helper; the calling test goes on to its file comparisons.
    ASSERT_NE(win, 0u) << "no game window";
    kt::closeWindow(win);
    ASSERT_TRUE(game->wait(30s));
    EXPECT_EQ(game->exitCode(), 0);
  }
  std::string userFolder(const std::string& product) const {
    return dir.path() + "/userdata/Tallbird Works/" + product;
  }
  kt::TempDir dir{"optgame"};
};

TEST_F(OptionsGame, WritesTheElevenKeysOverWhatLocCfgAndOptionsIniSaid) {
  kt::writeFile(dir.file("loc.cfg"), "opt_name=Options Run\nSoundVolume=5\nwalk_speed=2\n");
  const std::string ini = userFolder("Options Run") + "/options.ini";
  kt::writeFile(ini,
                "[Options]\r\n"
                "Full Screen=No\r\n"
                "MusicVolume=33\r\n"
                "Extra=kept\r\n"
                "[Other]\r\n"
                "SoundVolume=1\r\n");
  runOnce();
  // SoundVolume ends as 80: the default replaces the 5 from loc.cfg, and the 1 under [Other] is
  // not read. Full Screen and MusicVolume keep their values from [Options]. Keys the section
  // lacked follow Extra in key order, ahead of [Other], while opt_name and walk_speed stay out
  // because they are not persisted.
  EXPECT_EQ(kt::readFile(ini),
            "[Options]\r\n"
            "Full Screen=No\r\n"
            "MusicVolume=33\r\n"
            "Extra=kept\r\n"
            "Allow NVPerfHUD=No\r\n"
            "Anti aliasing=None\r\n"
            "CurSave=-1\r\n"
            "Floating-point mode=Fastest\r\n"
            "RenderSubsystem=Direct3D8 Rendering Subsystem\r\n"
            "Rendering Device=Auto\r\n"
            "SoundVolume=80\r\n"
            "VSync=Yes\r\n"
            "Video Mode=1024 x 768 @ 32-bit colour\r\n"
            "[Other]\r\n"
            "SoundVolume=1\r\n");
}

TEST_F(OptionsGame, FirstRunCreatesTheUserFolderAndTheDefaults) {
  kt::writeFile(dir.file("loc.cfg"), "opt_name=..\n");  // cannot name a folder: the game's name is used
  runOnce();
  EXPECT_EQ(kt::readFile(userFolder(kTitle) + "/options.ini"), kDefaultsIni);
  // Had the name been used as it stands, "Tallbird Works/../options.ini" would have put the file
  // here, one level above its proper parent.
  EXPECT_FALSE(kt::fileExists(dir.path() + "/userdata/options.ini"));
}

}  // namespace
