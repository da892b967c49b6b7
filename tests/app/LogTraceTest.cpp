/*
 * Checks the two text outputs of the logging code: printLog, observed through a listener on Ogre's
 * default log, and the call trace, which TraceGuard objects append to a shared text until
 * traceDump writes it out. Both rest on global state, so each fixture sets up what it needs and
 * undoes its part afterwards.
 */
#include "base/Log.h"

#include "LogLines.h"
#include "TestSupport.h"

#include <OgreLog.h>
#include <OgreLogManager.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

namespace {

using Capture = kt::LogLines;

class LogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Ogre allows one LogManager per process, so it is created only when absent and then stays for
    // the following tests. The last argument of createLog suppresses the file, so lines reach only
    // the listeners.
    if (!Ogre::LogManager::getSingletonPtr()) new Ogre::LogManager();
    if (!Ogre::LogManager::getSingleton().getDefaultLog())
      Ogre::LogManager::getSingleton().createLog("unit.log", true, false, true);
    Ogre::LogManager::getSingleton().getDefaultLog()->addListener(&cap);
  }
  // The log outlives the fixture, so it must drop its pointer to cap before cap is destroyed.
  void TearDown() override { Ogre::LogManager::getSingleton().getDefaultLog()->removeListener(&cap); }
  Capture cap;
};

TEST_F(LogTest, PrefixesEngineLogLines) {
  printLog("\nWARNING: value %d", 7);
  ASSERT_EQ(cap.size(), 1u);
  EXPECT_EQ(cap.lines()[0], "Kro-> \nWARNING: value 7");
}

TEST_F(LogTest, CutsAt4095Characters) {
  std::string big(5000, 'x');
  printLog("%s", big.c_str());
  ASSERT_EQ(cap.size(), 1u);
  // The limit applies to the formatted text alone: the 6 characters of the prefix come on top,
  // 4101 in all.
  EXPECT_EQ(cap.lines()[0].size(), std::string("Kro-> ").size() + 4095);
}

class TraceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    traceReset();
    g_traceOn = true;
    // The counter supplies the number in the dump's file name, here trace_01.txt.
    g_traceFileCounter = 1;
  }
  void TearDown() override {
    g_traceOn = false;
    traceReset();
  }
};

TEST_F(TraceTest, LinesHeadersAndIndentation) {
  const char* a = "C:\\game\\source\\sc-hdr\\00_loader";
  const char* b = "C:\\game\\source\\sc-hdr\\00_fader";
  {
    TraceGuard g1(12, a, " ON_CREATE()", "()");
    {
      TraceGuard g2(40, a, " ON_TIME()", "()");
      // Depth follows the guards still alive: g1 and g2 are open here, so g3 is written at depth
      // 2.
      TraceGuard g3(7, b, " ON_NOTIFY()", "()");
    }
  }
  const std::string& t = traceText();
  // The header of a script is written once for consecutive calls into it, and again
  // when another script's function is entered.
  std::regex stamp("[0-9]{8}\\.[0-9]{6}|               ");
  std::vector<std::string> lines;
  std::string line;
  for (char c : t) {
    if (c == '\n') {
      lines.push_back(line);
      line.clear();
    } else {
      line += c;
    }
  }
  ASSERT_EQ(lines.size(), 5u) << t;
  EXPECT_EQ(lines[0], a);
  EXPECT_TRUE(std::regex_match(lines[1].substr(0, 15), stamp)) << lines[1];
  EXPECT_EQ(lines[1].substr(15), " > (0) L(0012):  ON_CREATE()()");
  // Calls within the same second carry 15 blanks instead of the stamp.
  EXPECT_EQ(lines[2].substr(15), " | > (1) L(0040):  ON_TIME()()");
  EXPECT_EQ(lines[3], b);
  EXPECT_EQ(lines[4].substr(15), " | | > (2) L(0007):  ON_NOTIFY()()");
}

TEST_F(TraceTest, DumpRewritesFileAndClears) {
  kt::TempDir dir("trace");
  // The dump goes to a relative path, so the test moves into its own folder first.
  std::string old = std::filesystem::current_path();
  std::filesystem::current_path(dir.path());
  { TraceGuard g(1, "h", " A()", "()"); }
  traceDump();
  std::string first = kt::readFile("trace_01.txt");
  EXPECT_NE(first.find("L(0001):  A()()"), std::string::npos);
  EXPECT_TRUE(traceText().empty());
  { TraceGuard g(2, "h", " B()", "()"); }
  traceDump();
  std::string second = kt::readFile("trace_01.txt");
  EXPECT_EQ(second.find("A()"), std::string::npos);
  EXPECT_NE(second.find("L(0002):  B()()"), std::string::npos);
  std::filesystem::current_path(old);
}

TEST_F(TraceTest, OffRecordsNothing) {
  g_traceOn = false;
  { TraceGuard g(1, "h", " A()", "()"); }
  EXPECT_TRUE(traceText().empty());
}

}  // namespace
