// The real game binary loads "start.scene" at start-up; a scene it cannot read ends it
// through the entry point's message box.
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <memory>

using namespace std::chrono_literals;

namespace {


// Runs the game as a separate process in a folder of its own, so a test sees only what the game
// leaves behind: its log, its exit code and its error output.
class GameLoad : public ::testing::Test {
 protected:
  void TearDown() override {
    // The folder goes away with the fixture, so after a failure the output is printed while it can
    // still be read.
    if (HasFailure()) kt::printGameOutput(dir.path());
  }
  kt::TempDir dir{"gameload"};
};

TEST_F(GameLoad, StartSceneIsReadAtStartUp) {
  // The look target names a node that does not exist. The loader logs that and goes on, which
  // leaves a line in the log that only this very file can have caused.
  kt::writeFile(dir.file("start.scene"),
                "<scene formatVersion='0.2.0'><nodes>"
                "<node name='probe'><lookTarget nodeName='nowhere'/></node>"
                "<node name='cam_node'><camera name='cam1' projectionType='perspective'/></node>"
                "</nodes></scene>");
  kt::writeMinimalConfig(dir.path());
  const std::string log = kt::runGameUntilLoaded(dir.path(), {"-log"});
  EXPECT_NE(log.find("CREATE LOADER"), std::string::npos);
  EXPECT_NE(log.find("dsi::ERROR->taget sceneNode 'nowhere' not found, skiping this target..."), std::string::npos);
  EXPECT_EQ(log.find("scene loader not available"), std::string::npos);
}

TEST_F(GameLoad, DemoStartSceneLoadsCleanly) {
  kt::copyDemoFolder(dir.path());
  const std::string log = kt::runGameUntilLoaded(dir.path(), {"-log"});
  EXPECT_NE(log.find("CREATE LOADER"), std::string::npos);
  // The prefix stands in front of the loader's error lines, so one search rules out all of them,
  // whatever their text.
  EXPECT_EQ(log.find("dsi::ERROR->"), std::string::npos) << log;
  EXPECT_EQ(log.find("An exception has occured"), std::string::npos);
}

TEST_F(GameLoad, UnreadableStartSceneEndsTheProgramWithTheLoadersMessage) {
  struct Case {
    const char* text;  // null: no start.scene
    const char* message;
  } cases[] = {
      {"", "something went wrong while loading the .scene u specified :("},
      {"<scene><nodes></scene>", "something went wrong while loading the .scene u specified :( : \n"},
      {nullptr, "start.scene not found in "},
  };
  for (const Case& c : cases) {
    kt::TempDir run("gameload-bad");
    if (c.text) kt::writeFile(run.file("start.scene"), c.text);
    else kt::writeFile(run.file("start.scene.absent"), "");
    kt::writeMinimalConfig(run.path());
    // Done after the configuration is written, so that no start.scene is left whatever that call
    // put in the folder.
    if (!c.text) std::remove(run.file("start.scene").c_str());
    // Declared after the folder and therefore destroyed before it: the process is let go first,
    // then its files.
    std::unique_ptr<kt::Process> game(kt::startGame(run.path(), {}));
    // An ASSERT, since the exit code means something only once the process has ended.
    ASSERT_TRUE(game->wait(60s)) << "the game went on after a scene it cannot read";
    EXPECT_EQ(game->exitCode(), 1) << "a game that could not start reported success";
    const std::string err = kt::readFile(run.file("stderr.txt"));
    EXPECT_NE(err.find(c.message), std::string::npos) << err;
  }
}

}  // namespace
