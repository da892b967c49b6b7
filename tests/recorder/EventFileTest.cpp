// The lines of "game.env": how records are written and read back, and what a player
// loads from a file (no window needed).
#include "app/GameApp.h"
#include "input/EventRecorder.h"

#include "LogLines.h"
#include "TestSupport.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

// The arguments stand in the order of a line's fields. In the file `keyboard` becomes "kbrd" or
// "mouse", and an action of 1, 0 or -1 becomes "prs", "rel" or "mov".
CEventRecord rec(std::uint32_t time, bool keyboard, int code, int action, float x, float y, const char* object) {
  CEventRecord r;
  r.time = time;
  r.keyboard = keyboard;
  r.code = code;
  r.action = action;
  r.x = x;
  r.y = y;
  r.object = object;
  return r;
}

// The widths are minimums, not limits: time 7 is padded to 00000007, but 123456789 keeps its nine
// digits; code 0 becomes 00, but 200 stays as it is. Positions are rounded to two decimals.
TEST(EventFile, RecordsAreWrittenInTheFileFormat) {
  struct Case {
    CEventRecord r;
    const char* line;
  } cases[] = {
      {rec(12345, false, -1, -1, 0.51f, 0.77f, "null"), "00012345 mouse -1 mov 0.51 0.77 null"},
      {rec(7, false, 0, 1, 0.5f, 0.25f, "01_box"), "00000007 mouse 00 prs 0.50 0.25 01_box"},
      {rec(99999999, false, 1, 0, 1.0f, 0.0f, "ab"), "99999999 mouse 01 rel 1.00 0.00 ab"},
      {rec(123456789, true, 30, 1, 0, 0, "null"), "123456789 kbrd 30 prs 0.00 0.00 null"},
      {rec(0, true, 200, 0, 0, 0, "01_box"), "00000000 kbrd 200 rel 0.00 0.00 01_box"},
      {rec(5, false, -1, -1, -0.25f, 1.5f, "null"), "00000005 mouse -1 mov -0.25 1.50 null"},  // unclamped
  };
  for (const Case& c : cases) EXPECT_EQ(formatEventRecord(c.r), c.line);
}

// The reader takes more than the writer produces: runs of blanks and tabs, unpadded numbers,
// longer device words such as "keyboard", and "prsrel" as a press. The object is the rest of the
// line, inner blanks kept and trailing ones cut. A "//" anywhere makes the line ignored, even
// inside an object's name. Lines of no or one character are ignored too, while two blanks are
// already malformed.
TEST(EventFile, LinesAreReadBackFieldByField) {
  struct Case {
    const char* line;
    EventLine kind;
    CEventRecord r;
  } cases[] = {
      {"00012345 mouse -1 mov 0.51 0.77 null", EventLine::Record, rec(12345, false, -1, -1, 0.51f, 0.77f, "null")},
      {"   00000007   mouse 00  prs 0.50\t0.25 01_box  \r", EventLine::Record, rec(7, false, 0, 1, 0.5f, 0.25f, "01_box")},
      {"8 mouse 1 rel 1 0 a b  c", EventLine::Record, rec(8, false, 1, 0, 1, 0, "a b  c")},
      {"00000009 kbrd 30 prs 0.00 0.00 null", EventLine::Record, rec(9, true, 30, 1, 0, 0, "null")},
      {"10 keyboard 31 xyz 0 0 null", EventLine::Record, rec(10, true, 31, -1, 0, 0, "null")},
      {"11 mousekey 02 prsrel 0.1 0.2 x1", EventLine::Record, rec(11, false, 2, 1, 0.1f, 0.2f, "x1")},
      {"//ENGINE EVENT PLAYER FILE", EventLine::Ignored, {}},
      {"00000012 mouse 00 prs 0.5 0.5 a//b", EventLine::Ignored, {}},
      {"", EventLine::Ignored, {}},
      {"x", EventLine::Ignored, {}},
      {"00000012 mouse 00 prs 0.5 0.5", EventLine::Malformed, {}},
      {"  ", EventLine::Malformed, {}},
      {"abc mouse 00 prs 0.5 0.5 null", EventLine::Malformed, {}},
      {"-5 mouse 00 prs 0.5 0.5 null", EventLine::Malformed, {}},
      {"99999999999 mouse 00 prs 0.5 0.5 null", EventLine::Malformed, {}},
      {"12 mouse zero prs 0.5 0.5 null", EventLine::Malformed, {}},
      {"12 mouse 00 prs half 0.5 null", EventLine::Malformed, {}},
      {"12 mouse 00 prs 0.5 nan null", EventLine::Malformed, {}},
      {"12 mouse 9 prs 0.5 0.5 null", EventLine::Malformed, {}},
      {"12 mouse -1 rel 0.5 0.5 null", EventLine::Malformed, {}},
  };
  for (const Case& c : cases) {
    CEventRecord r;
    // Declared inside the loop, so a reason left by an earlier line can't satisfy the check for
    // this one.
    std::string why;
    ASSERT_EQ(parseEventLine(c.line, r, why), c.kind) << "[" << c.line << "]";
    if (c.kind == EventLine::Malformed) {
      EXPECT_FALSE(why.empty()) << c.line;
    }
    // Only a parsed record has fields worth comparing; the other cases carry a default record that
    // just fills the table.
    if (c.kind != EventLine::Record) continue;
    EXPECT_EQ(r.time, c.r.time) << c.line;
    EXPECT_EQ(r.keyboard, c.r.keyboard) << c.line;
    EXPECT_EQ(r.code, c.r.code) << c.line;
    EXPECT_EQ(r.action, c.r.action) << c.line;
    EXPECT_FLOAT_EQ(r.x, c.r.x) << c.line;
    EXPECT_FLOAT_EQ(r.y, c.r.y) << c.line;
    EXPECT_EQ(r.object, c.r.object) << c.line;
  }
  CEventRecord r;
  std::string why;
  // The text before the name has 19 characters, so 500 more make 519, over the limit of 511 that a
  // record's line may have, and 490 make 509, which still fits.
  EXPECT_EQ(parseEventLine("1 mouse -1 mov 0 0 " + std::string(500, 'n'), r, why), EventLine::Malformed);
  EXPECT_EQ(parseEventLine("1 mouse -1 mov 0 0 " + std::string(490, 'n'), r, why), EventLine::Record);
}

// Eight lines give four records: the header, the empty line, the broken line and the commented-out
// one are left out. The carriage return and the missing last line feed must cost no record.
TEST(EventFile, PlayerLoadsTheRecordsInFileOrderSkippingTheRest) {
  kt::TempDir dir("envload");
  kt::writeFile(dir.file("game.env"),
                "//ENGINE EVENT PLAYER FILE\n"
                "00000100 mouse -1 mov 0.10 0.20 null\n"
                "\n"
                "00000100 mouse 00 prs 0.10 0.20 01_box\n"
                "broken line\n"
                "// 00000150 mouse 00 rel 0.10 0.20 01_box\n"
                "00000200 kbrd 30 prs 0.00 0.00 null\r\n"
                "00000150 mouse 00 rel 0.10 0.20 01_box");  // no line feed at the end
  // The clock is global and may hold another test's time, so it is set before the player is
  // created.
  g_frame.gameClock = 0;
  CEventPlayer player(1, dir.file("game.env"));
  EXPECT_TRUE(player.playing());
  // An assertion that ends the test, since the lines below index the records up to 3.
  ASSERT_EQ(player.records().size(), 4u);
  EXPECT_EQ(player.records()[0].action, -1);
  EXPECT_EQ(player.records()[1].object, "01_box");
  EXPECT_TRUE(player.records()[2].keyboard);
  EXPECT_EQ(player.records()[3].time, 150u);  // file order, not time order
  // Loading alone replays nothing: the position stays at the first record until the player is
  // stepped.
  EXPECT_EQ(player.nextIndex(), 0u);

  // A file that can't be opened leaves a player with no records, which counts as finished from the
  // start.
  CEventPlayer missing(1, dir.file("no such file"));
  EXPECT_TRUE(missing.records().empty());
  EXPECT_TRUE(missing.finished());
  missing.step();  // nothing to do, no harm
}

// What a file claims takes no memory without bound: a line is kept only up to the longest a
// record may have, the file is read up to its ceiling; a FIFO in the file's place is refused
// before its open could wait for a writer, for play and for recording alike.
TEST(EventFile, LongLinesEndlessFilesAndFifosAreCutShortOrRefused) {
  kt::TempDir dir("envhostile");
  kt::LogLines log;
  // The player reads its file in the constructor, so the log must be listened to before a player
  // is made.
  log.listen();
  const std::string record = "00000100 mouse -1 mov 0.10 0.20 null\n";
  // The long line stands between two good records. Both must load, which shows that reading goes
  // on after it, and the single message shows that its tail isn't taken for further lines.
  kt::writeFile(dir.file("long.env"), record + std::string(1u << 20, 'x') + "\n" + record);
  g_frame.gameClock = 0;
  {
    CEventPlayer player(1, dir.file("long.env"));
    EXPECT_EQ(player.records().size(), 2u);
    EXPECT_EQ(log.count("Event player skips line 2 of " + dir.file("long.env") + ": longer than 511 characters"), 1);
  }
  // 80 MB of zeros without a line feed, in a hole that takes no disk.
  kt::writeFile(dir.file("zeros.env"), record);
  ASSERT_EQ(::truncate(dir.file("zeros.env").c_str(), 80 << 20), 0);
  {
    CEventPlayer player(1, dir.file("zeros.env"));
    EXPECT_EQ(player.records().size(), 1u);
    EXPECT_EQ(log.count("Event player stops at line 2 of " + dir.file("zeros.env") +
                        ": the file is longer than 67108864 bytes, the most it reads"),
              1)
        << log.text();
  }
  // Nobody holds the other end of the FIFO, so an open that blocks would hang the test instead of
  // failing it.
  ASSERT_EQ(::mkfifo(dir.file("fifo.env").c_str(), 0600), 0);
  for (int mode : {1, 0}) {
    // Cleared for each mode, so the count of 1 below belongs to this player alone.
    log.clear();
    CEventPlayer player(mode, dir.file("fifo.env"));
    EXPECT_TRUE(player.records().empty());
    EXPECT_EQ(log.count("ERROR: [" + dir.file("fifo.env") + "] is a FIFO, not a file: it is not read"), 1)
        << log.text();
  }
  // Neither device has an end, so the loop gets past the constructor only if reading is refused or
  // bounded.
  for (const char* device : {"/dev/zero", "/dev/urandom"}) {
    CEventPlayer player(1, device);
    EXPECT_TRUE(player.records().empty()) << device;
  }
}

TEST(EventFile, RecorderReplacesTheFileAndStartsWithTheHeader) {
  kt::TempDir dir("envrec");
  kt::writeFile(dir.file("game.env"), "old content\n");
  {
    CEventPlayer recorder(0, dir.file("game.env"));
    EXPECT_FALSE(recorder.playing());
    // Read while the recorder is still alive: the header must have reached the file already, not
    // wait in a buffer for the destructor.
    EXPECT_EQ(kt::readFile(dir.file("game.env")), "//ENGINE EVENT PLAYER FILE\n");  // written at once
  }
  // Closing a recorder that heard no event adds nothing after the header.
  EXPECT_EQ(kt::readFile(dir.file("game.env")), "//ENGINE EVENT PLAYER FILE\n");
  // Recording creates no missing folders; the constructor must still return normally.
  CEventPlayer nowhere(0, dir.file("no/such/folder/game.env"));  // logged, records nothing
  EXPECT_FALSE(kt::fileExists(dir.file("no/such/folder/game.env")));
}

}  // namespace
