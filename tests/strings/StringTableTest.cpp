// The string table on its own: line breaks, the first text of a key, look-up by number,
// the collected characters and the font definition written from them.
#include <gtest/gtest.h>

#include "LogLines.h"
#include "TestSupport.h"
#include "store/StringTable.h"

#include <unistd.h>

#include <string>
#include <vector>

namespace {

// A backslash followed by n becomes one line break; any other backslash stays. In the third case
// the text is backslash, backslash, n: the first backslash has no n after it and is kept, the
// second joins with the n. A backslash at the very end has nothing to join with and stays too.
TEST(StringTable, BackslashNBecomesALineBreak) {
  struct Case {
    std::u16string text, stored;
  } cases[] = {
      {u"one\\ntwo\\nthree\\n", u"one\ntwo\nthree\n"},
      {u"ends in a backslash\\", u"ends in a backslash\\"},
      {u"\\\\n", u"\\\n"},
      {u"\\N and \\t stay", u"\\N and \\t stay"},
      {u"\\n\\n", u"\n\n"},
      {u"", u""},
  };
  CStringTable table;
  int id = 1;
  for (const Case& c : cases) {
    // The keys here are "1", "2" and so on, without padding. They are found again because the
    // look-up uses the same text key, not a number.
    table.addString(std::to_string(id), c.text);
    EXPECT_EQ(table.getString(std::to_string(id)), c.stored) << id;
    ++id;
  }
}

// The second addString for a key leaves the stored text alone, yet its characters still enter the
// collection. X can only come from the dropped text "XYZ", and f only from the kept one.
TEST(StringTable, FirstTextOfAKeyStaysAndItsSuccessorsCharactersAreStillCollected) {
  CStringTable table;
  table.collecting = true;
  table.addString("00007", u"first");
  table.addString("00007", u"XYZ");
  EXPECT_EQ(table.getString(7), u"first");
  EXPECT_EQ(table.codePoints().count(u'X'), 1u);
  EXPECT_EQ(table.codePoints().count(u'f'), 1u);
}

// A number is padded with zeros to at least five digits before the look-up: 12 asks for "00012"
// and 123456 stays as it is. The number 7 asks for "00007", so the text stored under "7" can be
// reached only by its text key.
TEST(StringTable, NumbersAreLookedUpWithFiveDigits) {
  CStringTable table;
  table.addString("00012", u"twelve");
  table.addString("123456", u"six digits");
  table.addString("7", u"unpadded");
  struct Case {
    int number;
    std::u16string text;
  } cases[] = {
      {12, u"twelve"}, {123456, u"six digits"}, {7, u"string not found!"}, {13, u"string not found!"},
  };
  for (const Case& c : cases) EXPECT_EQ(table.getString(c.number), c.text) << c.number;
  EXPECT_EQ(table.getString("7"), u"unpadded");
  EXPECT_EQ(table.getString("00013"), u"string not found!");
}

// A missing text is named in the log the first time it is asked for, by number or by key,
// and never again however often the scripts ask; a present one logs nothing.
TEST(StringTable, AMissingStringIsLoggedOncePerId) {
  kt::LogLines log;
  log.listen();
  CStringTable table;
  table.addString("00021", u"Tutorial");
  for (int round = 0; round < 3; ++round) {
    EXPECT_EQ(table.getString(21), u"Tutorial");
    EXPECT_EQ(table.getString(131), u"string not found!");
    EXPECT_EQ(table.getString(9004), u"string not found!");
    EXPECT_EQ(table.getString("7"), u"string not found!");
  }
  // The key of number 132 asked for as text is the same missing string.
  EXPECT_EQ(table.getString(132), u"string not found!");
  EXPECT_EQ(table.getString("00132"), u"string not found!");
  EXPECT_EQ(log.count("WARNING: string 131 not found"), 1) << log.text();
  EXPECT_EQ(log.count("WARNING: string 9004 not found"), 1) << log.text();
  EXPECT_EQ(log.count("WARNING: string 7 not found"), 1) << log.text();
  EXPECT_EQ(log.count("WARNING: string 132 not found"), 1) << log.text();
  // The number 132 was asked for first, so the one message carries the number. The later request
  // by the key "00132" counts as the same string and adds no line in its own spelling.
  EXPECT_EQ(log.count("WARNING: string 00132 not found"), 0) << log.text();
  // The four are 131, 9004, 7 and 132. This total also shows that the text found under 21 logged
  // nothing.
  EXPECT_EQ(log.count("not found"), 4) << log.text();
}

// Characters are gathered at the moment a text is added. Switching collecting on later does not go
// back over the earlier texts, so the letters of "not collected" are missing from the expected
// list.
TEST(StringTable, CharactersAreCollectedOnlyWhileCollecting) {
  CStringTable table;
  table.addString("1", u"not collected");
  EXPECT_TRUE(table.codePoints().empty());
  table.collecting = true;
  // "\n" is collected as the line break it becomes; a surrogate pair as the character it
  // encodes; a lone surrogate not at all.
  table.addString("2", u"BA A\\n");
  table.addString("3", u"\U0001F600\xD800");
  const std::vector<std::uint32_t> want = {10, 32, 65, 66, 0x1F600};
  EXPECT_EQ(std::vector<std::uint32_t>(table.codePoints().begin(), table.codePoints().end()), want);
}

// The font definition is written to a path relative to the current directory, so each test runs
// inside its own temporary folder. The old directory is restored in TearDown, which runs before
// the member work is destroyed.
class FontDefFile : public ::testing::Test {
 protected:
  void SetUp() override {
    char buf[4096];
    oldCwd = getcwd(buf, sizeof buf);
    ASSERT_EQ(chdir(work.path().c_str()), 0);
  }
  void TearDown() override { ASSERT_EQ(chdir(oldCwd.c_str()), 0); }
  kt::TempDir work{"fontdef"};
  std::string oldCwd;
};

// The count in the header is of distinct characters. "B A" gives 66, 32 and 65, and the second
// text gives 1046, 65 again and 10, which makes five. Each is written as a range from itself to
// itself, even the neighbours 65 and 66.
TEST_F(FontDefFile, WrittenOverTheCollectedCharactersInAscendingOrder) {
  kt::makeDirs(work.file("texts"));
  kt::writeFile(work.file("texts/font.fontdef"), "an older definition that is replaced");
  CStringTable table;
  table.collecting = true;
  table.addString("00001", u"B A");
  table.addString("00002", u"\u0416A\\n");
  ASSERT_TRUE(table.writeFontDef());
  EXPECT_EQ(kt::readFile(work.file("texts/font.fontdef")),
            "\n//Auto-generated fontdef file for 5 code points\n\n"
            "font 00_font_01\n{\n"
            "type\ttruetype\n"
            "source\tgeorgia.ttf\n"
            "size\t16\n"
            "resolution\t96\n"
            "code_points\t10-10 32-32 65-65 66-66 1046-1046 \n}");
}

// Each half leaves out one condition: first the folder exists but nothing is collected, then
// characters are collected but the folder is gone.
TEST_F(FontDefFile, NothingIsWrittenWithoutCollectingOrWithoutTheFolder) {
  CStringTable table;
  table.addString("00001", u"A");
  kt::makeDirs(work.file("texts"));
  EXPECT_FALSE(table.writeFontDef());
  EXPECT_FALSE(kt::fileExists(work.file("texts/font.fontdef")));

  CStringTable collecting;
  collecting.collecting = true;
  collecting.addString("00001", u"A");
  // rmdir only removes an empty folder, so its success also shows that the first half left no file
  // behind.
  ASSERT_EQ(rmdir(work.file("texts").c_str()), 0);
  EXPECT_FALSE(collecting.writeFontDef());
  EXPECT_FALSE(kt::fileExists(work.file("texts")));
}

// Having no characters is not a failure. The space after each range belongs to that range, so here
// only the tab follows code_points.
TEST_F(FontDefFile, AnEmptyTableWritesADefinitionWithoutCodePoints) {
  kt::makeDirs(work.file("texts"));
  CStringTable table;
  table.collecting = true;
  ASSERT_TRUE(table.writeFontDef());
  EXPECT_EQ(kt::readFile(work.file("texts/font.fontdef")),
            "\n//Auto-generated fontdef file for 0 code points\n\n"
            "font 00_font_01\n{\ntype\ttruetype\nsource\tgeorgia.ttf\nsize\t16\nresolution\t96\ncode_points\t\n}");
}

}  // namespace
