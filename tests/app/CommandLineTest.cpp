/*
 * Runs parseCommandLine over a table of whole command lines and compares every resulting flag with
 * its row. Each row states all the flags, so a switch that also sets a neighbouring one is caught.
 */
#include "app/GameApp.h"

#include <gtest/gtest.h>

namespace {

// Rows are filled by position, so the field order must match the table. recordPlay is -1 without a
// switch, 0 for recording and 1 for playing; soundOn is the one flag that starts true.
struct Case {
  const char* line;
  bool setup, screens;
  int recordPlay;
  bool soundOn, noTex, lowVid, log, info, trace, cheats;
};

// Switches are found anywhere in the line, also inside longer words; -play wins.
const Case kCases[] = {
    {"", false, false, -1, true, false, false, false, false, false, false},
    {"-setup", true, false, -1, true, false, false, false, false, false, false},
    {"-notexture", false, false, -1, true, true, false, false, false, false, false},
    {"-playback", false, false, 1, true, false, false, false, false, false, false},
    {"-record", false, false, 0, true, false, false, false, false, false, false},
    {"-play -record", false, false, 1, true, false, false, false, false, false, false},
    {"-record -play", false, false, 1, true, false, false, false, false, false, false},
    {"-nosfx -lowvideomem", false, false, -1, false, false, true, false, false, false, false},
    {"x-logy -info -trace -cheats -screens", false, true, -1, true, false, false, true, true, true, true},
    {"-LOG", false, false, -1, true, false, false, false, false, false, false},
    {"--setup--nosfx", true, false, -1, false, false, false, false, false, false, false},
};

// Matching is case-sensitive, so "-LOG" sets nothing, while "x-logy" contains "-log" and sets log.
TEST(CommandLine, SwitchesBySubstring) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.line);
    CommandLineFlags f = parseCommandLine(c.line);
    EXPECT_EQ(f.setup, c.setup);
    EXPECT_EQ(f.screens, c.screens);
    EXPECT_EQ(f.recordPlay, c.recordPlay);
    EXPECT_EQ(f.soundOn, c.soundOn);
    EXPECT_EQ(f.noTextures, c.noTex);
    EXPECT_EQ(f.lowVideoMemory, c.lowVid);
    EXPECT_EQ(f.log, c.log);
    EXPECT_EQ(f.info, c.info);
    EXPECT_EQ(f.trace, c.trace);
    EXPECT_EQ(f.cheats, c.cheats);
  }
}

}  // namespace
