/*
 * Checks three parts of the application that run without a window: the frame clock, the reader of
 * shortcut files and the loop that repeats a failed engine start. The clock tests feed frame
 * lengths in seconds to advanceClock and read whole milliseconds back from the global g_frame. The
 * retry tests run inside a temporary working directory, because the configuration file is looked
 * up by its bare name.
 */
#include "app/GameApp.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {

TEST(GameClock, CarriesLostFractionsIntoLaterFrames) {
  CGameApp app;
  // The clock lives in the global g_frame, not in the app object, so a new CGameApp does not clear
  // what an earlier test left there.
  g_frame.gameClock = 0;
  // 0.9999 ms frames: each frame's integer time is mostly 0 or 1, but over 10000
  // frames the clock follows real time instead of standing still.
  for (int i = 0; i < 10000; ++i) app.advanceClock(0.0009999f);
  EXPECT_NEAR(g_frame.gameClock, 9999, 2);
  EXPECT_GE(g_frame.frameTime, 0);
  EXPECT_LE(g_frame.frameTime, 1);
}

TEST(GameClock, WholeMillisecondsPerFrame) {
  CGameApp app;
  g_frame.gameClock = 0;
  // 1/64 s = 15.625 ms, exact in binary: the frames read 15, 16, 15, 16, 16, 15, 16, 16
  // and after eight of them the clock holds exactly the 125 ms that passed.
  const int expected[] = {15, 16, 15, 16, 16, 15, 16, 16};
  for (int e : expected) {
    app.advanceClock(1.0f / 64.0f);
    EXPECT_EQ(g_frame.frameTime, e);
  }
  EXPECT_EQ(g_frame.gameClock, 125);
}

struct UrlCase {
  const char* content;
  const char* url;
};

TEST(ExitLink, OnlyWebAddressesAreOpened) {
  const UrlCase cases[] = {
      {"[InternetShortcut]\r\nURL=https://example.org/survey\r\n", "https://example.org/survey"},
      {"[InternetShortcut]\nURL=http://example.org/a?b=c\n", "http://example.org/a?b=c"},
      {"[InternetShortcut]\nURL=file:///etc/passwd\n", ""},
      {"[InternetShortcut]\nURL=/usr/bin/xterm\n", ""},
      {"[InternetShortcut]\nURL=javascript:alert(1)\n", ""},
      {"[InternetShortcut]\n", ""},
      {"", ""},
  };
  kt::TempDir dir("url");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.content);
    kt::writeFile(dir.file("url.url"), c.content);
    EXPECT_EQ(readShortcutUrl(dir.file("url.url")), c.url);
  }
  EXPECT_EQ(readShortcutUrl(dir.file("missing.url")), "");
  // A file larger than any shortcut is not read at all, even where its first line is a
  // web address.
  const std::string link = "[InternetShortcut]\nURL=https://example.org/survey\n";
  // The limit is inclusive: padding to exactly 65536 bytes still yields the address, and one more
  // space makes the result empty.
  kt::writeFile(dir.file("url.url"), link + std::string((64u << 10) - link.size(), ' '));
  EXPECT_EQ(readShortcutUrl(dir.file("url.url")), "https://example.org/survey");
  kt::writeFile(dir.file("url.url"), link + std::string((64u << 10) - link.size() + 1, ' '));
  EXPECT_EQ(readShortcutUrl(dir.file("url.url")), "");
}

}  // namespace

#include <OgreException.h>

#include <filesystem>

namespace {

class Attempts : public ::testing::Test {
 protected:
  void SetUp() override {
    // The working directory belongs to the whole process, so it is saved here and put back in
    // TearDown, or later tests would resolve relative paths in this folder.
    old = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    kt::writeFile("game.cfg", "Render System=x\n");
  }
  void TearDown() override { std::filesystem::current_path(old); }
  kt::TempDir dir{"attempts"};
  std::filesystem::path old;
};

[[noreturn]] void throwEngine(const std::string& what) {
  OGRE_EXCEPT(Ogre::Exception::ERR_RENDERINGAPI_ERROR, what, "test");
}

TEST_F(Attempts, MissingDriverRetriesOnceAfterReleasingAndDeletingConfig) {
  int calls = 0, releases = 0;
  // runAttempts returns the number of attempts made. The first call throws and the second returns
  // normally, so the result is 2 with one release in between.
  int n = runAttempts(
      [&] {
        ++calls;
        if (calls == 1) {
          EXPECT_TRUE(kt::fileExists("game.cfg"));
          throwEngine("Problems finding requested Direct3D driver!");
        }
        EXPECT_FALSE(kt::fileExists("game.cfg"));
        EXPECT_EQ(releases, 1) << "the first root must be gone before the second attempt";
      },
      [&] { ++releases; });
  EXPECT_EQ(n, 2);
  EXPECT_EQ(calls, 2);
}

TEST_F(Attempts, SecondMissingDriverEndsTheLoop) {
  int calls = 0;
  // Every attempt throws here, so a count of 2 shows that the retry is bounded.
  int n = runAttempts([&] {
    ++calls;
    throwEngine("Problems finding requested Direct3D driver!");
  }, [] {});
  EXPECT_EQ(n, 2);
  EXPECT_EQ(calls, 2);
}

TEST_F(Attempts, OtherEngineErrorsAreNotRetried) {
  int releases = 0;
  int n = runAttempts([] { throwEngine("Cannot find something"); }, [&] { ++releases; });
  EXPECT_EQ(n, 1);
  EXPECT_EQ(releases, 0);
  // An unrelated error must leave the configuration in place, since only the missing driver
  // message leads to its deletion.
  EXPECT_TRUE(kt::fileExists("game.cfg"));
}

}  // namespace
